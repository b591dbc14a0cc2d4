#pragma once

#include <functional>
#include <string>

#include "framework/localization/Language.h"
#include "framework/storage/Path.h"
#include "records/ContrastTypes.h"
#include "services/ads/RequestSource.h"

namespace Orvane::Strategy::Contrast {

// One experiment of the contrast groups: who takes part, the variant drawn for a participant,
// where the variant's resources live and what it reports. Its state is the contrast record.
// `Variant` is the experiment's enumeration; the Bible tip and collect experiments are its two
// instances (Experiment.cpp says what tells them apart).
template <typename Variant>
class Experiment {
public:
    using Language = GameFramework::Localization::Language;
    using PathArray = GameFramework::Storage::PathArray;

    // The per-experiment part of the group draw.
    void Initialize(int versionCode, const std::string& country, Language language, ContrastType contrastType);

    static bool IsContrastUser(int versionCode, const std::string& country, Language language, ContrastType contrastType);
    static bool IsContrastVersion(int versionCode) { return versionCode > 27; }
    static bool IsContrastCountry(const std::string&) { return true; }
    static bool IsContrastLanguage(Language) { return true; }
    // A uniform draw over the variants for a participant, Normal otherwise.
    static Variant GetType(bool isContrastUser);

    // The drawn variant.
    Variant Type() const;
    // The experiment's feature exists (any variant but Normal).
    bool IsEnable() const;

    // Bible tip only: the tip opens the Bible page after an interstitial.
    bool IsFull() const;
    // Bible tip only: the tip opens the Bible popup.
    bool IsPopups() const;
    // Collect only: a list item expands in place instead of opening the preview.
    bool IsExpand() const;

    // The variant folder for views and backgrounds; never for level files.
    bool TryGetResourcePath(bool isLevel, PathArray& path, const std::string& baseDirectory, const PathArray& paths) const;

    void LogType();
    void LogFullAds(::Orvane::Ads::InterRequestSource source);
    void LogVideoAds(::Orvane::Ads::RewardRequestSource source);
    // Only levels below index 100 are reported.
    void LogLevelPassed(int levelIndex);

private:
    // Runs the action with the variant, for initialised participants only.
    void Log(const std::function<void(const std::string& typeName)>& action);
};

using BibleTipManager = Experiment<BibleTip::BibleTipType>;
using CollectManager = Experiment<Collect::CollectType>;

// The variant queries exist only for their own experiment.
template <>
bool BibleTipManager::IsFull() const;
template <>
bool BibleTipManager::IsPopups() const;
template <>
bool CollectManager::IsExpand() const;

extern template class Experiment<BibleTip::BibleTipType>;
extern template class Experiment<Collect::CollectType>;

}  // namespace Orvane::Strategy::Contrast
