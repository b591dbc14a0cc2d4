#pragma once

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane::UI {

// The layer of decorative animations.
class AnimationLayerController : public GameFramework::SingletonBehaviour<AnimationLayerController> {
protected:
    // Decorative animations fill this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane::UI
