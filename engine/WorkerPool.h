#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// The worker threads: as many as the machine has cores, at least two. Jobs run in the order
// submitted, several at a time; their results go back to the main thread through MainThread.
class WorkerPool {
public:
    static void Submit(std::function<void()> job);
    static std::size_t ThreadCount();
    // Blocks until no job is queued or running. Virtual-time frames call it so that a job
    // started in one frame has always finished by the next: headless runs stay repeatable.
    static void WaitIdle();
    // Waits for the queued jobs to finish and stops the threads (shutdown); later submits
    // start the pool again.
    static void Shutdown();
};

}  // namespace Engine
