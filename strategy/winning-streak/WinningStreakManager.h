#pragma once

#include <vector>

#include "framework/localization/LocalizationSystem.h"
#include "records/WinningStreakData.h"

namespace Orvane::Strategy::WinningStreak {

// Counts new normal levels won in a row, per interface language, with gem rewards at the
// steps of the current group; keeps a snapshot of the streak for the result screens.
class WinningStreakManager {
public:
    // Takes over the single-language streak of an older save, then follows language changes.
    void Initialize();

    // A won normal level: counts only a new level.
    void Win();
    // The streak ends.
    void Fail();
    // The current count is a step of the current group.
    bool IsCanCollect();
    bool HasUIWinningStreak() const { return uiWinningStreakCount != 0; }

    void UpdateUIWinningStreakCount();
    void UpdateUIGroup();
    int UIWinningStreakCount() const { return uiWinningStreakCount; }
    const std::vector<int>& UIGroup() const { return uiGroup; }
    // Gems of the last reached step; unchanged by wins that reach none.
    int UIReward() const { return uiReward; }

    // The current language's streak, made on first use.
    WinningStreakInfo& GetCurrentWinningStreakInfo();
    WinningStreakInfo& CurrentInfo() { return GetCurrentWinningStreakInfo(); }

    // Gems of the step reached at `count` in group `groupIndex`.
    static int CalculateRewardCount(int count, int groupIndex);
    // The group at `index`: 0, 2, 4, 6 first.
    static std::vector<int> GetInitGroup(int index);
    // 6, 9, 12, 15 after the first group; g, g + 5, g + 10, g + 15 after one ending in g.
    static std::vector<int> GetNextGroup(const std::vector<int>& group);

private:
    static constexpr std::size_t groupSize = 4;
    static constexpr int maxGroupIndex = 100000000;

    int uiWinningStreakCount = 0;
    // A copy: the info's group is replaced, never changed in place, so the copy stays the
    // snapshot the screens read before they refresh it.
    std::vector<int> uiGroup;
    int uiReward = 0;
    GameFramework::Localization::LocalizationSystem::LanguageChangedEvent::Subscription languageChangedSubscription;
};

}  // namespace Orvane::Strategy::WinningStreak
