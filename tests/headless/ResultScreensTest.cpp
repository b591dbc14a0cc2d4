#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <regex>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;
using OrvaneTest::IsRealPicture;

// The win, failed, recovery and rate screens as a player past the guide reaches them,
// earlier today (no day change at launch).
class ResultScreens : public OrvaneTest::HeadlessGame {
protected:
    void Store(std::initializer_list<std::pair<std::string, std::string>> records) {
        fs::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
        store->SetString("Orvane_User_Strategy", R"({"strategyTime":"2026-06-10T09:00:00","leaveTime":"2026-06-10T09:00:00"})");
        for (const auto& [key, value] : records) store->SetString(key, value);
        store->Save();
    }
    static std::string Choices(int theme, int language) {
        return R"({"isInitialized":true,"currentTheme":)" + std::to_string(theme) + "}";
    }
    void StoreChoices(int theme, int language, std::initializer_list<std::pair<std::string, std::string>> more = {}) {
        Store(more);
        Store({{"Orvane_User_Theme", Choices(theme, language)},
               {"Orvane_User_Settings", R"({"language":)" + std::to_string(language) +
                                            R"(,"musicEnable":false,"soundEnable":false,"noticationEnable":false})"}});
    }
    int Play(const std::string& script) {
        WriteScript(script);
        return Run("--seed 3 --script script.txt --clock 2026-06-10T10:00:00");
    }
    std::string Read(const char* name) const {
        std::ifstream file(dir / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    int Gems() const { return Stored("Orvane_User_Player").value("gemBalance", -1); }
    // The line of `path` in a tree dump (empty when absent).
    static std::string Line(const std::string& tree, const std::string& path) {
        const std::size_t at = tree.find(path + "  ");
        if (at == std::string::npos) return "";
        return tree.substr(at, tree.find('\n', at) - at);
    }
    // The bottom and top edge of a dumped node (y grows downwards).
    static std::pair<int, int> Rows(const std::string& line) {
        std::smatch m;
        static const std::regex rect(R"(\((-?\d+),(-?\d+) (\d+)x(\d+)\)$)");
        if (!std::regex_search(line, m, rect)) return {0, 0};
        return {std::stoi(m[2]), std::stoi(m[2]) + std::stoi(m[4])};
    }
    // The left and right edge of a dumped node.
    static std::pair<int, int> Span(const std::string& line) {
        std::smatch m;
        static const std::regex rect(R"(\((-?\d+),(-?\d+) (\d+)x(\d+)\)$)");
        if (!std::regex_search(line, m, rect)) return {0, 0};
        return {std::stoi(m[1]), std::stoi(m[1]) + std::stoi(m[3])};
    }
    static constexpr const char* PlayLevel =
        "wait 6\nexpect-view Home\nkey return\nwait 2\nexpect-view Game\n"
        "answer right\nwait 3\nanswer right\nwait 3\nanswer right\nwait 3\nexpect-view Win\n";
};

const char* const OneWinToGift =
    R"({"isInitialize":true,"winningStreakInfos":{"English":{"winningStreakCount":1,"winningStreakGroupIndex":0,"winningStreakGroup":[0,2,4,6]}}})";

TEST_F(ResultScreens, TheStreaksGiftOpensOnceAndPaysItsThirtyGemsOnceInBothThemes) {
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        fs::remove_all(dir);
        StoreChoices(theme, 0, {{"Orvane_User_WinningStreak", OneWinToGift}});
        ASSERT_EQ(Play(std::string(PlayLevel) + "wait 2\nscreenshot gift.png\nwait 8\ndump-tree win.txt\nscreenshot win.png\n"
                                                "tap Canvas/GameLayer/ViewLayer/Win/RatingWidget/ButtonScore\nwait 0.6\nscreenshot rating.png\n"
                                                "tap Canvas/GameLayer/ViewLayer/Win/RatingWidget/ButtonTip\nwait 1\nexpect-view RatingTip\n"
                                                "screenshot rules.png\nkey back\nwait 1\nexpect-view Win\nquit\n"),
                  0)
            << output;
        // 300, two for each right answer, and the gift of the second win in a row.
        EXPECT_EQ(Gems(), 300 + 3 * 2 + 30);
        const std::string tree = Read("win.txt");
        EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Win/RatingWidget/ButtonScore/TextScore").find("Score:"), std::string::npos) << tree;
        EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Win/WinningStreak/WinningStreakText").find("2"), std::string::npos);
        EXPECT_EQ(tree.find("AnimationArea/GiftBox("), std::string::npos) << "the opened gift is gone";
        for (const char* shot : {"gift.png", "win.png", "rating.png", "rules.png"}) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
    }
}

TEST_F(ResultScreens, ADailyWinIsTitledSoAndItsReturnButtonPaysOnceAndGoesHome) {
    StoreChoices(0, 0, {{"Orvane_User_DailyChallenge",
                         R"({"isInitialize":true,"challengeDay":1,"challengedQueue":[],"challengeInfo":{"questions":[0,1,2,3,4,5,6,7,8,9],"currentQuestion":0,"correctCount":0,"time":25.0}})"}});
    std::string script = "wait 6\nexpect-view Home\nplay daily\nwait 2\n";
    for (int i = 0; i < 10; ++i) script += std::string("answer ") + (i < 7 ? "right" : "wrong") + "\nwait 3\n";
    script += "expect-view Win\ndump-tree win.txt\n"
              "tap Canvas/GameLayer/ViewLayer/Win/ButtonLevel\ntap Canvas/GameLayer/ViewLayer/Win/ButtonLevel\nwait 3\n"
              "expect-views Win 0\nexpect-views Game 0\nquit\n";
    ASSERT_EQ(Play(script), 0) << output;
    const std::string tree = Read("win.txt");
    EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Win/Ribbon/Title").find("Daily Challenge"), std::string::npos) << tree;
    EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Win/ButtonLevel/TextLevelButton").find("Return"), std::string::npos);
    EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Win/Panel/DailyChallengeArea/ImageRank/TextRank").find("Amateur"), std::string::npos);
    EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Win/ButtonHome").find("inactive"), std::string::npos) << "home goes through the reward";
    // Seven right answers: two gems each as they are answered, seventy for the challenge, once.
    EXPECT_EQ(Gems(), 300 + 7 * 2 + 70);
}

TEST_F(ResultScreens, AFavouritesWinOffersTheNextSetThenReturnsHome) {
    StoreChoices(1, 7);
    const std::string star = "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/QuestionArea/FavoriteButton\nwait 0.5\n";
    ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\n" + star + "answer right\nwait 3\n" + star +
                   "answer right\nwait 3\nanswer right\nwait 3\nexpect-view Win\nkey back\nwait 2\nexpect-view Home\n"
                   "play favorite\nwait 2\nanswer right\nwait 4\nexpect-view Win\ndump-tree first.txt\nscreenshot favorite.png\n"
                   "tap Canvas/GameLayer/ViewLayer/Win/ButtonLevel\nwait 2\nexpect-view Game\n"
                   "answer right\nwait 4\nexpect-view Win\ndump-tree last.txt\n"
                   "tap Canvas/GameLayer/ViewLayer/Win/ButtonLevel\nwait 2\nexpect-view Home\nquit\n"),
              0)
        << output;
    EXPECT_NE(Line(Read("first.txt"), "Canvas/GameLayer/ViewLayer/Win/ButtonLevel/TextLevelButton").find("Далее"), std::string::npos);
    EXPECT_NE(Line(Read("last.txt"), "Canvas/GameLayer/ViewLayer/Win/ButtonLevel/TextLevelButton").find("Вернуться"), std::string::npos);
    EXPECT_TRUE(IsRealPicture(dir / "favorite.png"));
}

TEST_F(ResultScreens, TheRecoveryCardHidesTheGamesMarksHoldsTheTopBarAndKeepsItsLabelOffThePrice) {
    for (const auto& [theme, language] : {std::pair{0, 7}, std::pair{1, 11}}) {
        SCOPED_TRACE(std::to_string(theme) + "/" + std::to_string(language));
        fs::remove_all(dir);
        StoreChoices(theme, language);
        ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\nanswer right\nwait 3\nanswer wrong\nwait 2.2\n"
                       "expect-view Recovery\ndump-tree recovery.txt\nscreenshot recovery.png\n"
                       "tap Canvas/GameLayer/FloatUILayer/FloatUIContent/Shop\nwait 0.3\nexpect-view Recovery\n"
                       "key back\nwait 2.5\nexpect-view Failed\ndump-tree failed.txt\nscreenshot failed.png\n"
                       "key back\nwait 1.5\nexpect-views Failed 0\nquit\n"),
                  0)
            << output;
        const std::string tree = Read("recovery.txt");
        EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Game/Timer").find("inactive"), std::string::npos) << "the game's countdown";
        EXPECT_EQ(Line(tree, "Canvas/GameLayer/FloatUILayer").find("not-blocking") == std::string::npos, false) << "the top bar";
        const auto label = Span(Line(tree, "Canvas/GameLayer/PopupLayer/Recovery/Box/ButtonGemRecovery/Label"));
        const auto price = Span(Line(tree, "Canvas/GameLayer/PopupLayer/Recovery/Box/ButtonGemRecovery/Price"));
        EXPECT_LT(label.second, price.first) << "the label ends before the price";
        EXPECT_GT(label.second, label.first);
        // Back on the failed screen the top bar takes touches again.
        EXPECT_EQ(Line(Read("failed.txt"), "Canvas/GameLayer/FloatUILayer").find("not-blocking"), std::string::npos);
        for (const char* shot : {"recovery.png", "failed.png"}) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
    }
}

// A lost favourites challenge ends on the plain failed screen, whose native advert opens
// between the result and the buttons and is handed back when the screen goes: the next loss
// gets a fresh one.
TEST_F(ResultScreens, ALostChallengeShowsOneNativeAdvertClearOfTheButtonsAndHandsItBackOnLeaving) {
    adverts = "banner=nofill,inter=nofill,reward=nofill,rewardinter=nofill,native=fill,delay=0.2";
    const std::string failed = "Canvas/GameLayer/ViewLayer/Failed";
    const std::string star = "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/QuestionArea/FavoriteButton\nwait 0.5\n";
    const std::string lose = "wait 2\nanswer wrong\nwait 4\nexpect-view Failed\n";
    for (const auto& [theme, language] : {std::pair{0, 7}, std::pair{1, 11}}) {
        SCOPED_TRACE(std::to_string(theme) + "/" + std::to_string(language));
        fs::remove_all(dir);
        StoreChoices(theme, language);
        ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\n" + star + "answer right\nwait 3\n" + star +
                       "answer right\nwait 3\nanswer right\nwait 3\nexpect-view Win\nkey back\nwait 2\nexpect-view Home\n"
                       "play favorite\n" + lose + "dump-tree first.txt\nscreenshot failed.png\n"
                       "tap " + failed + "/ButtonTryAgain\nwait 2\nexpect-view Game\ndump-tree game.txt\n" + lose +
                       "dump-tree second.txt\nquit\n"),
                  0)
            << output;
        for (const char* name : {"first.txt", "second.txt"}) {
            SCOPED_TRACE(name);
            const std::string tree = Read(name);
            const std::string panel = Line(tree, failed + "/NativeAdRect/NativeAdArea");
            ASSERT_FALSE(panel.empty()) << tree;
            const std::regex panels(R"(/NativeAdArea  )");
            EXPECT_EQ(std::distance(std::sregex_iterator(tree.begin(), tree.end(), panels), std::sregex_iterator()), 1) << "one panel";
            EXPECT_NE(Line(tree, failed + "/NativeAdRect/NativeAdArea/Headline").find("\""), std::string::npos) << "the advert's texts are filled";
            const auto advert = Rows(panel);
            for (const char* button : {"/ButtonTryAgain", "/ButtonHome", "/Panel"}) {
                const auto other = Rows(Line(tree, failed + button));
                EXPECT_TRUE(advert.second <= other.first || other.second <= advert.first) << button << " is covered: " << panel;
            }
        }
        EXPECT_EQ(Read("game.txt").find("NativeAdArea"), std::string::npos) << "the panel left with its screen";
        EXPECT_TRUE(IsRealPicture(dir / "failed.png"));
    }
}

TEST_F(ResultScreens, TheRatePromptComesAtTheFourthLevelShakesWithoutAStarAndNeverComesAgain) {
    StoreChoices(0, 0, {{"Orvane_User_Player",
                         R"({"levelDatas":{"English":{"Normal":{"currentLevel":3,"unlockLevel":3,"unlockQuestion":0}}},"gemBalance":300,"gemCache":0,"addTimeItemCount":2,"hintItemCount":2,"hintAnswerItemCount":2})"}});
    ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\nexpect-view Rate\nscreenshot rate.png\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/ButtonRate\nwait 0.5\nexpect-view Rate\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/Layout/Star3\nwait 0.2\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/ButtonRate\nwait 1\nexpect-view Game\n"
                   "answer right\nwait 3\nanswer right\nwait 3\nanswer right\nwait 3\nexpect-view Win\n"
                   "tap Canvas/GameLayer/ViewLayer/Win/ButtonLevel\nwait 2\nexpect-view Game\nexpect-views Rate 0\nquit\n"),
              0)
        << output;
    EXPECT_EQ(Stored("Orvane_User_Rate").value("isRateShown", false), true);
    EXPECT_EQ(output.find("Store page opened"), std::string::npos) << "four stars stay in the game";
    EXPECT_TRUE(IsRealPicture(dir / "rate.png"));
}

TEST_F(ResultScreens, FiveStarsOpenTheStorePage) {
    StoreChoices(1, 0, {{"Orvane_User_Player",
                         R"({"levelDatas":{"English":{"Normal":{"currentLevel":3,"unlockLevel":3,"unlockQuestion":0}}},"gemBalance":300,"gemCache":0,"addTimeItemCount":2,"hintItemCount":2,"hintAnswerItemCount":2})"}});
    ASSERT_EQ(Play("wait 6\nkey return\nwait 2\nexpect-view Rate\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/Layout/Star4\nwait 0.2\nscreenshot rate.png\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/ButtonRate\nwait 1\nexpect-view Game\nquit\n"),
              0)
        << output;
    EXPECT_NE(output.find("Store page opened: https://play.google.com/store/apps/details?id="), std::string::npos) << output;
    EXPECT_TRUE(IsRealPicture(dir / "rate.png"));
}

}  // namespace
