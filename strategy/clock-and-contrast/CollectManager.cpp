/*
 * Runs the collect experiment for one player: a draw in Initialize, then queries and reports based
 * on what the contrast record holds. Since the state lives in that record, a change to it shows in
 * the next query. Reports reach ContrastLog only through Log, which supplies the name of the
 * stored variant.
 */
#include "strategy/clock-and-contrast/CollectManager.h"

#include "app/SystemManager.h"
#include "app/storage/ContrastResourcePath.h"
#include "app/storage/StorageSystem.h"
#include "strategy/clock-and-contrast/ContrastLog.h"
#include "strategy/clock-and-contrast/ContrastManager.h"

namespace Orvane::Strategy::Contrast {
using Collect::CollectType;

namespace {

Storage::StorageDatas::UserDatas::ContrastData& Data() { return SystemManager::Storage()->UserData().Contrast(); }

}  // namespace

void CollectManager::Initialize(int versionCode, const std::string& country, Language language, ContrastType contrastType) {
    bool isContrastUser = IsContrastUser(versionCode, country, language, contrastType);
    // The flag and the variant are stored separately: Log checks the flag, while IsEnable,
    // IsExpand and the resource path look only at the variant.
    Data().SetIsCollectContrastUser(isContrastUser);
    Data().SetCollectType(GetCollectType(isContrastUser));
}

bool CollectManager::IsContrastUser(int versionCode, const std::string& country, Language language, ContrastType contrastType) {
    // Only the Collect group qualifies, so a player drawn into BibleTip or None is refused here
    // whatever the version.
    return contrastType == ContrastType::Collect && IsContrastVersion(versionCode) && IsContrastCountry(country) &&
           IsContrastLanguage(language);
}

CollectType CollectManager::GetCollectType(bool isContrastUser) {
    // Participants draw with equal weight over the enumeration's values; no draw is made for the
    // others.
    return isContrastUser ? ContrastManager::GetRandomType<CollectType>() : CollectType::Normal;
}

CollectType CollectManager::Type() const { return Data().CollectType(); }

bool CollectManager::IsEnable() const {
    auto type = Type();
    return type == CollectType::Stretch || type == CollectType::Page;
}

bool CollectManager::IsExpand() const { return Type() == CollectType::Stretch; }

bool CollectManager::TryGetResourcePath(bool isLevel, PathArray& path, const std::string& baseDirectory,
                                        const PathArray& paths) const {
    return Storage::ContrastResourcePath::TryGetCollectPath(Type(), isLevel, path, baseDirectory, paths);
}

void CollectManager::Log(const std::function<void(const std::string& typeName)>& action) {
    // Before the record is marked initialised nothing is reported, even if the participation flag
    // is already set.
    if (!Data().IsInitialize() || !Data().IsCollectContrastUser()) return;
    action(FrameworkTools::EnumName(Type()));
}

void CollectManager::LogType() {
    Log([](const std::string& type) { ContrastLog::LogPlayer("Collect", type); });
}

void CollectManager::LogFullAds(::Orvane::Ads::InterRequestSource source) {
    Log([source](const std::string& type) { ContrastLog::LogFullAds("Collect", type, source); });
}

void CollectManager::LogVideoAds(::Orvane::Ads::RewardRequestSource source) {
    // The source is captured by value, and the variant name arrives from Log when it runs the
    // callback.
    Log([source](const std::string& type) { ContrastLog::LogVideoAds("Collect", type, source); });
}

void CollectManager::LogLevelPassed(int levelIndex) {
    // The limit is checked first, so a level from index 100 on never reaches the record.
    if (levelIndex >= 100) return;
    Log([levelIndex](const std::string& type) { ContrastLog::LogLevelPassed("Collect", type, levelIndex); });
}

}  // namespace Orvane::Strategy::Contrast
