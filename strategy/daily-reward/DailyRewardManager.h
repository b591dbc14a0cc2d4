#pragma once

#include <map>

#include "app/configure/DailyRewardInfo.h"
#include "records/DailyRewardData.h"
#include "strategy/TimeChangedData.h"

namespace Orvane::Strategy::DailyReward {

// The reward cycle of configured days: each new day offers the next day of the cycle, its gems
// parked in the player's gem cache until collected, and the cycle restarts after its last day.
class DailyRewardManager {
public:
    using CollectState = Storage::StorageDatas::UserDatas::DailyRewardData::CollectState;

    // Builds the reward map from the configuration and follows the strategy clock. A day still
    // collectable at start-up was credited from the gem cache and counts as collected.
    void Initialize();

    // The game screen has been shown: rewards may be offered from now on.
    void Enable();
    bool IsCanShowPopup() const;
    // A new day's reward is waiting and the reward is active.
    bool CheckDailyReward() const;
    // Offers the next day, then opens the reward screen.
    void ShowDailyReward();
    // Offers the next day of the cycle (a new cycle after the last): it becomes collectable
    // and its gems go to the gem cache. The day's offer is made, matched or not.
    void UpdateRewardData();

    CollectState GetCollectState(int day) const;
    bool TryGetDailyReawrdInfo(DailyRewardType type, DailyRewardInfo& info) const;
    // Collects a collectable day: the daily tasks hear of the gems first and the gem cache
    // gives them up. False (nothing changes) for a day that is not collectable.
    bool CollectReward(const DailyRewardInfo& info);

    int ResetDay() const { return resetDay; }
    const std::map<DailyRewardType, DailyRewardInfo>& DailyRewardMap() const { return dailyRewardMap; }

private:
    std::map<DailyRewardType, DailyRewardInfo> dailyRewardMap;
    int resetDay = 0;
    TimeChangedEvent::Subscription timeSubscription;
};

}  // namespace Orvane::Strategy::DailyReward
