/*
 * Drives the advert controller through interstitials, rewarded shows, load retries, the banner and
 * native adverts, with fakes in place of the advert library. The fixture installs a factory that
 * hands the controller the fakes, launches the game and then completes the client's initialization
 * by hand. From there a test sets flags on the fakes, makes a request, raises library callbacks
 * from a separate thread and runs frames so the main thread handles them. Results are read from
 * the fakes' counters and from the list of reward completions the fixture gathers. The last two
 * tests go one layer up, to the reward button and the native advert panel that sit on the
 * controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../app/GameFixture.h"
#include "app/SystemManager.h"
#include "core/player/PlayerManager.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "strategy/StrategyManager.h"
#include "strategy/ads/AdsController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/ads/NativeAdArea.h"
#include "ui/ads/RewardVideoButton.h"
#include "ui/layer/GameLayerController.h"

namespace {
using Orvane::SystemManager;
using namespace Orvane::Ads;

// A mediation client the test drives: it answers queries from flags the test sets, counts the
// calls, and the test raises the library's callbacks (from a thread of its own, as a library would).
class FakeClient final : public IConfigUtilityClient {
public:
    // The callback is kept instead of being called, so initialization stays pending until SetUp
    // invokes it.
    void initialize(GameFramework::GameFrameworkBehaviour*, std::function<void()> callback) override { initializeCallback = std::move(callback); }
    void ShowBanner(int, BannerPosition) override { ++bannerCreated; }
    void SetBannerVisibility(bool show) override { bannerShown = show; }
    void SetPreferedBannerSize(BannerSize) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded(int) override { return interLoaded; }
    bool ShowInterstitial(int) override {
        ++interShows;
        // A show uses up the loaded advert, so a test must set interLoaded again before it can
        // expect another interstitial.
        interLoaded = false;
        return true;
    }
    void LoadRewardVideo() override { ++rewardLoads; }
    bool IsRewardLoaded() override { return rewardLoaded; }
    bool ShowRewardAd() override {
        ++rewardShows;
        // The advert is used up even when rewardShowWorks is false, so after a failed show
        // IsRewardLoaded() answers false until a test sets the flag again.
        rewardLoaded = false;
        return rewardShowWorks;
    }
    void LoadNativeAd() override {}
    bool IsNativeAdLoaded() override { return native != nullptr; }
    // The advert is given out once: the exchange empties native, so IsNativeAdLoaded() turns false
    // straight away.
    std::shared_ptr<NativeAdObject> GetValidNativeAd() override { return std::exchange(native, nullptr); }
    // Counts the hand-back but does not put the advert back into native, so a test that wants
    // another one has to supply it.
    void ReloadNativeAd(const std::shared_ptr<NativeAdObject>&) override { ++nativeReloads; }

    std::function<void()> initializeCallback;
    bool interLoaded = false, rewardLoaded = false, rewardShowWorks = true, bannerShown = false;
    int bannerCreated = 0, interShows = 0, rewardLoads = 0, rewardShows = 0, nativeReloads = 0;
    std::shared_ptr<NativeAdObject> native;
};

// A rewarded interstitial the test presents and closes.
class FakeRewardedInterstitial final : public RewardedInterstitialAd {
public:
    void Show(std::function<void()> onReward) override {
        ++shows;
        // Kept so the test decides when, and on which thread, the reward is paid.
        reward = std::move(onReward);
        // The failure is raised inside Show(), on the caller's own thread, so the controller has
        // to cope with it before its call to Show() has returned.
        if (failToPresent) OnAdFailedToPresent("no activity");
    }
    std::function<void()> reward;
    bool failToPresent = false;
    int shows = 0;
};

// Records when each load was asked for; answers with `next` (empty: fails) at once.
class FakeLoader final : public RewardedInterstitialLoader {
public:
    void Load(const std::string&, LoadCallback onLoaded) override {
        loadTimes.push_back(Engine::Time::RealtimeSinceStartup());
        // Emptying next means one supplied advert answers one load; the loads after it fail with
        // "No fill" until a test supplies another.
        auto ad = std::exchange(next, nullptr);
        // The answer comes inside Load(), so the time recorded above is both the time of the
        // request and of its result.
        onLoaded(ad, ad ? "" : "No fill");
    }
    std::vector<double> loadTimes;
    std::shared_ptr<FakeRewardedInterstitial> next;
};

// Launches the game with a controller built on the fakes. The services own both fakes; client and
// loader are plain pointers for the tests to steer them with, and are usable only as long as those
// services live.
class AdsControllerTest : public OrvaneTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Has to be in place before Launch() and Instance(), because client and loader are filled
        // in only when the factory runs.
        AdsController::SetServicesFactory([this](AdsController&) {
            AdsController::Services services;
            auto c = std::make_unique<FakeClient>();
            auto l = std::make_unique<FakeLoader>();
            client = c.get();
            loader = l.get();
            services.configClient = std::move(c);
            services.rewardedInterstitial = std::move(l);
            return services;
        });
        Launch();
        ads = AdsController::Instance();
        // Checks that the factory ran and that the controller has already passed its callback to
        // initialize(); the next line would otherwise call an empty function.
        ASSERT_TRUE(ads && client && client->initializeCallback);
        client->initializeCallback();
        completes.clear();
        completeSubscription = ads->OnRewardComplete().Subscribe([this](RewardRequestSource source, bool finished) {
            completes.emplace_back(source, finished);
        });
    }
    void TearDown() override {
        // The subscription and the factory both capture this fixture, so they are dropped before
        // the base class takes the game down.
        completeSubscription.Unsubscribe();
        AdsController::SetServicesFactory({});
        GameFixture::TearDown();
    }

    // A player with `levels` levels passed who has (or has not) seen the rating prompt.
    void SetPlayer(int levels, bool rateShown) {
        // Writes straight into the running game's player and rating data, so it works only after
        // Launch().
        SystemManager::Player()->GetLevelData(Orvane::Game::GameMode::Normal).unlockLevel = levels;
        SystemManager::Strategy()->Rate().Data().SetIsRateShown(rateShown);
    }
    // Calls `raise` on a thread of its own, as the advert library does, then lets the main
    // thread take what it queued.
    static void FromLibraryThread(const std::function<void()>& raise) {
        // Joining first guarantees that everything raise queued is there before the single frame
        // runs.
        std::thread(raise).join();
        Engine::Application::RunFrame();
    }
    // Waits are made by running the matching number of frames, so timers and queued work advance
    // together.
    static void RunSeconds(double seconds) { Engine::Application::RunFrames(Engine::Application::FramesFor(seconds)); }

    AdsController* ads = nullptr;
    FakeClient* client = nullptr;
    FakeLoader* loader = nullptr;
    std::vector<std::pair<RewardRequestSource, bool>> completes;
    Engine::Event<RewardRequestSource, bool>::Subscription completeSubscription;
};

TEST_F(AdsControllerTest, InterstitialsWaitForThreeLevelsAndTheRatingPrompt) {
    struct Case {
        int levels;
        bool rateShown;
        bool shown;
    };
    // The cases sit on both sides of each condition: 2 levels is one short, 3 is just enough, and
    // 3 without the rating prompt is still refused.
    for (const Case c : {Case{2, true, false}, Case{3, false, false}, Case{3, true, true}, Case{40, true, true}}) {
        SetPlayer(c.levels, c.rateShown);
        client->interLoaded = true;
        // The counter runs on across the cases, so each one compares against its own starting
        // value.
        const int before = client->interShows;
        EXPECT_EQ(ads->CheckInterstitialEnableToShow(InterRequestSource::Win), c.shown) << c.levels << " levels, rate " << c.rateShown;
        EXPECT_EQ(client->interShows - before, c.shown ? 1 : 0);
        // What a show leaves behind is skipped by the next request.
        ads->CheckInterstitialEnableToShow(InterRequestSource::AppPause);
    }
}

TEST_F(AdsControllerTest, TheReturnFromAnInterstitialIsSkippedOnceAndTheIntervalCountsFromItsClose) {
    SetPlayer(5, true);
    // Set explicitly because the 20 s and 31 s checks below depend on the interval being enforced.
    ads->SetIsIgnoreAdInterval(false);
    client->interLoaded = true;
    // Thirty seconds have long passed since start-up's "last close".
    ASSERT_TRUE(ads->CheckInterstitialEnableToShow(InterRequestSource::Win));
    FromLibraryThread([this] { client->interadListener->onShow("inter", "0"); });
    EXPECT_TRUE(ads->IsShowAd());
    FromLibraryThread([this] { client->interadListener->onDismiss(); });
    EXPECT_FALSE(ads->IsShowAd());
    // Loaded again so that the refusals below come from the skip and the interval, not from a
    // missing advert.
    client->interLoaded = true;
    // The app comes back from the advert: that request is used up, the next one is weighed.
    EXPECT_TRUE(ads->IsNextInterstitialCancel());
    EXPECT_FALSE(ads->CheckInterstitialEnableToShow(InterRequestSource::AppPause));
    EXPECT_FALSE(ads->IsNextInterstitialCancel());
    // 20 s is inside the 30 s interval. The 11 s that follow bring it to 31 s after the close,
    // which also shows that the refused request at 20 s did not restart the count.
    RunSeconds(20);
    EXPECT_FALSE(ads->CheckInterstitialEnableToShow(InterRequestSource::Win)) << "20 s after the close";
    RunSeconds(11);
    EXPECT_TRUE(ads->CheckInterstitialEnableToShow(InterRequestSource::Win)) << "31 s after the close";
    EXPECT_EQ(client->interShows, 2);
    // Ignoring the interval lets the next request through at once.
    FromLibraryThread([this] { client->interadListener->onDismiss(); });
    // Uses up the skip left by the second show. The interval has just started again with the
    // dismissal, so it alone could block the final request, and that is what gets switched off.
    ads->CheckInterstitialEnableToShow(InterRequestSource::AppPause);
    ads->SetIsIgnoreAdInterval(true);
    client->interLoaded = true;
    EXPECT_TRUE(ads->CheckInterstitialEnableToShow(InterRequestSource::Win));
}

TEST_F(AdsControllerTest, CancelNextInterstitialSkipsExactlyOneRequest) {
    SetPlayer(5, true);
    client->interLoaded = true;
    ads->CancelNextInterstitial();
    EXPECT_FALSE(ads->CheckInterstitialEnableToShow(InterRequestSource::Failed));
    EXPECT_EQ(client->interShows, 0);
    EXPECT_TRUE(ads->CheckInterstitialEnableToShow(InterRequestSource::Failed));
}

// The library's rewarded callbacks in the orders they may come; the reward is never lost.
TEST_F(AdsControllerTest, RewardedCallbacksReachTheMainThreadInOrderAndALateRewardStillPays) {
    struct Case {
        const char* name;
        std::vector<int> steps;  // 0 show, 1 reward, 2 dismiss
        bool finished;
    };
    const std::vector<Case> cases = {
        {"reward then dismiss", {0, 1, 2}, true},
        {"dismiss then reward", {0, 2, 1}, true},
        {"dismiss without reward", {0, 2}, false},
    };
    for (const Case& c : cases) {
        completes.clear();
        // Each show uses up the loaded video, so it is set again for every case.
        client->rewardLoaded = true;
        ASSERT_TRUE(ads->ShowRewardVideo(RewardRequestSource::LevelComplete)) << c.name;
        // Every callback comes in one go from the library thread, before the main thread looks.
        std::thread([&] {
            for (int step : c.steps) {
                if (step == 0) client->rewardListener->onShow("_rewarded", "0");
                if (step == 1) client->rewardListener->onFinishWithReward();
                if (step == 2) client->rewardListener->onDismiss();
            }
        }).join();
        Engine::Application::RunFrame();
        // Runs past the time the controller allows for a reward that follows the dismissal.
        // Without this wait "dismiss without reward" might not have been settled yet, and a
        // second, mistaken completion could go unnoticed.
        RunSeconds(AdsController::LateRewardSeconds + 0.1);
        ASSERT_EQ(completes.size(), 1u) << c.name;
        EXPECT_EQ(completes[0].first, RewardRequestSource::LevelComplete) << c.name;
        EXPECT_EQ(completes[0].second, c.finished) << c.name;
        EXPECT_FALSE(ads->IsShowAd()) << c.name;
    }
}

TEST_F(AdsControllerTest, AFailedRewardedShowEndsWithoutRewardOnALaterFrameAndLoadingStartsOver) {
    client->rewardLoaded = true;
    client->rewardShowWorks = false;
    const int loadsBefore = client->rewardLoads;
    // The call returns true although the client refuses the show: true means the request was
    // taken, and the outcome arrives later through OnRewardComplete.
    ASSERT_TRUE(ads->ShowRewardVideo(RewardRequestSource::FailedRecovery));
    EXPECT_TRUE(completes.empty()) << "never inside the call";
    Engine::Application::RunFrame();
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0], std::make_pair(RewardRequestSource::FailedRecovery, false));
    EXPECT_FALSE(ads->IsNextInterstitialCancel()) << "no advert came up, so no interstitial is skipped for it";
    EXPECT_EQ(client->rewardLoads, loadsBefore + 1);
    // The rewarded interstitial that cannot present fails the same way and loads again.
    completes.clear();
    auto ad = std::make_shared<FakeRewardedInterstitial>();
    ad->failToPresent = true;
    loader->next = ad;
    // Waiting a whole reload interval makes sure the next load attempt falls inside it and picks
    // up the advert. The rewarded video was used up by the failed show above, so this advert is
    // the one available.
    RunSeconds(ads->ReloadInterval() + 0.1);
    ASSERT_TRUE(ads->IsRewardVideoLoaded()) << "the rewarded interstitial stands in";
    const std::size_t loadsSoFar = loader->loadTimes.size();
    ASSERT_TRUE(ads->ShowRewardVideo(RewardRequestSource::SkipLevel));
    RunSeconds(0.1);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0], std::make_pair(RewardRequestSource::SkipLevel, false));
    EXPECT_FALSE(ads->IsNextInterstitialCancel());
    // The restarted loop tries again after 2 s. That load finds nothing and the next wait is 4 s,
    // so exactly one more load fits into this time.
    RunSeconds(2.1);
    EXPECT_EQ(loader->loadTimes.size(), loadsSoFar + 1) << "its loop starts again";
}

TEST_F(AdsControllerTest, WithoutARewardedVideoTheRewardedInterstitialIsShownAndPays) {
    auto ad = std::make_shared<FakeRewardedInterstitial>();
    loader->next = ad;
    int successes = 0;
    auto success = ads->OnRewardSuccess().Subscribe([&] { ++successes; });
    // The first load comes 2 s after initialization, and its success is what raises
    // OnRewardSuccess.
    RunSeconds(2.1);
    EXPECT_EQ(successes, 1);
    ASSERT_TRUE(ads->IsRewardVideoLoaded());
    ASSERT_TRUE(ads->ShowRewardVideo(RewardRequestSource::DailyReward));
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(client->rewardShows, 0);
    // Presented, rewarded and dismissed all arrive before the main thread looks. Because the
    // reward is already in when the dismissal is handled, one frame settles the request with no
    // wait for a late reward.
    std::thread([&] {
        ad->OnAdPresented();
        ad->reward();
        ad->OnAdDismissed();
    }).join();
    Engine::Application::RunFrame();
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0], std::make_pair(RewardRequestSource::DailyReward, true));
}

TEST_F(AdsControllerTest, RewardedInterstitialLoadsBackOffToOnceEvery64Seconds) {
    // Loads fall at about 2, 6, 14, 30, 62, 126 and 190 s, which makes seven within 191 s. The
    // gaps double from 4 s and stay at 64 s once they reach it.
    RunSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    ASSERT_EQ(loader->loadTimes.size(), 7u);
    const std::vector<double> expected = {4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(loader->loadTimes[i + 1] - loader->loadTimes[i], expected[i], 0.1) << "wait " << i + 1;
    EXPECT_EQ(ads->ReloadInterval(), 64);
    // A success brings the wait back to 2 s.
    loader->next = std::make_shared<FakeRewardedInterstitial>();
    // The last attempt was about 1 s ago, so the next comes in about 63 s and finds the advert
    // just supplied.
    RunSeconds(64.1);
    EXPECT_EQ(ads->ReloadInterval(), 2);
}

TEST_F(AdsControllerTest, TheBannerShowsFromTheFirstHomeScreenOnAndNativeAndPushTakeTurns) {
    // The banner is created once during start-up but stays hidden.
    EXPECT_EQ(client->bannerCreated, 1);
    EXPECT_FALSE(client->bannerShown);
    ads->SetBannerVisibility(true);
    EXPECT_FALSE(client->bannerShown) << "not before the home screen enabled it";
    ads->CheckBannerEnableToShow();
    EXPECT_TRUE(client->bannerShown);
    // A native advert hides the banner while its panel holds it and shows it again when handed back.
    client->native = std::make_shared<NativeAdObject>();
    // With a native advert loaded the turn goes to native, and the push advert stays off.
    ads->CheckNativeAndPushAd();
    EXPECT_TRUE(ads->IsNativeEnable());
    EXPECT_FALSE(ads->IsPushAdEnable());
    auto taken = ads->GetValidNativeAd();
    ASSERT_TRUE(taken);
    EXPECT_FALSE(client->bannerShown);
    ads->ReloadNativeAd(taken);
    EXPECT_TRUE(client->bannerShown);
    EXPECT_EQ(client->nativeReloads, 1);
    // The fake did not get its advert back for reuse, so this check finds neither kind available.
    ads->CheckNativeAndPushAd();
    EXPECT_FALSE(ads->IsNativeEnable()) << "no native advert left";
    EXPECT_FALSE(ads->IsPushAdEnable()) << "and no cross-promotion tiles are ready";
    // A strip that cannot show leaves the banner where it is.
    ads->SetPushAd(true);
    EXPECT_TRUE(client->bannerShown);
}


TEST_F(AdsControllerTest, ARewardVideoButtonHearsOnlyItsOwnSourceAndOneFrameLater) {
    using Orvane::UI::Advert::RewardVideoButton;
    Engine::GameObject* node = Engine::GameObject::Create("VideoButton");
    // The engine button supplies the press; RewardVideoButton on the same node turns it into a
    // loaded or not-loaded click, depending on whether an advert is available.
    auto* engineButton = node->AddComponent<Engine::UI::Button>();
    auto* button = node->AddComponent<RewardVideoButton>();
    button->SetRequestSource(RewardRequestSource::SkipLevel);
    int loaded = 0, notLoaded = 0, clickLoaded = 0, clickNotLoaded = 0, closed = 0, finished = 0;
    auto s1 = button->OnRewardVideoLoaded().Subscribe([&] { ++loaded; });
    auto s2 = button->OnRewardVideoNotLoaded().Subscribe([&] { ++notLoaded; });
    auto s3 = button->OnClickVideoLoaded().Subscribe([&] { ++clickLoaded; });
    auto s4 = button->OnClickVideoNotLoaded().Subscribe([&] { ++clickNotLoaded; });
    auto s5 = button->OnRewardVideoClose().Subscribe([&] { ++closed; });
    auto s6 = button->OnRewardVideoCloseAndFinish().Subscribe([&] { ++finished; });
    // Initialize() reports the current state at once, here not loaded, without waiting for a
    // callback.
    button->Initialize();
    EXPECT_EQ(notLoaded, 1);
    engineButton->Press();
    EXPECT_EQ(clickNotLoaded, 1);
    EXPECT_EQ(client->rewardShows, 0);
    client->rewardLoaded = true;
    // Two frames are needed: the one inside the helper brings onSuccess to the main thread, and
    // the one after it lets the button's delayed reaction run.
    FromLibraryThread([this] { client->rewardListener->onSuccess(); });
    Engine::Application::RunFrame();
    EXPECT_EQ(loaded, 1);
    engineButton->Press();
    EXPECT_EQ(clickLoaded, 1);
    EXPECT_EQ(client->rewardShows, 1);
    std::thread([this] {
        client->rewardListener->onShow("_rewarded", "0");
        client->rewardListener->onFinishWithReward();
        client->rewardListener->onDismiss();
    }).join();
    Engine::Application::RunFrame();
    EXPECT_EQ(notLoaded, 2) << "an advert on screen makes the button unavailable";
    EXPECT_EQ(finished, 0) << "one frame after the close";
    // The controller settled the request in the previous frame and the button passes it on in this
    // one. A rewarded close raises the finish event instead of the plain close event, so closed
    // stays 0.
    Engine::Application::RunFrame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 0);
    // Another source's close is not this button's.
    client->rewardLoaded = true;
    ads->ShowRewardVideo(RewardRequestSource::LevelComplete);
    FromLibraryThread([this] { client->rewardListener->onDismiss(); });
    // Long enough for the other source's unrewarded close to be settled and to reach the button if
    // it were listening to it; the total stays at the 1 from before.
    RunSeconds(AdsController::LateRewardSeconds + 0.1);
    EXPECT_EQ(closed + finished, 1);
}

TEST_F(AdsControllerTest, TheNativePanelShowsTheAdvertsTextsAndHandsItBackOnce) {
    using Orvane::UI::Advert::NativeAdArea;
    auto advert = std::make_shared<NativeAdObject>();
    advert->data.advertiserName = "An advertiser with a long name";
    advert->data.headline = "Headline";
    advert->data.callToAction = "Open";
    // Has to be set before Create(), because the panel takes its advert while it is being created.
    client->native = advert;
    NativeAdArea* area = NativeAdArea::Create(Orvane::UI::GameLayerController::PopupLayer());
    ASSERT_TRUE(area);
    ASSERT_TRUE(area->HasAdvert());
    // The 30-character name is cut to its first 20 characters, "An advertiser with a", followed by
    // three dots.
    EXPECT_EQ(area->textAdName->GetText(), "An advertiser with a...");
    EXPECT_EQ(area->textSponsored->GetText(), "Ad") << "an empty sponsored label";
    EXPECT_EQ(area->textHeadline->GetText(), "Headline");
    EXPECT_EQ(area->textButton->GetText(), "Open");
    EXPECT_FALSE(area->textBody->Owner()->ActiveSelf()) << "an empty body is hidden";
    EXPECT_FALSE(area->icon->Owner()->ActiveSelf()) << "no icon address";
    // Without an icon the details rise and grow by the template's shift.
    auto withIcon = std::make_shared<NativeAdObject>(*advert);
    withIcon->data.iconUrl = "local://icon";
    client->native = withIcon;
    NativeAdArea* other = NativeAdArea::Create(Orvane::UI::GameLayerController::PopupLayer());
    ASSERT_TRUE(other && other->HasAdvert());
    EXPECT_TRUE(other->icon->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(area->details->AnchoredPosition().y - other->details->AnchoredPosition().y, area->noIconShift);
    EXPECT_FLOAT_EQ(area->details->SizeDelta().y - other->details->SizeDelta().y, area->noIconShift);
    // Destruction happens within the call, so the hand-back can be checked without running a
    // frame. The first panel still holds its own advert, hence a count of 1.
    Engine::DestroyImmediate(other->Owner());
    ASSERT_EQ(client->nativeReloads, 1) << "a panel destroyed hands its advert back";
    EXPECT_EQ(area->canvasGroup->Alpha(), 0);
    area->Show();
    // The panel starts fully transparent and has finished fading in within 0.3 s.
    RunSeconds(0.3);
    EXPECT_EQ(area->canvasGroup->Alpha(), 1);
    area->ResetNativeAd();
    // The second reset and the destruction find no advert left to return, so the first panel adds
    // just one hand-back and the total is 2.
    area->ResetNativeAd();
    Engine::DestroyImmediate(area->Owner());
    EXPECT_EQ(client->nativeReloads, 2);
}

}  // namespace
