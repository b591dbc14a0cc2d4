/*
 * Allows the app-open advert by the stored launch count: 1 refuses, 2 allows.
 */
#include "strategy/ads/AdsManager.h"

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"

namespace Orvane::Strategy::Ads {

bool AdsManager::IsEnableShowOpenAd() const { return SystemManager::Storage()->Application().Version().LaunchCount() > 1; }

}  // namespace Orvane::Strategy::Ads
