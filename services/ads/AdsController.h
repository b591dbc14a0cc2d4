#pragma once

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane::Ads {

// Advertising and its pacing.
class AdsController : public GameFramework::SingletonBehaviour<AdsController> {
protected:
    // The ads controller fills this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane::Ads
