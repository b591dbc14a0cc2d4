/*
 * Drives coroutines frame by frame and checks when each wait lets them go on and what ends them. A
 * component starts a routine, which runs at once to its first wait; Application::RunFrame then
 * resumes it when the wait is over. Tests pass counters and logs in by reference, so these must
 * outlive the routine, and compare them after an exact number of frames. Worker results arrive at
 * no fixed frame, so that test runs frames until a condition holds.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/Time.h"

using namespace Engine;

namespace {

class Routines_ : public EngineTest {
protected:
    // Routines are started through a component, so an empty one is enough; its Owner() is the
    // object that tests deactivate or destroy.
    Component* MakeOwner(const char* name = "owner") { return GameObject::Create(name)->AddComponent<Holder>(); }
    struct Holder : Component {};

    // Runs frames until `done` or a frame budget runs out (for worker results).
    static bool RunUntil(const std::function<bool()>& done, int budget = 2000) {
        // The condition is asked again after the frame, so no sleep follows the frame that fulfils
        // it. With the default budget the sleeps alone add up to at least 0.4 seconds before it
        // gives up.
        for (int i = 0; i < budget && !done(); ++i) {
            Application::RunFrame();
            if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
};

// Started in frame 1, it logs "start" there, resumes in frame 2, and WaitFrames{3} brings it back
// in frame 2 + 3 = 5.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("frame " + std::to_string(Time::FrameCount()));
    co_await WaitFrames{3};
    log.push_back("frame " + std::to_string(Time::FrameCount()));
}

TEST_F(Routines_, RunAtOnceToTheFirstWaitThenOnFrames) {
    auto* owner = MakeOwner();
    std::vector<std::string> log;
    Application::RunFrame();  // frame 1
    RoutineHandle handle = owner->StartCoroutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(Routines::IsRunning(handle));
    Application::RunFrames(4);  // frames 2..5
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame 2", "frame 5"}));
    EXPECT_FALSE(Routines::IsRunning(handle));
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(Routines_, SecondsFollowScaledOrRealTime) {
    auto* owner = MakeOwner();
    std::int64_t scaledDone = 0, realDone = 0;
    owner->StartCoroutine([](std::int64_t& done) -> Routine {
        co_await WaitSeconds{1.0};
        done = Time::FrameCount();
    }(scaledDone));
    owner->StartCoroutine([](std::int64_t& done) -> Routine {
        co_await WaitRealSeconds{0.5};
        done = Time::FrameCount();
    }(realDone));
    // Set after both waits have begun but before a frame runs. The real wait ends after 0.5 * 60 =
    // 30 frames; the scaled clock gains 0.5 seconds per second, so its wait takes 1.0 / 0.5 * 60 =
    // 120.
    Time::SetTimeScale(0.5f);
    Application::RunFrames(200);
    EXPECT_EQ(realDone, 30) << "half a second of 60 frames per second, whatever the scale";
    EXPECT_EQ(scaledDone, 120) << "one scaled second at half speed";
}

TEST_F(Routines_, ConditionsNestedRoutinesAndYieldInstructions) {
    auto* owner = MakeOwner();
    bool flag = false;
    // Any object with keepWaiting() can be awaited. It is copied into the routine, so it holds
    // pointers to reach the test's own counter and switch.
    struct Gate {
        int* polls;
        bool* open;
        bool keepWaiting() const {
            ++*polls;
            return !*open;
        }
    };
    int polls = 0;
    bool gateOpen = false;
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>& log) -> Routine {
        log.push_back("child");
        co_await NextFrame();
        log.push_back("child done");
    };
    owner->StartCoroutine([](bool& flag, Gate gate, std::vector<std::string>& log, auto child) -> Routine {
        WaitUntil raised([&] { return flag; });
        co_await raised;
        log.push_back("flag");
        Routine inner = child(log);
        // The child starts inside this await and runs to its own first wait, which is why "flag"
        // and "child" appear in the same frame.
        co_await inner;
        log.push_back("after child");
        co_await gate;
        log.push_back("gate");
        WaitWhile over([] { return false; });
        co_await over;  // already over: no frame lost
        log.push_back("end");
    }(flag, Gate{&polls, &gateOpen}, log, child));

    Application::RunFrames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Application::RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"flag", "child"}));
    Application::RunFrame();
    EXPECT_EQ(log.back(), "after child") << "the parent goes on when its child ends";
    Application::RunFrames(2);
    // One poll when the await begins, in the frame that logged "after child", and one in each of
    // the two frames since.
    EXPECT_GE(polls, 3) << "the instruction is polled once per frame";
    gateOpen = true;
    Application::RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"flag", "child", "child done", "after child", "gate", "end"}));
}

TEST_F(Routines_, WaitsOnSharedRequestsOfEitherPollSpelling) {
    // Spells its poll with a capital K, unlike Gate above; both spellings must be accepted.
    struct Request {
        bool done = false;
        bool KeepWaiting() const { return !done; }
    };
    auto request = std::make_shared<Request>();
    Request* raw = request.get();
    int stage = 0;
    MakeOwner()->StartCoroutine([](std::shared_ptr<Request> shared, Request* raw, int& stage) -> Routine {
        co_await shared;
        stage = 1;
        // Shared pointer and raw pointer name the same object, so it has to be set back to waiting
        // before the second await. The shared parameter keeps it alive for the raw one.
        raw->done = false;
        co_await raw;
        stage = 2;
    }(request, raw, stage));
    Application::RunFrames(2);
    EXPECT_EQ(stage, 0);
    request->done = true;
    Application::RunFrame();
    EXPECT_EQ(stage, 1);
    raw->done = true;
    Application::RunFrame();
    EXPECT_EQ(stage, 2);
}

TEST_F(Routines_, StopWithOwnerDeactivationDestructionOrHandle) {
    // Lives in the coroutine's frame, so its destructor counts frames that were destroyed after
    // their body had begun.
    struct Probe {
        int* destroyed;
        ~Probe() { ++*destroyed; }
    };
    int resumed = 0, destroyed = 0;
    auto forever = [](int& resumed, int& destroyed) -> Routine {
        Probe probe{&destroyed};
        for (;;) {
            co_await NextFrame();
            ++resumed;
        }
    };
    auto* deactivated = MakeOwner("a");
    auto* killed = MakeOwner("b");
    auto* stopped = MakeOwner("c");
    deactivated->StartCoroutine(forever(resumed, destroyed));
    killed->StartCoroutine(forever(resumed, destroyed));
    RoutineHandle byHandle = stopped->StartCoroutine(forever(resumed, destroyed));
    stopped->StartCoroutine(forever(resumed, destroyed));
    Application::RunFrame();
    // One routine each on a and b, and two on c.
    EXPECT_EQ(resumed, 4);

    deactivated->Owner()->SetActive(false);
    EXPECT_EQ(destroyed, 1) << "frames are destroyed at once, without resuming";
    // Destroy takes effect at the end of a frame, so the count below is 2, from the deactivated
    // and the stopped routine, and reaches 3 after the next frame.
    Destroy(killed->Owner());
    stopped->StopCoroutine(byHandle);
    EXPECT_EQ(destroyed, 2);
    Application::RunFrame();  // the killed one still runs this frame, then goes
    EXPECT_EQ(destroyed, 3);
    resumed = 0;
    Application::RunFrames(2);
    EXPECT_EQ(resumed, 2) << "only the last routine of c is left";
    stopped->StopAllCoroutines();
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(Routines::Count(), 0u);

    deactivated->Owner()->SetActive(true);
    deactivated->Owner()->SetActive(false);
    // The body has not run at this point, so no Probe exists and the count stays at 4.
    EXPECT_FALSE(deactivated->StartCoroutine(forever(resumed, destroyed))) << "an inactive owner cannot start routines";
    EXPECT_TRUE(Logged("inactive"));
    EXPECT_EQ(destroyed, 4) << "a refused routine never ran";
}

TEST_F(Routines_, ARoutineThatStopsItselfOrThrowsEndsCleanly) {
    auto* owner = MakeOwner();
    int after = 0;
    owner->StartCoroutine([](Component* owner, int& after) -> Routine {
        co_await NextFrame();
        // Stops the routine that is executing. Its frame cannot be destroyed under it, so it runs
        // on until it waits again.
        owner->StopAllCoroutines();
        ++after;  // runs on to the next wait, then stops
        co_await NextFrame();
        ++after;
    }(owner, after));
    MakeOwner("thrower")->StartCoroutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    // The exception is logged and ends just its own routine; it must not escape from RunFrame.
    Application::RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(Routines_, AwaitsAWorkerTaskAndSeesItsResult) {
    auto* owner = MakeOwner();
    std::thread::id workerThread;
    std::optional<int> seen;
    std::string error;
    owner->StartCoroutine([](std::thread::id& worker, std::optional<int>& seen, std::string& error) -> Routine {
        auto task = Task<int>::Run([&worker] {
            worker = std::this_thread::get_id();
            return 42;
        });
        co_await task;
        seen = task.Result();
        // An exception thrown on the worker is kept in the task and read as text through Error(),
        // not thrown again at the await.
        auto failing = Task<void>::Run([] { throw std::runtime_error("disk on fire"); });
        co_await failing;
        error = failing.Error();
    }(workerThread, seen, error));
    // The error is the last thing the routine writes, so once it is filled the thread id and the
    // result are there too.
    ASSERT_TRUE(RunUntil([&] { return !error.empty(); }));
    EXPECT_EQ(seen, 42);
    EXPECT_NE(workerThread, std::this_thread::get_id());
    EXPECT_EQ(error, "disk on fire");
}

}  // namespace

namespace {
// g++ 12 destroys a capturing lambda made inside a co_await expression twice; a wait built in
// its own statement holds its captures exactly once.
TEST_F(Routines_, NamedWaitsReleaseWhatTheyCaptureOnce) {
    auto* owner = MakeOwner();
    auto shared = std::make_shared<int>(0);
    long countAfterWait = 0;
    owner->StartCoroutine([](std::shared_ptr<int> held, long& after) -> Routine {
        WaitUntil first([held] { return *held > 0; });
        co_await first;
        after = held.use_count();
        WaitWhile second([held] { return *held < 2; });
        co_await second;
        // The first wait is still in scope, so there are four owners: the test, the parameter and
        // both waits. 3 + 10 * 4 gives 43.
        after += 10 * held.use_count();
    }(shared, countAfterWait));
    Application::RunFrame();
    *shared = 1;
    Application::RunFrames(2);
    EXPECT_EQ(countAfterWait, 3) << "ours, the routine's and the wait's";
    *shared = 2;
    Application::RunFrames(2);
    EXPECT_EQ(countAfterWait, 43);
    // The routine has ended and its frame is gone, with every copy it held.
    EXPECT_EQ(shared.use_count(), 1);
}
}  // namespace
