#pragma once

namespace Orvane::Strategy::DailyReward {

// The seven-day reward cycle.
class DailyRewardManager {
public:
    // The daily reward feature fills this (it follows the strategy clock).
    void Initialize() {}

    // The game screen has been shown: rewards may be offered from now on.
    void Enable();
};

}  // namespace Orvane::Strategy::DailyReward
