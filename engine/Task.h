#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/MainThread.h"
#include "engine/WorkerPool.h"

namespace Engine {

// Work for the worker pool with a result taken on the main thread. A task is made unstarted
// and started once; its completion (result or error, then IsDone) is delivered through the
// main-thread queue, so main-thread code never sees a half-finished task. The handle is
// shared: copies refer to the same task. A routine can co_await it (keepWaiting).
template <typename T>
class Task {
public:
    // The stored result: T, or std::monostate for Task<void>.
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    Task() = default;
    explicit Task(std::function<T()> work) : state(std::make_shared<State>()) { state->work = std::move(work); }

    // Makes and starts a task.
    static Task Run(std::function<T()> work) {
        Task task(std::move(work));
        task.Start();
        return task;
    }

    // Submits the work to the pool; false when the task is empty or was started before.
    bool Start() {
        if (!state || state->started || !state->work) return false;
        state->started = true;
        WorkerPool::Submit([s = state, work = std::move(state->work)]() mutable {
            auto outcome = std::make_shared<Outcome>();
            try {
                if constexpr (std::is_void_v<T>) {
                    work();
                    outcome->value.emplace();
                } else {
                    outcome->value.emplace(work());
                }
            } catch (const std::exception& e) {
                outcome->error = e.what();
                if (outcome->error.empty()) outcome->error = "unknown error";
            } catch (...) {
                outcome->error = "unknown error";
            }
            MainThread::Post([s, outcome] { Complete(*s, std::move(*outcome)); });
        });
        return true;
    }

    bool IsValid() const { return static_cast<bool>(state); }
    bool IsStarted() const { return state && state->started; }
    bool IsDone() const { return state && state->done; }
    bool IsFaulted() const { return state && state->done && !state->error.empty(); }
    const std::string& Error() const { return state ? state->error : Empty().error; }
    // Empty until done, and after a failure.
    const std::optional<Value>& Result() const { return state ? state->result : Empty().result; }
    // Moves the result out (main thread, once done); every copy of the handle sees it empty after.
    std::optional<Value> TakeResult() {
        if (!state) return std::nullopt;
        return std::exchange(state->result, std::nullopt);
    }
    // Runs on the main thread once the task is done (at once if it already is).
    void OnDone(std::function<void()> action) {
        if (!state || !action) return;
        if (state->done)
            action();
        else
            state->continuations.push_back(std::move(action));
    }
    bool keepWaiting() const { return state && !state->done; }

private:
    struct State {
        std::function<T()> work;
        bool started = false;
        bool done = false;
        std::optional<Value> result;
        std::string error;
        std::vector<std::function<void()>> continuations;
    };
    struct Outcome {
        std::optional<Value> value;
        std::string error;
    };
    static const State& Empty() {
        static const State empty;
        return empty;
    }
    static void Complete(State& s, Outcome outcome) {
        if (outcome.error.empty()) s.result = std::move(outcome.value);
        s.error = std::move(outcome.error);
        s.done = true;
        auto continuations = std::move(s.continuations);
        for (auto& action : continuations) action();
    }

    std::shared_ptr<State> state;
};

}  // namespace Engine
