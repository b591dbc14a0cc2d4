/*
 * Decides whether the player takes part in the Bible tip experiment, stores the drawn variant and
 * answers from it. Initialize writes the participation flag and the variant to the contrast
 * record, and the queries read the variant back on each call, so no copy is held here. The
 * reporting methods pass a small callback to Log, which alone decides whether anything is sent.
 */
#include "strategy/clock-and-contrast/BibleTipManager.h"

#include "app/SystemManager.h"
#include "app/storage/ContrastResourcePath.h"
#include "app/storage/StorageSystem.h"
#include "strategy/clock-and-contrast/ContrastLog.h"
#include "strategy/clock-and-contrast/ContrastManager.h"

namespace Orvane::Strategy::Contrast {
using BibleTip::BibleTipType;

namespace {

Storage::StorageDatas::UserDatas::ContrastData& Data() { return SystemManager::Storage()->UserData().Contrast(); }

}  // namespace

void BibleTipManager::Initialize(int versionCode, const std::string& country, Language language, ContrastType contrastType) {
    bool isContrastUser = IsContrastUser(versionCode, country, language, contrastType);
    Data().SetIsBibleTipContrastUser(isContrastUser);
    // Written for non-participants too: they get Normal, so the queries below answer false for
    // them.
    Data().SetBibleTipType(GetBibleTipType(isContrastUser));
}

bool BibleTipManager::IsContrastUser(int versionCode, const std::string& country, Language language, ContrastType contrastType) {
    // The group must match and the install version must exceed 27, so 27 fails and 28 passes; the
    // country and language checks accept every value.
    return contrastType == ContrastType::BibleTip && IsContrastVersion(versionCode) && IsContrastCountry(country) &&
           IsContrastLanguage(language);
}

BibleTipType BibleTipManager::GetBibleTipType(bool isContrastUser) {
    return isContrastUser ? ContrastManager::GetRandomType<BibleTipType>() : BibleTipType::Normal;
}

BibleTipType BibleTipManager::Type() const { return Data().BibleTipType(); }

bool BibleTipManager::IsEnable() const {
    auto type = Type();
    // The variants are listed by name, so a new one stays disabled until it is added here.
    return type == BibleTipType::PopupsVideo || type == BibleTipType::PageVideo || type == BibleTipType::PageFull;
}

bool BibleTipManager::IsFull() const { return Type() == BibleTipType::PageFull; }

bool BibleTipManager::IsPopups() const { return Type() == BibleTipType::PopupsVideo; }

bool BibleTipManager::TryGetResourcePath(bool isLevel, PathArray& path, const std::string& baseDirectory,
                                         const PathArray& paths) const {
    return Storage::ContrastResourcePath::TryGetBibleTipPath(Type(), isLevel, path, baseDirectory, paths);
}

void BibleTipManager::Log(const std::function<void(const std::string& typeName)>& action) {
    // Participation is tested by its own flag, not by the variant, so a participant is reported
    // whatever variant is stored.
    if (!Data().IsInitialize() || !Data().IsBibleTipContrastUser()) return;
    action(FrameworkTools::EnumName(Type()));
}

void BibleTipManager::LogType() {
    Log([](const std::string& type) { ContrastLog::LogPlayer("BibleTip", type); });
}

void BibleTipManager::LogFullAds(::Orvane::Ads::InterRequestSource source) {
    Log([source](const std::string& type) { ContrastLog::LogFullAds("BibleTip", type, source); });
}

void BibleTipManager::LogVideoAds(::Orvane::Ads::RewardRequestSource source) {
    Log([source](const std::string& type) { ContrastLog::LogVideoAds("BibleTip", type, source); });
}

void BibleTipManager::LogLevelPassed(int levelIndex) {
    // Index 99 is still reported, 100 is not.
    if (levelIndex >= 100) return;
    Log([levelIndex](const std::string& type) { ContrastLog::LogLevelPassed("BibleTip", type, levelIndex); });
}

}  // namespace Orvane::Strategy::Contrast
