/*
 * Checks how work moves between worker threads and the main thread. Workers run jobs and post
 * results to a queue, and MainThread::Drain, called here from the test thread, runs what was
 * posted. A task therefore counts as done after a drain, not when its job returns, so the tests
 * drain in bounded loops.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/MainThread.h"
#include "engine/Task.h"
#include "engine/WorkerPool.h"

using namespace Engine;

namespace {

class Threading : public EngineTest {};

TEST_F(Threading, PostsFromManyThreadsAllRunOnceOnTheMainThread) {
    constexpr int Threads = 8, PerThread = 500;
    std::map<int, int> runs;  // only touched on the main thread
    std::atomic<int> offMain{0};
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i)
                MainThread::Post([&, key = t * PerThread + i] {
                    if (std::this_thread::get_id() != mainId) offMain++;
                    runs[key]++;
                });
        });
    }
    // Drain while the posters are still busy.
    std::size_t drained = 0;
    while (drained < static_cast<std::size_t>(Threads * PerThread)) {
        drained += MainThread::Drain();
        std::this_thread::yield();
    }
    for (auto& p : posters) p.join();
    // Finds nothing when all is well; a surplus action would lift the total above 4000.
    drained += MainThread::Drain();
    EXPECT_EQ(drained, static_cast<std::size_t>(Threads * PerThread));
    EXPECT_EQ(offMain.load(), 0);
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(Threads * PerThread));
    for (const auto& [key, count] : runs) ASSERT_EQ(count, 1) << key;
}

TEST_F(Threading, ActionsPostedWhileDrainingWaitForTheNextDrain) {
    int second = 0;
    // A drain runs what was queued when it began, so an action that posts itself again cannot keep
    // one drain going for ever.
    MainThread::Post([&] { MainThread::Post([&] { ++second; }); });
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_EQ(second, 1);
}

TEST_F(Threading, TasksRunOnWorkersAndCompleteOnlyThroughTheQueue) {
    EXPECT_GE(WorkerPool::ThreadCount(), 2u);
    std::atomic<bool> release{false};
    // The job spins until released, so it cannot finish before the checks on starting are made.
    Task<int> task([&] {
        while (!release) std::this_thread::yield();
        return 5;
    });
    EXPECT_FALSE(task.IsStarted());
    int continuations = 0;
    task.OnDone([&] { ++continuations; });
    ASSERT_TRUE(task.Start());
    EXPECT_FALSE(task.Start()) << "a task starts once";
    release = true;
    // However long the worker takes, the task is not done until the queue is drained.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The job has most likely returned by now, but nothing has drained the queue, so its result
    // stays hidden.
    EXPECT_TRUE(task.keepWaiting());
    EXPECT_FALSE(task.Result().has_value());
    for (int i = 0; i < 1000 && !task.IsDone(); ++i) {
        MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Result(), 5);
    EXPECT_EQ(continuations, 1);
    Task<int>().Start();  // an empty task does nothing
}

TEST_F(Threading, ManyTasksRunInParallelOnThePool) {
    std::atomic<int> running{0}, peak{0};
    std::vector<Task<void>> tasks;
    for (int i = 0; i < 8; ++i)
        tasks.push_back(Task<void>::Run([&] {
            int now = ++running;
            int seen = peak.load();
            // Raises the peak without a lock. A failed exchange reloads seen, and the loop ends
            // once another thread has stored a value at least as high.
            while (now > seen && !peak.compare_exchange_weak(seen, now)) {
            }
            // Holds each job long enough for others to overlap with it.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            --running;
        }));
    auto allDone = [&] {
        for (auto& t : tasks)
            if (!t.IsDone()) return false;
        return true;
    };
    for (int i = 0; i < 2000 && !allDone(); ++i) {
        MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(allDone());
    EXPECT_GE(peak.load(), 2);
}

TEST_F(Threading, ShutdownLetsNoWorkerJobOutliveTheApplication) {
    std::atomic<bool> started{false}, finished{false};
    // The job refers to locals of this test, so it must be over before the test returns. Waiting
    // for started makes sure Shutdown meets a job that is already running.
    WorkerPool::Submit([&] {
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        finished = true;
    });
    while (!started) std::this_thread::yield();
    Application::Shutdown();
    EXPECT_TRUE(finished) << "the process may exit once Shutdown returns";
    // Must return even though the pool has been shut down.
    WorkerPool::WaitIdle();
}

}  // namespace
