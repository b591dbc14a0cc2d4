/*
 * Keeps one winning streak per language in the stored user data. A won new level raises the count,
 * a loss clears it, and reaching the last of a group's four steps moves the streak to the next
 * group. Access goes through GetCurrentWinningStreakInfo, which creates or repairs the entry
 * before anyone uses it. Win and Fail leave the displayed count and group alone until the UpdateUI
 * methods copy them again, but Win writes the displayed reward itself.
 */
#include "strategy/winning-streak/WinningStreakManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/game/GameManager.h"
#include "engine/Log.h"
#include "strategy/StrategyManager.h"
#include "framework/utility/MathUtility.h"

namespace Orvane::Strategy::WinningStreak {
using GameFramework::Localization::Language;
using Localization::CurrentLanguage;

namespace {

// The storage system has to exist before a streak is touched.
Storage::StorageDatas::UserDatas::WinningStreakData& Data() { return SystemManager::Storage()->UserData().WinningStreak(); }

}  // namespace

void WinningStreakManager::Initialize() {
    auto& data = Data();
    // The older single-language streak goes to the language in use when the save first
    // meets per-language streaks; copying it at every start would undo every later change.
    if (data.IsInitialize() && data.WinningStreakInfos().empty()) {
        WinningStreakInfo legacy;
        legacy.winningStreakCount = data.WinningStreakCount();
        legacy.winningStreakGroupIndex = data.WinningStreakGroupIndex();
        const auto& group = data.WinningStreakGroup();
        // A stored group is kept only with exactly four steps; otherwise it is rebuilt from the
        // index, so index 1 gives 6, 9, 12, 15.
        legacy.winningStreakGroup = group && group->size() == groupSize ? *group : GetInitGroup(legacy.winningStreakGroupIndex);
        data.WinningStreakInfos()[CurrentLanguage()] = std::move(legacy);
    }
    GetCurrentWinningStreakInfo();
    UpdateUIWinningStreakCount();
    UpdateUIGroup();
    if (auto* localization = SystemManager::Localization()) {
        // Each language has its own streak, so a change of language has to take both snapshots
        // again.
        languageChangedSubscription = localization->OnLanguageChanged().Subscribe([this](auto&, const auto&) {
            UpdateUIWinningStreakCount();
            UpdateUIGroup();
        });
    }
}

// The reference leads into the stored map, so Win and Fail change the stored streak by writing
// through it.
WinningStreakInfo& WinningStreakManager::GetCurrentWinningStreakInfo() {
    auto& infos = Data().WinningStreakInfos();
    Language language = CurrentLanguage();
    auto found = infos.find(language);
    if (found == infos.end()) {
        WinningStreakInfo info;
        info.winningStreakGroup = GetInitGroup(0);
        return infos.emplace(language, std::move(info)).first->second;
    }
    // Stored data: a streak that cannot be right starts again rather than break the steps.
    auto& info = found->second;
    // The size is checked because Win reads the last step with back(), which needs a group that is
    // not empty.
    if (info.winningStreakCount < 0 || info.winningStreakGroupIndex < 0 || info.winningStreakGroup.size() != groupSize) {
        Engine::Log::Warning("Winning streak of " + std::string(GameFramework::Localization::ToString(language)) +
                             " is damaged; it starts again.");
        info = WinningStreakInfo{0, 0, GetInitGroup(0)};
    }
    return info;
}

void WinningStreakManager::Win() {
    auto* games = SystemManager::GameSystem();
    if (!games || !games->Game().IsNewLevel()) return;
    auto& info = GetCurrentWinningStreakInfo();
    // A plain + 1 at the largest int would overflow, and a negative count would be taken for
    // damage on the next access.
    info.winningStreakCount = GameFramework::MathUtility::SaturatingAdd(info.winningStreakCount, 1);
    if (auto* strategy = SystemManager::Strategy()) {
        strategy->DailyTask().AddWinningStreak();
        strategy->Leaderboard().AddWinningStreak();
    }
    // The reward is worked out before the group moves on. A sixth win in group 0 gives 10 * 6 + 0
    // + 10 = 70; with the index already at 1 it would be 90.
    if (IsCanCollect()) uiReward = CalculateRewardCount(info.winningStreakCount, info.winningStreakGroupIndex);
    // The test is >=, so a stored count already past the last step also moves on, by one group for
    // each win.
    if (info.winningStreakCount >= info.winningStreakGroup.back()) {
        info.winningStreakGroup = GetNextGroup(info.winningStreakGroup);
        info.winningStreakGroupIndex = GameFramework::MathUtility::SaturatingAdd(info.winningStreakGroupIndex, 1);
    }
}

void WinningStreakManager::Fail() {
    auto& info = GetCurrentWinningStreakInfo();
    // Only the stored streak is cleared here; the snapshot still holds the lost streak until it is
    // refreshed.
    info = WinningStreakInfo{0, 0, GetInitGroup(0)};
    if (auto* strategy = SystemManager::Strategy()) {
        strategy->DailyTask().ResetWinningStreak();
        strategy->Leaderboard().ResetWinningStreak();
    }
}

// A group starts with the last step of the one before, so a count of 6 is still a step after Win
// has moved from 0, 2, 4, 6 to 6, 9, 12, 15. The 0 of the first group is no step to collect.
bool WinningStreakManager::IsCanCollect() {
    const auto& info = GetCurrentWinningStreakInfo();
    for (int entry : info.winningStreakGroup)
        if (entry == info.winningStreakCount) return entry != 0;
    return false;
}

void WinningStreakManager::UpdateUIWinningStreakCount() { uiWinningStreakCount = GetCurrentWinningStreakInfo().winningStreakCount; }

void WinningStreakManager::UpdateUIGroup() { uiGroup = GetCurrentWinningStreakInfo().winningStreakGroup; }

// In the first two groups the bonus follows the index: 9 wins in group 1 give 90 + 20 + 10 = 120.
// Later it follows the full fifteens in the count: 20 wins give 200 + 20 + 10 = 230, and 30 wins
// give 300 + 40 + 10 = 350.
int WinningStreakManager::CalculateRewardCount(int count, int groupIndex) {
    if (groupIndex < 2) return 10 * count + 20 * groupIndex + 10;
    return 10 * count + 20 * static_cast<int>(std::floor(static_cast<float>(count) / 15.0f)) + 10;
}

std::vector<int> WinningStreakManager::GetInitGroup(int index) {
    if (index <= 0) return {0, 2, 4, 6};
    if (index == 1) return {6, 9, 12, 15};
    // From the third group on every group starts 15 wins after the one before; the index
    // is capped where the counts would leave int.
    int first = 15 * (std::min(index, maxGroupIndex) - 1);
    // Index 2 gives 15, 20, 25, 30. At the cap the first step is 1499999985 and the last
    // 1500000000, which a 32-bit int still holds.
    return {first, first + 5, first + 10, first + 15};
}

// Works from the steps alone and has to agree with GetInitGroup for the following index: 6, 9, 12,
// 15 leads to 15, 20, 25, 30, the same as index 2. A leading 0 marks the first group.
std::vector<int> WinningStreakManager::GetNextGroup(const std::vector<int>& group) {
    if (group.empty()) return GetInitGroup(0);
    if (group.front() == 0) return {6, 9, 12, 15};
    int last = group.back();
    return {last, last + 5, last + 10, last + 15};
}

}  // namespace Orvane::Strategy::WinningStreak
