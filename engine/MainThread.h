#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// Actions queued from any thread and run on the main thread, in the order posted, when the
// frame loop drains the queue (once per frame). Actions posted while draining run next time.
class MainThread {
public:
    static void Post(std::function<void()> action);
    // Runs the actions queued so far; returns how many ran. Main thread only.
    static std::size_t Drain();
    static std::size_t PendingCount();
    // The thread that drains the queue; the first thread to call Drain or SetCurrentThread.
    static bool IsMainThread();
    static void SetCurrentThread();
};

}  // namespace Engine
