#pragma once

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane::UI {

// The top bar above the views.
class FloatUILayerController : public GameFramework::SingletonBehaviour<FloatUILayerController> {
protected:
    // The view system fills this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane::UI
