#pragma once

#include <memory>

#include "framework/ui/IAnimation.h"

namespace GameFramework::UI {

// Knows how to animate an element in and out.
class IVisible {
public:
    virtual ~IVisible() = default;
    virtual std::shared_ptr<IAnimation> ShowAnimation() = 0;
    virtual std::shared_ptr<IAnimation> HideAnimation() = 0;
};

}  // namespace GameFramework::UI
