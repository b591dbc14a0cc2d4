#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Ads {

// What a native advert says about itself, as the library hands it over.
struct NativeAdData {
    std::string advertiserName, headline, linkDescription, sponsoredTranslation, adTranslation, promotedTranslation,
        body, callToAction, socialContext, adChoicesImageUrl, adChoicesText, adChoicesLinkUrl, iconUrl;
};

// A native advert of the library. `source` names the library object that made it, so an advert
// handed back to another source is recognised as foreign.
struct NativeAdObject {
    NativeAdData data;
    std::uintptr_t source = 0;
};

}  // namespace Orvane::Ads
