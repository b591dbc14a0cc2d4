#pragma once

namespace Orvane::Strategy::DailyTask {

// The daily task sets and their progress.
class DailyTaskManager {
public:
    // The daily task feature fills these progress entry points.
    void AddCompleteLevel() {}
    void AddCompleteQuestion() {}
    void AddDiamonds(int count) {}
};

}  // namespace Orvane::Strategy::DailyTask
