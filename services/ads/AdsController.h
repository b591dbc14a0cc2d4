#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "framework/behaviour/SingletonBehaviour.h"
#include "services/ads/OpenAdService.h"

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

protected:
    void OnInitialize() override;

private:
    Engine::Routine OpenAdStart();
    Engine::Routine FetchOpenAd();
    void OpenAdFetched(bool loaded);

    bool isIgnoreAdInterval = true;
    bool isOpenAdLoaded = false;
    std::unique_ptr<OpenAdService> googleOpenAds;
    Engine::Event<> onOpenAdLoaded;
};

}  // namespace Orvane::Ads
