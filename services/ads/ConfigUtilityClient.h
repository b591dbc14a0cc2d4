#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ads/AdListeners.h"
#include "services/ads/NativeAd.h"

namespace GameFramework {
class GameFrameworkBehaviour;
}

namespace Orvane::Ads {

enum class BannerSize : int {
    Banner_Smart = 1,
    Banner_Height_50 = 2,
    Banner_Height_90 = 3,
    Banner_320_50 = 4,
    Banner_768_90 = 5,
    Banner_Adaptive = 6,
};

enum class BannerPosition : int { Top = 1, Bottom = 2 };

// The game's side of the advert mediation library: start-up, then loads, shows and queries of
// the banner, interstitial, rewarded and native formats. Called from the main thread only.
// Queries answer at once from what the library's callbacks last reported; the callbacks
// themselves reach the listeners below on the main thread, in the order they arrived.
class IConfigUtilityClient {
public:
    virtual ~IConfigUtilityClient() = default;

    // Starts the library; `initializeCallback` runs once on the main thread, after the advert
    // objects exist and the mediation is initialised, or after the time-outs. `host` runs the
    // waiting routine; without one the adverts are created at once.
    virtual void initialize(GameFramework::GameFrameworkBehaviour* host, std::function<void()> initializeCallback) = 0;
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    // Takes effect only before initialize.
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual bool ShowInterstitial(int placeid) = 0;
    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual bool ShowRewardAd() = 0;
    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdLoaded() = 0;
    // A loaded native advert, taken out of the source; empty when none is loaded.
    virtual std::shared_ptr<NativeAdObject> GetValidNativeAd() = 0;
    // Hands a native advert back to be refilled; one from elsewhere (or empty) is ignored.
    virtual void ReloadNativeAd(const std::shared_ptr<NativeAdObject>& nativead) = 0;

    // The rewarded-interstitial advert unit the ads controller loads directly.
    static const char* admobrewardinter;

    std::shared_ptr<BannerAdListener> bannerListener = BannerAdListener::Create();
    std::shared_ptr<InterstitialAdListener> interadListener = InterstitialAdListener::Create();
    std::shared_ptr<RewardVideoAdListener> rewardListener = RewardVideoAdListener::Create();
    std::shared_ptr<UniNativeAdListener> nativeListener = UniNativeAdListener::Create();
};

}  // namespace Orvane::Ads
