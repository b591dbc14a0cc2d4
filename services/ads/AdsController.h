#pragma once

#include <functional>

#include "framework/behaviour/SingletonBehaviour.h"
#include "services/ads/RequestSource.h"

namespace Orvane::Ads {

// Advertising and its pacing.
class AdsController : public GameFramework::SingletonBehaviour<AdsController> {
public:
    // When true the pause between two interstitials is not enforced.
    bool IsIgnoreAdInterval() const { return isIgnoreAdInterval; }
    void SetIsIgnoreAdInterval(bool value) { isIgnoreAdInterval = value; }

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

protected:
    // The ads controller fills this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }

private:
    bool isIgnoreAdInterval = true;
};

}  // namespace Orvane::Ads
