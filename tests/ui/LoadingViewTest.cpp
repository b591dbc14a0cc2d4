/*
 * Launches the whole game again and again to check its loading view: the progress bar, the order
 * of the boot steps, the configuration download with its cache, the wait for the app-open advert
 * and the words shown first. A test sets up the environment, the clock or the stored settings,
 * calls Launch, runs frames until the view leaves Loading, and reads the result from the running
 * systems. Frames advance virtual time at 60 a second, so durations are checked as frame counts,
 * while answers from the local server arrive in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "../app/GameFixture.h"
#include "../framework/ClockScope.h"
#include "app/SystemManager.h"
#include "ui/UISystemManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/DeviceClock.h"
#include "engine/LocalHttpServer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/ui/Text.h"
#include "framework/ui/ProgressBar.h"
#include "strategy/ads/AdsController.h"
#include "strategy/StrategyManager.h"
#include "ui/layer/BookUILayerController.h"
#include "ui/view/ViewElementSystem.h"

namespace {
using Orvane::SystemManager;
using Orvane::UI::View::ViewType;

constexpr const char* goodConfig =
    R"({"Update": {"NewAppID": "org.example.quiz", "Type": [{"RemindTimes": 3, "Country": "", "RemindVersion": "100"}]}})";

class LoadingViewTest : public OrvaneTest::GameFixture {
protected:
    // The accessors look their objects up on each call, so they stay right when a test closes the
    // game and launches it again.
    static Orvane::UI::View::ViewElementSystem& View() { return *SystemManager::UI()->View(); }
    static Engine::GameObject* Loading() { return Engine::Scene::Find("Canvas/GameLayer/ViewLayer/Loading"); }
    static bool OnLoading() { return View().CurrentViewType() == ViewType::Loading; }
    static const auto& UpdateConfig() { return SystemManager::Strategy()->Update().GetUpdateConfig(); }
    static auto& Version() { return SystemManager::Storage()->Application().Version(); }

    // Callers do this before Launch, because the download already starts during boot.
    static void UseServer(const OrvaneTest::LocalHttpServer& server) {
        ::setenv("ORVANE_GAME_SERVER", server.Address().c_str(), 1);
    }
    // A local server answers within the frame its request went out in (real time).
    static void WaitForRequests() {
        // The wait gives up after 5000 sleeps of a millisecond. No frame runs meanwhile, so the
        // virtual time that the tests measure stands still.
        for (int i = 0; i < 5000 && Engine::HttpRequest::PendingCount() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Frames run until the loading view has gone; the frame count then (0 if it stays).
    static std::int64_t RunUntilHome(int maxFrames = 60 * 8) {
        // The limit of 480 frames is 8 s, well above the 4 s that a missing answer or advert may
        // cost.
        for (int frame = 0; frame < maxFrames && OnLoading(); ++frame) Engine::Application::RunFrame();
        return OnLoading() ? 0 : Engine::Time::FrameCount();
    }
    // A first launch that caches `config`, then quits.
    void LaunchOnceWith(const char* config) {
        OrvaneTest::LocalHttpServer server(200, config);
        UseServer(server);
        Launch();
        // The answer has to be in before frames run; otherwise virtual seconds could pass while
        // the real request is still on its way.
        WaitForRequests();
        ASSERT_GT(RunUntilHome(), 0);
        // Closing ends this launch but keeps what it stored, which lets the caller's next Launch
        // start with a cached configuration. The server goes with this function, so its address is
        // taken out of the environment too.
        Close();
        ::unsetenv("ORVANE_GAME_SERVER");
    }
};

TEST_F(LoadingViewTest, AFirstLaunchFillsTheBarForwardAnimatesTheTextAndChangesToHome) {
    Launch();
    ASSERT_EQ(View().CurrentViewType(), ViewType::Loading);
    Engine::GameObject* loading = Loading();
    ASSERT_NE(loading, nullptr);
    auto* text = loading->FindChild("TextLoading")->GetComponent<Engine::UI::Text>();
    auto* bar = loading->FindChild("ProgressBar")->GetComponent<GameFramework::UI::ProgressBar>();
    // The loading object can be destroyed when home opens. The loop checks this reference before
    // it touches text or bar, which point into that object.
    Engine::WeakRef<Engine::GameObject> alive(loading);

    std::vector<std::string> texts;
    float last = 0;
    bool forward = true;
    // 60 frames a second of virtual time.
    for (int frame = 0; frame < 60 * 3 && alive && View().CurrentViewType() == ViewType::Loading; ++frame) {
        // A text is recorded when it differs from the last one, so the list holds the steps of the
        // animation and not one entry per frame.
        if (texts.empty() || texts.back() != text->GetText()) texts.push_back(text->GetText());
        // The small tolerance keeps float rounding from counting as a step back.
        forward = forward && bar->Progress() >= last - 1e-6f;
        last = bar->Progress();
        Engine::Application::RunFrame();
    }
    EXPECT_TRUE(forward);
    // The logo move (0.5 s wait and 0.5 s move) and the final fill: home after about 1.25 s.
    EXPECT_NE(View().CurrentViewType(), ViewType::Loading);
    // 1.25 s is 75 frames; the range leaves a little room on both sides.
    EXPECT_GE(Engine::Time::FrameCount(), 70);
    EXPECT_LE(Engine::Time::FrameCount(), 100);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Loading.");
    EXPECT_EQ(texts[1], "Loading..");
}

TEST_F(LoadingViewTest, TheBootStepsRunInOrderAndTheFavouritesAreCheckedOnceTheLevelsAreIn) {
    WriteLevelFile(Language::English, 2);
    std::vector<std::string> lines;
    // The level and the sink must be in place before Launch, since the lines looked for are
    // written during it.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
    Engine::Log::SetSink([&lines](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    Launch();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    auto at = [&lines](const std::string& part) {
        // Gives the index of the first line that contains the part, or -1 if there is none.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    // Download, then the device's network answer, then the reachability check with its result.
    const int download = at("AppUpdate: no game server address set.");
    const int connect = at("Analytics event NetworkConnect {\"state\":\"off\"}");
    const int checkStart = at("ConnectionCheck: Start.");
    const int useable = at("Analytics event NetworkUseable {\"state\":\"off\"}");
    // This check carries the ones below: download is at least 0 and each later index must be
    // greater than the one before, so a missing line, with its -1, fails its comparison.
    ASSERT_GE(download, 0);
    EXPECT_LT(download, connect);
    EXPECT_LT(connect, checkStart);
    EXPECT_LT(checkStart, useable);
    // In the first frame: the simulated board is in memory, the book picture shows.
    auto* book = Orvane::UI::BookUILayerController::Instance();
    ASSERT_NE(book, nullptr);
    EXPECT_FLOAT_EQ(book->BookRawImage()->Alpha(), 1.0f);

    // Favourites of questions the level file no longer has go once the collections are in;
    // a language without a loaded collection keeps its book.
    auto& favorites = SystemManager::Storage()->UserData().Favorite().LanguageDatas();
    using Orvane::Strategy::Favorite::FavoriteType;
    // After loading, English question 5 must still be there and 6 must be gone. French has no
    // level file in this test, so its question 40 must stay.
    favorites[Language::English].favoriteDatas[FavoriteType::Favorite].questions[5].index = 5;
    favorites[Language::English].favoriteDatas[FavoriteType::Wrong].questions[6].index = 6;
    favorites[Language::French].favoriteDatas[FavoriteType::Favorite].questions[40].index = 40;
    ASSERT_GT(RunUntilHome(), 0);
    // Read again through the storage system, so that the check sees what is stored after loading.
    auto& after = SystemManager::Storage()->UserData().Favorite().LanguageDatas();
    EXPECT_EQ(after[Language::English].favoriteDatas[FavoriteType::Favorite].questions.count(5), 1u);
    EXPECT_EQ(after[Language::English].favoriteDatas[FavoriteType::Wrong].questions.count(6), 0u);
    EXPECT_EQ(after[Language::French].favoriteDatas[FavoriteType::Favorite].questions.count(40), 1u);
}

TEST_F(LoadingViewTest, ADownloadedConfigurationIsCachedAndGivenToTheUpdateManager) {
    OrvaneTest::LocalHttpServer server(200, goodConfig);
    UseServer(server);
    Launch();
    WaitForRequests();
    ASSERT_GT(RunUntilHome(), 0);
    // The cross-promotion strip asks the same server for its own files.
    std::vector<std::string> requests;
    // Other requests are left in, so a second download of the configuration would fail the count
    // of one.
    for (const auto& line : server.Requests())
        if (line.find("/CrossPromote") == std::string::npos) requests.push_back(line);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], "GET /WordServer/vantrel.json HTTP/1.1");
    // The cache keeps the answer's text unchanged, character for character.
    EXPECT_EQ(Version().UpdateConfigCache(), goodConfig);
    ASSERT_TRUE(UpdateConfig().has_value());
    ASSERT_EQ(UpdateConfig()->Update.Type.size(), 1u);
    EXPECT_EQ(UpdateConfig()->Update.Type[0].RemindTimes, 3);
}

TEST_F(LoadingViewTest, AMalformedAnswerIsRejectedAndTheEarlierCacheIsUsed) {
    LaunchOnceWith(goodConfig);
    // Valid JSON of the wrong shape: Type is a string where a list is expected. It must neither
    // replace the cached text nor reach the update manager.
    OrvaneTest::LocalHttpServer server(200, R"({"Update": {"Type": "every"}})");
    UseServer(server);
    Launch();
    WaitForRequests();
    ASSERT_GT(RunUntilHome(), 0);
    EXPECT_TRUE(Logged("AppUpdate: configuration rejected: Update.Type is not an array")) << ::testing::PrintToString(logged);
    EXPECT_EQ(Version().UpdateConfigCache(), goodConfig);
    ASSERT_TRUE(UpdateConfig().has_value());
    EXPECT_EQ(UpdateConfig()->Update.NewAppID, "org.example.quiz");
}

TEST_F(LoadingViewTest, AFailedOrSlowDownloadStillEndsLoadingWithTheEarlierCache) {
    struct Case {
        const char* name;
        int status;
        bool hang;
        const char* log;
        // Frames at 60 a second: 70 to 100 surround 1.25 s, and 240 to 270 are the 4 s limit with
        // up to half a second for the fill.
        int minFrames, maxFrames;
    } cases[] = {
        // A refused or failed request ends at once; the app-open advert (second launch) loads
        // in the next frames, so the logo move decides: about 1.25 s.
        {"server error", 500, false, "AppUpdate: HTTP 500", 70, 100},
        // No answer: the 4 s limit, then the final fill.
        {"no answer", 200, true, "AppUpdate: Timeout.", 240, 270},
    };
    // Puts a good configuration in the cache first, so both cases have something to fall back on.
    LaunchOnceWith(goodConfig);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged by an earlier launch could satisfy the check below.
        logged.clear();
        OrvaneTest::LocalHttpServer server(c.status, "", c.hang);
        UseServer(server);
        Launch();
        // A hanging server keeps its request pending, so waiting here would use up the whole
        // real-time limit. The download's own timeout has to come from the frames run next.
        if (!c.hang) WaitForRequests();
        const std::int64_t frames = RunUntilHome();
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_TRUE(Logged(c.log)) << ::testing::PrintToString(logged);
        EXPECT_EQ(Version().UpdateConfigCache(), goodConfig);
        ASSERT_TRUE(UpdateConfig().has_value());
        EXPECT_EQ(UpdateConfig()->Update.Type.size(), 1u);
        Close();
    }
}

TEST_F(LoadingViewTest, ALaterLaunchWaitsForTheAppOpenAdvertAtMostFourSeconds) {
    // The advert is waited for from the second launch on, so one launch has to come before the
    // cases.
    LaunchOnceWith(goodConfig);
    struct Case {
        const char* setting;
        int minFrames, maxFrames;
    } cases[] = {{"loaded", 70, 100}, {"none", 270, 300}, {"error", 270, 300}};  // 0.5 s, then 4 s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        ::setenv("ORVANE_OPEN_AD", c.setting, 1);
        Launch();
        const std::int64_t frames = RunUntilHome();
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_EQ(SystemManager::Ads()->IsOpenAdLoaded(), std::string(c.setting) == "loaded");
        Close();
    }
}

TEST_F(LoadingViewTest, TheSimulatedBoardDriftsForTheTimeAwayAtStartUp) {
    OrvaneTest::ClockScope clock(0);
    // The clock counts microseconds. It is set before the first launch so that the stored leave
    // time lies on it.
    clock.SetLocal(std::int64_t{1767225600} * 1000000);  // 2026-01-01
    LaunchOnceWith(goodConfig);  // quitting stores the leave time
    // Moved on by 25 hours between quitting and the next launch, so the game sees this as time
    // away. The 64-bit type matters: the product is far beyond 32 bits.
    Engine::DeviceClock::Advance(std::int64_t{25} * 3600 * 1000000);
    Launch();
    Orvane::Strategy::Leaderboard::ScoreInfo info;
    EXPECT_TRUE(SystemManager::Strategy()->Leaderboard().TryGetLanguageDataPreviousRefreshInfo(info));
}

}  // namespace

// The loading screen is built before the other tables are read: its words still show in the
// player's language from its first frame, with no text left missing.
TEST_F(LoadingViewTest, TheFirstFrameShowsTheLoadingWordsInThePlayersLanguage) {
    struct Case {
        Language language;
        const char* title;
        const char* loading;
    };
    for (const Case& c : {Case{Language::Korean, "성경 퀴즈", "로딩 중."}, Case{Language::French, "Quiz biblique", "Chargement."},
                          Case{Language::English, "Bible Quiz", "Loading."}}) {
        SCOPED_TRACE(GameFramework::Localization::ToString(c.language));
        // A new store for each case, so nothing saved under the previous language is carried over.
        Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::CreateInMemory());
        // Written before Launch, because the language must already be known when the loading view
        // is built. It is stored as the enum's number.
        Engine::PreferenceStore::Current().SetString(
            "Orvane_User_Settings", "{\"language\":" + std::to_string(static_cast<int>(c.language)) +
                                        ",\"musicEnable\":true,\"soundEnable\":true,\"noticationEnable\":true}");
        std::vector<std::string> missing;
        auto previous = Engine::Log::SetSink([&missing](Engine::LogLevel, std::string_view text) {
            if (text.find("Localization text missing") != std::string_view::npos) missing.emplace_back(text);
        });
        Launch();
        // The sink refers to this round's missing list, so the previous one is put back before the
        // list goes out of scope.
        Engine::Log::SetSink(previous);
        ASSERT_EQ(View().CurrentViewType(), ViewType::Loading);
        // No frame has been run by the test since Launch, so these are the words the view starts
        // with.
        EXPECT_EQ(Loading()->FindChild("Title")->GetComponent<Engine::UI::Text>()->GetText(), c.title);
        EXPECT_EQ(Loading()->FindChild("TextLoading")->GetComponent<Engine::UI::Text>()->GetText(), c.loading);
        // The message is built only when the check fails, and then the list has a first entry.
        EXPECT_TRUE(missing.empty()) << missing.front();
        Close();
    }
}
