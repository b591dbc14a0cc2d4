#pragma once

namespace GameFramework::UI {

// Whether an element blocks touches.
class IRaycast {
public:
    virtual ~IRaycast() = default;
    virtual bool Raycast() const = 0;
    virtual void SetRaycast(bool value) = 0;
};

}  // namespace GameFramework::UI
