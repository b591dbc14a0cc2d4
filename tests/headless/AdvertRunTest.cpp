/*
 * Plays scripted rounds of the game and checks how full-screen adverts interrupt them and hand
 * control back. Each test chooses the advert outcomes in `adverts`, writes player records into the
 * preference database, runs a script, and then judges the run by its tree dumps, its output and
 * its analytics log. The database has to be written before the run. The tests with several cases
 * remove `data` before each one, so neither saved progress nor logged events carry over into the
 * next count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;

// Plays through the local advert stand-in: full-screen adverts open a card over the game.
class AdvertRun : public OrvaneTest::HeadlessGame {
protected:
    void Store(std::initializer_list<std::pair<const char*, std::string>> records) {
        // SQLite creates a missing database file but not a missing folder, so the folder comes
        // first.
        fs::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        for (const auto& [key, value] : records) store->SetString(key, value);
        store->Save();
    }
    // A player past every guide with `levels` levels passed, who has seen the rating prompt.
    void StorePlayer(int levels) {
        // The number is spliced between raw strings without quotes, so 2 gives
        // "currentLevel":2,"unlockLevel":2, both JSON numbers.
        const std::string n = std::to_string(levels);
        Store({{"Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})"},
               {"Orvane_User_Rate", R"({"isRateShown":true})"},
               {"Orvane_User_Player", R"({"levelDatas":{"English":{"Normal":{"currentLevel":)" + n + R"(,"unlockLevel":)" + n +
                                          R"(,"unlockQuestion":0}}},"gemBalance":300,"gemCache":0,"addTimeItemCount":2,"hintItemCount":2,"hintAnswerItemCount":2})"}});
    }
    int Play(const std::string& script) {
        WriteScript(script);
        return Run("--seed 3 --script script.txt");
    }
    // A file that was not written reads as an empty string, for which HasCard is false.
    std::string Read(const char* name) const {
        std::ifstream file(dir / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // The analytics events of the run, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream file(dir / "data" / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            // Exceptions are off, so a malformed line becomes a discarded value, fails is_object
            // and is skipped instead of ending the test.
            const auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.contains("event")) events.push_back(event["event"].get<std::string>());
        }
        return events;
    }
    // The full path of the close button stands for the whole card: it is the node the scripts tap,
    // so finding it also means there is something to close.
    static bool HasCard(const std::string& tree) { return tree.find("Canvas/AdvertCard/Card/ButtonClose") != std::string::npos; }

    // Goes from launch through three right answers to the Win view. The text ends with a newline,
    // so a test can append its next commands directly.
    static constexpr const char* winLevel =
        "wait 6\nexpect-view Home\nkey return\nwait 2\nexpect-view Game\n"
        "answer right\nwait 3\nanswer right\nwait 3\nanswer right\nwait 2.5\nexpect-view Win\n";
};

TEST_F(AdvertRun, AnInterstitialCoversTheWinOfTheThirdLevelNotTheSecondAndThePlayGoesOnAfterIt) {
    adverts = "delay=0.5";
    struct Case {
        // Levels passed before the scripted win: 1 makes that win the second level, 2 makes it the
        // third.
        int levelsBefore;
        bool advert;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        fs::remove_all(dir / "data");
        StorePlayer(c.levelsBefore);
        std::string script = std::string(winLevel) + "dump-tree win.txt\nscreenshot win.png\n";
        // Only the advert case has a card to tap. The script closes it, returns after 2 s in the
        // background, then again after 30 s, with a dump after each step. The last card is closed
        // too, because the return key that follows must reach the Win view.
        if (c.advert)
            script += "tap Canvas/AdvertCard/Card/ButtonClose\nwait 1.5\ndump-tree closed.txt\nexpect-view Win\n"
                      "background\nwait 2\nforeground\nwait 0.5\ndump-tree early.txt\n"
                      "background\nwait 30\nforeground\nwait 0.5\ndump-tree returned.txt\n"
                      "tap Canvas/AdvertCard/Card/ButtonClose\nwait 1\n";
        script += "key return\nwait 2\nexpect-view Game\nquit\n";
        ASSERT_EQ(Play(script), 0) << output;
        EXPECT_EQ(HasCard(Read("win.txt")), c.advert) << c.levelsBefore << " levels before";
        const std::vector<std::string> events = Events();
        // One show belongs to the win and one to the return after 30 s; the return after 2 s adds
        // none.
        EXPECT_EQ(std::count(events.begin(), events.end(), "FullAdsShow"), c.advert ? 2 : 0);
        if (!c.advert) continue;
        // The level's pass comes first, then the request and the show, labelled by its source and level.
        const auto at = [&](const std::string& name) { return std::find(events.begin(), events.end(), name) - events.begin(); };
        // `at` gives the first position of an event, or events.size() if it is absent. Since
        // FullAdsShow must be present for the count above, the two comparisons also fail when
        // either earlier event is missing.
        EXPECT_LT(at("ChapterPassed_EN"), at("FullAdsIsReady"));
        EXPECT_LT(at("FullAdsIsReady"), at("FullAdsShow"));
        const std::string log = Read("data/analytics.jsonl");
        EXPECT_NE(log.find(R"("event":"FullAds","params":{"Type":"Complete"})"), std::string::npos) << log;
        EXPECT_NE(log.find(R"("event":"FullAds","params":{"Type":"Return"})"), std::string::npos) << "the return from the background";
        // The pattern stops at the opening quote of the value, so it accepts whatever group1
        // holds.
        EXPECT_NE(log.find(R"("event":"FullAdsByLevel","params":{"group1":")"), std::string::npos) << log;
        // Closing it brings the game back from the background without a second advert; a return
        // within 30 s of the close shows none either; a later one asks for one as usual.
        EXPECT_FALSE(HasCard(Read("closed.txt")));
        EXPECT_FALSE(HasCard(Read("early.txt"))) << "the interval between interstitials";
        EXPECT_TRUE(HasCard(Read("returned.txt")));
    }
}

TEST_F(AdvertRun, AWatchedRewardedVideoContinuesTheFailedLevelAndOneClosedEarlyDoesNot) {
    // Both interstitial kinds are left unfilled, so the card in this test comes from the rewarded
    // video.
    adverts = "inter=nofill,rewardinter=nofill,delay=0.5";
    struct Case {
        // The time before closing decides the outcome: after 5.5 s the play continues in Game,
        // after 1 s it falls back to Recovery.
        const char* wait;
        const char* close;
        const char* after;
    };
    // The back key closes the card as its button does, and reaches no view below it.
    for (const Case c : {Case{"wait 5.5\n", "tap Canvas/AdvertCard/Card/ButtonClose\n", "Game"},
                         Case{"wait 1\n", "key back\n", "Recovery"}}) {
        fs::remove_all(dir / "data");
        StorePlayer(0);
        ASSERT_EQ(Play(std::string("wait 6\nexpect-view Home\nkey return\nwait 2\n") +
                       "answer right\nwait 2\nanswer wrong\nwait 2\nexpect-view Recovery\n"
                       "tap Canvas/GameLayer/PopupLayer/Recovery/Box/ButtonRecovery\nwait 0.5\n"
                       "screenshot card.png\n" + c.wait +
                       "screenshot reward.png\n" + c.close + "wait 1.5\ndump-tree after.txt\n"
                       "expect-view " + c.after + "\nquit\n"),
                  0)
            << c.wait << output;
        EXPECT_FALSE(HasCard(Read("after.txt"))) << c.close;
        const std::vector<std::string> events = Events();
        // The show is counted once in both cases, since it is logged whether or not the video is
        // watched to its reward.
        EXPECT_EQ(std::count(events.begin(), events.end(), "VideoAdsShow"), 1) << c.close;
        EXPECT_NE(Read("data/analytics.jsonl").find(R"("event":"VideoSource","params":{"Type":"Resurrect"})"), std::string::npos);
    }
}

TEST_F(AdvertRun, ARewardedVideoThatFailsToShowLeavesTheRecoveryCountdownToEndThePlay) {
    adverts = "reward=showfail,inter=nofill,rewardinter=nofill,delay=0.5";
    StorePlayer(0);
    // Right after the failed show the Recovery view must still be open; the 12 s wait then
    // outlasts its countdown, which ends in Failed.
    ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\n"
                   "answer right\nwait 2\nanswer wrong\nwait 2\nexpect-view Recovery\n"
                   "tap Canvas/GameLayer/PopupLayer/Recovery/Box/ButtonRecovery\nwait 0.5\n"
                   "dump-tree tree.txt\n"
                   "expect-view Recovery\n"
                   "wait 12\nexpect-view Failed\nquit\n"),
              0)
        << output;
    EXPECT_FALSE(HasCard(Read("tree.txt")));
    // The logged message tells a failed show apart from a tap that never asked for an advert, as
    // neither leaves a card.
    EXPECT_NE(output.find("Reward ad: show failed"), std::string::npos) << output;
}

}  // namespace
