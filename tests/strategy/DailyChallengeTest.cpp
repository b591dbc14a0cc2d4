/*
 * Checks the monthly challenge calendar with its reward boxes, and the way a challenge gets its
 * questions. Tests move the clock and set the levels passed, then call the manager and compare its
 * answers with the stored record. Questions come from the index file of the language's levels
 * first, and from a fallback over the remaining questions when the file runs short. A drawn
 * challenge stays stored until it fails or the day changes, so tests that want a new one must fail
 * the old one first. The pick and the parser are also tested on their own, without a game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "strategy/MetaGameFixture.h"
#include "strategy/StrategyManager.h"

namespace {
using Orvane::Strategy::DailyChallenge::DailyChallengeManager;
using Orvane::Strategy::DailyChallenge::MonthInfo;
using State = MonthInfo::CollectInfo::State;

// The daily index file: challenge 0 takes questions 100 to 109, challenge 1 only 110 to 114
// and one index with no question.
class DailyChallengeManagerTest : public OrvaneTest::MetaGameFixture {
protected:
    std::vector<std::pair<std::string, std::string>> ExtraFiles() const override {
        return {{"Orvane/DailyChallengLevels/English/Level.json", "[100,101,102,103,104,105,106,107,108,109,110,111,112,113,114,5000]"}};
    }
    static DailyChallengeManager& Daily() { return Strategy().DailyChallenge(); }
    static auto& Data() { return Orvane::SystemManager::Storage()->UserData().DailyChallenge(); }
    // Gives the box states in calendar order, so that a test can compare all three at once.
    static std::vector<State> Boxes() {
        std::vector<State> states;
        for (const auto& box : Daily().GetMonthInfo().collectInfos) states.push_back(box.state);
        return states;
    }
};

TEST_F(DailyChallengeManagerTest, AMonthChangeResetsTheCalendarAndItsBoxes) {
    MoveTo(Local(2026, 6, 1));
    const auto& june = Daily().GetMonthInfo();
    // The calendar is stamped with midnight of the month's first day, which identifies the month
    // whatever day it is.
    EXPECT_EQ(june.time, Local(2026, 6, 1, 0));
    ASSERT_EQ(june.dayInfos.size(), 30u);
    ASSERT_EQ(june.collectInfos.size(), 3u);
    EXPECT_EQ(june.collectInfos[0].day, 5);
    EXPECT_EQ(june.collectInfos[1].reward, 500);
    EXPECT_EQ(june.collectInfos[2].day, 30) << "the last box needs every day";
    EXPECT_EQ(june.collectInfos[2].reward, 800);

    // Five completed days are just what the first box asks for, so it alone becomes collectable.
    for (int day = 1; day <= 5; ++day) {
        MoveTo(Local(2026, 6, day));
        Daily().StartChallenge(Strategy().StrategyTime());
        Daily().CompleteChallenge(Strategy().StrategyTime());
        EXPECT_TRUE(Daily().IsTodayComplete(Strategy().StrategyTime()));
    }
    EXPECT_EQ(Boxes(), (std::vector<State>{State::CanCollect, State::NeedCollect, State::NeedCollect}));
    // A copy, which keeps the state CanCollect. The second call below passes the same copy and is
    // refused, so the refusal comes from the stored calendar and not from the argument.
    const auto box = Daily().GetMonthInfo().collectInfos[0];
    EXPECT_TRUE(Daily().CollectReward(box));
    EXPECT_FALSE(Daily().CollectReward(box)) << "once";
    EXPECT_FALSE(Daily().CollectReward(Daily().GetMonthInfo().collectInfos[1])) << "not yet collectable";
    EXPECT_EQ(Boxes(), (std::vector<State>{State::Collected, State::NeedCollect, State::NeedCollect}));

    // A challenge under way on the last evening of June does not survive the night.
    PassLevels(10);
    // Makes sure that a challenge really is stored, or the check after midnight would pass without
    // testing anything.
    ASSERT_FALSE(Daily().GetTodayChallenge(false).second.Questions().empty());
    MoveTo(Local(2026, 7, 1, 0, 0, 5));
    EXPECT_FALSE(std::as_const(Data()).ChallengeInfoView().has_value());
    const auto& july = Daily().GetMonthInfo();
    EXPECT_EQ(july.time, Local(2026, 7, 1, 0));
    EXPECT_EQ(july.dayInfos.size(), 31u);
    // The last box follows the length of the month, from 30 in June to 31 in July.
    EXPECT_EQ(july.collectInfos[2].day, 31);
    EXPECT_EQ(Boxes(), (std::vector<State>{State::NeedCollect, State::NeedCollect, State::NeedCollect}));
    // June had five completed days, so clear flags here show that the days were rebuilt and not
    // just extended.
    EXPECT_TRUE(std::none_of(july.dayInfos.begin(), july.dayInfos.end(), [](const auto& d) { return d.isStart || d.isCompleted; }));
}

TEST_F(DailyChallengeManagerTest, TenQuestionsComeFromTheIndexFileThenFromTheFallbackWhenItIsShort) {
    PassLevels(9);
    EXPECT_FALSE(Daily().IsChallengeEnable()) << "nine levels passed";
    PassLevels(10);
    EXPECT_TRUE(Daily().IsChallengeEnable());

    // The argument tells whether the player is recovering a failed challenge: false may draw a new
    // one, true continues the failed one.
    auto [first, level] = Daily().GetTodayChallenge(false);
    EXPECT_EQ(first.questions, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
    EXPECT_EQ(level.Questions().size(), 10u);
    EXPECT_EQ(first.currentQuestion, 0);
    EXPECT_FLOAT_EQ(first.time, 25.0f);
    EXPECT_EQ(Data().ChallengeCount(), 1);
    EXPECT_EQ(Daily().GetTodayChallenge(false).first.questions, first.questions) << "the stored challenge again";

    Daily().ChallengeFail();
    EXPECT_EQ(Daily().GetTodayChallenge(true).first.questions, first.questions) << "a recovery continues it";
    Daily().ChallengeFail();
    auto [second, secondLevel] = Daily().GetTodayChallenge(false);
    // A count of 2 also shows that neither the repeated request nor the recovery counted as a new
    // challenge.
    EXPECT_EQ(Data().ChallengeCount(), 2);
    ASSERT_EQ(second.questions.size(), 10u);
    // The file has 110 to 114 left, and 5000 names no question, so five places remain for the
    // fallback.
    EXPECT_EQ(std::vector<int>(second.questions.begin(), second.questions.begin() + 5), (std::vector<int>{110, 111, 112, 113, 114}));
    const std::set<int> distinct(second.questions.begin(), second.questions.end());
    EXPECT_EQ(distinct.size(), 10u) << "no question twice";
    // The player's progress is question 33: the fallback takes questions more than 60 beyond it
    // and more than ten levels from the last pick, else one passed recently.
    for (std::size_t at = 5; at < 10; ++at) {
        // 33 + 60 gives the bound of 93. With three questions to a level, the pick before the
        // first fallback is 114, in level 38. Questions 94 to 119 lie in levels 31 to 39, all
        // within ten of it, so the first fallback has to be a passed question below 33.
        const int index = second.questions[at];
        EXPECT_TRUE((index > 93 && index < 120) || index < 33) << at << ": " << index;
        if (index > 93) EXPECT_GT(std::abs(index / 3 - second.questions[at - 1] / 3), 10) << at;
    }
    // Two challenges of ten questions each; the recovery put nothing more into the queue.
    EXPECT_EQ(std::as_const(Data()).ChallengedQueueView().size(), 20u);

    // With the file used up every question comes from the fallback.
    Daily().ChallengeFail();
    const auto third = Daily().GetTodayChallenge(false).first;
    EXPECT_EQ(std::set<int>(third.questions.begin(), third.questions.end()).size(), 10u);
}

// A language with levels of its own reads its own index file; one without plays the English
// levels and so the English challenges.
class LanguageDailyChallengeTest : public DailyChallengeManagerTest {
protected:
    std::vector<std::pair<std::string, std::string>> ExtraFiles() const override {
        auto files = DailyChallengeManagerTest::ExtraFiles();
        files.push_back({"Orvane/Levels/French/Normal/Level.bytes", "levels of its own"});
        files.push_back({"Orvane/DailyChallengLevels/French/Level.json", "[7,8,9]"});
        files.push_back({"Orvane/DailyChallengLevels/Korean/Level.json", "[1,2,3]"});  // no levels: never read
        return files;
    }
};

TEST_F(LanguageDailyChallengeTest, EachLanguageReadsTheIndexFileOfTheLevelsItPlays) {
    using GameFramework::Localization::Language;
    // The expected lists hold the file's content as it stands: 5000 is still there, so indexes
    // without a question are dropped later, when a challenge is built. Korean and Romanian both
    // get the English list, although Korean has an index file.
    const struct {
        Language language;
        std::vector<int> indexes;
    } cases[] = {
        {Language::English, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 5000}},
        {Language::French, {7, 8, 9}},
        {Language::Korean, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 5000}},
        {Language::Romanian, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 5000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Daily().GetDailyChallengeLevelIndexs(c.language), c.indexes) << GameFramework::Localization::ToString(c.language);
}

TEST_F(DailyChallengeManagerTest, TheUsedQueueKeepsTheLatestTwoHundred) {
    PassLevels(10);
    // Each round must fail its challenge, or the next request would return the stored one. 25
    // challenges of ten questions make 250, of which the queue keeps 200.
    for (int i = 0; i < 25; ++i) {
        Daily().GetTodayChallenge(false);
        Daily().ChallengeFail();
    }
    const auto& queue = std::as_const(Data()).ChallengedQueueView();
    EXPECT_EQ(queue.size(), 200u);
    EXPECT_EQ(Data().ChallengeCount(), 25);
}

TEST_F(DailyChallengeManagerTest, DaysOutsideTheCalendarAnswerFalseAndChangeNothing) {
    MoveTo(Local(2026, 6, 10));
    // The first two times have the same day number as the current date, so a check of the day
    // without month and year would wrongly find a match.
    struct Case {
        const char* name;
        System::DateTime time;
    } const cases[] = {
        {"another month", Local(2026, 7, 10)},
        {"another year", Local(2025, 6, 10)},
        {"the minimum time", System::DateTime::MinValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Daily().StartChallenge(c.time);
        Daily().CompleteChallenge(c.time);
        EXPECT_FALSE(Daily().IsTodayComplete(c.time));
    }
    const auto& month = Daily().GetMonthInfo();
    EXPECT_TRUE(std::none_of(month.dayInfos.begin(), month.dayInfos.end(), [](const auto& d) { return d.isStart || d.isCompleted; }));

    // A stored calendar shorter than its month (a damaged record) answers false past its end.
    MonthInfo shortMonth = month;
    // With three days left, the 10th lies past the end of the list.
    shortMonth.dayInfos.resize(3);
    EXPECT_FALSE(DailyChallengeManager::IsTodayComplete(Local(2026, 6, 10), shortMonth));
    Data().SetMonthInfo(shortMonth);
    Daily().StartChallenge(Local(2026, 6, 10));
    Daily().CompleteChallenge(Local(2026, 6, 10));
    // The short list is neither read past its end nor extended to hold the day.
    EXPECT_EQ(Daily().GetMonthInfo().dayInfos.size(), 3u);
}

TEST(DailyChallengePick, TheFallbackPrefersFarAheadThenRecentlyPassedAndEndsWhenEmpty) {
    using Question = DailyChallengeManager::Question;
    // The second half of each candidate is null, since these cases turn on the index alone.
    auto list = [](std::vector<int> indexes) {
        std::vector<Question> candidates;
        for (int index : indexes) candidates.emplace_back(index, nullptr);
        return candidates;
    };
    // Each row gives the candidates, the last pick, the player's progress, the used questions and
    // the expected choice. With progress 33, question 40 is just 7 ahead, so the first row takes
    // 200. In the third row 200 and 210 are both far enough, but 200 was used. In the fourth, 50
    // and 60 are too close ahead and 20 is already passed. In the last, 400 is far behind 1500 and
    // is still taken, because nothing better is left.
    struct Case {
        const char* name;
        std::vector<int> candidates;
        int last, current;
        std::vector<int> used;
        int expected;
    } const cases[] = {
        {"far ahead and far from the last", {40, 200, 150}, -1000, 33, {}, 200},
        {"near the last pick loses to far from it", {100, 200}, 300, 33, {}, 100},
        {"an unused one first among equals", {200, 210}, -1000, 33, {200}, 210},
        {"nothing ahead: a recently passed question", {50, 20, 60}, -1000, 33, {}, 20},
        {"nothing recent either: the first in shuffled order", {400}, 1200, 1500, {}, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto candidates = list(c.candidates);
        // The list is passed by reference and loses the chosen entry, which is how repeated calls
        // avoid giving a question twice.
        auto chosen = DailyChallengeManager::AddQuestion(candidates, c.last, c.current, c.used);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->first, c.expected);
        EXPECT_EQ(candidates.size(), c.candidates.size() - 1) << "the chosen one leaves the list";
    }
    std::vector<Question> none;
    // An empty list gives no value, so a caller filling ten places can stop early.
    EXPECT_FALSE(DailyChallengeManager::AddQuestion(none, -1000, 33, {}).has_value());
}

TEST(DailyChallengePick, TheIndexFileIsAnArrayOfQuestionIndexes) {
    // The order of the file is kept, not sorted, as challenges take their questions in that order.
    EXPECT_EQ(DailyChallengeManager::ParseLevelIndexs("[3, 1, 2]"), (std::vector<int>{3, 1, 2}));
    // One bad element rejects the whole file: a text, a negative number, a fraction or a number
    // too large for an int gives an empty list, not the good part before it.
    for (const char* bad : {"", "{}", "[1, \"2\"]", "[1, -2]", "[1.5]", "[99999999999]"})
        EXPECT_TRUE(DailyChallengeManager::ParseLevelIndexs(bad).empty()) << bad;
}

// A collection of two levels holds six questions: a challenge takes them all, once each.
class ShortDailyChallengeManagerTest : public DailyChallengeManagerTest {
protected:
    int FileLevelCount() const override { return 2; }
    // Without an index file the whole challenge has to come from the fallback.
    std::vector<std::pair<std::string, std::string>> ExtraFiles() const override { return {}; }
};

TEST_F(ShortDailyChallengeManagerTest, ACollectionWithFewerThanTenQuestionsGivesThemAllOnce) {
    auto [info, level] = Daily().GetTodayChallenge(false);
    EXPECT_EQ(std::set<int>(info.questions.begin(), info.questions.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // The set above hides duplicates, so the size of 6 is needed to show that each question came
    // once.
    EXPECT_EQ(info.questions.size(), 6u);
    EXPECT_EQ(level.Questions().size(), 6u);
    EXPECT_TRUE(Daily().GetNewChallengeLevel(GameFramework::Localization::Language::French).empty())
        << "a language with no collection gives no question";
}

}  // namespace
