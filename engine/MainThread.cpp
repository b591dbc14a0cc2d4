/*
 * Holds a mutex-guarded queue of callbacks that threads add to and the draining thread empties.
 * The queue and the recorded main thread id share one static, created on first use and read or
 * changed only under its mutex.
 */
#include "engine/MainThread.h"

#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace Engine {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    std::thread::id mainThread;
    bool hasMainThread = false;
};

Queue& State() {
    static Queue queue;
    return queue;
}
}  // namespace

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    auto& q = State();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

std::size_t MainThread::Drain() {
    auto& q = State();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        if (!q.hasMainThread) {
            q.mainThread = std::this_thread::get_id();
            q.hasMainThread = true;
        }
        // Taking the whole batch lets the actions run unlocked, so one may call Post without
        // deadlock; what it posts lands in the emptied queue.
        batch.swap(q.actions);
    }
    for (auto& action : batch) {
        // Each action has its own try, so one that throws is logged, still counted, and does not
        // stop the rest.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("A main-thread action failed: ") + e.what());
        } catch (...) {
            Log::Error("A main-thread action failed.");
        }
    }
    return batch.size();
}

std::size_t MainThread::PendingCount() {
    auto& q = State();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

bool MainThread::IsMainThread() {
    auto& q = State();
    std::lock_guard lock(q.mutex);
    return q.hasMainThread && q.mainThread == std::this_thread::get_id();
}

void MainThread::SetCurrentThread() {
    auto& q = State();
    std::lock_guard lock(q.mutex);
    q.mainThread = std::this_thread::get_id();
    q.hasMainThread = true;
}

}  // namespace Engine
