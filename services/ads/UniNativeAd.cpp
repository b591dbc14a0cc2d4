/*
 * Keeps one native advert and a copy of its texts for a registered panel; a refused load leaves
 * the advert held before unchanged.
 */
#include "services/ads/UniNativeAd.h"

#include "engine/Log.h"

namespace Orvane::Ads {

bool UniNativeAd::LoadAd(std::shared_ptr<NativeAdObject> nativeObject) {
    if (!panel) {
        Engine::Log::Error("UniNativeAd: register the panel before loading the advert");
        return false;
    }
    if (!nativeObject) return false;
    advert = std::move(nativeObject);
    data = advert->data;
    return true;
}

void UniNativeAd::Reset() {
    advert.reset();
    visible = false;
}

}  // namespace Orvane::Ads
