#pragma once

namespace Orvane::Strategy::Ads {

// The game-side advertising rules.
class AdsManager {
public:
    // The app-open advert is shown from the second launch on.
    bool IsEnableShowOpenAd() const;
};

}  // namespace Orvane::Strategy::Ads
