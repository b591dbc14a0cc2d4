/*
 * Draws the player's contrast group once and passes later calls on to the two experiment managers.
 * Initialize picks one group from the install data and hands it to both managers, each of which
 * accepts only its own group, so a player joins at most one experiment. Resource paths and reports
 * then depend on what the managers stored in the contrast record.
 */
#include "strategy/clock-and-contrast/ContrastManager.h"

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/Log.h"

namespace Orvane::Strategy::Contrast {

void ContrastManager::Initialize() {
    auto& storage = *SystemManager::Storage();
    auto& data = storage.UserData().Contrast();
    // A second draw could move the player to another variant, so everything below runs only for a
    // fresh record.
    if (data.IsInitialize()) return;
    const auto& version = storage.Application().Version();
    int versionCode = version.InstallVersionCode();
    const std::string& country = version.Region();
    Language language = storage.UserData().Settings().Language();

    ContrastType contrastType = GetContrastType(versionCode, country, language);
    bibleTipManager.Initialize(versionCode, country, language, contrastType);
    collectManager.Initialize(versionCode, country, language, contrastType);
    // Must follow both draws and precede LogType, because the managers drop every report while the
    // record is not initialised.
    data.SetIsInitialize(true);
    Engine::Log::Debug("Group: " + FrameworkTools::EnumName(contrastType));
    LogType();
}

ContrastManager::ContrastType ContrastManager::GetContrastType(int, const std::string&, Language language) {
    // Any other language leaves before the weighted draw; version and country play no part here,
    // the version is checked later by each manager.
    if (language != Language::English && language != Language::Spanish && language != Language::Portuguese)
        return ContrastType::None;
    // The weights add up to 1, so each is directly the chance of its group.
    return GetRandomType(std::vector<std::pair<ContrastType, float>>{
        {ContrastType::BibleTip, 0.2f}, {ContrastType::Collect, 0.2f}, {ContrastType::None, 0.6f}});
}

ContrastManager::PathArray ContrastManager::GetResourcePath(Language, bool isLevel, const std::string& baseDirectory,
                                                           const std::string& baseContrastDirectory,
                                                           const PathArray& paths) const {
    return Storage::ContrastResourcePath::GetResourcePath(SystemManager::Storage()->UserData().Contrast(), isLevel,
                                                         baseDirectory, baseContrastDirectory, paths);
}

void ContrastManager::LogType() {
    bibleTipManager.LogType();
    collectManager.LogType();
}

void ContrastManager::LogFullAds(::Orvane::Ads::InterRequestSource source) {
    bibleTipManager.LogFullAds(source);
    collectManager.LogFullAds(source);
}

void ContrastManager::LogVideoAds(::Orvane::Ads::RewardRequestSource source) {
    bibleTipManager.LogVideoAds(source);
    collectManager.LogVideoAds(source);
}

void ContrastManager::LogLevelPassed(int levelIndex, int questionIndex) {
    // Question indexes other than 2 are ignored, so a level is reported at its third question,
    // counting from 0.
    if (questionIndex != 2) return;
    bibleTipManager.LogLevelPassed(levelIndex);
    collectManager.LogLevelPassed(levelIndex);
}

}  // namespace Orvane::Strategy::Contrast
