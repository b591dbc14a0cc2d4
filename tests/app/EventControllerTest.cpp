#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "../engine/EngineFixture.h"
#include "app/event/EventController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {

using Orvane::EventController;

class EventControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject::Create("EventController")->AddComponent<EventController>();
        Engine::Application::RunFrame();
    }
};

// An action from a worker thread waits for the main thread's next frame; one it adds while
// running waits for the frame after.
TEST_F(EventControllerTest, ActionsFromAnyThreadRunOnTheMainThreadInTheNextFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::int64_t> frames;
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            EventController::AddAction([&, i] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                frames.push_back(Engine::Time::FrameCount());
                order.push_back(i);
                if (i == 0) EventController::AddAction([&] { order.push_back(99); });
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs inside AddAction";
    const std::int64_t next = Engine::Time::FrameCount() + 1;
    Engine::Application::RunFrame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(frames, (std::vector<std::int64_t>{next, next, next}));
    Engine::Application::RunFrame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 99}));
}

// A delayed action runs once, after its delay in scaled time.
TEST_F(EventControllerTest, ADelayedActionRunsOnceAfterItsDelayInScaledTime) {
    const struct {
        float timeScale;
        float delay;
    } cases[] = {{1, 0.5f}, {0.5f, 0.5f}, {1, 0}};
    for (const auto& c : cases) {
        Engine::Time::SetTimeScale(c.timeScale);
        int runs = 0;
        double ranAt = -1;
        const double start = Engine::Time::ScaledTime();
        std::thread([&] {
            EventController::AddAction(
                [&] {
                    ++runs;
                    ranAt = Engine::Time::ScaledTime();
                },
                c.delay);
        }).join();
        for (int frame = 0; frame < 200; ++frame) {
            Engine::Application::RunFrame();
            if (runs == 0) {
                EXPECT_LT(Engine::Time::ScaledTime() - start, c.delay + 0.05) << "late";
            }
        }
        EXPECT_EQ(runs, 1) << c.timeScale;
        // It waited at least its delay, counted from the frame that took it in.
        EXPECT_GE(ranAt - start + 1e-6, c.delay) << c.timeScale;
        EXPECT_LE(ranAt - start, c.delay + 3.0 / Engine::Time::VirtualFramesPerSecond * c.timeScale + 1e-6) << c.timeScale;
    }
    Engine::Time::SetTimeScale(1);
    EventController::AddAction(nullptr, 0.1f);  // no action: nothing runs, nothing breaks
    for (int frame = 0; frame < 20; ++frame) Engine::Application::RunFrame();
}

}  // namespace
