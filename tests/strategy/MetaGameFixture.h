#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/PlayFixture.h"
#include "framework/ClockScope.h"
#include "framework/tools/DateTime.h"

namespace OrvaneTest {

// A running game of 40 English levels (120 questions) on a virtual device clock, with a
// seven-day reward table and a Bible of one chapter of John whose verses read "John 1:<n>".
// The strategy clock moves only when a test moves it, as a frame would.
class MetaGameFixture : public PlayFixture {
protected:
    static constexpr int levelCount = 40;

    MetaGameFixture() { clock.SetLocal(Micros(Local(2026, 6, 10, 10, 0, 0))); }

    // The launch announcement of the clock, on 10 June 2026 at 10:00.
    void SetUp() override {
        PlayFixture::SetUp();
        MoveTo(Local(2026, 6, 10, 10));
    }

    int FileLevelCount() const override { return levelCount; }
    std::string BibleJson() const override {
        std::string verses;
        for (int verse = 1; verse <= 20; ++verse) verses += std::string(verse > 1 ? "," : "") + "\"John 1:" + std::to_string(verse) + "\"";
        return R"({"testaments":[{"name":"New","books":[{"name":"John","chapters":[{"verses":[)" + verses + "]}]}]}]}";
    }
    std::string StrategyConfigJson() const override {
        std::string list;
        const int gems[] = {20, 30, 40, 50, 60, 80, 100};
        for (int day = 1; day <= 7; ++day)
            list += std::string(day > 1 ? "," : "") + R"({"type":"Day)" + std::to_string(day) + R"(","day":)" + std::to_string(day) +
                    R"(,"gem count":)" + std::to_string(gems[day - 1]) + "}";
        return R"({"daily reward":{"reset day":7,"daily reward list":[)" + list + "]}}";
    }

    static System::DateTime Local(int year, int month, int day, int hour = 10, int minute = 0, int second = 0) {
        return System::DateTime(year, month, day, hour, minute, second, System::DateTimeKind::Local);
    }
    static std::int64_t Micros(const System::DateTime& local) { return (local.Ticks() - System::DateTime::UnixEpochTicks) / 10; }
    // The device and the strategy clock move to `local`.
    void MoveTo(const System::DateTime& local) {
        clock.SetLocal(Micros(local));
        Strategy().SetStrategyTime(local);
    }
    // The player has passed `count` normal levels.
    static void PassLevels(int count) {
        Normal().unlockLevel = count;
        Normal().unlockQuestion = 0;
    }

    ClockScope clock{0};
};

}  // namespace OrvaneTest
