#pragma once

#include <functional>
#include <string>

#include "framework/localization/Language.h"
#include "framework/storage/Path.h"
#include "services/ads/RequestSource.h"
#include "records/ContrastTypes.h"

namespace Orvane::Strategy::Contrast {

// The Bible tip experiment: whether questions offer a Bible tip and in which form. Its
// state is the contrast record.
class BibleTipManager {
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
    static BibleTip::BibleTipType GetBibleTipType(bool isContrastUser);

    // The in-question Bible tip exists (any variant but Normal).
    bool IsEnable() const;
    // The tip opens the Bible page after an interstitial.
    bool IsFull() const;
    // The tip opens the Bible popup.
    bool IsPopups() const;

    // The variant folder for views and backgrounds; never for level files.
    bool TryGetResourcePath(bool isLevel, PathArray& path, const std::string& baseDirectory, const PathArray& paths) const;

    void LogType();
    void LogFullAds(::Orvane::Ads::InterRequestSource source);
    void LogVideoAds(::Orvane::Ads::RewardRequestSource source);
    // Only levels below index 100 are reported.
    void LogLevelPassed(int levelIndex);

private:
    BibleTip::BibleTipType Type() const;
    // Runs the action with the variant, for initialised participants only.
    void Log(const std::function<void(const std::string& typeName)>& action);
};

}  // namespace Orvane::Strategy::Contrast
