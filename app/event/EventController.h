#pragma once

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane {

// Moves work from other threads onto the main thread and runs delayed actions.
class EventController : public GameFramework::SingletonBehaviour<EventController> {
protected:
    // The event queue fills this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane
