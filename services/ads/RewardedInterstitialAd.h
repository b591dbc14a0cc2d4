#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Component;
}

namespace Orvane::Ads {

// A loaded rewarded interstitial of the second advert network. Its callbacks may run on any
// thread; set them before Show.
class RewardedInterstitialAd {
public:
    virtual ~RewardedInterstitialAd() = default;
    std::function<void()> OnAdPresented;
    std::function<void()> OnAdDismissed;
    std::function<void(const std::string& error)> OnAdFailedToPresent;
    // Shows the advert; `onUserEarnedReward` runs when it has been watched to its reward.
    virtual void Show(std::function<void()> onUserEarnedReward) = 0;
};

// Loads rewarded interstitials. `onLoaded` gets the advert, or empty and the error message;
// it may run on any thread.
class RewardedInterstitialLoader {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error)>;
    virtual ~RewardedInterstitialLoader() = default;
    virtual void Load(const std::string& adUnitId, LoadCallback onLoaded) = 0;

    // The desktop stand-in over the local advert network (format "rewardinter" of ORVANE_ADS);
    // `host` runs its waits.
    static std::unique_ptr<RewardedInterstitialLoader> CreateLocal(Engine::Component* host);
};

}  // namespace Orvane::Ads
