/*
 * Checks that work handed to an async operation is waited for through the engine's frame loop, and
 * that a weighted choice picks the right value at its borders. The task tests start an operation
 * and then alternate RunFrame with a short sleep, so that both frames and real time pass while it
 * works. Their loops are capped, so an operation that does not finish ends in a failed expectation
 * and not in a hang. The choice is tested with a given r first, then with the engine's random
 * source seeded twice alike.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "framework/task/TaskAsyncOperation.h"
#include "framework/utility/MathUtility.h"

using namespace GameFramework;
using Engine::Application;

namespace {

class TaskOperation : public EngineTest {
protected:
    template <typename Op>
    static void Finish(const Op& op) {
        // With at least 200 microseconds per turn, the cap comes to 0.4 s or more. Reaching it is
        // not reported here, so the caller has to check keepWaiting() afterwards.
        for (int i = 0; i < 2000 && op.keepWaiting(); ++i) {
            Application::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
};

TEST_F(TaskOperation, ResultIsSetOnTheMainThreadBeforeWaitingEnds) {
    auto op = TaskAsyncOperation<std::vector<int>>([] { return std::vector<int>{1, 2, 3}; });
    EXPECT_TRUE(op.keepWaiting()) << "created: waiting, not started";
    // Frames alone must not start the operation; it stays waiting until Run().
    Application::RunFrames(3);
    EXPECT_TRUE(op.keepWaiting());
    op.Run();
    // Each frame: whenever waiting is over, the result is there.
    for (int i = 0; i < 2000 && op.keepWaiting(); ++i) {
        EXPECT_FALSE(op.Result().has_value());
        Application::RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_FALSE(op.keepWaiting());
    ASSERT_TRUE(op.Result().has_value());
    EXPECT_EQ(*op.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskOperation, ARoutineWaitsForActionsAndFunctions) {
    struct Waiter : Engine::Component {
        std::vector<std::string> log;
    };
    auto* waiter = Engine::GameObject::Create("w")->AddComponent<Waiter>();
    // The lambda captures nothing and gets the waiter as an argument: a coroutine keeps its
    // parameters in its own frame, while captures would die with the temporary lambda at the end
    // of this statement.
    waiter->StartCoroutine([](Waiter* w) -> Engine::Routine {
        bool ran = false;
        auto action = TaskAsyncOperation<>::RunAction([&ran] { ran = true; });
        co_await action;
        w->log.push_back(ran ? "action" : "no action");
        auto op = TaskAsyncOperation<int>::RunFunction([] { return 9; });
        co_await op;
        w->log.push_back("function " + std::to_string(op.Result().value_or(-1)));
    }(waiter));
    for (int i = 0; i < 4000 && waiter->log.size() < 2; ++i) {
        Application::RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"action", "function 9"}));
}

TEST_F(TaskOperation, FailuresAreLoggedAndReleaseTheWaiterWithoutResult) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    auto failing = TaskAsyncOperation<int>::RunFunction([]() -> int { throw std::runtime_error("bad level file"); });
    Finish(failing);
    EXPECT_FALSE(failing.keepWaiting());
    EXPECT_FALSE(failing.Result().has_value());
    EXPECT_TRUE(Logged("bad level file"));

    auto started = Engine::Task<int>::Run([] { return 1; });
    auto late = TaskAsyncOperation<int>::RunTask(started);
    EXPECT_FALSE(late.keepWaiting()) << "a task started before it was given is refused";
    EXPECT_FALSE(late.Result().has_value());
    EXPECT_TRUE(Logged("already started"));
}

// ---- weighted choice ----

enum class Gift { Item1 = 0, Item2 = 1, Gem = 2 };

TEST(MathUtility, WeightedChoiceAtItsEdges) {
    using Pairs = std::vector<std::pair<Gift, float>>;
    struct Case {
        const char* name;
        Pairs values;
        float r;
        Gift expected;
    };
    // The border after a value lies at the running weight over the total: weights 1 and 3 put it
    // at 1/4 = 0.25, so r = 0.26 takes the second. The all-zero case leaves Item1 out of its list,
    // so the default cannot be mistaken for a pick.
    const std::vector<Case> cases = {
        {"all weights zero give the default", {{Gift::Gem, 0}, {Gift::Item2, 0}}, 0.3f, Gift::Item1},
        {"no values give the default", {}, 0.5f, Gift::Item1},
        {"weight zero is skipped even at r = 0", {{Gift::Gem, 0}, {Gift::Item2, 1}}, 0.0f, Gift::Item2},
        {"r exactly on a boundary takes the first", {{Gift::Item2, 1}, {Gift::Gem, 1}}, 0.5f, Gift::Item2},
        {"just past the boundary takes the second", {{Gift::Item2, 1}, {Gift::Gem, 1}}, 0.5001f, Gift::Gem},
        {"r = 1 takes the last weighted value", {{Gift::Item2, 3}, {Gift::Gem, 1}, {Gift::Item1, 0}}, 1.0f, Gift::Gem},
        {"weights are proportional", {{Gift::Item1, 1}, {Gift::Item2, 3}}, 0.26f, Gift::Item2},
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtility::GetRandomValueWithWeight(c.values, c.r), c.expected) << c.name;
}

TEST(MathUtility, WeightedChoiceDrawsFromTheEngineRandomSource) {
    std::vector<std::pair<int, float>> steps = {{1, 1}, {2, 2}, {3, 0}, {4, 1}};
    Engine::Random::Seed(1234);
    std::vector<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.push_back(MathUtility::GetRandomValueWithWeight(steps));
    Engine::Random::Seed(1234);
    std::map<int, int> counts;
    for (int i = 0; i < 50; ++i) {
        // The second seeding replays the sequence, so the overload without r has to use one
        // Random::Value() per call to agree; a further draw would shift the later results.
        int expected = MathUtility::GetRandomValueWithWeight(steps, Engine::Random::Value());
        EXPECT_EQ(drawn[i], expected);
        counts[expected]++;
    }
    EXPECT_EQ(counts.count(3), 0u);
}

}  // namespace
