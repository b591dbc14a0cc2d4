/*
 * Checks a web connection checker against a local HTTP server that answers 200, answers 503 or
 * never replies. The fixture collects log text, the callback records the result and the moment it
 * came, and a frame loop drives the engine until a result is in. Each case then looks at the
 * report count, the log, the elapsed time and whether the checker's object has left the scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/EngineFixture.h"
#include "engine/LocalHttpServer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/net/HttpRequest.h"
#include "ui/loading/WebConnectionChecker.h"

namespace {

class WebConnectionCheckerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The added newline keeps neighbouring messages apart, so a search cannot match across two
        // of them.
        Engine::Log::SetSink([this](Engine::LogLevel, std::string_view text) { lines += std::string(text) + "\n"; });
    }
    std::string lines;
};

TEST_F(WebConnectionCheckerTest, ReportsOnceWhetherThePageAnsweredInTimeThenRemovesItself) {
    struct Case {
        const char* name;
        int status;
        bool hang;
        bool expected;
        const char* log;
        double minSeconds;
    } cases[] = {
        {"answer", 200, false, true, "ConnectionCheck: Success.", 0},
        {"error", 503, false, false, "ConnectionCheck: HTTP 503", 0},
        {"no answer", 200, true, false, "ConnectionCheck: Timeout.", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        OrvaneTest::LocalHttpServer server(c.status, "ok", c.hang);
        int reports = 0;
        std::optional<bool> result;
        const double start = Engine::Time::RealtimeSinceStartup();
        double reportedAt = 0;
        Orvane::UI::WebConnectionChecker::Check(server.Address() + "/", 30, [&](bool ok) {
            ++reports;
            result = ok;
            reportedAt = Engine::Time::RealtimeSinceStartup();
        });
        EXPECT_NE(lines.find("ConnectionCheck: Start."), std::string::npos);
        ASSERT_NE(Engine::Scene::Find("ConnectionChecker"), nullptr);
        // 60 * 32 is 1920 frames, or 32 seconds at 60 frames a second: two more than the 30 second
        // limit given to Check.
        for (int frame = 0; frame < 60 * 32 && !result; ++frame) {
            // Waits up to about five seconds for the request to finish before running the frame.
            // With a hanging server that wait would run out on each frame, so it is skipped.
            if (!c.hang)
                for (int i = 0; i < 5000 && Engine::HttpRequest::PendingCount() > 0; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Engine::Application::RunFrame();
        }
        Engine::Application::RunFrame();
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(result, c.expected);
        EXPECT_NE(lines.find(c.log), std::string::npos) << lines;
        EXPECT_GE(reportedAt - start, c.minSeconds);
        EXPECT_EQ(Engine::Scene::Find("ConnectionChecker"), nullptr);
    }
}

}  // namespace
