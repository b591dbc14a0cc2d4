#pragma once

#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "framework/behaviour/SingletonBehaviour.h"
#include "services/ads/OpenAdService.h"
#include "services/ads/RequestSource.h"

namespace Orvane::Ads {

// Advertising and its pacing.
class AdsController : public GameFramework::SingletonBehaviour<AdsController> {
public:
    // When true the pause between two interstitials is not enforced.
    bool IsIgnoreAdInterval() const { return isIgnoreAdInterval; }
    void SetIsIgnoreAdInterval(bool value) { isIgnoreAdInterval = value; }

    // App-open advert: loaded from the second launch on, one frame after start-up.
    bool IsOpenAdLoaded() const { return isOpenAdLoaded; }
    Engine::Event<>& OnOpenAdLoaded() { return onOpenAdLoaded; }
    void LoadOpenAd();

    // Desktop stand-in until the advert services exist: nothing is ever loaded, so requests
    // show nothing and the screens offer their ways without an advert.
    bool IsRewardVideoLoaded() const { return false; }
    bool IsInterstitialLoaded() const { return false; }
    // Shows an interstitial for `source` when one is loaded and its pacing allows.
    bool CheckInterstitialEnableToShow(InterRequestSource) { return IsInterstitialLoaded(); }
    // Plays a rewarded video; `onFinish` runs when it was watched to the end.
    bool ShowRewardVideo(RewardRequestSource, const std::function<void()>& onFinish) {
        if (!IsRewardVideoLoaded()) return false;
        if (onFinish) onFinish();
        return true;
    }

    // The next interstitial request shows nothing (the player is sent out of the app).
    void CancelNextInterstitial() { isNextInterstitialCancel = true; }

protected:
    void OnInitialize() override;

private:
    Engine::Routine OpenAdStart();
    Engine::Routine FetchOpenAd();
    void OpenAdFetched(bool loaded);

    bool isIgnoreAdInterval = true;
    bool isOpenAdLoaded = false;
    bool isNextInterstitialCancel = false;
    std::unique_ptr<OpenAdService> googleOpenAds;
    Engine::Event<> onOpenAdLoaded;
};

}  // namespace Orvane::Ads
