#pragma once

#include "engine/Log.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TweenTest {

using namespace Engine::Tween;

// A manager of the test's own, a recorded event list and the log lines written.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view line) {
            logLines.emplace_back(line);
        });
    }
    ~TweenFixture() override { Engine::Log::SetSink(previousSink); }

    // Steps the manager n frames of dt seconds (scaled and real time alike).
    void Run(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) manager.Update(dt, dt);
    }

    // A linear float tween of `value` towards end.
    TweenHandle Move(float& value, float end, float duration) {
        return manager.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    Callback Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }

    std::vector<std::string> events;
    std::vector<std::string> logLines;
    TweenManager manager;

private:
    Engine::Log::Sink previousSink;
};

}  // namespace TweenTest
