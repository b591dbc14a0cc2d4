#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Task.h"

namespace GameFramework {

// Lets a routine wait for work on a worker thread: `co_await operation` (or poll keepWaiting).
// TaskAsyncOperation<> runs an action; TaskAsyncOperation<T> runs a function and keeps its
// Result, set on the main thread before keepWaiting turns false. A task that fails, or that
// was started before it was given, is reported to the engine log and releases the waiter with
// an empty Result. Copies share one operation.
template <typename T = void>
class TaskAsyncOperation : public Engine::CustomYieldInstruction {
public:
    using Value = typename Engine::Task<T>::Value;

    explicit TaskAsyncOperation(Engine::Task<T> task) : state(std::make_shared<State>()) { state->task = std::move(task); }
    explicit TaskAsyncOperation(std::function<T()> work) : TaskAsyncOperation(Engine::Task<T>(std::move(work))) {}

    // Starts the task (once) and returns this operation.
    TaskAsyncOperation& Run() {
        StartRun();
        return *this;
    }

    static TaskAsyncOperation RunTask(Engine::Task<T> task) {
        TaskAsyncOperation operation(std::move(task));
        operation.Run();
        return operation;
    }
    static TaskAsyncOperation RunFunction(std::function<T()> function)
        requires(!std::is_void_v<T>)
    {
        TaskAsyncOperation operation(std::move(function));
        operation.Run();
        return operation;
    }
    static TaskAsyncOperation RunAction(std::function<void()> action)
        requires std::is_void_v<T>
    {
        TaskAsyncOperation operation(std::move(action));
        operation.Run();
        return operation;
    }

    bool keepWaiting() const override { return state->isKeepWaiting; }

    // Empty until the task has completed, and after a failure.
    const std::optional<Value>& Result() const
        requires(!std::is_void_v<T>)
    {
        return state->result;
    }

private:
    struct State {
        Engine::Task<T> task;
        bool isKeepWaiting = true;
        bool running = false;
        std::optional<Value> result;
    };

    void StartRun() {
        if (state->running) return;
        state->running = true;
        if (!state->task.IsValid() || state->task.IsStarted()) {
            Engine::Log::Error("TaskAsyncOperation: the task cannot be started (it is empty or already started).");
            state->isKeepWaiting = false;
            return;
        }
        state->task.OnDone([s = state] {
            if (s->task.IsFaulted())
                Engine::Log::Error("TaskAsyncOperation: the task failed: " + s->task.Error());
            else if constexpr (!std::is_void_v<T>)
                s->result = s->task.Result();
            s->isKeepWaiting = false;
        });
        state->task.Start();
    }

    std::shared_ptr<State> state;
};

}  // namespace GameFramework
