/*
 * Pins down the stored form of the player's records: their keys, their exact JSON text, what
 * loading does with missing or bad members, and when changes reach the store. A record is created
 * or read on first access, changed in memory and written at the save point, LeaveHandler, which
 * gathers the changed records into one commit. Restart gives a test fresh containers over the same
 * store, as a new run of the app would have. The last two tests cover the Adjust counters, which
 * are kept in one of these records. Texts are compared whole, so renaming or reordering a member
 * breaks them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/StorageFixture.h"
#include "engine/Log.h"
#include "strategy/adjust/AdjustManager.h"

namespace {
using GameFramework::Localization::Language;
using OrvaneTest::StorageFixture;

// The expected text is compared character by character, so the order of the pairs is the order in
// which the members are written. Both names are spelled out because one does not follow from the
// other by a fixed rule: isUIContrastUser goes with uiType, isPropsTypeContrastUser with
// propsType.
std::string ContrastDefaults() {
    std::string text = R"({"isInitialize":false)";
    const std::pair<const char*, const char*> experiments[] = {
        {"isMaxAdsContrastUser", "maxAdsType"},
        {"isSkipLevelContrastUser", "skipLevelType"},
        {"isLevelSourceContrastUser", "levelSourceType"},
        {"isVideoButtonContrastUser", "videoButtonType"},
        {"isLocateBibleContrastUser", "locateBibleType"},
        {"isLeaderboardContrastUser", "leaderboardType"},
        {"isDailyChallengeContrastUser", "dailyChallengeType"},
        {"isDailyTaskContrastUser", "dailyTaskType"},
        {"isFullAdsContrastUser", "fullAdsType"},
        {"isPropsTypeContrastUser", "propsType"},
        {"isHeadLevelContrastUser", "headLevelType"},
        {"isLeaderboard25ContrastUser", "leaderboard25Type"},
        {"isThemeContrastUser", "themeType"},
        {"isWinLocateBibleContrastUser", "winLocateBibleType"},
        {"isProps26ContrastUser", "props26Type"},
        {"isLeaderboardFailContrastUser", "leaderboardFailType"},
        {"isLeaderboardRefreshContrastUser", "leaderboardRefreshType"},
        {"isUIContrastUser", "uiType"},
        {"isBibleTipContrastUser", "bibleTipType"},
        {"isCollectContrastUser", "collectType"},
    };
    // The first pair adds ,"isMaxAdsContrastUser":false,"maxAdsType":0 to the text. The leading
    // comma is right even for that pair, because isInitialize already stands before it.
    for (const auto& [flag, type] : experiments) text += std::string(",\"") + flag + "\":false,\"" + type + "\":0";
    return text + "}";
}

// Every record's key and the text its defaults are first written as.
TEST_F(StorageFixture, EveryRecordIsWrittenUnderItsKeyOnFirstUse) {
    // The first moment of year 1, the default value of a date, stands for a time that has not been
    // set.
    const std::string never = "0001-01-01T00:00:00";
    // The access function only touches the record; that alone must create it and write its
    // defaults under the key.
    struct Case {
        std::function<void()> access;
        const char* key;
        std::string text;
    };
    auto& user = storage->UserData();
    const Case cases[] = {
        {[&] { user.Player(); }, "Orvane_User_Player",
         R"({"levelDatas":{},"gemBalance":300,"gemCache":0,"addTimeItemCount":2,"hintItemCount":2,"hintAnswerItemCount":2})"},
        {[&] { user.Settings(); }, "Orvane_User_Settings",
         R"({"language":0,"musicEnable":true,"soundEnable":true,"noticationEnable":true})"},
        {[&] { user.Strategy(); }, "Orvane_User_Strategy",
         "{\"strategyTime\":\"" + never + "\",\"leaveTime\":\"" + never + "\"}"},
        {[&] { user.DailyReward(); }, "Orvane_User_DailyReward",
         R"({"strategyTime":false,"isCanShowPopup":false,"rewardDay":0,"collectMap":{}})"},
        {[&] { user.Rate(); }, "Orvane_User_Rate", R"({"isRateShown":false})"},
        {[&] { user.Guide(); }, "Orvane_User_Guide", R"({"guideCompleted":[]})"},
        {[&] { user.WinningStreak(); }, "Orvane_User_WinningStreak",
         R"({"isInitialize":false,"winningStreakCount":0,"winningStreakGroupIndex":0,"winningStreakGroup":null,"winningStreakInfos":{}})"},
        {[&] { user.Contrast(); }, "Orvane_User_Contrast", ContrastDefaults()},
        {[&] { user.Other(); }, "Orvane_User_Other", R"({"app update remind Count":0,"isLogAdjustLevelComplete":[]})"},
        {[&] { user.DailyChallenge(); }, "Orvane_User_DailyChallenge",
         "{\"isInitialize\":false,\"challengeDay\":0,\"challengedQueue\":[],\"monthInfo\":{\"time\":\"" + never +
             "\",\"dayInfos\":[],\"collectInfos\":[]},\"challengeInfo\":null}"},
        {[&] { user.DailyTask(); }, "Orvane_User_DailyTask",
         "{\"isInitialize\":false,\"taskContentQueue\":[],\"todayTasks\":[],\"todayAutoShow\":false,\"todayEnable\":false,"
         "\"todayComplete\":false,\"todayWinningStreak\":0,\"refreshTime\":\"" + never + "\"}"},
        {[&] { user.Leaderboard(); }, "Orvane_User_leaderboard",
         "{\"todayWinningStreakCount\":{},\"todayLevelPassedCount\":{},\"fakeScoreSaveData\":{\"resetTime\":\"" + never +
             "\",\"leaveTime\":\"" + never + "\",\"languageDatas\":{}},\"previousWeekRank\":0,\"autoAuthenticate\":false}"},
        {[&] { user.Adjust(); }, "Orvane_User_Adjust", R"({"levelPassProgress":0,"languageInfos":{}})"},
        {[&] { user.Rating(); }, "Orvane_User_Rating", R"({"ratings":{}})"},
        {[&] { user.Theme(); }, "Orvane_User_Theme", R"({"isInitialized":false,"currentTheme":0})"},
        {[&] { user.Favorite(); }, "Orvane_User_Favorite", R"({"languageDatas":{},"challengeStopCount":0})"},
        {[&] { storage->Application().Version(); }, "Orvane_Application_Version",
         R"({"installVersion":-1,"currentVersion":-1,"region":"","update config cache":"","launchCount":0})"},
    };
    // The version record takes its region from this variable when it is made, so it has to be
    // unset for the empty region expected above.
    unsetenv("ORVANE_NETWORK_COUNTRY");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Checked just before the access, so neither starting the storage nor touching an earlier
        // record may have written this key.
        EXPECT_FALSE(store->HasKey(c.key));
        c.access();
        // No save point has run yet: the defaults go to the store at once, unlike later changes.
        EXPECT_EQ(store->GetString(c.key), c.text);
    }
    // No other key may appear in the store. A new record that is written during this test needs
    // its own row in the table.
    EXPECT_EQ(store->Count(), std::size(cases));
    // Nothing became dirty by being created.
    EXPECT_FALSE(storage->UserData().IsDirty());
    EXPECT_FALSE(storage->Application().IsDirty());
}

TEST_F(StorageFixture, ChangedSwitchesWriteOnlyTheSettingsRecord) {
    auto& user = storage->UserData();
    user.Player();
    user.Settings();
    storage->Application().Version();
    // Brings everything written so far to rest, so the count taken next is a baseline and later
    // commits come from the changes below.
    storage->LeaveHandler();
    size_t commits = store->commits.size();

    user.Settings().SetMusicEnable(false);
    user.Settings().SetSoundEnable(false);
    user.Settings().SetNotificationEnable(false);
    user.Player().SetGemBalance(300);  // unchanged value
    storage->LeaveHandler();
    // Three changed switches still make a single commit, since the setters change memory only and
    // the save point writes.
    ASSERT_EQ(store->commits.size(), commits + 1);
    EXPECT_EQ(LastCommit(), std::set<std::string>{"Orvane_User_Settings"});
    // Member names are part of the stored format and are matched as they stand. A member under
    // another name would count as absent and take its default at the next load.
    EXPECT_EQ(store->GetString("Orvane_User_Settings"),
              R"({"language":0,"musicEnable":false,"soundEnable":false,"noticationEnable":false})");

    // Going to the background again without changes writes nothing.
    storage->LeaveHandler();
    EXPECT_EQ(store->commits.size(), commits + 1);
}

TEST_F(StorageFixture, SavePointRecordsLeaveTimeFirstAndCommitsOnce) {
    // Loads the record before the save point, so that the only change to it comes from the
    // updater.
    storage->UserData().Strategy();
    storage->SetLeaveTimeUpdater([&] { storage->UserData().Strategy().SetLeaveTime(System::DateTime(2024, 5, 1, 12, 0, 0)); });
    // The value is put in through the returned map and not through a setter, yet the record must
    // still count as changed.
    storage->UserData().Rating().RatingDatas()[Language::German][3] = 27;
    storage->LeaveHandler();
    // Both records are in the same commit, so the updater must have run before the changed records
    // were collected. If it ran later, the leave time would miss this save.
    EXPECT_EQ(LastCommit(), (std::set<std::string>{"Orvane_User_Strategy", "Orvane_User_Rating"}));
    EXPECT_NE(store->GetString("Orvane_User_Strategy").find("\"leaveTime\":\"2024-05-01T12:00:00\""), std::string::npos);
    // In JSON the language is keyed by its name and the inner integer key becomes the string "3".
    EXPECT_EQ(store->GetString("Orvane_User_Rating"), R"({"ratings":{"German":{"3":27}}})");
}

TEST_F(StorageFixture, StoredRecordsLoadWithDefaultsForAbsentMembers) {
    // The store is filled before the first access to the records, because that access is what
    // reads them.
    store->SetString("Orvane_User_Settings", R"({"language":5,"musicEnable":false,"soundEnable":true})");
    store->SetString("Orvane_User_Player",
                     R"({"levelDatas":{"Spanish":{"Normal":{"unlockLevel":12,"unlockQuestionFailCount":{"1":2}}}},"gemBalance":17})");
    auto& settings = storage->UserData().Settings();
    // Languages are stored as numbers here and 5 reads as Italian, so the order of the enum is
    // part of the stored format.
    EXPECT_EQ(settings.Language(), Language::Italian);
    EXPECT_FALSE(settings.MusicEnable());
    // The stored text has no notification member, so the default of true applies. It is not read
    // as false or zero.
    EXPECT_TRUE(settings.NotificationEnable());
    auto& player = storage->UserData().Player();
    EXPECT_EQ(player.GemBalance(), 17);
    EXPECT_EQ(player.HintItemCount(), 2);
    // Defaults fill in at every depth: this level entry has no currentLevel and gets 0, while its
    // unlockLevel of 12 is kept. The key "1" of the fail counts reads back as the integer 1.
    const auto& level = player.LevelDatas()[Language::Spanish][Orvane::Game::GameMode::Normal];
    EXPECT_EQ(level.unlockLevel, 12);
    EXPECT_EQ(level.unlockQuestionFailCount.at(1), 2);
    EXPECT_EQ(level.currentLevel, 0);
}

// A stored value of the wrong type or outside its range costs only that member, with one
// warning naming the key and the member.
TEST_F(StorageFixture, StoredValuesThatDoNotReadOrAreOutOfRangeTakeTheMemberDefault) {
    // The loaded function joins the values it reads into one string for comparison. The members
    // are the paths the warnings must name, in the order the warnings come.
    struct Case {
        const char* key;
        const char* stored;
        std::function<std::string()> loaded;
        const char* expected;
        std::vector<const char*> members;
    };
    // The cases restart the storage, so each reads the containers afresh.
    const auto user = [this]() -> auto& { return storage->UserData(); };
    // The written-out auto& return type matters: plain auto would return a copy of the container.
    const auto version = [this]() -> auto& { return storage->Application(); };
    // The numbers out of range are tried on both sides: theme 2 and -1, language 99 and -1. Each
    // falls back to 0, while a neighbour such as isInitialized keeps its stored value.
    const Case cases[] = {
        {"Orvane_User_Player",
         R"({"levelDatas":{"English":{"Normal":{"unlockLevel":40,"currentLevel":39}}},"gemBalance":"300","gemCache":5,"hintItemCount":7})",
         [&] {
             // The balance is stored as the string "300" and the default is also 300, so the value
             // alone cannot show the rejection; the warning does. The other members keep 5, 7, 40
             // and 39.
             auto& player = user().Player();
             const auto& level = player.LevelDatas()[Language::English][Orvane::Game::GameMode::Normal];
             return std::to_string(player.GemBalance()) + " " + std::to_string(player.GemCache()) + " " +
                    std::to_string(player.HintItemCount()) + " " + std::to_string(level.unlockLevel) + " " +
                    std::to_string(level.currentLevel);
         },
         "300 5 7 40 39", {"gemBalance"}},
        {"Orvane_User_Player",
         R"({"gemBalance":-20,"addTimeItemCount":-1,"levelDatas":{"English":{"Normal":{"unlockLevel":-3,"currentLevel":4}}}})",
         [&] {
             // Here -20 becomes 300, -1 becomes 2 and -3 becomes 0, while currentLevel stays 4.
             // The nested warning comes first although gemBalance is stored first: warnings follow
             // the record's own member order, not that of the stored text.
             auto& player = user().Player();
             const auto& level = player.LevelDatas()[Language::English][Orvane::Game::GameMode::Normal];
             return std::to_string(player.GemBalance()) + " " + std::to_string(player.AddTimeItemCount()) + " " +
                    std::to_string(level.unlockLevel) + " " + std::to_string(level.currentLevel);
         },
         "300 2 0 4", {"levelDatas.English.Normal.unlockLevel", "gemBalance", "addTimeItemCount"}},
        {"Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":2})",
         [&] { return std::to_string(static_cast<int>(user().Theme().CurrentTheme())) + " " + std::to_string(user().Theme().IsInitialized()); },
         "0 1", {"currentTheme"}},
        {"Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":-1})",
         [&] { return std::to_string(static_cast<int>(user().Theme().CurrentTheme())); }, "0", {"currentTheme"}},
        {"Orvane_User_Settings", R"({"language":99,"musicEnable":false})",
         [&] { return std::to_string(static_cast<int>(user().Settings().Language())) + " " + std::to_string(user().Settings().MusicEnable()); },
         "0 0", {"language"}},
        {"Orvane_User_Settings", R"({"language":-1,"soundEnable":false})",
         [&] { return std::to_string(static_cast<int>(user().Settings().Language())) + " " + std::to_string(user().Settings().SoundEnable()); },
         "0 0", {"language"}},
        {"Orvane_Application_Version", R"({"installVersion":"12","currentVersion":14,"launchCount":9,"region":"PH"})",
         [&] {
             // The install version is a string where a number belongs, so it takes its default of
             // -1; the other three values load as stored.
             auto& data = version().Version();
             return std::to_string(data.InstallVersionCode()) + " " + std::to_string(data.CurrentVersionCode()) + " " +
                    std::to_string(data.LaunchCount()) + " " + data.Region();
         },
         "-1 14 9 PH", {"installVersion"}},
        {"Orvane_User_Guide", R"({"guideCompleted":[0,4,8,-2,3]})",
         [&] {
             // A bad list element is left out and not replaced by a default: [0,4,8,-2,3] loads as
             // 0, 4, 3. The warnings name the positions in the stored list, 2 and 3.
             std::string text;
             for (auto type : user().Guide().GuideComplted()) text += std::to_string(static_cast<int>(type));
             return text;
         },
         "043", {"guideCompleted[2]", "guideCompleted[3]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        std::vector<std::string> lines;
        // Installed before the restart, so that warnings are caught whether they come at start-up
        // or on first access.
        auto previous = Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        // Also removes the records and the ".unreadable" copy of the case before.
        store->DeleteAll();
        store->SetString(c.key, c.stored);
        // Needed because containers that are already loaded would not look at the new text in the
        // store.
        Restart();
        EXPECT_EQ(c.loaded(), c.expected);
        // Must come after the load, which raises the warnings, and before the ASSERT, which can
        // leave the test. The sink holds a reference to the local lines, so it may not outlive
        // this pass.
        Engine::Log::SetSink(previous);
        // One warning for each rejected member and no others. The check is fatal because the loop
        // indexes both lists together.
        ASSERT_EQ(lines.size(), c.members.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NE(lines[i].find(c.key), std::string::npos) << lines[i];
            // The space after the name keeps a shorter name from matching the start of a longer
            // one.
            EXPECT_NE(lines[i].find(std::string("member ") + c.members[i] + " "), std::string::npos) << lines[i];
        }
        // The whole original text is kept under a second key, even when just one member was
        // rejected, so the next save does not destroy the only copy.
        EXPECT_EQ(store->GetString(std::string(c.key) + ".unreadable"), c.stored);
    }
}

TEST_F(StorageFixture, RegionIsFixedWhenTheVersionRecordIsFirstMade) {
    // Set before the first access, since the region is taken at the moment the record is made.
    setenv("ORVANE_NETWORK_COUNTRY", "PH", 1);
    EXPECT_EQ(storage->Application().Version().Region(), "PH");
    // Changes the record so that the save point has something to write; the count read after the
    // restart then proves that the record came from the store.
    storage->Application().Version().SetLaunchCount(1);
    storage->LeaveHandler();
    setenv("ORVANE_NETWORK_COUNTRY", "US", 1);
    // The country is now US, so a region worked out again at start-up would show up as a
    // difference.
    Restart();
    EXPECT_EQ(storage->Application().Version().Region(), "PH");
    EXPECT_EQ(storage->Application().Version().LaunchCount(), 1);
    unsetenv("ORVANE_NETWORK_COUNTRY");
}

TEST_F(StorageFixture, AdjustMilestoneNeedsBothCounts) {
    Orvane::Strategy::Adjust::AdjustManager adjust;
    // Sets both counts directly, so that a case can stand exactly at a limit without going through
    // AddPassed and AddAds.
    auto progress = [&](int passed, int ads) {
        auto& entry = adjust.Data().LanguageProgress()[Language::English];
        entry.passedCount = passed;
        entry.adsCount = ads;
    };
    struct Case {
        int passed, ads;
        bool expected;
        const char* message;
    };
    // For 59 the limits are 20 passed levels and 5 ads. The cases miss one limit by one, then the
    // other, then both, and each shortfall has its own message.
    const Case cases[] = {
        {20, 4, false, "adsnotenough"}, {19, 5, false, "levelsnotenough"}, {19, 4, false, "bothnotenough"}, {25, 6, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        progress(c.passed, c.ads);
        // The old content shows that the call always sets the message: on success it has to come
        // back empty.
        std::string message = "stale";
        EXPECT_EQ(adjust.CheckEvent(Language::English, 59, message), c.expected);
        EXPECT_EQ(message, c.message);
    }
    // The two needs do not keep a fixed ratio: 150 to 30 and 10 to 2 are five to one, but 20 to 5
    // at 59 is four to one. One number cannot be worked out from the other.
    EXPECT_EQ(Orvane::Strategy::Adjust::AdjustManager::GetNeedCount(749), (std::pair<int, int>{150, 30}));
    EXPECT_EQ(Orvane::Strategy::Adjust::AdjustManager::GetNeedCount(14), (std::pair<int, int>{10, 2}));
}

TEST_F(StorageFixture, AdjustCountsOnlyAboveTheDecidedMilestone) {
    Orvane::Strategy::Adjust::AdjustManager adjust;
    // Completing 29 also settles what lies below it, so 14 counts as logged although it was never
    // logged itself, while 30 is still open.
    adjust.LogComplete(29);
    EXPECT_TRUE(adjust.IsLogComplete(14));
    EXPECT_TRUE(adjust.IsLogComplete(29));
    EXPECT_FALSE(adjust.IsLogComplete(30));
    // Logging and asking about milestones must not create a language entry as a side effect.
    EXPECT_TRUE(adjust.Data().LanguageProgress().empty());

    adjust.AddPassed(Language::Korean, 29);
    // The count is checked first because operator[] on the next line would create a missing entry
    // and hide the fault.
    ASSERT_EQ(adjust.Data().LanguageProgress().count(Language::Korean), 1u);
    // Level 29 is not above the decided milestone, so the call makes the entry but leaves the
    // count at 0.
    EXPECT_EQ(adjust.Data().LanguageProgress()[Language::Korean].passedCount, 0);
    adjust.AddPassed(Language::Korean, 30);
    adjust.AddAds(Language::Korean, 30);
    adjust.AddAds(Language::Korean, 31);
    storage->LeaveHandler();
    // Level 30 counts once as passed; the ads at 30 and 31 make 2. The progress of 29 comes from
    // LogComplete and is stored next to the counts.
    EXPECT_EQ(store->GetString("Orvane_User_Adjust"),
              R"({"levelPassProgress":29,"languageInfos":{"Korean":{"passedCount":1,"adsCount":2}}})");
}

}  // namespace
