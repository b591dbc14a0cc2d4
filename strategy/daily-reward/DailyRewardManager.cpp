#include "strategy/daily-reward/DailyRewardManager.h"

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"

namespace Orvane::Strategy::DailyReward {

void DailyRewardManager::Enable() {
    if (auto* storage = SystemManager::Storage()) storage->UserData().DailyReward().SetIsEnable(true);
}

}  // namespace Orvane::Strategy::DailyReward
