#pragma once

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane::Ads {

// Advertising and its pacing.
class AdsController : public GameFramework::SingletonBehaviour<AdsController> {
public:
    // When true the pause between two interstitials is not enforced.
    bool IsIgnoreAdInterval() const { return isIgnoreAdInterval; }
    void SetIsIgnoreAdInterval(bool value) { isIgnoreAdInterval = value; }

protected:
    // The ads controller fills this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }

private:
    bool isIgnoreAdInterval = true;
};

}  // namespace Orvane::Ads
