/*
 * Checks how a player is put into a test group, which variant the group gives, and what the group
 * changes: analytics events, feature queries and resource paths. The fixture's log sink copies
 * each text into a shared list, from which the helpers read group draws and analytics events.
 * Tests either launch the game and let the draw run, or overwrite the stored record to place the
 * player by hand. What must be in place at startup, such as locale, version code or a stored
 * record, is set before the launch, because the draw happens during it. The last tests cover level
 * play and the bare random draw.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/PlayFixture.h"
#include "engine/Random.h"
#include "strategy/StrategyManager.h"

namespace {
using GameFramework::Localization::Language;
using Orvane::SystemManager;
using Orvane::Ads::InterRequestSource;
using Orvane::Ads::RewardRequestSource;
using Orvane::Strategy::Contrast::ContrastManager;
using Orvane::Strategy::Contrast::ContrastType;
using Orvane::Strategy::Contrast::BibleTip::BibleTipType;
using Orvane::Strategy::Contrast::Collect::CollectType;
using PathArray = GameFramework::Storage::PathArray;

// A launched game whose debug log is kept, so that group draws and analytics events show.
class ContrastTest : public OrvaneTest::GameFixture {
protected:
    // The fixed seed makes the statistical tests repeatable from run to run. The level has to drop
    // to Debug for the draw and event texts to reach the sink. The sink is installed after the
    // base SetUp so that it is the one in force, and it still copies warnings and errors into the
    // inherited list.
    void SetUp() override {
        GameFixture::SetUp();
        Engine::Random::Seed(11);
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            lines.emplace_back(text);
            if (level >= Engine::LogLevel::Warning) logged.emplace_back(text);
        });
    }
    void TearDown() override {
        // The minimum level is set through a static call and outlives the fixture, so without this
        // later tests in the same process would log at Debug.
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        GameFixture::TearDown();
    }

    // Both accessors go through the SystemManager on each call, so they can be used again after
    // Close and a second Launch.
    static ContrastManager& Contrast() { return SystemManager::Strategy()->Contrast(); }
    static Orvane::Storage::StorageDatas::UserDatas::ContrastData& Data() {
        return SystemManager::Storage()->UserData().Contrast();
    }
    // "Name {json}" of every analytics event sent since the last call, but the loading screen's
    // network reports, which every launch sends.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        const std::string prefix = "Analytics event ";
        // A search from the back limited to position 0 is a test for a leading prefix. The prefix
        // is cut off, which leaves the event name and its JSON.
        for (const auto& line : lines)
            if (line.rfind(prefix, 0) == 0 && line.find(" NetworkConnect ") == std::string::npos &&
                line.find(" NetworkUseable ") == std::string::npos)
                events.push_back(line.substr(prefix.size()));
        // This empties the whole list, group lines included, so a later GroupLines counts from
        // here on.
        lines.clear();
        return events;
    }
    // Counts draws, not memberships: a draw that gives no group writes a group line as well.
    int GroupLines() const {
        int count = 0;
        for (const auto& line : lines) count += line.rfind("Group: ", 0) == 0;
        return count;
    }
    // Every group operation an interstitial, a video and level ends would call.
    static void LogEverything() {
        Contrast().LogType();
        Contrast().LogFullAds(InterRequestSource::Win);
        Contrast().LogVideoAds(RewardRequestSource::FailedRecovery);
        // Level and question both count from 0: question 2 is the last of three, and level 5 is
        // reported as 6.
        Contrast().LogLevelPassed(5, 2);
    }

    // Holds the log texts since the last clear. TakeEvents and GroupLines both read it, so the
    // order of those two calls matters.
    std::vector<std::string> lines;
};

TEST_F(ContrastTest, AFrenchPlayerNeverJoinsAGroup) {
    // The override has to come before Launch, which settles the language and makes the draw.
    GameFramework::Platform::DesktopUtility::CurrentOverrides().locale = "fr_FR.UTF-8";
    Launch();
    ASSERT_EQ(SystemManager::Storage()->UserData().Settings().Language(), Language::French);
    // An ineligible player is still marked as drawn. That mark is what keeps a later change of
    // language from opening a new draw.
    EXPECT_TRUE(Data().IsInitialize());
    EXPECT_FALSE(Data().IsBibleTipContrastUser());
    EXPECT_FALSE(Data().IsCollectContrastUser());
    EXPECT_EQ(Data().BibleTipType(), BibleTipType::Normal);
    EXPECT_EQ(Data().CollectType(), CollectType::Normal);
    EXPECT_EQ(GroupLines(), 1);
    // Compares two truths: a line is a group line exactly when it is the None line. Unrelated log
    // lines are false on both sides and pass, while any other group line fails.
    for (const auto& line : lines) EXPECT_EQ(line.rfind("Group: ", 0) == 0, line == "Group: None") << line;
    EXPECT_TRUE(TakeEvents().empty());

    // English later changes nothing: the draw is done.
    SystemManager::Localization()->SetCurrentLanguage(Language::English);
    // The player now has an eligible language but no participation flag, so none of the four calls
    // may send an event.
    LogEverything();
    EXPECT_TRUE(TakeEvents().empty());
    Close();
    Launch();
    // The list was emptied before Close, so 0 means that the second launch found the stored record
    // and drew nothing.
    EXPECT_EQ(GroupLines(), 0);
    EXPECT_EQ(Data().BibleTipType(), BibleTipType::Normal);
    EXPECT_EQ(Data().CollectType(), CollectType::Normal);
    LogEverything();
    EXPECT_TRUE(TakeEvents().empty());

    // Calls the draw directly with a new version code, so that the language alone decides. An
    // eligible player gets None in about 60 percent of draws, so 200 in a row by luck is
    // practically impossible.
    for (Language language : {Language::French, Language::German, Language::Korean, Language::Vietnamese})
        for (int i = 0; i < 200; ++i) ASSERT_EQ(ContrastManager::GetContrastType(100, "US", language), ContrastType::None);
}

TEST_F(ContrastTest, EligiblePlayersSplitSixtyTwentyTwenty) {
    Launch();
    std::map<std::string, int> groups;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        // Clearing the mark lets the same player go through Initialize again, so one launch serves
        // for 4000 draws.
        Data().SetIsInitialize(false);
        Contrast().Initialize();
        ASSERT_TRUE(Data().IsInitialize());
        // The two groups exclude each other, which lets the code below build one group name per
        // draw.
        ASSERT_FALSE(Data().IsBibleTipContrastUser() && Data().IsCollectContrastUser());
        std::string group = "none";
        if (Data().IsBibleTipContrastUser()) group = "BibleTip " + FrameworkTools::EnumName(Data().BibleTipType());
        if (Data().IsCollectContrastUser()) group = "Collect " + FrameworkTools::EnumName(Data().CollectType());
        // Outside the groups both types must stay at Normal, because the resource path follows the
        // types and would otherwise pick a variant.
        if (group == "none") {
            ASSERT_EQ(Data().BibleTipType(), BibleTipType::Normal);
            ASSERT_EQ(Data().CollectType(), CollectType::Normal);
        }
        ++groups[group];
    }
    auto share = [&](const std::string& group) { return static_cast<double>(groups[group]) / draws; };
    // The standard deviation of this share is about 0.008 with 4000 draws, so the tolerance allows
    // roughly three of them.
    EXPECT_NEAR(share("none"), 0.60, 0.025);
    // The 20 percent of this group split evenly over four variants: 0.20 / 4 = 0.05 each.
    for (const char* type : {"Normal", "PopupsVideo", "PageVideo", "PageFull"})
        EXPECT_NEAR(share(std::string("BibleTip ") + type), 0.05, 0.012) << type;
    // The same 20 percent over three variants gives about 0.067 each.
    for (const char* type : {"Normal", "Stretch", "Page"})
        EXPECT_NEAR(share(std::string("Collect ") + type), 0.2 / 3, 0.015) << type;
    // One name for no group, four and three for the variants make 8. Asking for a share inserts a
    // missing name with count 0, so this check catches unexpected names, while the shares above
    // catch missing ones.
    EXPECT_EQ(groups.size(), 8u);
}

TEST_F(ContrastTest, InstallsOfVersion27OrOlderAreDrawnButNeverParticipate) {
    // Set before Launch, so the first draw already sees the old version.
    GameFramework::Platform::DesktopUtility::CurrentOverrides().versionCode = 27;
    Launch();
    std::map<std::string, int> groups;
    for (int i = 0; i < 300; ++i) {
        Data().SetIsInitialize(false);
        // Emptied before each draw, so that the single group line expected below belongs to this
        // draw.
        lines.clear();
        Contrast().Initialize();
        ASSERT_TRUE(Data().IsInitialize());
        // The draw may name a group, yet the flags stay false, and it is the flags that make a
        // participant.
        ASSERT_FALSE(Data().IsBibleTipContrastUser() || Data().IsCollectContrastUser());
        ASSERT_EQ(GroupLines(), 1);
        for (const auto& line : lines) ++groups[line];
        ASSERT_TRUE(TakeEvents().empty());
    }
    // At 20 percent each, 300 draws should name either group about 60 times, so a count of 0 would
    // mean that old versions skip the draw.
    EXPECT_GT(groups["Group: BibleTip"], 0);
    EXPECT_GT(groups["Group: Collect"], 0);
    // Version 28 is the first that takes part. Each manager accepts its own group's draw, and the
    // second check shows the tip manager refusing the other group.
    EXPECT_TRUE(Orvane::Strategy::Contrast::BibleTipManager::IsContrastUser(28, "", Language::English, ContrastType::BibleTip));
    EXPECT_FALSE(Orvane::Strategy::Contrast::BibleTipManager::IsContrastUser(28, "", Language::English, ContrastType::Collect));
    EXPECT_TRUE(Orvane::Strategy::Contrast::CollectManager::IsContrastUser(28, "", Language::English, ContrastType::Collect));
}

TEST_F(ContrastTest, ADrawnRecordIsNeverDrawnAgain) {
    // Drawn by an earlier launch, with every flag false.
    Engine::PreferenceStore::Current().SetString("Orvane_User_Contrast", R"({"isInitialize":true})");
    // The record was written before the launch so that startup loads it instead of making a new
    // player's draw.
    Launch();
    ASSERT_TRUE(Data().IsInitialize());
    EXPECT_EQ(GroupLines(), 0);
    // Even a draw that gave no group would log a line, so the count of 0 below rules out any of
    // these calls drawing.
    for (int i = 0; i < 50; ++i) Contrast().Initialize();
    EXPECT_EQ(GroupLines(), 0);
    EXPECT_FALSE(Data().IsBibleTipContrastUser() || Data().IsCollectContrastUser());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ContrastTest, GroupEventsGoToParticipantsWithTheirVariant) {
    Launch();
    auto& data = Data();
    data.SetIsBibleTipContrastUser(true);
    data.SetBibleTipType(BibleTipType::PageFull);
    data.SetIsCollectContrastUser(false);
    data.SetCollectType(CollectType::Stretch);  // a variant without the flag sends nothing
    // Drops the events of the launch, so that the comparison below starts with the first call of
    // LogEverything.
    TakeEvents();

    LogEverything();
    Contrast().LogLevelPassed(5, 1);   // not the last question
    Contrast().LogLevelPassed(100, 2); // level 101 is past the reported levels
    // Level 99 is reported as 100, the last level that still sends an event.
    Contrast().LogLevelPassed(99, 2);
    // The whole list is compared, so order, missing events and extra events all matter. The
    // variant's name serves as a JSON key: a win interstitial gives Complete under PageFull, a
    // failure recovery video gives Resurrect. The two silent level calls leave no entry between 6
    // and 100.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                                R"(TestBibleTipPlayer {"Type":"PageFull"})",
                                R"(TestBibleTipFullAds {"PageFull":"Complete","Type":"PageFull"})",
                                R"(TestBibleTipVideoAds {"PageFull":"Resurrect","Type":"PageFull"})",
                                R"(TestBibleTipLevelPassed {"PageFull":"6"})",
                                R"(TestBibleTipLevelPassed {"PageFull":"100"})",
                            }));

    // A participant of the control variant reports too, but sees no tip.
    data.SetIsBibleTipContrastUser(false);
    data.SetBibleTipType(BibleTipType::Normal);
    data.SetIsCollectContrastUser(true);
    data.SetCollectType(CollectType::Normal);
    LogEverything();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                                R"(TestCollectPlayer {"Type":"Normal"})",
                                R"(TestCollectFullAds {"Normal":"Complete","Type":"Normal"})",
                                R"(TestCollectVideoAds {"Normal":"Resurrect","Type":"Normal"})",
                                R"(TestCollectLevelPassed {"Normal":"6"})",
                            }));
    // Normal is the control variant: it turns the feature off without stopping the reports above.
    EXPECT_FALSE(Contrast().Collect().IsEnable());

    // Nothing before the record is drawn.
    data.SetIsInitialize(false);
    // The participation flag is still true here, so the silence comes from the cleared mark alone.
    LogEverything();
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ContrastTest, VariantQueriesAndResourcePaths) {
    Launch();
    auto& data = Data();
    const PathArray view{"Prefabs", "View", "Normal", "Home"};
    const PathArray level{"Levels", "English", "Normal", "Level"};
    const PathArray ordinaryView{"Orvane", "Prefabs", "View", "Normal", "Home"};
    const PathArray ordinaryLevel{"Orvane", "Levels", "English", "Normal", "Level"};
    // Passes both root folders and leaves the choice to the manager: the ordinary root when no
    // variant applies, else the contrast root followed by the variant's type and value.
    auto path = [&](bool isLevel, const PathArray& paths) {
        return Contrast().GetResourcePath(Language::English, isLevel, "Orvane", "OrvaneContrast", paths);
    };

    // Each row sets the two variants and gives the expected answers. PageVideo is enabled but
    // neither full nor a popup, and Page is enabled but does not expand. The PopupsVideo and Page
    // row has both variants set: its path goes to the tip folder, so the tip variant wins over the
    // collect variant.
    struct Case {
        BibleTipType bibleTip;
        CollectType collect;
        bool enable, full, popups, collectEnable, expand;
        PathArray view;
    } const cases[] = {
        {BibleTipType::Normal, CollectType::Normal, false, false, false, false, false, ordinaryView},
        {BibleTipType::PageFull, CollectType::Normal, true, true, false, false, false,
         {"OrvaneContrast", "BibleTipType", "PageFull", "Prefabs", "View", "Normal", "Home"}},
        {BibleTipType::PopupsVideo, CollectType::Page, true, false, true, true, false,
         {"OrvaneContrast", "BibleTipType", "PopupsVideo", "Prefabs", "View", "Normal", "Home"}},
        {BibleTipType::PageVideo, CollectType::Normal, true, false, false, false, false,
         {"OrvaneContrast", "BibleTipType", "PageVideo", "Prefabs", "View", "Normal", "Home"}},
        {BibleTipType::Normal, CollectType::Page, false, false, false, true, false,
         {"OrvaneContrast", "CollectType", "Page", "Prefabs", "View", "Normal", "Home"}},
        {BibleTipType::Normal, CollectType::Stretch, false, false, false, true, true,
         {"OrvaneContrast", "CollectType", "Stretch", "Prefabs", "View", "Normal", "Home"}},
    };
    // Just the two types change from row to row; the participation flags stay as the launch left
    // them.
    for (const auto& c : cases) {
        SCOPED_TRACE(FrameworkTools::EnumName(c.bibleTip) + "/" + FrameworkTools::EnumName(c.collect));
        data.SetBibleTipType(c.bibleTip);
        data.SetCollectType(c.collect);
        EXPECT_EQ(Contrast().BibleTip().IsEnable(), c.enable);
        EXPECT_EQ(Contrast().BibleTip().IsFull(), c.full);
        EXPECT_EQ(Contrast().BibleTip().IsPopups(), c.popups);
        EXPECT_EQ(Contrast().Collect().IsEnable(), c.collectEnable);
        EXPECT_EQ(Contrast().Collect().IsExpand(), c.expand);
        EXPECT_EQ(path(false, view), c.view);
        EXPECT_EQ(path(true, level), ordinaryLevel) << "level files never take a variant";
    }
    // The folder after the root is the name of the enum type and the next one its value, so
    // renaming either in code moves the expected resources.
    EXPECT_EQ(ContrastManager::GetContrastPaths(CollectType::Page, "OrvaneContrast", {"Prefabs"}),
              (PathArray{"OrvaneContrast", "CollectType", "Page", "Prefabs"}));
}

// Level play reports a newly passed level to the groups once, with the level as players count it.
class ContrastPlayTest : public OrvaneTest::PlayFixture {};

TEST_F(ContrastPlayTest, APassedLevelIsReportedOnce) {
    auto& data = Orvane::SystemManager::Storage()->UserData().Contrast();
    // The mark and the flag are both needed, since an undrawn record or a non-participant sends no
    // event.
    data.SetIsInitialize(true);
    data.SetIsBibleTipContrastUser(true);
    data.SetBibleTipType(BibleTipType::PageVideo);
    std::vector<std::string> events;
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
    // The sink writes into a local list by reference, so the earlier sink has to be put back
    // before this function returns. The text before the event name, "Analytics event ", is 16
    // characters long.
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel, std::string_view text) {
        if (text.find("Analytics event Test") == 0) events.emplace_back(text.substr(16));
    });
    // Levels 0 and 1 must appear as 1 and 2. Three right answers finish a level, and just the last
    // of them may send the event.
    for (int level = 0; level < 2; ++level) {
        Game().StartGame(Orvane::Game::GameMode::Normal, level, 0, true);
        for (int i = 0; i < 3; ++i) Answer(true);
    }
    Engine::Log::SetSink(previous);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    EXPECT_EQ(events, (std::vector<std::string>{R"(TestBibleTipLevelPassed {"PageVideo":"1"})",
                                                R"(TestBibleTipLevelPassed {"PageVideo":"2"})"}));
}

TEST(ContrastDraw, UniformAndWeightedDraws) {
    Engine::Random::Seed(5);
    std::map<CollectType, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[ContrastManager::GetRandomType<CollectType>()];
    EXPECT_EQ(seen.size(), 3u);
    // 300 draws over three values give 100 each on average, with a standard deviation of about 8,
    // so 30 is a wide margin.
    for (const auto& [type, count] : seen) EXPECT_NEAR(count, 100, 30);

    // The value 0 is Normal, which is not in the list, so the result cannot come from picking an
    // entry.
    const std::array<std::pair<BibleTipType, float>, 2> zero = {{{BibleTipType::PageFull, 0.0f}, {BibleTipType::PageVideo, 0.0f}}};
    EXPECT_EQ(ContrastManager::GetRandomType(zero), BibleTipType::Normal) << "all weights 0 give the value 0";
    // An entry of weight 0 is not picked, and the weight of 2 shows that weights need not add up
    // to 1.
    const std::array<std::pair<BibleTipType, float>, 2> one = {{{BibleTipType::PageFull, 0.0f}, {BibleTipType::PageVideo, 2.0f}}};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ContrastManager::GetRandomType(one), BibleTipType::PageVideo);
}

}  // namespace
