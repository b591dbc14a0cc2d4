#pragma once

#include <memory>
#include <string>

#include "services/ads/NativeAd.h"

namespace Orvane::Ads {

// The view of one native advert over a panel of the game's interface. The desktop library
// draws nothing of its own: the panel shows the advert's texts, and the view keeps the advert
// and whether it is visible.
class UniNativeAd {
public:
    // The panel that hosts the advert; LoadAd needs one.
    void RegisterPanel(const void* panel) { this->panel = panel; }
    // Takes the advert's texts; false (with an error line) before a panel is registered or
    // without an advert.
    bool LoadAd(std::shared_ptr<NativeAdObject> nativeObject);
    const NativeAdData& Data() const { return data; }
    const std::string& AdvertiserName() const { return data.advertiserName; }
    const std::string& Headline() const { return data.headline; }
    const std::string& SponsoredTranslation() const { return data.sponsoredTranslation; }
    const std::string& Body() const { return data.body; }
    const std::string& CallToAction() const { return data.callToAction; }
    // Empty when the advert has no icon.
    const std::string& GetIconUrl() const { return data.iconUrl; }
    void SetViewVisible(bool show) { visible = show && advert != nullptr; }
    bool IsViewVisible() const { return visible; }
    // Lets the advert go; the view shows nothing from then on.
    void Reset();
    ~UniNativeAd() { Reset(); }

private:
    const void* panel = nullptr;
    std::shared_ptr<NativeAdObject> advert;
    NativeAdData data;
    bool visible = false;
};

}  // namespace Orvane::Ads
