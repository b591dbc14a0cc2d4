/*
 * Base fixture that gives each engine test a reset application, virtual time and a log sink
 * collecting messages of Warning level and above. A derived fixture that overrides SetUp or
 * TearDown has to call these versions.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/Time.h"

// A fresh engine with virtual time for every test; captures warnings and errors.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetVirtual(true);
        Engine::Application::Reset();
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed. It is installed after Reset, so messages from that reset are not
        // collected.
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) logged.emplace_back(text);
        });
    }
    // The reset runs while the capturing sink is still installed, and only then is the old one
    // restored.
    void TearDown() override {
        Engine::Application::Reset();
        Engine::Log::SetSink(previousSink);
    }
    // Matches any part of a captured line, so tests need not repeat whole messages.
    bool Logged(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logged;
    Engine::Log::Sink previousSink;
};
