/*
 * Launches the whole game scene on a test fixture and checks what start-up leaves behind: version
 * records, language, saved data, consent requests and the first view. Building the scene and
 * running its first frame are separate steps, and listeners are added between them to catch the
 * events of start-up. A relaunch is a close followed by another launch over the same preference
 * store. Tests that need a new player for each case put in an empty store first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameFixture.h"
#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "ui/UISystemManager.h"
#include "app/audio/AudioController.h"
#include "app/event/EventController.h"
#include "app/localization/LocalizationSystem.h"
#include "core/notification/NotificationController.h"
#include "app/storage/StorageSystem.h"
#include "core/player/PlayerManager.h"
#include "engine/BuildInfo.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "strategy/ads/AdsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "strategy/StrategyManager.h"
#include "ui/layer/BookUILayerController.h"
#include "ui/layer/FloatUILayerController.h"

using Orvane::MainController;
using Orvane::SystemManager;
using GameFramework::Platform::DesktopUtility;
using Orvane::Consent::ConsentInformation;

namespace {

class StartUpTest : public OrvaneTest::GameFixture {
protected:
    // How often each version event was raised during one launch. A first install and an upgrade
    // exclude each other in these tests, and a launch with an unchanged version raises neither.
    struct Counts {
        int firstInstall = 0;
        int upgrade = 0;
    };

    // Launches with the given version code, counting the two version events.
    Counts LaunchCounting(int versionCode) {
        DesktopUtility::CurrentOverrides().versionCode = versionCode;
        Counts counts;
        // Start-up itself happens in the first frame, so listeners added after this call still
        // hear its events. Added after RunFrame, they would miss them and both counts would stay
        // 0.
        Orvane::BuildMainScene();
        MainController* main = MainController::Instance();
        main->OnFirstInstall().Add([&counts] { ++counts.firstInstall; });
        main->AddUpgradeListener([&counts] { ++counts.upgrade; });
        Engine::Application::RunFrame();
        return counts;
    }

    // Asks the system manager each time, so the result belongs to the current launch. A reference
    // kept across Close would not.
    static Orvane::Storage::StorageDatas::ApplicationDatas::VersionData& Version() {
        return SystemManager::Storage()->Application().Version();
    }
    static Orvane::Storage::StorageDatas::UserDatas::SettingsData& Settings() {
        return SystemManager::Storage()->UserData().Settings();
    }
    // Parses what the current store holds, not the records in memory. A key that is absent reads
    // as JSON null, so a comparison fails instead of the parser throwing.
    static nlohmann::json Stored(const std::string& key) {
        return nlohmann::json::parse(Engine::PreferenceStore::Current().GetString(key, "null"));
    }
};

TEST_F(StartUpTest, FirstLaunchThenSameVersion) {
    // Set before the launch, since the language is chosen during the first frame.
    DesktopUtility::CurrentOverrides().locale = "fr_FR.UTF-8";
    const Counts first = LaunchCounting(Engine::BuildInfo::VersionCode);
    EXPECT_EQ(first.firstInstall, 1);
    EXPECT_EQ(first.upgrade, 0);
    EXPECT_EQ(Version().InstallVersionCode(), Engine::BuildInfo::VersionCode);
    EXPECT_EQ(Version().CurrentVersionCode(), Engine::BuildInfo::VersionCode);
    EXPECT_EQ(Version().LaunchCount(), 1);
    // The localization system had subscribed before the event: the phone's language was taken.
    EXPECT_EQ(SystemManager::Localization()->CurrentLanguage(), GameFramework::Localization::Language::French);
    EXPECT_EQ(Settings().Language(), GameFramework::Localization::Language::French);
    EXPECT_TRUE(logged.empty()) << logged.front();

    Close();
    DesktopUtility::CurrentOverrides().locale = "ko_KR.UTF-8";  // only the first install asks
    // The store still holds the first launch's records, so the same version code raises no event,
    // the count goes to 2 and French stays although the system now reports Korean.
    const Counts second = LaunchCounting(Engine::BuildInfo::VersionCode);
    EXPECT_EQ(second.firstInstall, 0);
    EXPECT_EQ(second.upgrade, 0);
    EXPECT_EQ(Version().LaunchCount(), 2);
    EXPECT_EQ(SystemManager::Localization()->CurrentLanguage(), GameFramework::Localization::Language::French);
}

TEST_F(StartUpTest, UpgradeKeepsTheInstallVersion) {
    LaunchCounting(5);
    Close();
    // The stored current version is 5 and the running one is 6, which makes this an upgrade. The
    // install version stays 5 and the current one becomes 6.
    const Counts upgraded = LaunchCounting(6);
    EXPECT_EQ(upgraded.firstInstall, 0);
    EXPECT_EQ(upgraded.upgrade, 1);
    EXPECT_EQ(Version().InstallVersionCode(), 5);
    EXPECT_EQ(Version().CurrentVersionCode(), 6);
    EXPECT_EQ(Version().LaunchCount(), 2);
    Close();
    // The 6 was recorded by the launch before, so a third start with it is no upgrade. The launch
    // count rises regardless.
    const Counts again = LaunchCounting(6);
    EXPECT_EQ(again.upgrade, 0);
    EXPECT_EQ(Version().LaunchCount(), 3);
}

TEST_F(StartUpTest, FirstInstallLanguageChoice) {
    using GameFramework::Localization::Language;
    const struct {
        const char* locale;
        Language expected;
    } cases[] = {
        {"ko_KR.UTF-8", Language::Korean},   // mapped and configured
        {"zh_CN.UTF-8", Language::Spanish},  // no mapping: the configured default stays
        {"de_DE.UTF-8", Language::Spanish},  // mapped but not configured
        {"C", Language::Spanish},            // no system language
    };
    // The language is taken from the system at the first install only, so each case begins with an
    // empty store. The configuration is written before the launch that reads it, with Spanish as
    // its default.
    for (const auto& c : cases) {
        Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::CreateInMemory());
        WriteConfig(Language::Spanish, {Language::English, Language::Spanish, Language::Korean});
        DesktopUtility::CurrentOverrides().locale = c.locale;
        Launch();
        EXPECT_EQ(SystemManager::Localization()->CurrentLanguage(), c.expected) << c.locale;
        // A pause is a save point. Without it the chosen language would not yet be in the store
        // for the next check.
        Engine::Application::SetPaused(true);
        EXPECT_EQ(Stored("Orvane_User_Settings")["language"], static_cast<int>(c.expected)) << c.locale;
        Close();
    }
}

TEST_F(StartUpTest, StoredLanguageWinsAndSettingTheCurrentOneChangesNothing) {
    using GameFramework::Localization::Language;
    // The record is in place before the launch, so start-up finds a stored choice. The number 11
    // is the value of Korean.
    Engine::PreferenceStore::Current().SetString("Orvane_User_Settings", R"({"language":11})");
    Launch();
    auto* localization = SystemManager::Localization();
    EXPECT_EQ(localization->CurrentLanguage(), Language::Korean);

    // Writes out what start-up changed, so that a dirty record later on can come only from the
    // language calls below.
    SystemManager::Storage()->LeaveHandler();
    int raised = 0;
    auto subscription = localization->OnLanguageChanged().Subscribe(
        [&](GameFramework::Localization::LocalizationSystem&, const GameFramework::Localization::LanguageInfo&) { ++raised; });
    // Korean is current already: no event is raised and no record becomes dirty. The change to
    // French further down does both and also reaches the settings.
    localization->SetCurrentLanguage(Language::Korean);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(SystemManager::Storage()->UserData().IsDirty());

    localization->SetCurrentLanguage(Language::French);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Settings().Language(), Language::French);
    EXPECT_TRUE(SystemManager::Storage()->UserData().IsDirty());
}

TEST_F(StartUpTest, LoadingViewComesAfterEveryInitialisation) {
    Orvane::BuildMainScene();
    // Shows that the handler ran. If the event were never raised, the expectations inside it would
    // be skipped silently.
    bool checked = false;
    MainController::Instance()->OnInitialized().Add([&] {
        checked = true;
        EXPECT_TRUE(Orvane::EventController::Instance()->IsInitialize());
        EXPECT_TRUE(SystemManager::Analytics().IsInitialize());
        EXPECT_TRUE(SystemManager::Player()->IsInitialize());
        EXPECT_TRUE(SystemManager::Strategy()->Initialized());
        EXPECT_TRUE(Orvane::AudioController::Instance()->IsInitialize());
        EXPECT_TRUE(Orvane::NotificationController::Instance()->IsInitialize());
        EXPECT_TRUE(SystemManager::GameSystem()->Game().IsInitialize());
        EXPECT_TRUE(Orvane::UI::FloatUILayerController::Instance()->IsInitialize());
        EXPECT_TRUE(Orvane::UI::BookUILayerController::Instance()->IsInitialize());
        EXPECT_TRUE(SystemManager::UI()->View()->IsInitialize());
        EXPECT_TRUE(SystemManager::UI()->Background()->IsInitialize());
        EXPECT_TRUE(Orvane::Ads::AdsController::Instance()->IsInitialize());
        // When the event is raised no view is open yet. The loading view appears afterwards but
        // within the same frame, as the checks after RunFrame show.
        EXPECT_FALSE(SystemManager::UI()->View()->HasCurrentView());
    });
    Engine::Application::RunFrame();
    EXPECT_TRUE(checked);
    ASSERT_TRUE(SystemManager::UI()->View()->HasCurrentView());
    EXPECT_EQ(SystemManager::UI()->View()->CurrentViewType(), Orvane::UI::View::ViewType::Loading);

    // Start-up runs once.
    MainController::Instance()->Initialize();
    // Another pass through start-up would have made this 2.
    EXPECT_EQ(Version().LaunchCount(), 1);
}

TEST_F(StartUpTest, BackKeyRaisesOncePerPressInItsFrame) {
    MainController* main = Launch();
    std::vector<std::int64_t> frames;
    // Notes the frame number of each event, so both the number of events and their timing can be
    // checked.
    main->OnGetKeyEscapeDown().Add([&] { frames.push_back(Engine::Time::FrameCount()); });
    Engine::Input::PressKey(Engine::Key::Escape);
    Engine::Application::RunFrame();
    const std::int64_t pressFrame = Engine::Time::FrameCount();
    Engine::Application::RunFrames(3);  // held down: no new press
    Engine::Input::ReleaseKey(Engine::Key::Escape);
    // A frame with the key up separates the two presses. In total six frames run: the press, three
    // held, one released and the second press, and just two of them raise the event.
    Engine::Application::RunFrame();
    Engine::Input::PressKey(Engine::Key::Escape);
    Engine::Application::RunFrame();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], pressFrame);
    EXPECT_EQ(frames[1], Engine::Time::FrameCount());
}

TEST_F(StartUpTest, GoingToTheBackgroundSavesTheStartUpRecords) {
    // A save file on disk, read through a second connection while the app still runs.
    const std::string file = (root / "prefs.sqlite3").string();
    // The file store replaces the fixture's store before the launch, so the app writes to disk
    // from its start.
    Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::OpenSqlite(file));
    Launch();
    // A new connection sees what has been committed to the file, not what the app still holds in
    // memory.
    EXPECT_FALSE(Engine::PreferenceStore::OpenSqlite(file)->HasKey("Orvane_Application_Version")) << "nothing is on disk before a save point";
    Engine::Application::SetPaused(true);
    EXPECT_FALSE(Engine::PreferenceStore::Current().HasPendingChanges());
    const auto onDisk = Engine::PreferenceStore::OpenSqlite(file);
    // Reads through the second connection, unlike Stored, which asks the app's own store. Parsed
    // JSON is compared by its members, so their order in the text does not matter.
    auto stored = [&](const std::string& key) { return nlohmann::json::parse(onDisk->GetString(key, "null")); };
    const nlohmann::json version = stored("Orvane_Application_Version");
    EXPECT_EQ(version["installVersion"], Engine::BuildInfo::VersionCode);
    EXPECT_EQ(version["currentVersion"], Engine::BuildInfo::VersionCode);
    EXPECT_EQ(version["launchCount"], 1);
    EXPECT_EQ(version["region"], "");
    EXPECT_EQ(version["update config cache"], "");
    EXPECT_EQ(stored("Orvane_User_Settings"),
              nlohmann::json::parse(R"({"language":0,"musicEnable":true,"soundEnable":true,"noticationEnable":true})"));
    // A new player: 300 gems and two of each item.
    EXPECT_EQ(Stored("Orvane_User_Player"),
              nlohmann::json::parse(R"({"levelDatas":{},"gemBalance":300,"gemCache":0,"addTimeItemCount":2,)"
                                    R"("hintItemCount":2,"hintAnswerItemCount":2})"));
}

TEST_F(StartUpTest, ConsentIsAskedWithoutHoldingUpStartUp) {
    using Outcome = ConsentInformation::Outcome;
    const struct {
        Outcome outcome;
        int forms;
    } cases[] = {{Outcome::Required, 1}, {Outcome::Obtained, 0}, {Outcome::NotRequired, 0}, {Outcome::Error, 0}};
    for (const auto& c : cases) {
        // An empty store and reset consent counters keep one case from affecting the next. The
        // outcome is set before the launch because start-up sends the request.
        Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::CreateInMemory());
        ConsentInformation::Reset();
        ConsentInformation::SetOutcome(c.outcome);
        Launch();
        EXPECT_TRUE(SystemManager::UI()->View()->HasCurrentView());
        EXPECT_EQ(ConsentInformation::UpdateCount(), 1);
        EXPECT_EQ(ConsentInformation::FormShownCount(), 0) << "answers come later, on the main thread";
        // These frames give the answer time to arrive. Only the required outcome then opens a
        // form; the other three, the error among them, open none.
        Engine::Application::RunFrames(3);
        EXPECT_EQ(ConsentInformation::FormShownCount(), c.forms) << static_cast<int>(c.outcome);
        Close();
    }
}

TEST_F(StartUpTest, MissingConfigurationStillStarts) {
    // Removed before the launch. Start-up logs the problem and leaves the language unset, yet it
    // still reaches the loading view and counts the launch.
    std::filesystem::remove(root / "Orvane/Configs/Config.txt");
    Launch();
    EXPECT_TRUE(Logged("Game configuration missing"));
    EXPECT_TRUE(Logged("Language is not available."));
    EXPECT_FALSE(SystemManager::Localization()->CurrentLanguage().has_value());
    EXPECT_EQ(SystemManager::UI()->View()->CurrentViewType(), Orvane::UI::View::ViewType::Loading);
    EXPECT_EQ(Version().LaunchCount(), 1);
}

}  // namespace
