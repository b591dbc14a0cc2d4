#pragma once

#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "framework/behaviour/SingletonBehaviour.h"
#include "services/ads/ConfigUtilityClient.h"
#include "services/ads/OpenAdService.h"
#include "services/ads/RequestSource.h"
#include "services/ads/RewardedInterstitialAd.h"

namespace Orvane::Ads {

// The game's one door to advertising: the bottom banner, interstitials and their pacing,
// rewarded videos with the rewarded interstitial as their stand-by, native adverts and the
// cross-promotion strip of the result screens, and the app-open advert. Every callback of the
// advert services reaches it on the main thread, in the order the services sent them.
class AdsController : public GameFramework::SingletonBehaviour<AdsController> {
public:
    // The advert services a controller talks to.
    struct Services {
        std::unique_ptr<IConfigUtilityClient> configClient;
        std::unique_ptr<RewardedInterstitialLoader> rewardedInterstitial;
        std::unique_ptr<OpenAdService> openAds;
    };
    // Makes the services of a controller as it initialises: the local stand-ins unless a test
    // has set its own (an empty function restores them).
    static void SetServicesFactory(std::function<Services(AdsController&)> factory);

    static constexpr float interAdInterval = 30;
    // Longest wait between two rewarded-interstitial loads.
    static constexpr float MaxReloadInterval = 64;
    // How long a rewarded advert closed without its reward may still deliver it.
    static constexpr float LateRewardSeconds = 0.5f;
    static constexpr int AdvertiserNameLength = 20;

    // When true the pause between two interstitials is not enforced.
    bool IsIgnoreAdInterval() const { return isIgnoreAdInterval; }
    void SetIsIgnoreAdInterval(bool value) { isIgnoreAdInterval = value; }

    // Interstitials are for players past their first three levels who have seen the rating prompt.
    bool CheckAdsEnableToShow();
    // An interstitial requested by `source`: skipped once after CancelNextInterstitial or a
    // full-screen advert, otherwise shown when the player is eligible, the interval allows and
    // one is loaded. True when one was shown.
    bool CheckInterstitialEnableToShow(InterRequestSource source);
    bool ShowInterstitial(InterRequestSource source);
    // The next interstitial request is skipped (the player is sent out of the app).
    void CancelNextInterstitial() { isNextInterstitialCancel = true; }
    bool IsInterstitialLoaded();

    // A rewarded video (or the rewarded interstitial) is ready and nothing is on screen.
    bool IsRewardVideoLoaded();
    // Starts the rewarded advert for `source`; the outcome comes through OnRewardComplete,
    // always on a later frame. False (and nothing raised) when none is ready.
    bool ShowRewardVideo(RewardRequestSource source);
    Engine::Event<>& OnRewardShow() { return onRewardShow; }
    // A rewarded advert became available.
    Engine::Event<>& OnRewardSuccess() { return onRewardSuccess; }
    // A rewarded advert closed: whether it reached its reward.
    Engine::Event<RewardRequestSource, bool>& OnRewardComplete() { return onRewardComplete; }

    // The bottom banner: shown from the first home screen on, hidden by native and push adverts.
    void CheckBannerEnableToShow();
    void SetBannerVisibility(bool visible);
    bool IsBannerEnableShow() const { return isBannerEnableShow; }

    // Native advert or cross-promotion strip for the result screen that opens now.
    bool IsNativeLoaded();
    void CheckNativeAndPushAd();
    bool IsNativeEnable() const { return isNativeEnable; }
    bool IsPushAdEnable() const { return isPushAdEnable; }
    void SetPushAd(bool show);
    void SetNativeRequestSource(NativeRequestSource source) { nativeSource = source; }
    std::shared_ptr<NativeAdObject> GetValidNativeAd();
    void ReloadNativeAd(const std::shared_ptr<NativeAdObject>& nativeObject);

    // App-open advert: loaded from the second launch on, one frame after start-up.
    bool IsOpenAdLoaded() const { return isOpenAdLoaded; }
    Engine::Event<>& OnOpenAdLoaded() { return onOpenAdLoaded; }
    Engine::Event<>& OnOpenAdShow() { return onOpenAdShow; }
    void LoadOpenAd();
    void ShowOpenAd();

    bool IsShowAd() const { return isShowAd; }
    bool IsNextInterstitialCancel() const { return isNextInterstitialCancel; }
    float ReloadInterval() const { return reloadInterval; }
    IConfigUtilityClient* ConfigClient() const { return configClient.get(); }

protected:
    void OnInitialize() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void InitializeCompleted();
    Engine::Routine LoadNativeLater();
    Engine::Routine OpenAdStart();
    Engine::Routine FetchOpenAd();
    void OpenAdFetched(bool loaded);
    // Rewarded adverts.
    void RewardShown();
    void RewardEarned();
    void RewardDismissed();
    void RewardShowFailed();
    void CompleteReward();
    Engine::Routine WaitLateReward();
    // The rewarded-interstitial loop.
    void StartRewardedInterstitialLoop();
    Engine::Routine RewardedInterstitialLoop();
    void RewardedInterstitialLoaded(std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error);
    bool ShowRewardedInterstitial();
    // Analytics and attribution of a show.
    void CountAdShown();
    int UnlockLevelIndex() const;
    int CurrentLevelIndex() const;

    std::unique_ptr<IConfigUtilityClient> configClient;
    std::unique_ptr<RewardedInterstitialLoader> rewardedInterstitialLoader;
    std::unique_ptr<OpenAdService> googleOpenAds;
    std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialAd;
    // Callbacks of the services hold this; they are dropped once the controller is gone.
    std::shared_ptr<AdsController*> alive;

    InterRequestSource interSource = InterRequestSource::Win;
    RewardRequestSource rewardSource = RewardRequestSource::LevelComplete;
    NativeRequestSource nativeSource = NativeRequestSource::Win;
    bool isClientInitialized = false;
    bool isShowAd = false;
    bool isRewardVideoFinished = false;
    bool isRewardPending = false;  // a rewarded advert is on screen or closing
    bool isAwaitingLateReward = false;
    bool isNextInterstitialCancel = false;
    bool isBannerEnableShow = false;
    bool isPushAdShow = false;
    bool isInterFirstShown = false;
    bool isRewardedInterstitialLoaded = false;
    bool isIgnoreAdInterval = false;
    bool isOpenAdLoaded = false;
    bool isNativeEnable = false;
    bool isPushAdEnable = false;
    bool lastScreenUsedPush = false;
    double interAdLastCloseTime = -10000;
    float reloadInterval = 2;
    Engine::RoutineHandle lateRewardWait;
    Engine::RoutineHandle rewardedInterstitialLoop;
    std::vector<Engine::Event<>::Subscription> subscriptions;
    Engine::Event<const AdLoadedEventArgs&>::Subscription interShowSubscription, rewardShowSubscription;
    Engine::Event<> onRewardShow, onRewardSuccess, onOpenAdLoaded, onOpenAdShow;
    Engine::Event<RewardRequestSource, bool> onRewardComplete;
};

}  // namespace Orvane::Ads
