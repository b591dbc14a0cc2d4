/*
 * Both overloads end in the engine's main-thread queue. The delayed one looks up the controller
 * only when its queued lambda runs, then starts the wait on it as a coroutine.
 */
#include "app/event/EventController.h"

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"

namespace Orvane {
namespace {
// Taken by value, so the coroutine's own frame keeps the action alive through the wait.
Engine::Routine DelayedAction(EventController::Action action, float delay) {
    co_await Engine::WaitSeconds{delay};
    if (action) action();
}
}  // namespace

void EventController::AddAction(Action action) { Engine::MainThread::Post(std::move(action)); }

void EventController::AddAction(Action action, float delay) {
    // Without mutable the captured action would be const, and the move below would copy it
    // instead.
    Engine::MainThread::Post([action = std::move(action), delay]() mutable {
        EventController* controller = Instance();
        if (!controller || !controller->IsOnLiveObject()) {
            Engine::Log::Warning("A delayed action was dropped: no event controller in the scene");
            return;
        }
        controller->StartCoroutine(DelayedAction(std::move(action), delay));
    });
}

}  // namespace Orvane
