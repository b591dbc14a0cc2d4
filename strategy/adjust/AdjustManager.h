#pragma once

#include <string>
#include <utility>

#include "framework/localization/Language.h"
#include "records/AdjustData.h"

namespace Orvane::Strategy::Adjust {

// Counts activity per language towards the attribution milestones; all state is the record.
class AdjustManager {
public:
    Storage::StorageDatas::UserDatas::AdjustData& Data();

    // A normal level passed for the first time.
    void AddPassed(GameFramework::Localization::Language language, int level);
    // An interstitial or rewarded ad shown, with the player's unlocked level.
    void AddAds(GameFramework::Localization::Language language, int level);
    bool IsLogComplete(int level);
    // (levels, ads) needed before the milestone at `level` counts.
    static std::pair<int, int> GetNeedCount(int level);
    // True when both counts reach the need; otherwise false with "bothnotenough",
    // "levelsnotenough" or "adsnotenough".
    bool CheckEvent(GameFramework::Localization::Language language, int level, std::string& message);
    // Decides the milestone and starts counting afresh.
    void LogComplete(int level);
    // A new level passed: when `level` is a milestone not decided before (and this install
    // sends milestones), reports it as genuine or not and closes it.
    void LogAdjustLevelComplete(GameFramework::Localization::Language language, int level);

private:
    LanguageProgress& Entry(GameFramework::Localization::Language language);
};

}  // namespace Orvane::Strategy::Adjust
