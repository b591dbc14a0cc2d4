#pragma once

#include <functional>

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane {

// Moves work from other threads onto the main thread and runs delayed actions. Actions go
// through the engine's main-thread queue, which the frame loop drains once a frame, so an
// action added while the frame's actions run waits for the next frame.
class EventController : public GameFramework::SingletonBehaviour<EventController> {
public:
    using Action = std::function<void()>;

    // Queues `action` for the main thread; safe from any thread and never runs it inside the call.
    static void AddAction(Action action);
    // Queues a wait of `delay` seconds of scaled time on the main thread, then `action` (if
    // set). The wait runs on the controller's object; without a controller the action is dropped.
    static void AddAction(Action action, float delay);
};

}  // namespace Orvane
