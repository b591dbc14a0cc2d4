/*
 * Loads and shows the banner, interstitial, rewarded, native and app-open adverts, and decides
 * when one may appear. OnInitialize chooses the services, and once the client is ready
 * InitializeCompleted subscribes to its events and starts the loading. The show methods test
 * shared flags for an advert on screen, a reward still pending and an interstitial to skip; the
 * advert's events later reset them. Callbacks of the rewarded interstitial and the app-open advert
 * are queued through EventController and hold a weak reference, so they do nothing after
 * OnDestroy.
 */
#include "strategy/ads/AdsController.h"

#include "app/SystemManager.h"
#include "app/event/EventController.h"
#include "app/localization/LocalizationSystem.h"
#include "core/player/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/push/PushManager.h"
#include "services/ads/LocalConfigUtilityClient.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Ads {
namespace {

std::function<AdsController::Services(AdsController&)>& Factory() {
    static std::function<AdsController::Services(AdsController&)> factory;
    return factory;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

const char* IConfigUtilityClient::admobrewardinter = "ca-app-pub-0000000000000000/0000000003";

// Has to be called before the controller initialises, since OnInitialize reads the factory once.
void AdsController::SetServicesFactory(std::function<Services(AdsController&)> factory) { Factory() = std::move(factory); }

// ---- start-up ----

void AdsController::OnInitialize() {
    SingletonBehaviour::OnInitialize();
    // Callbacks keep a weak copy of this token and lock it before touching the controller.
    // Resetting it in OnDestroy turns late callbacks into no-ops.
    alive = std::make_shared<AdsController*>(this);
    Services services;
    if (Factory()) services = Factory()(*this);
    // A factory may leave services empty. The client and the rewarded interstitial loader are
    // replaced here, the app-open service not until FetchOpenAd needs it.
    if (!services.configClient) services.configClient = std::make_unique<LocalConfigUtilityClient>();
    if (!services.rewardedInterstitial) services.rewardedInterstitial = RewardedInterstitialLoader::CreateLocal(this);
    configClient = std::move(services.configClient);
    rewardedInterstitialLoader = std::move(services.rewardedInterstitial);
    googleOpenAds = std::move(services.openAds);
    isBannerEnableShow = false;
    // A time far in the past lets the first interstitial through without waiting: 5 s after start
    // the gap already reads 10005 s.
    interAdLastCloseTime = -10000;
    configClient->SetPreferedBannerSize(BannerSize::Banner_Adaptive);
    std::weak_ptr<AdsController*> weak = alive;
    configClient->initialize(this, [weak] {
        if (auto self = weak.lock()) (*self)->InitializeCompleted();
    });
}

void AdsController::OnDestroy() {
    alive.reset();
    subscriptions.clear();
    interShowSubscription.Unsubscribe();
    rewardShowSubscription.Unsubscribe();
    // The rewarded interstitial's callbacks may still run on the network's thread; they hold
    // only `alive`, which is gone now.
    SingletonBehaviour::OnDestroy();
}

void AdsController::InitializeCompleted() {
    isClientInitialized = true;
    IConfigUtilityClient& client = *configClient;
    interShowSubscription = client.interadListener->OnShow().Subscribe([this](const AdLoadedEventArgs&) { isShowAd = true; });
    subscriptions.push_back(client.interadListener->OnDismiss().Subscribe([this] {
        // The interval runs from the closing of an advert, so the time spent watching it does not
        // count.
        interAdLastCloseTime = Engine::Time::RealtimeSinceStartup();
        isShowAd = false;
    }));
    rewardShowSubscription = client.rewardListener->OnShow().Subscribe([this](const AdLoadedEventArgs&) { RewardShown(); });
    subscriptions.push_back(client.rewardListener->OnFinishWithReward().Subscribe([this] { RewardEarned(); }));
    subscriptions.push_back(client.rewardListener->OnDismiss().Subscribe([this] { RewardDismissed(); }));
    subscriptions.push_back(client.rewardListener->OnSuccess().Subscribe([this] { onRewardSuccess(); }));
    client.ShowBanner(0, BannerPosition::Bottom);
    client.LoadInterstitial();
    // The banner is requested above but stays hidden until CheckBannerEnableToShow has run. That
    // may have happened before the client was ready, in which case it stays visible.
    if (!isBannerEnableShow) client.SetBannerVisibility(false);
    client.LoadRewardVideo();
    reloadInterval = 2;
    StartRewardedInterstitialLoop();
    StartCoroutine(LoadNativeLater());
}

Engine::Routine AdsController::LoadNativeLater() {
    co_await Engine::NextFrame();
    configClient->LoadNativeAd();
    co_await OpenAdStart();
}

void AdsController::OnApplicationPause(bool paused) {
    // Back from the background (or from a full-screen advert, whose request is skipped).
    if (!paused && isClientInitialized) CheckInterstitialEnableToShow(InterRequestSource::AppPause);
}

// ---- interstitials ----

int AdsController::UnlockLevelIndex() const {
    auto* player = SystemManager::Player();
    // Without a player the level reads as 0, which fails the minimum of 3 in CheckAdsEnableToShow
    // and so blocks interstitials.
    return player ? player->ViewLevelData(Game::GameMode::Normal).unlockLevel : 0;
}

int AdsController::CurrentLevelIndex() const {
    auto* player = SystemManager::Player();
    return player ? player->ViewLevelData(Game::GameMode::Normal).currentLevel : 0;
}

bool AdsController::CheckAdsEnableToShow() {
    auto* strategy = SystemManager::Strategy();
    return UnlockLevelIndex() >= 3 && strategy && strategy->Rate().IsRateShown();
}

bool AdsController::CheckInterstitialEnableToShow(InterRequestSource source) {
    Engine::Log::Debug("Interstitial ad: isCancel = '" + Flag(isNextInterstitialCancel) + "'");
    // The skip works once: the next request uses it up, whatever its source and whether or not an
    // advert could have been shown.
    if (isNextInterstitialCancel) {
        isNextInterstitialCancel = false;
        return false;
    }
    const bool enableToShow = CheckAdsEnableToShow();
    Engine::Log::Debug("Interstitial ad: enableToShow = '" + Flag(enableToShow) + "'");
    // The comparison is strict: with a 30 s interval and an advert closed at 100 s, a request at
    // 130 s is refused and one at 131 s passes.
    const bool intervalValid = isIgnoreAdInterval || Engine::Time::RealtimeSinceStartup() - interAdLastCloseTime > interAdInterval;
    Engine::Log::Debug("Interstitial ad: intervalValid = '" + Flag(intervalValid) + "'");
    if (!enableToShow || !intervalValid) return false;
    const bool loaded = IsInterstitialLoaded();
    // Logged once the level, rating and interval checks have passed, and before the first-shown
    // flag changes, so the entry holds the state before this request.
    SystemManager::Analytics().LogFullAdsIsReady(loaded, isInterFirstShown);
    Engine::Log::Debug("Interstitial ad: isShowAd = '" + Flag(isShowAd) + "'");
    Engine::Log::Debug("Interstitial ad: isLoaded = '" + Flag(loaded) + "'");
    bool result = false;
    if (loaded) {
        result = ShowInterstitial(source);
        isInterFirstShown = true;
    }
    Engine::Log::Debug("Interstitial ad: result = '" + Flag(result) + "'");
    return result;
}

// The on-screen flag is also set by rewarded adverts, so an interstitial cannot open over one.
bool AdsController::IsInterstitialLoaded() { return !isShowAd && configClient && configClient->IsInterstitialLoaded(0); }

bool AdsController::ShowInterstitial(InterRequestSource source) {
    if (!IsInterstitialLoaded()) return false;
    interSource = source;
    // The return to the app that follows the advert asks for none.
    isNextInterstitialCancel = true;
    const bool shown = configClient->ShowInterstitial(0);
    if (!shown) {
        // No advert came up, so the skip is withdrawn; otherwise it would swallow the next real
        // request.
        isNextInterstitialCancel = false;
        return false;
    }
    SystemManager::Analytics().LogInterstitialShown(source, CurrentLevelIndex());
    if (auto* strategy = SystemManager::Strategy()) strategy->Contrast().LogFullAds(source);
    CountAdShown();
    return true;
}

void AdsController::CountAdShown() {
    // Used for interstitials and rewarded adverts alike, so both feed the same counter in the
    // current language.
    if (auto* strategy = SystemManager::Strategy()) strategy->Adjust().AddAds(Localization::CurrentLanguage(), UnlockLevelIndex());
}

// ---- rewarded adverts ----

bool AdsController::IsRewardVideoLoaded() {
    // The pending flag still blocks after the advert has closed while a late reward is awaited.
    // Without it a second advert could start and its result would mix with the first one's.
    return !isShowAd && !isRewardPending && configClient && (configClient->IsRewardLoaded() || isRewardedInterstitialLoaded);
}

// True means the request was accepted, not that an advert appeared: a failed show also returns
// true and reports through onRewardComplete. False means no callback will follow.
bool AdsController::ShowRewardVideo(RewardRequestSource source) {
    if (!IsRewardVideoLoaded()) return false;
    rewardSource = source;
    isNextInterstitialCancel = true;
    isRewardPending = true;
    isRewardVideoFinished = false;
    // The rewarded video goes first; the rewarded interstitial is the fallback. The check at the
    // top ensures that at least one of them reported itself loaded.
    const bool rewardedInterstitial = !configClient->IsRewardLoaded();
    if (!rewardedInterstitial && !configClient->ShowRewardAd()) {
        RewardShowFailed();
        return true;
    }
    // On false the failure has already been reported inside the call, so the statistics below are
    // skipped.
    if (rewardedInterstitial && !ShowRewardedInterstitial()) return true;
    SystemManager::Analytics().LogRewardedShown(source, CurrentLevelIndex(), rewardedInterstitial);
    if (auto* strategy = SystemManager::Strategy()) strategy->Contrast().LogVideoAds(source);
    CountAdShown();
    return true;
}

void AdsController::RewardShown() {
    isShowAd = true;
    isRewardVideoFinished = false;
    onRewardShow();
}

// The reward normally arrives before the dismissal and is only noted here, leaving RewardDismissed
// to complete it. In the reverse order this call completes it.
void AdsController::RewardEarned() {
    isRewardVideoFinished = true;
    // A reward that comes after its advert closed still counts.
    if (isAwaitingLateReward) CompleteReward();
}

void AdsController::RewardDismissed() {
    isShowAd = false;
    if (isRewardVideoFinished) {
        CompleteReward();
        return;
    }
    // Closed without a reward so far, so the verdict is held back. A reward within
    // LateRewardSeconds completes it as earned, otherwise the wait ends it as not earned.
    isAwaitingLateReward = true;
    lateRewardWait = StartCoroutine(WaitLateReward());
}

Engine::Routine AdsController::WaitLateReward() {
    co_await Engine::WaitRealSeconds(LateRewardSeconds);
    if (isAwaitingLateReward) CompleteReward();
}

void AdsController::CompleteReward() {
    // A late reward can arrive while the timer is still running, and a timer left over could cut
    // short the wait of a later advert.
    if (lateRewardWait) StopCoroutine(lateRewardWait);
    lateRewardWait = {};
    isAwaitingLateReward = false;
    isRewardPending = false;
    // The state is reset before the callback, so the screen can request another advert from inside
    // it.
    onRewardComplete(rewardSource, isRewardVideoFinished);
}

void AdsController::RewardShowFailed() {
    // No advert came up: the screen hears at once (on a later frame) that there is no reward,
    // no interstitial is skipped for it, and loading starts over.
    Engine::Log::Info("Reward ad: show failed");
    isShowAd = false;
    isRewardVideoFinished = false;
    isNextInterstitialCancel = false;
    const RewardRequestSource source = rewardSource;
    std::weak_ptr<AdsController*> weak = alive;
    // Queued so that ShowRewardVideo returns to its caller before the result arrives. The pending
    // flag stays set until then, which keeps a new request out.
    EventController::AddAction([weak, source] {
        auto self = weak.lock();
        if (!self) return;
        (*self)->isRewardPending = false;
        (*self)->onRewardComplete(source, false);
    });
    configClient->LoadRewardVideo();
}

// ---- rewarded interstitial ----

void AdsController::StartRewardedInterstitialLoop() {
    // Replaces a wait that is still running, so two waits do not end in two loads.
    if (rewardedInterstitialLoop) StopCoroutine(rewardedInterstitialLoop);
    rewardedInterstitialLoop = StartCoroutine(RewardedInterstitialLoop());
}

// One pass waits and loads a single time. Repetition comes from outside: a failed load, a
// dismissal or a failed show starts the next pass.
Engine::Routine AdsController::RewardedInterstitialLoop() {
    co_await Engine::WaitRealSeconds(reloadInterval);
    // The handle is dropped before loading, so a restart triggered by the result does not try to
    // stop this routine.
    rewardedInterstitialLoop = {};
    std::weak_ptr<AdsController*> weak = alive;
    rewardedInterstitialLoader->Load(IConfigUtilityClient::admobrewardinter, [weak](std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error) {
        // The result is moved to the queue, and the weak token is tested when the action runs, not
        // when it is queued.
        EventController::AddAction([weak, ad = std::move(ad), error] {
            if (auto self = weak.lock()) (*self)->RewardedInterstitialLoaded(ad, error);
        });
    });
}

void AdsController::RewardedInterstitialLoaded(std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error) {
    if (!ad) {
        Engine::Log::Info("Rewarde interstitial load failed: " + error);
        // Failures double the wait from 2 to 4 to 8 seconds. The limit is tested before doubling,
        // so the last step may pass it: a limit of 60 would allow 32 to become 64.
        if (reloadInterval < MaxReloadInterval) reloadInterval *= 2;
        StartRewardedInterstitialLoop();
        return;
    }
    reloadInterval = 2;
    rewardedInterstitialAd = ad;
    isRewardedInterstitialLoaded = true;
    std::weak_ptr<AdsController*> weak = alive;
    // Wraps a handler without arguments in two steps: the advert calls the outer function, which
    // queues the inner one. Dismissal and failure are written out below because they also restart
    // the loading.
    auto onMain = [weak](void (AdsController::*handler)()) {
        return [weak, handler] {
            EventController::AddAction([weak, handler] {
                if (auto self = weak.lock()) ((*self)->*handler)();
            });
        };
    };
    ad->OnAdPresented = onMain(&AdsController::RewardShown);
    ad->OnAdDismissed = [weak] {
        EventController::AddAction([weak] {
            auto self = weak.lock();
            if (!self) return;
            (*self)->RewardDismissed();
            (*self)->StartRewardedInterstitialLoop();
        });
    };
    ad->OnAdFailedToPresent = [weak](const std::string& message) {
        EventController::AddAction([weak, message] {
            auto self = weak.lock();
            if (!self) return;
            Engine::Log::Info("Rewarded interstitial failed to show: " + message);
            (*self)->RewardShowFailed();
            (*self)->StartRewardedInterstitialLoop();
        });
    };
    // The same signal as a loaded rewarded video, so listeners need not know which kind became
    // available.
    onRewardSuccess();
    Engine::Log::Info("rewarded inter loaded.");
}

bool AdsController::ShowRewardedInterstitial() {
    // Taking the advert out of the member means it is shown at most once, while the local pointer
    // keeps it alive during the call.
    std::shared_ptr<RewardedInterstitialAd> ad = std::exchange(rewardedInterstitialAd, nullptr);
    isRewardedInterstitialLoaded = false;
    if (!ad) {
        RewardShowFailed();
        return false;
    }
    std::weak_ptr<AdsController*> weak = alive;
    // This callback reports the earned reward; the dismissal comes separately and may arrive
    // first, which RewardDismissed allows for.
    ad->Show([weak] {
        EventController::AddAction([weak] {
            if (auto self = weak.lock()) (*self)->RewardEarned();
        });
    });
    return true;
}

// ---- banner, native and push ----

void AdsController::CheckBannerEnableToShow() {
    // The switch stays on once set, so later calls return here and do not bring back a banner that
    // a native or push advert has hidden.
    if (isBannerEnableShow) return;
    isBannerEnableShow = true;
    Engine::Log::Info("Enable banner show");
    SetBannerVisibility(true);
}

void AdsController::SetBannerVisibility(bool visible) {
    if (!configClient) return;
    // Hiding goes straight through, while showing also needs the banner to be enabled. Callers can
    // therefore ask for it back without checking.
    if (!visible) configClient->SetBannerVisibility(false);
    else if (isBannerEnableShow) configClient->SetBannerVisibility(true);
}

bool AdsController::IsNativeLoaded() { return configClient && configClient->IsNativeAdLoaded(); }

void AdsController::CheckNativeAndPushAd() {
    auto* pushManager = PushUtil::PushManager::Instance();
    const bool push = pushManager && pushManager->IsPushLoaded();
    if (IsNativeLoaded()) {
        isNativeEnable = true;
        // When both kinds are available they take turns: push on the first screen, native on the
        // second, push again on the third.
        if (push && !lastScreenUsedPush) {
            isNativeEnable = false;
            isPushAdEnable = true;
        } else {
            isPushAdEnable = false;
        }
    } else {
        isNativeEnable = false;
        // Without a native advert the push strip is used whenever it is loaded, even twice in a
        // row.
        isPushAdEnable = push;
    }
    lastScreenUsedPush = isPushAdEnable;
}

void AdsController::SetPushAd(bool show) {
    if (show != isPushAdShow) {
        auto* pushManager = PushUtil::PushManager::Instance();
        if (!pushManager) {
            isPushAdShow = false;
        } else if (show) {
            // A negative result leaves the flag false, so the banner stays and the next call with
            // true tries again.
            isPushAdShow = pushManager->Push() >= 0;
        } else {
            pushManager->Pull();
            isPushAdShow = false;
        }
    }
    // Applied even when the state did not change, so a repeated call puts the banner right if
    // something else altered it.
    SetBannerVisibility(!isPushAdShow);
}

std::shared_ptr<NativeAdObject> AdsController::GetValidNativeAd() {
    if (!configClient) return nullptr;
    SystemManager::Analytics().LogNativeShown(nativeSource);
    // The banner makes room for the native advert; ReloadNativeAd brings it back.
    SetBannerVisibility(false);
    return configClient->GetValidNativeAd();
}

void AdsController::ReloadNativeAd(const std::shared_ptr<NativeAdObject>& nativeObject) {
    SetBannerVisibility(true);
    if (configClient) configClient->ReloadNativeAd(nativeObject);
}

// ---- app-open advert ----

Engine::Routine AdsController::OpenAdStart() {
    // Only starts the fetch, so the caller's wait ends without the advert being loaded.
    LoadOpenAd();
    co_return;
}

void AdsController::LoadOpenAd() {
    auto* strategy = SystemManager::Strategy();
    if (!strategy || !strategy->Ads().IsEnableShowOpenAd()) return;
    StartCoroutine(FetchOpenAd());
}

Engine::Routine AdsController::FetchOpenAd() {
    co_await Engine::NextFrame();
    if (!googleOpenAds) googleOpenAds = OpenAdService::CreateLocal();
    std::weak_ptr<AdsController*> weak = alive;
    googleOpenAds->Fetch([weak](bool loaded) {
        EventController::AddAction([weak, loaded] {
            if (auto self = weak.lock()) (*self)->OpenAdFetched(loaded);
        });
    });
}

void AdsController::OpenAdFetched(bool loaded) {
    if (!loaded) {
        Engine::Log::Info("Open ad: load failed.");
        return;
    }
    isOpenAdLoaded = true;
    onOpenAdLoaded();
}

void AdsController::ShowOpenAd() {
    if (!isOpenAdLoaded || !googleOpenAds) return;
    isNextInterstitialCancel = true;
    SystemManager::Analytics().LogOpenAdShown();
    // The advert is spent before the attempt, so a failed show uses it up too and a second call
    // does nothing until another fetch succeeds.
    isOpenAdLoaded = false;
    // The skip set above holds only if the advert really opened, as with interstitials.
    if (googleOpenAds->Show()) onOpenAdShow();
    else isNextInterstitialCancel = false;
}

}  // namespace Orvane::Ads

namespace Orvane {

// The system manager's accessor lives with the controller: app/ sits below strategy/.
Ads::AdsController* SystemManager::Ads() { return ::Orvane::Ads::AdsController::Instance(); }

}  // namespace Orvane
