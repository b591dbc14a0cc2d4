#pragma once

namespace GameFramework {

// Something its owner initialises once, explicitly.
class IInitialize {
public:
    virtual ~IInitialize() = default;
    virtual void Initialize() = 0;
};

}  // namespace GameFramework
