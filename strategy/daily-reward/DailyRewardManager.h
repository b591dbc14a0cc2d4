#pragma once

namespace Orvane::Strategy::DailyReward {

// The seven-day reward cycle.
class DailyRewardManager {
public:
    // The daily reward feature fills this (it follows the strategy clock).
    void Initialize() {}
};

}  // namespace Orvane::Strategy::DailyReward
