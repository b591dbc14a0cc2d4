#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/storage/ContrastResourcePath.h"
#include "framework/localization/Language.h"
#include "framework/storage/Path.h"
#include "framework/tools/EnumName.h"
#include "framework/utility/MathUtility.h"
#include "services/ads/RequestSource.h"
#include "strategy/clock-and-contrast/Experiment.h"
#include "records/ContrastTypes.h"

namespace Orvane::Strategy::Contrast {

// The contrast groups of this installation: drawn once, kept in the contrast record, and
// answered through the Bible tip and collect managers.
class ContrastManager {
public:
    using ContrastType = Contrast::ContrastType;
    using Language = GameFramework::Localization::Language;
    using PathArray = GameFramework::Storage::PathArray;

    // The one-time group draw; a record already drawn is kept as it is.
    void Initialize();

    // None for a language other than English, Spanish and Portuguese; otherwise 20 % Bible
    // tip, 20 % collect, 60 % none.
    static ContrastType GetContrastType(int versionCode, const std::string& country, Language language);

    // Every value of T with the same weight.
    template <FrameworkTools::NamedEnum T>
    static T GetRandomType() {
        std::vector<std::pair<T, float>> types;
        for (const auto& member : FrameworkTools::EnumMemberTable<T>()) types.emplace_back(member.value, 1.0f);
        return GetRandomType(types);
    }
    // Weighted draws; all weights 0 give the value 0.
    template <class T, std::size_t N>
    static T GetRandomType(const std::array<std::pair<T, float>, N>& types) {
        return GetRandomType(std::vector<std::pair<T, float>>(types.begin(), types.end()));
    }
    template <class T>
    static T GetRandomType(const std::vector<std::pair<T, float>>& types) {
        return GameFramework::MathUtility::GetRandomValueWithWeight(types);
    }

    // baseDirectory / the enumeration's type name / the value's name / paths.
    template <class T>
    static PathArray GetContrastPaths(T type, const std::string& baseDirectory, const PathArray& paths) {
        return Storage::ContrastResourcePath::GetContrastPaths(std::string(TypeName(type)), FrameworkTools::EnumName(type),
                                                               baseDirectory, paths);
    }
    // The variant folder of the player's Bible tip or collect variant, else baseDirectory
    // followed by paths; level files always take the ordinary path. `language` is not used.
    PathArray GetResourcePath(Language language, bool isLevel, const std::string& baseDirectory,
                              const std::string& baseContrastDirectory, const PathArray& paths) const;

    // Group analytics, passed to the Bible tip and then the collect manager.
    void LogType();
    void LogFullAds(::Orvane::Ads::InterRequestSource source);
    void LogVideoAds(::Orvane::Ads::RewardRequestSource source);
    // Only the last question of a level counts.
    void LogLevelPassed(int levelIndex, int questionIndex);
    void LogPurchase(const std::string&) {}

    BibleTipManager& BibleTip() { return bibleTipManager; }
    CollectManager& Collect() { return collectManager; }

private:
    BibleTipManager bibleTipManager;
    CollectManager collectManager;
};

}  // namespace Orvane::Strategy::Contrast
