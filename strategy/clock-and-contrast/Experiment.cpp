/*
 * Implements the experiment template once for both the Bible tip and the collect experiment.
 * Whatever differs between them sits in a Definition specialisation, chosen at compile time by the
 * variant enumeration, and the shared methods reach the contrast record through it. Initialize
 * fills the participation flag and the variant; the queries and Log read them afterwards. The
 * template bodies are compiled here only, through the explicit instantiations at the end.
 */
#include "strategy/clock-and-contrast/Experiment.h"

#include "app/SystemManager.h"
#include "app/storage/ContrastResourcePath.h"
#include "app/storage/StorageSystem.h"
#include "framework/tools/EnumName.h"
#include "strategy/clock-and-contrast/ContrastLog.h"
#include "strategy/clock-and-contrast/ContrastManager.h"

namespace Orvane::Strategy::Contrast {
namespace {
using Storage::StorageDatas::UserDatas::ContrastData;
using GameFramework::Storage::PathArray;

// Fetches the record anew on each call, so no reference to it is kept between calls.
ContrastData& Data() { return SystemManager::Storage()->UserData().Contrast(); }

// What tells one experiment from another: its group, its name in reports, where the record
// keeps its draw and where its resources live.
template <typename Variant>
struct Definition;

// The general template has no body, so an experiment without a specialisation like this one fails
// to compile instead of running with wrong settings.
template <>
struct Definition<BibleTip::BibleTipType> {
    using Variant = BibleTip::BibleTipType;
    static constexpr ContrastType group = ContrastType::BibleTip;
    // Becomes part of the event names, so changing it splits the reports from those already
    // collected.
    static constexpr const char* name = "BibleTip";
    static bool IsContrastUser(const ContrastData& data) { return data.IsBibleTipContrastUser(); }
    static void SetIsContrastUser(ContrastData& data, bool value) { data.SetIsBibleTipContrastUser(value); }
    static Variant Type(const ContrastData& data) { return data.BibleTipType(); }
    static void SetType(ContrastData& data, Variant value) { data.SetBibleTipType(value); }
    static bool TryGetPath(Variant type, bool isLevel, PathArray& path, const std::string& base, const PathArray& paths) {
        return Storage::ContrastResourcePath::TryGetBibleTipPath(type, isLevel, path, base, paths);
    }
};

// Has to offer the same members as the Bible tip definition, since the shared methods use them by
// name.
template <>
struct Definition<Collect::CollectType> {
    using Variant = Collect::CollectType;
    static constexpr ContrastType group = ContrastType::Collect;
    static constexpr const char* name = "Collect";
    static bool IsContrastUser(const ContrastData& data) { return data.IsCollectContrastUser(); }
    static void SetIsContrastUser(ContrastData& data, bool value) { data.SetIsCollectContrastUser(value); }
    static Variant Type(const ContrastData& data) { return data.CollectType(); }
    static void SetType(ContrastData& data, Variant value) { data.SetCollectType(value); }
    static bool TryGetPath(Variant type, bool isLevel, PathArray& path, const std::string& base, const PathArray& paths) {
        return Storage::ContrastResourcePath::TryGetCollectPath(type, isLevel, path, base, paths);
    }
};

}  // namespace

template <typename Variant>
void Experiment<Variant>::Initialize(int versionCode, const std::string& country, Language language, ContrastType contrastType) {
    bool isContrastUser = IsContrastUser(versionCode, country, language, contrastType);
    // Stored for non-participants as well, so the record holds a definite false and Normal after
    // the draw.
    Definition<Variant>::SetIsContrastUser(Data(), isContrastUser);
    Definition<Variant>::SetType(Data(), GetType(isContrastUser));
}

template <typename Variant>
bool Experiment<Variant>::IsContrastUser(int versionCode, const std::string& country, Language language, ContrastType contrastType) {
    // A matching group is not enough: a player in this group with install version 27 still ends up
    // with Normal.
    return contrastType == Definition<Variant>::group && IsContrastVersion(versionCode) && IsContrastCountry(country) &&
           IsContrastLanguage(language);
}

template <typename Variant>
Variant Experiment<Variant>::GetType(bool isContrastUser) {
    // Each enumeration used here needs a Normal value, the fallback for everyone outside the
    // experiment.
    return isContrastUser ? ContrastManager::GetRandomType<Variant>() : Variant::Normal;
}

template <typename Variant>
Variant Experiment<Variant>::Type() const {
    return Definition<Variant>::Type(Data());
}

template <typename Variant>
bool Experiment<Variant>::IsEnable() const {
    // A named variant other than Normal: a stored value outside the enumeration is no variant.
    const Variant type = Type();
    // Normal is ruled out first because the loop below accepts any value that the member table
    // lists.
    if (type == Variant::Normal) return false;
    // Going through the table means a variant added to the enumeration and its table is enabled
    // without a change here.
    for (const auto& member : FrameworkTools::EnumMemberTable<Variant>())
        if (member.value == type) return true;
    return false;
}

template <typename Variant>
bool Experiment<Variant>::TryGetResourcePath(bool isLevel, PathArray& path, const std::string& baseDirectory,
                                             const PathArray& paths) const {
    // The stored variant alone picks the folder; the participation flag is not consulted.
    return Definition<Variant>::TryGetPath(Type(), isLevel, path, baseDirectory, paths);
}

template <typename Variant>
void Experiment<Variant>::Log(const std::function<void(const std::string& typeName)>& action) {
    // Both conditions are needed: the flag shows who takes part, and the initialised mark shows
    // that the draw has finished. ContrastManager sets that mark after both experiments have
    // drawn.
    if (!Data().IsInitialize() || !Definition<Variant>::IsContrastUser(Data())) return;
    action(FrameworkTools::EnumName(Type()));
}

template <typename Variant>
void Experiment<Variant>::LogType() {
    Log([](const std::string& type) { ContrastLog::LogPlayer(Definition<Variant>::name, type); });
}

template <typename Variant>
void Experiment<Variant>::LogFullAds(::Orvane::Ads::InterRequestSource source) {
    Log([source](const std::string& type) { ContrastLog::LogFullAds(Definition<Variant>::name, type, source); });
}

template <typename Variant>
void Experiment<Variant>::LogVideoAds(::Orvane::Ads::RewardRequestSource source) {
    Log([source](const std::string& type) { ContrastLog::LogVideoAds(Definition<Variant>::name, type, source); });
}

template <typename Variant>
void Experiment<Variant>::LogLevelPassed(int levelIndex) {
    // A fixed cut-off: 99 is the last index that is reported.
    if (levelIndex >= 100) return;
    Log([levelIndex](const std::string& type) { ContrastLog::LogLevelPassed(Definition<Variant>::name, type, levelIndex); });
}

// A specialisation for one experiment only. The collect experiment has no body for this query, so
// calling it there fails at link time.
template <>
bool BibleTipManager::IsFull() const {
    return Type() == BibleTip::BibleTipType::PageFull;
}

template <>
bool BibleTipManager::IsPopups() const {
    return Type() == BibleTip::BibleTipType::PopupsVideo;
}

// The reverse case: only the collect experiment has this query, and it is true for Stretch alone,
// while Page counts as enabled but not expanded.
template <>
bool CollectManager::IsExpand() const {
    return Type() == Collect::CollectType::Stretch;
}

// Other files see only the extern declarations of the header and link to the code generated here.
// These lines stay below the method bodies, since an instantiation covers only members already
// defined; a further experiment needs its own line.
template class Experiment<BibleTip::BibleTipType>;
template class Experiment<Collect::CollectType>;

}  // namespace Orvane::Strategy::Contrast
