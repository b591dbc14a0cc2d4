/*
 * Plays the game through scripts and checks what its services leave behind: advert and progress
 * events in a log file, and promoted packages fetched from a local server. Each test prepares its
 * inputs first, then calls Run, and afterwards reads the output and the files under the test's
 * folder. The second test repeats this for two themes, with the data folder emptied before each
 * run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/LocalHttpServer.h"
#include "headless/HeadlessGame.h"
#include "services/push/PushManager.h"
#include "support/TilePicture.h"

namespace {
namespace fs = std::filesystem;
using Orvane::PushUtil::PushManager;

class ServicesRun : public OrvaneTest::HeadlessGame {
protected:
    // "event {params}" of the analytics service's lines in the events file.
    std::vector<std::string> AnalyticsEvents() const {
        // A level pass comes out as LevelPass_EN {"group1":"1-1"}, the form the tests compare
        // with. If the file is absent the list is empty, while a line that is not JSON or lacks a
        // key throws and fails the test.
        std::vector<std::string> events;
        std::ifstream in(dir / "data" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::json::parse(line);
            if (json.at("service") == "analytics") events.push_back(json.at("event").get<std::string>() + " " + json.at("params").dump());
        }
        return events;
    }
};

TEST_F(ServicesRun, APlayedLevelLeavesItsPassAndAdvertEventsInOrderInTheEventsFile) {
    adverts = "delay=0.1";
    std::string script = std::string("wait 6\n") + OrvaneTest::CloseGuide + "expect-view Game\n";
    for (int level = 0; level < 4; ++level) {
        // Three right answers finish a level, matching the three LevelPass events expected for it.
        // The last one waits for the Win view instead of a fixed time.
        script += "answer right\nwait 2\nanswer right\nwait 2\nanswer right\nawait-view Win 10\nwait 5\n";
        if (level == 3) break;  // the fourth level's win brings its interstitial
        script += "tap Canvas/GameLayer/ViewLayer/Win/ButtonLevel\nawait-view Game 10\nwait 2\n";
        // The third level asks for a rating once; the player declines.
        if (level == 2) script += "expect-view Rate\nkey back\nwait 1\n";
    }
    WriteScript(script + "quit\n");
    ASSERT_EQ(Run("--seed 3 --script script.txt"), 0) << output;
    const auto events = AnalyticsEvents();
    // The fourth level: each question passed, the level, then the interstitial of its win
    // screen (the first one due), asked for and shown, at the unlock level 5 it leads to.
    const std::vector<std::string> fourth = {
        R"(LevelPass_EN {"group1":"4-1"})", R"(LevelPass_EN {"group1":"4-2"})", R"(LevelPass_EN {"group1":"4-3"})",
        R"(ChapterPassed_EN {"group1":"4"})", R"(FullAdsIsReady {"state":"yes"})", R"(FullAdsShow {})",
        R"(FullAdsByLevel {"group1":"5"})", R"(FullAds {"Type":"Complete"})",
    };
    std::vector<std::string> seen;
    for (const auto& event : events) {
        // The quote before 4- ties the match to the start of the value. Advert events count only
        // once a fourth-level event has been kept, so adverts from earlier levels stay out of the
        // comparison.
        const bool fourthLevel = (event.rfind("LevelPass_EN", 0) == 0 && event.find("\"4-") != std::string::npos) ||
                                 event == R"(ChapterPassed_EN {"group1":"4"})";
        if (fourthLevel || (event.rfind("FullAds", 0) == 0 && !seen.empty())) seen.push_back(event);
    }
    // This must hold before the range below is built, or its end would lie past the list.
    ASSERT_GE(seen.size(), fourth.size()) << output;
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + static_cast<long>(fourth.size())), fourth);
    ASSERT_GT(seen.size(), fourth.size());
    // Only the beginning is compared, because the rest of the label changes with the version.
    EXPECT_EQ(seen[fourth.size()].rfind(R"(FullAds {"V)", 0), 0u) << seen[fourth.size()] << ": the version's label";
    // Searched in the full list, since the filter above dropped the first level's events.
    EXPECT_NE(std::find(events.begin(), events.end(), R"(LevelPass_EN {"group1":"1-1"})"), events.end());
}

TEST_F(ServicesRun, TheStripShowsThePackagesOfALocalServerInBothThemes) {
    // Paths without a route of their own get the 404 answer.
    OrvaneTest::LocalHttpServer server(404, "missing");
    const std::vector<std::pair<std::string, std::pair<std::uint32_t, std::uint32_t>>> apps = {
        {"com.example.psalms", {0xF2A541, 0xC8553D}},
        {"com.example.verses", {0x4F9DDE, 0x2D5A9E}},
        {"com.example.prayer", {0x6CC08B, 0x2F7A4F}},
        {"com.example.hymns", {0xB784E0, 0x6B3FA0}},
    };
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [name, colours] : apps) {
        const std::string picture = TestSupport::TilePicture(colours.first, colours.second, 160);
        server.Route(std::string(PushManager::ServerPath) + name, {200, picture});
        // The announced size is taken from the very bytes that are served, so the two cannot
        // differ.
        list.push_back({{"packageName", name}, {"assetSize", picture.size()}, {"PushMode_Install", false}});
    }
    // Routed after the loop because the configuration is turned into text here and needs the
    // complete list.
    server.Route(std::string(PushManager::ServerPath) + "PushConfig",
                 {200, nlohmann::json{{"PushList", list}, {"minPushCount", 2}, {"PushMode_random", false}, {"PushMode_Install", false}}.dump()});
    environment = "ORVANE_GAME_SERVER=" + server.Address();
    for (int theme = 0; theme < 2; ++theme) {
        // Without this, pictures stored by the first theme's run would satisfy the file check of
        // the second.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        {
            auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
            // For the first pass the stored text is {"isInitialized":true,"currentTheme":0}.
            store->SetString("Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":)" + std::to_string(theme) + "}");
            store->Save();
        }
        const std::string shot = "strip-" + std::to_string(theme) + ".png";
        WriteScript("wait 6\npush 20\nwait 1\ndump-tree\nscreenshot " + shot + "\nquit\n");
        ASSERT_EQ(Run("--seed 3 --script script.txt"), 0) << output;
        for (const auto& [name, colours] : apps) {
            // The trailing space makes the name match as a whole, not as the start of a longer
            // one.
            EXPECT_NE(output.find("Canvas/PushPanel/Grid/" + name + " "), std::string::npos) << name << "\n" << output;
            EXPECT_TRUE(fs::exists(dir / "data" / "PushAsset" / name));
        }
        // A size check shows that a picture of some substance was written; its pixels are not
        // compared.
        EXPECT_GT(fs::file_size(dir / shot), 10000u);
    }
}

}  // namespace
