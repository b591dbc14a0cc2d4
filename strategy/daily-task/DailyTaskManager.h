#pragma once

namespace Orvane::Strategy::DailyTask {

// The daily task sets and their progress.
class DailyTaskManager {
public:
    // The daily task feature fills these (it follows the strategy clock).
    void Initialize() {}

    // The daily task feature fills these progress entry points.
    void AddCompleteLevel() {}
    void AddCompleteQuestion() {}
    void AddDiamonds(int count) {}
    void AddWinningStreak() {}
    void ResetWinningStreak() {}
};

}  // namespace Orvane::Strategy::DailyTask
