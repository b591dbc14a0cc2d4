/*
 * Decides for milestone levels whether the player was active enough in one language, and reports
 * the verdict. AddPassed and AddAds raise per-language counters in the stored record, and
 * LogAdjustLevelComplete checks them when a milestone is reached. LogComplete then moves the
 * progress mark and empties the counters. That mark also gates the counting, so levels at or below
 * it add nothing.
 */
#include "strategy/adjust/AdjustManager.h"

#include <optional>
#include <string>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "framework/utility/MathUtility.h"
#include "services/analytics/AnalyticsManager.h"

namespace Orvane::Strategy::Adjust {
using GameFramework::Localization::Language;

Storage::StorageDatas::UserDatas::AdjustData& AdjustManager::Data() { return SystemManager::Storage()->UserData().Adjust(); }

// Returns a reference into the stored record, so the callers' increments need no write-back.
LanguageProgress& AdjustManager::Entry(Language language) { return Data().LanguageProgress()[language]; }

void AdjustManager::AddPassed(Language language, int level) {
    auto& entry = Entry(language);
    // With the mark at 59, passing level 59 again adds nothing while level 60 counts. The
    // saturating add stops at the limit instead of wrapping round.
    if (Data().LevelPassProgress() < level) entry.passedCount = GameFramework::MathUtility::SaturatingAdd(entry.passedCount, 1);
}

void AdjustManager::AddAds(Language language, int level) {
    auto& entry = Entry(language);
    if (Data().LevelPassProgress() < level) entry.adsCount = GameFramework::MathUtility::SaturatingAdd(entry.adsCount, 1);
}

bool AdjustManager::IsLogComplete(int level) { return Data().LevelPassProgress() >= level; }

std::pair<int, int> AdjustManager::GetNeedCount(int level) {
    switch (level) {
        case 59: return {20, 5};
        case 149: return {50, 10};
        case 249: return {60, 10};
        case 499:
        case 749: return {150, 30};
        default: return {10, 2};
    }
}

bool AdjustManager::CheckEvent(Language language, int level, std::string& message) {
    const auto& entry = Entry(language);
    auto [levels, ads] = GetNeedCount(level);
    bool levelsEnough = entry.passedCount >= levels;
    bool adsEnough = entry.adsCount >= ads;
    if (levelsEnough && adsEnough) {
        message.clear();
        return true;
    }
    // At level 149 the need is 50 levels and 10 ads, so 50 passed with 9 ads gives "adsnotenough".
    message = !levelsEnough && !adsEnough ? "bothnotenough" : !levelsEnough ? "levelsnotenough" : "adsnotenough";
    return false;
}

void AdjustManager::LogComplete(int level) {
    Data().SetLevelPassProgress(level);
    // Counts of all languages go, so nothing gathered before this milestone helps towards the
    // next.
    Data().LanguageProgress().clear();
}

void AdjustManager::LogAdjustLevelComplete(Language language, int level) {
    using Analytics::AnalyticsManager;
    const int installVersion = SystemManager::Storage()->Application().Version().InstallVersionCode();
    if (!AnalyticsManager::SendsAdjustMilestones(installVersion)) return;
    const std::optional<std::string> milestone = AnalyticsManager::AdjustMilestone(level);
    // The mark covers lower levels too: once 149 is decided, 59 can no longer be reported.
    if (!milestone || IsLogComplete(level)) return;
    std::string reason;
    const bool genuine = CheckEvent(language, level, reason);
    SystemManager::Analytics().LogAdjustDecided(*milestone, genuine, reason);
    // Runs after a failed check as well, so a milestone that was not genuine gets no second try.
    LogComplete(level);
}

}  // namespace Orvane::Strategy::Adjust
