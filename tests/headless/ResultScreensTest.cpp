/*
 * Plays the game to its win, failed, recovery and rate screens and checks what stands on them:
 * texts, visibility, the order of the parts, gems paid and pictures taken. A test chooses its
 * adverts, stores theme, language and further records, runs a script through Play and then reads
 * the dumped trees. Line picks one node out of a dump, and Rows, Span and TextIn take its edges or
 * text from that line. Tests that loop over themes and languages wipe the folder first, so records
 * must be stored after the wipe and before the run.
 */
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
    // The guide and time records are written first and the caller's after them, so a caller that
    // passes one of these two keys has the last word. Each call writes both again, which does no
    // harm when StoreChoices calls this twice.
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
    // The extra records go in before the theme and settings, so the two arguments win over a theme
    // or settings record passed in the list.
    void StoreChoices(int theme, int language, std::initializer_list<std::pair<std::string, std::string>> more = {}) {
        Store(more);
        Store({{"Orvane_User_Theme", Choices(theme, language)},
               {"Orvane_User_Settings", R"({"language":)" + std::to_string(language) +
                                            R"(,"musicEnable":false,"soundEnable":false,"noticationEnable":false})"}});
    }
    // The clock is one hour after the stored leave time, on the same date. Further options go
    // after the trailing space, such as "--screen 1080x2340".
    int Play(const std::string& script, const std::string& more = "") {
        WriteScript(script);
        return Run("--seed 3 --script script.txt --clock 2026-06-10T10:00:00 " + more);
    }
    // A missing file reads as an empty string. Line then finds nothing in it and returns an empty
    // line, for which Rows and Span give {0, 0}.
    std::string Read(const char* name) const {
        std::ifstream file(dir / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // A record without a balance gives -1, which no expected sum can equal.
    int Gems() const { return Stored("Orvane_User_Player").value("gemBalance", -1); }
    // The line of `path` in a tree dump (empty when absent).
    static std::string Line(const std::string& tree, const std::string& path) {
        // The two spaces end the path in a dump, so asking for Win/ButtonLevel does not stop at
        // its child Win/ButtonLevel/TextLevelButton.
        const std::size_t at = tree.find(path + "  ");
        if (at == std::string::npos) return "";
        // On a last line with no line break find returns npos, and the length is still larger than
        // what remains, so substr simply takes the rest.
        return tree.substr(at, tree.find('\n', at) - at);
    }
    // The bottom and top edge of a dumped node (y grows downwards).
    static std::pair<int, int> Rows(const std::string& line) {
        std::smatch m;
        // The rectangle is matched at the very end of the line, so brackets earlier in it are
        // passed over. Positions may be negative, sizes may not. The expression is static because
        // building a regex is slow and many lines are measured.
        static const std::regex rect(R"(\((-?\d+),(-?\d+) (\d+)x(\d+)\)$)");
        // A line without a rectangle gives an empty range at 0. It is a valid pair to compare, so
        // a check that would pass on it needs its own test that the node is there.
        if (!std::regex_search(line, m, rect)) return {0, 0};
        // The first value is the top edge and the second the bottom edge: "(40,-12 300x80)" gives
        // {-12, 68}.
        return {std::stoi(m[2]), std::stoi(m[2]) + std::stoi(m[4])};
    }
    // The left and right edge of a dumped node.
    static std::pair<int, int> Span(const std::string& line) {
        std::smatch m;
        static const std::regex rect(R"(\((-?\d+),(-?\d+) (\d+)x(\d+)\)$)");
        if (!std::regex_search(line, m, rect)) return {0, 0};
        // The first value is the left edge and the second the right edge: "(40,-12 300x80)" gives
        // {40, 340}.
        return {std::stoi(m[1]), std::stoi(m[1]) + std::stoi(m[3])};
    }
    // Starts on Home and takes a level of three questions to its win. Callers wrap it in
    // std::string before adding to it, since two character pointers cannot be joined with +.
    static constexpr const char* PlayLevel =
        "wait 6\nexpect-view Home\nkey return\nwait 2\nexpect-view Game\n"
        "answer right\nwait 3\nanswer right\nwait 3\nanswer right\nwait 3\nexpect-view Win\n";
};

// The text of a dumped text node's line (empty when it has none).
std::string TextIn(const std::string& line) {
    // The six characters skipped are the word Text, a space and the opening quote. The text ends
    // at the next quote, so a text with a quote inside is cut there.
    const std::size_t at = line.find("Text \"");
    if (at == std::string::npos) return "";
    return line.substr(at + 6, line.find('"', at + 6) - at - 6);
}

// Whether the dumped node at `path` is shown.
bool Shown(const std::string& tree, const std::string& path) {
    // A node is shown when its line exists and carries no inactive mark. A false result therefore
    // covers both a hidden node and one that was not built; tests that need to tell them apart
    // look at Line.
    const std::size_t at = tree.find(path + "  ");
    return at != std::string::npos && tree.substr(at, tree.find('\n', at) - at).find("[inactive") == std::string::npos;
}

// The streak stands at 1 and the next mark in the group is 2, so the very next win reaches a gift.
const char* const OneWinToGift =
    R"({"isInitialize":true,"winningStreakInfos":{"English":{"winningStreakCount":1,"winningStreakGroupIndex":0,"winningStreakGroup":[0,2,4,6]}}})";

TEST_F(ResultScreens, TheStreaksGiftOpensOnceAndPaysItsThirtyGemsOnceInBothThemes) {
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        // This removes the whole folder, script and dumps included. StoreChoices creates it again,
        // so it has to come before Play writes the script.
        fs::remove_all(dir);
        StoreChoices(theme, 0, {{"Orvane_User_WinningStreak", OneWinToGift}});
        // The picture two seconds after the win is meant to catch the gift, and the dump eight
        // seconds later the screen once it has gone.
        ASSERT_EQ(Play(std::string(PlayLevel) + "wait 2\nscreenshot gift.png\nwait 8\ndump-tree win.txt\nscreenshot win.png\n"
                                                "tap Canvas/GameLayer/ViewLayer/Win/RatingWidget/ButtonScore\nwait 0.6\nscreenshot rating.png\n"
                                                "tap Canvas/GameLayer/ViewLayer/Win/RatingWidget/ButtonTip\nwait 1\nexpect-view RatingTip\n"
                                                "screenshot rules.png\nkey back\nwait 1\nexpect-view Win\nquit\n"),
                  0)
            << output;
        // 300, two for each right answer, and the gift of the second win in a row.
        EXPECT_EQ(Gems(), 300 + 3 * 2 + 30);
        const std::string tree = Read("win.txt");
        // A missing node gives an empty line, in which nothing is found, so this fails for an
        // absent score as well as for a wrong text.
        EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Win/RatingWidget/ButtonScore/TextScore").find("Score:"), std::string::npos) << tree;
        EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Win/WinningStreak/WinningStreakText").find("2"), std::string::npos);
        // The whole dump is searched and not a single path, so an opened gift left behind under
        // any AnimationArea would be noticed.
        EXPECT_EQ(tree.find("AnimationArea/GiftBox("), std::string::npos) << "the opened gift is gone";
        for (const char* shot : {"gift.png", "win.png", "rating.png", "rules.png"}) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
    }
}

TEST_F(ResultScreens, ADailyWinIsTitledSoAndItsReturnButtonPaysOnceAndGoesHome) {
    // Ten questions, none answered yet, so the script has to answer each of them to reach the win.
    StoreChoices(0, 0, {{"Orvane_User_DailyChallenge",
                         R"({"isInitialize":true,"challengeDay":1,"challengedQueue":[],"challengeInfo":{"questions":[0,1,2,3,4,5,6,7,8,9],"currentQuestion":0,"correctCount":0,"time":25.0}})"}});
    std::string script = "wait 6\nexpect-view Home\nplay daily\nwait 2\n";
    // The first seven answers are right and the last three wrong. Unlike in a level, a wrong
    // answer does not stop the challenge, so all ten are played.
    for (int i = 0; i < 10; ++i) script += std::string("answer ") + (i < 7 ? "right" : "wrong") + "\nwait 3\n";
    // The two taps have no wait between them, so the second arrives while the first is still being
    // handled. Paying twice would leave 454 gems in place of 384.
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

// The first star marks question one, the second, after an answer, question two. Each favourites
// set then plays one of them, so two stars are what it takes to see both button labels: Next after
// the first set and Return after the last.
TEST_F(ResultScreens, AFavouritesWinOffersTheNextSetThenReturnsHome) {
    StoreChoices(1, 7);
    const std::string star = "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/QuestionArea/FavoriteButton\nwait 0.5\n";
    // The star is tapped before the answer and again after the wait of three seconds, when the
    // next question is up; without that wait both taps could land on the same question and undo
    // each other.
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
        // The tap on Shop is a probe: the card must still be the current view afterwards, which
        // shows that the held top bar did not react. Back then gives up the recovery and leads to
        // Failed.
        ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\nanswer right\nwait 3\nanswer wrong\nwait 2.2\n"
                       "expect-view Recovery\ndump-tree recovery.txt\nscreenshot recovery.png\n"
                       "tap Canvas/GameLayer/FloatUILayer/FloatUIContent/Shop\nwait 0.3\nexpect-view Recovery\n"
                       "key back\nwait 2.5\nexpect-view Failed\ndump-tree failed.txt\nscreenshot failed.png\n"
                       "key back\nwait 1.5\nexpect-views Failed 0\nquit\n"),
                  0)
            << output;
        const std::string tree = Read("recovery.txt");
        EXPECT_NE(Line(tree, "Canvas/GameLayer/ViewLayer/Game/Timer").find("inactive"), std::string::npos) << "the game's countdown";
        // Reads as a double negative: the mark must be found in the line. A missing top bar fails
        // too, because nothing is found in an empty line.
        EXPECT_EQ(Line(tree, "Canvas/GameLayer/FloatUILayer").find("not-blocking") == std::string::npos, false) << "the top bar";
        const auto label = Span(Line(tree, "Canvas/GameLayer/PopupLayer/Recovery/Box/ButtonGemRecovery/Label"));
        const auto price = Span(Line(tree, "Canvas/GameLayer/PopupLayer/Recovery/Box/ButtonGemRecovery/Price"));
        // The two checks also catch missing nodes. Without a price its left edge is 0 and this
        // comparison fails; without a label both its edges are 0 and the next one fails.
        EXPECT_LT(label.second, price.first) << "the label ends before the price";
        EXPECT_GT(label.second, label.first);
        // Back on the failed screen the top bar takes touches again.
        EXPECT_EQ(Line(Read("failed.txt"), "Canvas/GameLayer/FloatUILayer").find("not-blocking"), std::string::npos);
        for (const char* shot : {"recovery.png", "failed.png"}) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
    }
}

// A lost favourites challenge ends on the plain failed screen, whose native advert opens
// between the result and the buttons and is handed back when the screen goes: the next loss
// gets a fresh one. (The New theme's sheet takes that room: its test is below.)
TEST_F(ResultScreens, ALostChallengeShowsOneNativeAdvertClearOfTheButtonsAndHandsItBackOnLeaving) {
    // Native is the one kind that gets an advert, so no banner or full-screen advert can shift the
    // layout or cover the buttons. It has to be set before Play starts the game.
    adverts = "banner=nofill,inter=nofill,reward=nofill,rewardinter=nofill,native=fill,delay=0.2";
    const std::string failed = "Canvas/GameLayer/ViewLayer/Failed";
    const std::string star = "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/QuestionArea/FavoriteButton\nwait 0.5\n";
    // In a favourites set one wrong answer leads straight to Failed, with no Recovery to give up
    // first, so the same steps serve for both losses.
    const std::string lose = "wait 2\nanswer wrong\nwait 4\nexpect-view Failed\n";
    for (const auto& [theme, language] : {std::pair{0, 7}, std::pair{0, 11}}) {
        SCOPED_TRACE(std::to_string(theme) + "/" + std::to_string(language));
        fs::remove_all(dir);
        StoreChoices(theme, language);
        // Two questions are starred before the challenge starts. The tree is dumped three times:
        // at the first loss, during the retry, where the panel must be gone, and at the second
        // loss, where there must be one again.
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
            // The panel must be present before it is measured, since the {0, 0} of a missing one
            // would pass as clear of every button.
            ASSERT_FALSE(panel.empty()) << tree;
            // The two trailing spaces make the pattern match the panel's own line and not those of
            // its children, such as the headline. The regex is a named variable because the
            // iterators keep a pointer to it.
            const std::regex panels(R"(/NativeAdArea  )");
            EXPECT_EQ(std::distance(std::sregex_iterator(tree.begin(), tree.end(), panels), std::sregex_iterator()), 1) << "one panel";
            EXPECT_NE(Line(tree, failed + "/NativeAdRect/NativeAdArea/Headline").find("\""), std::string::npos) << "the advert's texts are filled";
            const auto advert = Rows(panel);
            for (const char* button : {"/ButtonTryAgain", "/ButtonHome", "/Panel"}) {
                const auto other = Rows(Line(tree, failed + button));
                // Two ranges are apart when either ends at or before the start of the other. An
                // advert from 900 to 1200 and a button from 1200 to 1320 just touch, and that is
                // allowed.
                EXPECT_TRUE(advert.second <= other.first || other.second <= advert.first) << button << " is covered: " << panel;
            }
        }
        EXPECT_EQ(Read("game.txt").find("NativeAdArea"), std::string::npos) << "the panel left with its screen";
        EXPECT_TRUE(IsRealPicture(dir / "failed.png"));
    }
}

TEST_F(ResultScreens, TheRatePromptComesAtTheFourthLevelShakesWithoutAStarAndNeverComesAgain) {
    // Levels are counted from 0, so 3 is the fourth level, the one that brings up the prompt.
    StoreChoices(0, 0, {{"Orvane_User_Player",
                         R"({"levelDatas":{"English":{"Normal":{"currentLevel":3,"unlockLevel":3,"unlockQuestion":0}}},"gemBalance":300,"gemCache":0,"addTimeItemCount":2,"hintItemCount":2,"hintAnswerItemCount":2})"}});
    // The first tap on the button comes with no star chosen, and the prompt has to stay. Stars are
    // counted from 0 as well, so Star3 gives four stars and closes the prompt without the store.
    // The next level then checks that it does not return.
    ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\nexpect-view Rate\nscreenshot rate.png\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/ButtonRate\nwait 0.5\nexpect-view Rate\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/Layout/Star3\nwait 0.2\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/ButtonRate\nwait 1\nexpect-view Game\n"
                   "answer right\nwait 3\nanswer right\nwait 3\nanswer right\nwait 3\nexpect-view Win\n"
                   "tap Canvas/GameLayer/ViewLayer/Win/ButtonLevel\nwait 2\nexpect-view Game\nexpect-views Rate 0\nquit\n"),
              0)
        << output;
    // The fallback is false, so a record that was not written fails as well.
    EXPECT_EQ(Stored("Orvane_User_Rate").value("isRateShown", false), true);
    EXPECT_EQ(output.find("Store page opened"), std::string::npos) << "four stars stay in the game";
    EXPECT_TRUE(IsRealPicture(dir / "rate.png"));
}

TEST_F(ResultScreens, FiveStarsOpenTheStorePage) {
    StoreChoices(1, 0, {{"Orvane_User_Player",
                         R"({"levelDatas":{"English":{"Normal":{"currentLevel":3,"unlockLevel":3,"unlockQuestion":0}}},"gemBalance":300,"gemCache":0,"addTimeItemCount":2,"hintItemCount":2,"hintAnswerItemCount":2})"}});
    // Star4 is the fifth star, the one step above the previous test, and it is what separates
    // staying in the game from opening the store.
    ASSERT_EQ(Play("wait 6\nkey return\nwait 2\nexpect-view Rate\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/Layout/Star4\nwait 0.2\nscreenshot rate.png\n"
                   "tap Canvas/GameLayer/PopupLayer/Rate/Box/ButtonRate\nwait 1\nexpect-view Game\nquit\n"),
              0)
        << output;
    // The match ends where the app's identifier begins, so the test does not depend on which one
    // the build carries.
    EXPECT_NE(output.find("Store page opened: https://play.google.com/store/apps/details?id="), std::string::npos) << output;
    EXPECT_TRUE(IsRealPicture(dir / "rate.png"));
}

// Plays level one to a win, then loses level two on its second question and gives up the
// recovery: both result screens in the leaderboard layout, with a banner and videos loaded.
TEST_F(ResultScreens, BothResultScreensStackTheirPartsAboveTheAdvertBannerOnAnyPhoneShape) {
    // The banner takes room at the bottom and a loaded video adds a button, so this is the fullest
    // the two screens get here and the hardest case for the stacking.
    adverts = "banner=fill,inter=nofill,reward=fill,rewardinter=nofill,native=nofill";
    const std::string view = "Canvas/GameLayer/ViewLayer/";
    struct Setup {
        int theme, language;
        const char* screen;
    };
    // Each theme is run with each language, twice on the default screen and twice on a given one:
    // 1080x2340 is a tall 19.5:9 and 1440x2560 a shorter 16:9.
    for (const Setup& setup : {Setup{0, 7, ""}, Setup{1, 11, ""}, Setup{0, 11, "--screen 1080x2340"}, Setup{1, 7, "--screen 1440x2560"}}) {
        SCOPED_TRACE(std::to_string(setup.theme) + "/" + std::to_string(setup.language) + " " + setup.screen);
        fs::remove_all(dir);
        StoreChoices(setup.theme, setup.language);
        // The long waits before the two dumps give adverts time to load and moving parts time to
        // settle, because the edges are compared exactly.
        ASSERT_EQ(Play(std::string(PlayLevel) + "wait 10\ndump-tree win.txt\nscreenshot win.png\n"
                       "tap " + view + "Win/ButtonLevel\nwait 2\nexpect-view Game\nanswer right\nwait 3\nanswer wrong\nwait 3\n"
                       "expect-view Recovery\nkey back\nwait 3\nexpect-view Failed\nwait 4\ndump-tree failed.txt\nscreenshot failed.png\nquit\n",
                       setup.screen),
                  0)
            << output;
        for (const char* kind : {"Win", "Failed"}) {
            SCOPED_TRACE(kind);
            // The comparison goes through std::string so that the letters are compared; two bare
            // character pointers would be compared by address.
            const std::string tree = Read(kind == std::string("Win") ? "win.txt" : "failed.txt");
            const std::string at = view + kind + "/";
            const std::string main = at + (kind == std::string("Win") ? "ButtonLevel" : "ButtonTryAgain");
            const std::string video = at + (kind == std::string("Win") ? "ButtonReward" : "ButtonTryAgainReward");
            // Both must be visible before the stack is measured: they are links in it, and the
            // banner is the one entry the loop below does not check for size.
            ASSERT_TRUE(Shown(tree, "Canvas/BannerStrip")) << tree;
            ASSERT_TRUE(Shown(tree, video)) << "a video was loaded";
            // Each part ends above the next one down, the last above the banner.
            const std::vector<std::string> stack = {at + "Ribbon", at + "Panel", at + "RatingWidget", at + "LeaderboardPanel",
                                                    at + "WinningStreak/WinningStreakText", at + "WinningStreak/WinningStreakProgress/Boxes/GiftBox2",
                                                    main, video, "Canvas/BannerStrip"};
            // Compares each part with its neighbour below. The condition is written as i + 1 <
            // size so that no unsigned subtraction is needed.
            for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
                const auto upper = Rows(Line(tree, stack[i]));
                const auto lower = Rows(Line(tree, stack[i + 1]));
                // A part missing from the dump would give {0, 0} and pass as lying above
                // everything, so a real height is demanded first.
                ASSERT_GT(upper.second, upper.first) << stack[i] << " is not in the dump";
                EXPECT_LE(upper.second, lower.first) << stack[i] << " runs into " << stack[i + 1];
            }
        }
        for (const char* shot : {"win.png", "failed.png"}) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
    }
}

TEST_F(ResultScreens, AWonFavouritesSetShowsItsAnswerAndItsBibleButtonOpensThePassageWithItAndComesBack) {
    const std::string win = "Canvas/GameLayer/ViewLayer/Win/";
    const std::string page = win + "Panel/QuestionPages/Viewport/Content/Page0/";
    const std::string star = "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/QuestionArea/FavoriteButton\nwait 0.5\n";
    for (const auto& [theme, language] : {std::pair{0, 7}, std::pair{1, 11}}) {
        SCOPED_TRACE(std::to_string(theme) + "/" + std::to_string(language));
        fs::remove_all(dir);
        StoreChoices(theme, language);
        // One star gives a favourites set of a single question. It is therefore also the last set,
        // which is why ButtonLevel ends on Home and not in another game.
        ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\n" + star + "answer right\nwait 3\nanswer right\nwait 3\nanswer right\nwait 3\n"
                       "expect-view Win\nkey back\nwait 2\nexpect-view Home\n"
                       "play favorite\nwait 2\nanswer right\nwait 4\nexpect-view Win\ndump-tree win.txt\nscreenshot win.png\n"
                       "tap " + page + "ButtonBibleSource\nwait 2\nexpect-view BibleContent\ndump-tree bible.txt\nscreenshot bible.png\n"
                       "key back\nwait 2\nexpect-view Win\ndump-tree back.txt\n"
                       "tap " + win + "ButtonLevel\nwait 2\nexpect-view Home\nquit\n"),
                  0)
            << output;
        const std::string tree = Read("win.txt");
        EXPECT_NE(Line(tree, page + "TextQuestion").find("Text \""), std::string::npos);
        const std::string answer = Line(tree, page + "Answer/TextAnswer");
        // The line has to exist before its text is judged, since the next check looks for an empty
        // text and would find none in an empty line.
        ASSERT_FALSE(answer.empty()) << tree;
        EXPECT_EQ(answer.find("Text \"\""), std::string::npos) << "the answer is shown: " << answer;
        EXPECT_FALSE(Shown(tree, win + "Panel/QuestionPages/Dots")) << "one question, one page, no dots";
        // The Bible button has a row of its own under the answer, inside the mask.
        const auto source = Rows(Line(tree, page + "ButtonBibleSource"));
        // Together with the next check this fixes the order from top to bottom: the answer ends
        // before the button starts, and the button ends before the viewport does, beyond which it
        // would be clipped.
        EXPECT_LE(Rows(answer).second, source.first) << "the Bible button covers the answer";
        EXPECT_LE(source.second, Rows(Line(tree, win + "Panel/QuestionPages/Viewport")).second) << "the Bible button is cut off";
        const std::string bible = Read("bible.txt");
        const std::string area = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ContentArea/QuestionArea/";
        // Taking just the text leaves out position and size, which may differ between the two
        // screens.
        EXPECT_EQ(TextIn(Line(bible, area + "TextQuestion")), TextIn(Line(tree, page + "TextQuestion"))) << "the reader shows the page's question";
        EXPECT_TRUE(Shown(bible, area + "TextAnswer")) << "a won question shows its answer";
        EXPECT_TRUE(Shown(Read("back.txt"), win + "ButtonLevel")) << "the win screen is as it was";
        for (const char* shot : {"win.png", "bible.png"}) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
    }
}

// A player whose group opens passages from the failed screen: free, or after a video.
std::string LocateGroup(int type) { return R"({"isInitialize":true,"locateBibleType":)" + std::to_string(type) + "}"; }

// The Normal theme's failed pages keep the answers back (the New theme's show them, on a sheet).
TEST_F(ResultScreens, ALostLevelsPagesOpenAtTheMissedQuestionTurnBySwipeAndButtonAndOpenThePassageWithoutItsAnswer) {
    const std::string pages = "Canvas/GameLayer/ViewLayer/Failed/Panel/QuestionPages";
    for (const auto& [theme, language] : {std::pair{0, 7}, std::pair{0, 11}}) {
        SCOPED_TRACE(std::to_string(theme) + "/" + std::to_string(language));
        fs::remove_all(dir);
        // Type 2 gives the pages a ButtonView that opens the passage directly; type 1, used in the
        // next test, gives them a ButtonVideo.
        StoreChoices(theme, language, {{"Orvane_User_Contrast", LocateGroup(2)}});
        // The miss falls on the second question, page 1. From there a swipe to the right goes back
        // to page 0 and ButtonNext returns to page 1, so both ways of turning are tried.
        ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\nexpect-view Game\nanswer right\nwait 3\nanswer wrong\nwait 3\n"
                       "expect-view Recovery\nkey back\nwait 3\nexpect-view Failed\nwait 2\ndump-tree open.txt\nscreenshot failed.png\n"
                       "swipe " + pages + " right\nwait 1\ndump-tree swiped.txt\n"
                       "tap " + pages + "/ButtonNext\nwait 1\ndump-tree next.txt\n"
                       "tap " + pages + "/Viewport/Content/Page1/ButtonView\nwait 2\nexpect-view BibleContent\ndump-tree bible.txt\nscreenshot bible.png\n"
                       "key back\nwait 2\nexpect-view Failed\ndump-tree back.txt\nquit\n"),
                  0)
            << output;
        // The page on show is the one whose left edge is the viewport's.
        const auto shows = [&](const char* file, int index) {
            // The pages move inside a fixed viewport, so the page on show lines up with its left
            // edge: with the viewport at 60, a page at 60 is in view and one at -840 has been
            // turned away. The match is exact, so a dump must wait until the turn has ended.
            const std::string tree = Read(file);
            return Span(Line(tree, pages + "/Viewport/Content/Page" + std::to_string(index))).first == Span(Line(tree, pages + "/Viewport")).first;
        };
        const std::string open = Read("open.txt");
        EXPECT_TRUE(shows("open.txt", 1)) << "the missed question";
        // An empty line means the third page was not built at all, a stronger claim than being
        // hidden.
        EXPECT_TRUE(Line(open, pages + "/Viewport/Content/Page2").empty()) << "only the questions reached";
        EXPECT_TRUE(Shown(open, pages + "/Viewport/Content/Page1/ButtonView"));
        EXPECT_TRUE(shows("swiped.txt", 0));
        EXPECT_TRUE(shows("next.txt", 1));
        const std::string area = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ContentArea/QuestionArea/";
        // Shown is false for an answer that is hidden and for one that is absent, and either keeps
        // it from the player.
        EXPECT_FALSE(Shown(Read("bible.txt"), area + "TextAnswer")) << "a missed question keeps its answer: " << Line(Read("bible.txt"), area + "TextAnswer");
        EXPECT_TRUE(shows("back.txt", 1)) << "back on the page it was";
        for (const char* shot : {"failed.png", "bible.png"}) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
    }
}

TEST_F(ResultScreens, APassageVideoOpensThePageItWasStartedOn) {
    // Rewarded videos are the one kind that loads here, and the four seconds on the failed screen
    // leave room for the half second of delay before the video button is used.
    adverts = "banner=nofill,inter=nofill,reward=fill,rewardinter=nofill,native=nofill,delay=0.5";
    const std::string pages = "Canvas/GameLayer/ViewLayer/Failed/Panel/QuestionPages";
    StoreChoices(0, 0, {{"Orvane_User_Contrast", LocateGroup(1)}});
    // The screen opens on page 1, the missed question, and the script turns to page 0 before
    // starting the video. A passage taken from the missed question would then show another text.
    ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\nexpect-view Game\nanswer right\nwait 3\nanswer wrong\nwait 3\n"
                   "expect-view Recovery\nkey back\nwait 3\nexpect-view Failed\nwait 4\n"
                   "tap " + pages + "/ButtonPrevious\nwait 1\ndump-tree failed.txt\n"
                   "tap " + pages + "/Viewport/Content/Page0/ButtonVideo\nwait 20\n"
                   "tap Canvas/AdvertCard/Card/ButtonClose\nwait 2\nexpect-view BibleContent\ndump-tree bible.txt\n"
                   "key back\nwait 2\nexpect-view Failed\nquit\n"),
              0)
        << output;
    const std::string first = TextIn(Line(Read("failed.txt"), pages + "/Viewport/Content/Page0/TextQuestion"));
    // Without this, two missing texts would compare as equal and the test would prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(TextIn(Line(Read("bible.txt"), "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ContentArea/QuestionArea/TextQuestion")), first)
        << "the passage of the page whose video was watched";
}

// The New theme's failed screen shows the level's questions with their answers on a sheet: every
// question a page (not only the ones reached), dots for more than one, turned by a swipe.
TEST_F(ResultScreens, ALostLevelInTheNewThemeShowsEveryQuestionWithItsAnswerOnTheSheetAndASwipeTurnsIt) {
    const std::string failed = "Canvas/GameLayer/ViewLayer/Failed/";
    // In this theme the pages sit under a Paper node within the panel, so the paths of the Normal
    // theme do not apply.
    const std::string pages = failed + "Panel/Paper/QuestionPages";
    for (int language : {7, 11}) {
        SCOPED_TRACE(language);
        fs::remove_all(dir);
        StoreChoices(1, language);
        // This sheet opens on page 0 even though question two was missed, so the swipe goes left,
        // forward to page 1, and ButtonNext on to page 2.
        ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\nexpect-view Game\nanswer right\nwait 3\nanswer wrong\nwait 3\n"
                       "expect-view Recovery\nkey back\nwait 3\nexpect-view Failed\nwait 3\ndump-tree open.txt\nscreenshot failed.png\n"
                       "swipe " + pages + " left\nwait 1\ndump-tree swiped.txt\nscreenshot swiped.png\n"
                       "tap " + pages + "/ButtonNext\nwait 1\ndump-tree next.txt\nquit\n"),
                  0)
            << output;
        const auto shows = [&](const char* file, int index) {
            const std::string tree = Read(file);
            return Span(Line(tree, pages + "/Viewport/Content/Page" + std::to_string(index))).first == Span(Line(tree, pages + "/Viewport")).first;
        };
        const std::string open = Read("open.txt");
        // The sheet fades in, and the dump counts only if it is fully opaque by then; otherwise
        // the checks below would describe a half-shown screen.
        ASSERT_NE(Line(open, failed + "Panel/Paper").find("alpha=1.00"), std::string::npos) << "the sheet has shown: " << open;
        EXPECT_TRUE(Shown(open, pages + "/Viewport/Content/Page2")) << "every question of the level";
        EXPECT_TRUE(Shown(open, pages + "/Dots"));
        EXPECT_TRUE(shows("open.txt", 0)) << "the sheet opens on the first question";
        // A level has three questions, pages 0 to 2, and the player reached just two of them
        // before losing.
        for (int i = 0; i < 3; ++i) {
            const std::string page = pages + "/Viewport/Content/Page" + std::to_string(i) + "/";
            // A question with gaps carries its answer in them; any other has it under the question.
            const bool inGaps = TextIn(Line(open, page + "TextQuestion")).find("<color=") != std::string::npos;
            // Colour markup in the question is the sign of filled gaps. Without it the answer
            // needs a text of its own, and an absent or empty one fails.
            EXPECT_TRUE(inGaps || !TextIn(Line(open, page + "Answer/TextAnswer")).empty()) << "page " << i << " shows its answer";
            EXPECT_FALSE(Shown(open, page + "ButtonBibleSource")) << "a level's pages have no Bible button";
        }
        // The trailing spaces match the button's own line on whichever page it might be, so one
        // search covers them all.
        EXPECT_EQ(open.find("/ButtonView  "), std::string::npos) << "no page keeps its answer back";
        EXPECT_TRUE(shows("swiped.txt", 1));
        EXPECT_TRUE(shows("next.txt", 2));
        for (const char* shot : {"failed.png", "swiped.png"}) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
    }
}

// A lost favourites set in the New theme: its page grows a row for the Bible button under the
// answer (the panel with it, still clear of the buttons), takes no native advert, and the button
// opens the passage without the answer and comes back.
TEST_F(ResultScreens, ALostFavouritesSetInTheNewThemeGrowsItsPageForTheBibleButtonWhichOpensThePassage) {
    // A native advert is on offer on purpose: its panel then stays away because of the sheet and
    // not because nothing loaded.
    adverts = "banner=fill,inter=nofill,reward=nofill,rewardinter=nofill,native=fill,delay=0.2";
    const std::string failed = "Canvas/GameLayer/ViewLayer/Failed/";
    const std::string pages = failed + "Panel/Paper/QuestionPages";
    const std::string page = pages + "/Viewport/Content/Page0/";
    const std::string star = "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/QuestionArea/FavoriteButton\nwait 0.5\n";
    for (int language : {7, 11}) {
        SCOPED_TRACE(language);
        fs::remove_all(dir);
        StoreChoices(1, language);
        // A single starred question makes a set of one page, and its wrong answer goes to Failed
        // without a Recovery step.
        ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\n" + star + "answer right\nwait 3\nanswer right\nwait 3\nanswer right\nwait 3\n"
                       "expect-view Win\nkey back\nwait 2\nexpect-view Home\n"
                       "play favorite\nwait 2\nanswer wrong\nwait 4\nexpect-view Failed\nwait 2\ndump-tree failed.txt\nscreenshot failed.png\n"
                       "tap " + page + "ButtonBibleSource\nwait 2\nexpect-view BibleContent\ndump-tree bible.txt\n"
                       "key back\nwait 2\nexpect-view Failed\ndump-tree back.txt\nquit\n"),
                  0)
            << output;
        const std::string tree = Read("failed.txt");
        ASSERT_TRUE(Shown(tree, page + "ButtonBibleSource")) << tree;
        EXPECT_FALSE(Shown(tree, pages + "/Dots")) << "one question, one page";
        // Top to bottom: the question, its answer, the Bible button, the mask's edge.
        const auto question = Rows(Line(tree, page + "TextQuestion"));
        const auto answer = Rows(Line(tree, page + "Answer"));
        const auto source = Rows(Line(tree, page + "ButtonBibleSource"));
        const auto mask = Rows(Line(tree, pages + "/Viewport"));
        // A question with filled gaps has no answer row to measure against, so the checks below
        // choose their upper neighbour by this flag.
        const bool inGaps = TextIn(Line(tree, page + "TextQuestion")).find("<color=") != std::string::npos;
        if (!inGaps) EXPECT_LE(question.second, answer.first) << "the question runs into its answer";
        // The button is measured against whichever comes last above it: the question when the
        // answer is in its gaps, otherwise the answer row. If that row ends at 700, the button may
        // start at 700 but not at 699.
        EXPECT_LE((inGaps ? question : answer).second, source.first) << "the Bible button covers the answer";
        EXPECT_LE(source.second, mask.second) << "the Bible button is cut off";
        // The panel has grown with its page, so its bottom edge is checked against both buttons
        // below it.
        for (const char* below : {"ButtonTryAgain", "ButtonHome"})
            EXPECT_LE(Rows(Line(tree, failed + "Panel")).second, Rows(Line(tree, failed + below)).first) << "the panel runs into " << below;
        EXPECT_EQ(tree.find("NativeAdArea"), std::string::npos) << "the sheet takes the advert's room";
        const std::string area = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ContentArea/QuestionArea/";
        EXPECT_FALSE(Shown(Read("bible.txt"), area + "TextAnswer")) << "the reader keeps a missed answer back";
        EXPECT_TRUE(Shown(Read("back.txt"), failed + "ButtonTryAgain")) << "the failed screen is as it was";
        EXPECT_TRUE(IsRealPicture(dir / "failed.png"));
    }
}

// The third loss of a level offers the skip; its win is in the plain layout with every row of a
// new level: pages, rating, chapter progress and streak.
TEST_F(ResultScreens, ASkippedLevelsWinStacksItsPagesAndEveryRowAboveTheAdvertBanner) {
    // The video fills because the skip is paid for by watching one, and the banner because it is
    // the lowest limit of the stack.
    adverts = "banner=fill,inter=nofill,reward=fill,rewardinter=nofill,native=nofill,delay=0.5";
    const std::string win = "Canvas/GameLayer/ViewLayer/Win/";
    // The name is the key of the language's level data, the number its value in the settings. They
    // must agree, or the stored losses would sit under a language that is not being played.
    struct Setup {
        int theme, language;
        const char* name;
    };
    for (const Setup& setup : {Setup{0, 7, "Russian"}, Setup{1, 11, "Korean"}}) {
        SCOPED_TRACE(setup.name);
        fs::remove_all(dir);
        // Three losses are stored for the level and for its question 0, so one more wrong answer
        // on that question is enough for the failed screen to offer the skip.
        StoreChoices(setup.theme, setup.language, {{"Orvane_User_Player", R"({"levelDatas":{")" + std::string(setup.name) + R"(":{"Normal":{"unlockLevel":0,"unlockQuestion":0,)"
                                                              R"("unlockLevelFailCount":3,"unlockQuestionFailCount":{"0":3},"currentLevel":0,"hintWord":""}}},)"
                                                              R"("gemBalance":300})"}});
        // A miss on the first question leads straight to Failed, whereas one after a right answer
        // brings up Recovery in the tests above. The 20 seconds let the video run until its close
        // button can be tapped.
        ASSERT_EQ(Play("wait 6\nexpect-view Home\nkey return\nwait 2\nexpect-view Game\nanswer wrong\nwait 5\nexpect-view Failed\nwait 4\n"
                       "tap Canvas/GameLayer/ViewLayer/Failed/ButtonSkip\nwait 20\ntap Canvas/AdvertCard/Card/ButtonClose\nwait 3\n"
                       "expect-view Win\nwait 10\ndump-tree win.txt\nscreenshot win.png\nquit\n"),
                  0)
            << output;
        const std::string tree = Read("win.txt");
        // The line must be empty and not merely inactive: the plain layout has no such panel at
        // all.
        EXPECT_TRUE(Line(tree, "Canvas/GameLayer/ViewLayer/Win/LeaderboardPanel").empty()) << "the plain layout";
        EXPECT_TRUE(Shown(tree, win + "Panel/QuestionPages/Viewport/Content/Page2")) << "a page for each question";
        const std::vector<std::string> stack = {win + "Ribbon", win + "Panel", win + "RatingWidget", win + "ChapterProgress",
                                                win + "WinningStreak/WinningStreakText", win + "WinningStreak/WinningStreakProgress/Boxes/GiftBox2",
                                                win + "ButtonLevel", win + "ButtonHome", "Canvas/BannerStrip"};
        for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
            // Each upper part must be visible before it is compared, as a missing one would pass
            // with its {0, 0}. The banner, last in the list, needs no such check: if it were
            // missing, its top edge of 0 would fail the comparison with the button above it.
            ASSERT_TRUE(Shown(tree, stack[i])) << stack[i] << "\n" << tree;
            EXPECT_LE(Rows(Line(tree, stack[i])).second, Rows(Line(tree, stack[i + 1])).first) << stack[i] << " runs into " << stack[i + 1];
        }
        EXPECT_TRUE(IsRealPicture(dir / "win.png"));
    }
}

}  // namespace
