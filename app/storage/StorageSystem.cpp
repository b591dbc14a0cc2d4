#include "app/storage/StorageSystem.h"

#include "engine/PreferenceStore.h"

namespace Orvane::Storage {
using GameFramework::Localization::Language;
using GameFramework::Storage::Resources;

StorageSystem::StorageSystem()
    : applicationDataContainer(std::make_unique<ApplicationDataContainer>()),
      userDataContainer(std::make_unique<UserDataContainer>()) {
    storageDataContainers = {applicationDataContainer.get(), userDataContainer.get()};
}

StorageSystem::StorageSystem(std::string persistentDataPath)
    : GameFramework::Storage::StorageSystem(std::move(persistentDataPath)),
      applicationDataContainer(std::make_unique<ApplicationDataContainer>()),
      userDataContainer(std::make_unique<UserDataContainer>()) {
    storageDataContainers = {applicationDataContainer.get(), userDataContainer.get()};
}

void StorageSystem::Initialize() {}

void StorageSystem::SaveStorageData() {
    for (auto* container : storageDataContainers) container->SaveData();
}

void StorageSystem::LeaveHandler() {
    if (leaveTimeUpdater) leaveTimeUpdater();
    SaveStorageData();
    Engine::PreferenceStore::Current().Save();
}

StorageSystem::Request<StorageSystem::TextAsset> StorageSystem::LoadTestView() {
    return Resources::LoadResourceAsync<TextAsset>(ResourcePath::TestViewPath());
}

StorageSystem::Request<StorageSystem::TextAsset> StorageSystem::LoadLevel(Language language, Game::GameMode mode) {
    return Resources::LoadResourceAsync<TextAsset>(ResourcePath::GetLevelPath(language, mode, true));
}

bool StorageSystem::TryLoadLocalizationText(Language language, TextAsset& textAsset) {
    return Resources::TryLoadResource(textAsset, ResourcePath::GetLocalizationTextPath(language));
}

StorageSystem::Request<StorageSystem::TextAsset> StorageSystem::LoadBible(Language language) {
    return Resources::LoadResourceAsync<TextAsset>(ResourcePath::GetBiblePath(language));
}

bool StorageSystem::TryLoadDailyChallengeLevel(Language language, TextAsset& textAsset) {
    return Resources::TryLoadResource(textAsset, ResourcePath::GetDailyChallengeLevelPath(language));
}

bool StorageSystem::TryLoadBibleQuotes(TextAsset& textAsset) {
    return Resources::TryLoadResource(textAsset, ResourcePath::GetBibleQuotesPath());
}

}  // namespace Orvane::Storage
