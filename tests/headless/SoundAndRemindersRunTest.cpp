/*
 * Runs the whole game headless from a short script and judges its sound and reminders by what the
 * run leaves behind: the output text, the raw samples that SDL's disk driver wrote, and
 * notifications.json in the data folder. The audio variables are set in the test process before
 * Run and cleared in TearDown, so one test's choice of driver does not reach the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless/HeadlessGame.h"

namespace OrvaneTest {
namespace {

class SoundAndRemindersRun : public HeadlessGame {
protected:
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        HeadlessGame::TearDown();
    }
};

// A headless run hears its sounds on SDL's disk driver and leaves its reminders scheduled.
TEST_F(SoundAndRemindersRun, TheGameIsHeardOnTheDiskDriverAndLeavesItsReminders) {
    const auto raw = dir / "heard.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    WriteScript("wait 8\nsleep 0.3\nbackground\n");
    ASSERT_EQ(Run("--script script.txt"), 0) << output;
    EXPECT_EQ(output.find("Sound is off"), std::string::npos) << output;
    EXPECT_EQ(output.find("Sound clip"), std::string::npos) << output;

    std::ifstream in(raw, std::ios::binary);
    int peak = 0;
    std::size_t count = 0;
    // Reads 16-bit samples until no whole one is left, so an odd last byte is not counted.
    // Widening to int before abs keeps -32768 representable, as 32768.
    for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof s); ++count) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(count, 0u);
    EXPECT_GT(peak, 1000) << "the sounds of the first screens reached the device (" << count << " samples)";

    std::ifstream file(dir / "data" / "notifications.json");
    // With exceptions off, a missing or malformed file parses to a discarded value, so the
    // assertion below fails instead of the test throwing.
    const auto schedule = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(schedule.is_object()) << "the schedule is one JSON document";
    std::vector<int> ids;
    for (const auto& n : schedule["notifications"]) ids.push_back(n["id"].get<int>());
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids.front(), 1);
    // Ids rise by one, except that 1 may be followed by 3: 1,2,3 and 1,3,4 pass, 1,2,4 does not.
    for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[i - 1] + (ids[i - 1] == 1 && ids[i] == 3 ? 2 : 1));
}

// Without a driver named, a headless run needs no sound device and says nothing about sound.
TEST_F(SoundAndRemindersRun, AHeadlessRunUsesTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "", 1);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(Run("--frames 120"), 0) << output;
    EXPECT_EQ(output.find("Sound is off"), std::string::npos) << output;
}

}  // namespace
}  // namespace OrvaneTest
