/*
 * Follows analytics events from a Log call to a line in a JSON-lines file: dropped before
 * Initialize, queued until the readiness answer has run on the main thread, then written in order.
 * The tests read that file back and compare it as short texts, and LetServicesAnswer decides when
 * the answer arrives, so the queued and the ready state can each be inspected at a chosen moment.
 * Later tests cover the values sent, the rotation of the file, and the progress and milestone
 * events of a played game.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../engine/EngineFixture.h"
#include "app/GameFixture.h"
#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "core/PlayFixture.h"
#include "engine/MainThread.h"
#include "engine/WorkerPool.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsManager.h"

namespace {
using Orvane::Analytics::AnalyticsLog;
using Orvane::Analytics::AnalyticsManager;

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "service event {params}" of every line, so a test compares one short text per event.
std::vector<std::string> ReadEvents(const std::filesystem::path& path) {
    std::vector<std::string> events;
    for (const std::string& line : ReadLines(path)) {
        const auto json = nlohmann::json::parse(line);
        // The params object sorts its keys, so the text does not depend on the order of the call:
        // {b, a} reads back as {"a":"1","b":"2"}. A line that is not whole JSON makes the parse
        // above throw, which fails the test.
        events.push_back(json.at("service").get<std::string>() + " " + json.at("event").get<std::string>() + " " +
                         json.at("params").dump());
    }
    return events;
}

// Lets the readiness check answer: its worker finishes and its reply runs on this thread.
void LetServicesAnswer() {
    // The wait comes first: a drain before the worker has finished could find no reply to run.
    Engine::WorkerPool::WaitIdle();
    Engine::MainThread::Drain();
}

class AnalyticsManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Replies are drained on the test's own thread, so that thread has to be the main one
        // before a manager starts its check.
        Engine::MainThread::SetCurrentThread();
        // The process id and the test name keep runs that share the temporary directory out of
        // each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("orvane-analytics-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ::unsetenv("ORVANE_ANALYTICS_STATUS");
    }
    void TearDown() override {
        // Answers still pending are delivered here, while the folder exists, so that a check
        // started by this test cannot reply during the next one.
        LetServicesAnswer();
        ::unsetenv("ORVANE_ANALYTICS_STATUS");
        std::filesystem::remove_all(folder);
        EngineTest::TearDown();
    }
    std::filesystem::path LogFile() const { return folder / AnalyticsLog::FileName; }

    std::filesystem::path folder;
};

// Takes one manager through three stages. Before Initialize an event is dropped with a log line.
// After it the attribution start is written at once, while three events wait in the queue. Once
// the answer has run, the queue is written as First, Second, NoValue, ahead of the later Third.
// NoValue also shows that an empty value leaves the parameter out altogether.
TEST_F(AnalyticsManagerTest, EventsRaisedBeforeTheServiceIsReadyAreSentInOrderOnceItIs) {
    AnalyticsManager analytics(LogFile().string());
    analytics.Log("Early", "state", "on");
    EXPECT_TRUE(Logged("AnalyticsManager uninitialized.\nEventName: Early"));
    EXPECT_EQ(analytics.QueuedCount(), 0u) << "an event before initialisation is dropped";

    analytics.Initialize();
    analytics.Log("First", "state", "on");
    analytics.Log("Second", {{"b", "2"}, {"a", "1"}});
    analytics.Log("NoValue", "state", "");
    EXPECT_EQ(ReadEvents(LogFile()), (std::vector<std::string>{R"(attribution start {"environment":"production"})"}));
    EXPECT_EQ(analytics.QueuedCount(), 3u);

    LetServicesAnswer();
    EXPECT_TRUE(analytics.IsAvailable());
    analytics.Log("Third");
    EXPECT_EQ(ReadEvents(LogFile()), (std::vector<std::string>{
                                         R"(attribution start {"environment":"production"})",
                                         R"(analytics First {"state":"on"})",
                                         R"(analytics Second {"a":"1","b":"2"})",
                                         R"(analytics NoValue {})",
                                         R"(analytics Third {})",
                                     }));
    analytics.Initialize();
    EXPECT_TRUE(Logged("AnalyticsManager initialized."));
}

// Raises 25 events more than the queue holds. The count has to stop at the limit, and the file
// keeps its single line because nothing is flushed while the service is unavailable.
TEST_F(AnalyticsManagerTest, AServiceThatNeverBecomesReadyKeepsABoundedQueueOfTheNewestEvents) {
    ::setenv("ORVANE_ANALYTICS_STATUS", "unavailable", 1);
    AnalyticsManager analytics(LogFile().string());
    analytics.Initialize();
    LetServicesAnswer();
    EXPECT_FALSE(analytics.IsAvailable());
    EXPECT_TRUE(Logged("Analytics status: unavailable"));
    const std::size_t raised = AnalyticsManager::MaxQueuedEvents + 25;
    for (std::size_t i = 0; i < raised; ++i) analytics.Log("Event" + std::to_string(i));
    EXPECT_EQ(analytics.QueuedCount(), AnalyticsManager::MaxQueuedEvents);
    EXPECT_EQ(ReadLines(LogFile()).size(), 1u) << "only the attribution start is written";
}

// The inner scope destroys the manager while the answer may still be on its way, and
// LetServicesAnswer then delivers it. The one line expected is the attribution start that
// Initialize wrote.
TEST_F(AnalyticsManagerTest, AnAnswerArrivingAfterTheManagerIsGoneIsDropped) {
    {
        AnalyticsManager analytics(LogFile().string());
        analytics.Initialize();
    }
    LetServicesAnswer();  // would touch the destroyed manager
    EXPECT_EQ(ReadLines(LogFile()).size(), 1u);
}

// Each call may write several events, so the expected list is read in call order. The second
// FullAdsIsReady call has its second argument set and adds the AfterFirstShow event. Level 94 is
// reported as "95" in group1 and level 95 as "96" in group2, as groups here hold 95 levels. The
// rewarded call with true as its last argument writes RewardedFullAdsByLevel in place of
// VideoAdsShow and VideoAdsByLevel, but still names its source.
TEST_F(AnalyticsManagerTest, AdvertEventsCarryTheirLabelsGroupsAndVersion) {
    AnalyticsManager analytics(LogFile().string());
    analytics.Initialize();
    LetServicesAnswer();
    analytics.LogFullAdsIsReady(true, false);
    analytics.LogFullAdsIsReady(false, true);
    analytics.LogInterstitialShown(Orvane::Ads::InterRequestSource::Win, 94);
    analytics.LogRewardedShown(Orvane::Ads::RewardRequestSource::FailedRecovery, 95, false);
    analytics.LogRewardedShown(Orvane::Ads::RewardRequestSource::SkipLevel, 0, true);
    analytics.LogNativeShown(Orvane::Ads::NativeRequestSource::Recovery);
    analytics.LogOpenAdShown();
    auto events = ReadEvents(LogFile());
    // Drops the attribution start, which Initialize wrote ahead of the adverts.
    events.erase(events.begin());
    // No install record here: the version tag is "V-1".
    EXPECT_EQ(events, (std::vector<std::string>{
                          R"(analytics FullAdsIsReady {"state":"yes"})",
                          R"(analytics FullAdsIsReady {"state":"no"})",
                          R"(analytics FullAdsIsReadyAfterFirstShow {"state":"no"})",
                          R"(analytics FullAdsShow {})",
                          R"(analytics FullAdsByLevel {"group1":"95"})",
                          R"(analytics FullAds {"Type":"Complete"})",
                          R"(analytics FullAds {"V-1":"Complete"})",
                          R"(analytics VideoAdsShow {})",
                          R"(analytics VideoAdsByLevel {"group2":"96"})",
                          R"(analytics VideoSource {"Type":"Resurrect"})",
                          R"(analytics VideoSource {"V-1":"Resurrect"})",
                          R"(analytics RewardedFullAdsByLevel {"group1":"1"})",
                          R"(analytics VideoSource {"Type":"Skip"})",
                          R"(analytics VideoSource {"V-1":"Skip"})",
                          R"(analytics NativeAds {"Type":"Resurrect"})",
                          R"(analytics OpenAds {})",
                      }));
}

// Groups follow level / groupCount + 1 in whole numbers: 94/95 gives group1, 95/95 group2, 250/100
// group3. A group count of zero gives group1 instead of a division by zero.
TEST(AnalyticsValues, GroupsLevelsAndQuestionsAsPlayersCountThem) {
    struct Case {
        int level, groupCount;
        const char* group;
    } groups[] = {
        {0, 95, "group1"}, {94, 95, "group1"}, {95, 95, "group2"}, {99, 100, "group1"},
        {100, 100, "group2"}, {250, 100, "group3"}, {7, 0, "group1"},
    };
    for (const Case& c : groups) EXPECT_EQ(AnalyticsManager::GetGroup(c.level, c.groupCount), c.group) << c.level << "/" << c.groupCount;
    EXPECT_EQ(AnalyticsManager::GetLevel(0), "1");
    // Level and question are both counted from zero in code and from one in the event, so (2, 4)
    // becomes "3-5".
    EXPECT_EQ(AnalyticsManager::GetLevelQuestionIndex(2, 4), "3-5");
    EXPECT_EQ(AnalyticsManager::GetRewardSource(Orvane::Ads::RewardRequestSource::FavoriteLevelComplete), "Collect_Level");
    EXPECT_EQ(AnalyticsManager::GetInterSource(Orvane::Ads::InterRequestSource::FavoriteChallengeFailed), "Collect_Failure");
    // The argument is the level's index: 14 is the fifteenth level and has a milestone, 15 is the
    // sixteenth and has none.
    EXPECT_EQ(AnalyticsManager::AdjustMilestone(14), "levelcomplete15");
    EXPECT_EQ(AnalyticsManager::AdjustMilestone(749), "levelcomplete750");
    EXPECT_EQ(AnalyticsManager::AdjustMilestone(15), std::nullopt);
}

// Thirty events go through a 400-byte limit, so the log has to move its full file to ".1" along
// the way. Both files must stay within the limit, and read one after the other they must give an
// unbroken run of events. The oldest events may be gone; the test does not ask for all thirty.
TEST(AnalyticsLogTest, AFullFileIsMovedAsideWholeAndNoLineIsLostOrCut) {
    const auto folder = std::filesystem::temp_directory_path() / ("orvane-analytics-log-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / AnalyticsLog::FileName;
    AnalyticsLog log(path.string(), 400);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(log.Append("analytics", "E" + std::to_string(i), {{"n", std::to_string(i)}}));
    EXPECT_LE(std::filesystem::file_size(path), 400u);
    EXPECT_LE(std::filesystem::file_size(path.string() + ".1"), 400u);
    // The older file ends just before the newer one starts: the newest events are all kept.
    auto older = ReadEvents(path.string() + ".1");
    const auto newer = ReadEvents(path);
    older.insert(older.end(), newer.begin(), newer.end());
    ASSERT_FALSE(older.empty());
    // Counts back from E29, the last event written: if 12 lines survive in the two files, they
    // must be E18 to E29, as 30 - 12 + 0 = 18.
    for (std::size_t i = 0; i < older.size(); ++i)
        EXPECT_EQ(older[i], "analytics E" + std::to_string(30 - older.size() + i) + " {\"n\":\"" + std::to_string(30 - older.size() + i) + "\"}");
    // The parent folder does not exist, so Append has to report failure through its result.
    EXPECT_FALSE(AnalyticsLog((folder / "missing" / "x.jsonl").string()).Append("analytics", "E", {}));
    std::filesystem::remove_all(folder);
}

// Progress and milestones through a played game.
class AnalyticsPlayTest : public OrvaneTest::PlayFixture {
protected:
    int FileLevelCount() const override { return 20; }
    // Delivers the readiness answer first, so that queued events have reached the file. Lines that
    // begin with "analytics Test" or contain " Network" are left out, so the expected lists need
    // not name them.
    std::vector<std::string> Events() {
        LetServicesAnswer();
        std::vector<std::string> events;
        for (const auto& event : ReadEvents(Engine::DataDirectory::Path() + "/" + AnalyticsLog::FileName))
            if (event.find("analytics Test") != 0 && event.find(" Network") == std::string::npos) events.push_back(event);
        return events;
    }
    // Three right answers finish a level here, which is why a passed level reports three
    // questions.
    void PassLevel(int level) {
        Game().StartGame(GameMode::Normal, level, 0, true);
        for (int i = 0; i < 3; ++i) Answer(true);
    }
};

// Level index 0 is reported as 1, with one event per question, 1-1 to 1-3, and the passed chapter
// after the last of them.
TEST_F(AnalyticsPlayTest, APassedLevelReportsEachQuestionAndTheLevelInOrder) {
    PassLevel(0);
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"(attribution start {"environment":"production"})",
                            R"(analytics LevelPass_EN {"group1":"1-1"})",
                            R"(analytics LevelPass_EN {"group1":"1-2"})",
                            R"(analytics LevelPass_EN {"group1":"1-3"})",
                            R"(analytics ChapterPassed_EN {"group1":"1"})",
                        }));
}

// Ten passes are added in every case, so the adverts and the install version decide. Two adverts
// give "yes" and the attribution event, one gives "no" with the adsnotenough reason, and install
// version 23 logs nothing even with two.
TEST_F(AnalyticsPlayTest, AMilestoneIsDecidedOnceOnTheCountsAndOnlyForNewerInstalls) {
    auto& version = Orvane::SystemManager::Storage()->Application().Version();
    auto& adjust = Strategy().Adjust();
    const auto english = GameFramework::Localization::Language::English;
    struct Case {
        int installVersion, ads;
        std::vector<std::string> decided;
    } cases[] = {
        {30, 2, {R"(analytics AdjustStatus {"levelcomplete15":"yes"})", R"(attribution levelcomplete15 {})"}},
        {30, 1, {R"(analytics AdjustStatus {"levelcomplete15":"no"})", R"(analytics MaybeCheat {"levelcomplete15":"adsnotenough"})"}},
        {23, 2, {}},
    };
    for (const Case& c : cases) {
        version.SetInstallVersionCode(c.installVersion);
        // The cases share one stored record, so progress and counts are reset before each;
        // otherwise the first case's decision would carry over into the second.
        adjust.Data().SetLevelPassProgress(0);
        adjust.Data().LanguageProgress().clear();
        for (int i = 0; i < 10; ++i) adjust.AddPassed(english, 14);
        for (int i = 0; i < c.ads; ++i) adjust.AddAds(english, 14);
        // The file grows from case to case. Only the events after this count belong to the
        // milestone calls below.
        const std::size_t before = Events().size();
        adjust.LogAdjustLevelComplete(english, 14);
        adjust.LogAdjustLevelComplete(english, 14);  // decided already: nothing more
        const auto events = Events();
        EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<long>(before), events.end()), c.decided)
            << "install " << c.installVersion << ", ads " << c.ads;
        // A "no" moves the progress to 14 just as a "yes" does, so a refused milestone counts as
        // decided too.
        if (!c.decided.empty()) EXPECT_EQ(adjust.Data().LevelPassProgress(), 14);
    }
}

// Progress events are named with the interface language's code.
class AnalyticsLanguageTest : public OrvaneTest::GameFixture {};

// The language is switched between calls on one manager, so each event has to take the code that
// holds when it is logged. Level 0 and question 0 give the same "1-1" each time; only the event's
// name differs.
TEST_F(AnalyticsLanguageTest, ProgressEventsCarryTheInterfaceLanguagesCode) {
    Launch();
    auto& analytics = Orvane::SystemManager::Analytics();
    struct Case {
        Language language;
        const char* event;
    } cases[] = {{Language::English, "LevelPass_EN"}, {Language::French, "LevelPass_FR"}, {Language::Korean, "LevelPass_KO"}};
    for (const Case& c : cases) {
        Orvane::SystemManager::Localization()->SetCurrentLanguage(c.language);
        EXPECT_EQ(AnalyticsManager::LanguageCode() == "EN", c.language == Language::English);
        analytics.LogLevelPass(0, 0);
    }
    LetServicesAnswer();
    std::vector<std::string> names;
    // Keeps just the progress events, so whatever else is logged during the launch does not matter
    // here.
    for (const auto& event : ReadEvents(analytics.LogPath()))
        if (event.find("LevelPass_") != std::string::npos) names.push_back(event);
    EXPECT_EQ(names, (std::vector<std::string>{R"(analytics LevelPass_EN {"group1":"1-1"})", R"(analytics LevelPass_FR {"group1":"1-1"})",
                                               R"(analytics LevelPass_KO {"group1":"1-1"})"}));
}

}  // namespace
