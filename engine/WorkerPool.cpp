/*
 * Runs jobs on a shared set of threads that is built when first needed. Jobs enter at the back of
 * one queue and are taken from the front, so they may still finish in a different order. poolMutex
 * guards which pool is current, while the pool's own mutex guards its queue and counters. A Submit
 * after Shutdown builds a new pool.
 */
#include "engine/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThread.h"

namespace Engine {
namespace {
class Pool {
public:
    Pool() {
        // hardware_concurrency may return 0 when the number is unknown.
        std::size_t count = std::max<std::size_t>(2, std::thread::hardware_concurrency());
        for (std::size_t i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (auto& t : threads) t.join();
    }
    void Submit(std::function<void()> job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            ++unfinished;
        }
        wake.notify_one();
    }
    std::size_t Count() const { return threads.size(); }
    void WaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return unfinished == 0; });
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // Stopping alone does not end a thread: it leaves only once the queue is empty, so
                // jobs still queued at destruction are run first.
                if (jobs.empty()) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // An exception leaving a thread function would end the program, and the count below
            // must drop for failed jobs too.
            try {
                job();
            } catch (const std::exception& e) {
                Log::Error(std::string("A worker job failed: ") + e.what());
            } catch (...) {
                Log::Error("A worker job failed.");
            }
            {
                std::lock_guard lock(mutex);
                if (--unfinished == 0) idle.notify_all();
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    // Queued plus running jobs. A job that calls WaitIdle on its own pool would wait for itself
    // forever.
    std::size_t unfinished = 0;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    bool stopping = false;
};

std::mutex poolMutex;
std::unique_ptr<Pool>& Current() {
    // The main-thread queue is made first so that it outlives the pool at exit.
    MainThread::PendingCount();
    static std::unique_ptr<Pool> pool;
    return pool;
}

Pool& Get() {
    std::lock_guard lock(poolMutex);
    auto& pool = Current();
    if (!pool) pool = std::make_unique<Pool>();
    return *pool;
}
}  // namespace

void WorkerPool::Submit(std::function<void()> job) {
    if (job) Get().Submit(std::move(job));
}

std::size_t WorkerPool::ThreadCount() { return Get().Count(); }

void WorkerPool::WaitIdle() {
    Pool* pool = nullptr;
    {
        // Not held while waiting: a running job may submit another.
        std::lock_guard lock(poolMutex);
        pool = Current().get();
    }
    if (pool) pool->WaitIdle();
}

void WorkerPool::Shutdown() {
    std::unique_ptr<Pool> pool;
    {
        std::lock_guard lock(poolMutex);
        pool = std::move(Current());
    }
    // Joins the threads outside poolMutex, because a job still running may call Submit, which
    // takes that lock.
    pool.reset();
}

}  // namespace Engine
