/*
 * Owns the application and user record containers, saves them when the app pauses or quits, and
 * loads packaged resources from the paths ResourcePath builds. Both constructors register the
 * containers in the list that SaveStorageData walks; saving on leave starts only once Initialize
 * has subscribed. The configuration is deciphered and parsed here, while the other loads hand back
 * the text asset or a pending request untouched.
 */
#include "app/storage/StorageSystem.h"

#include "app/SystemManager.h"
#include "app/configure/ConfigureManager.h"
#include "app/storage/SafetyUtils.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "framework/behaviour/ApplicationController.h"
#include "framework/storage/Path.h"

namespace Orvane::Storage {
using GameFramework::Localization::Language;
using GameFramework::Storage::Resources;

namespace {
// The configuration's default language, for new settings records.
std::optional<Language> ConfiguredDefaultLanguage() {
    auto* configure = SystemManager::Configure();
    // No configuration manager means no answer, not an error.
    if (configure == nullptr) return std::nullopt;
    return configure->Config().Localization().DefaultLanguage();
}
}  // namespace

StorageSystem::StorageSystem()
    : applicationDataContainer(std::make_unique<ApplicationDataContainer>()),
      userDataContainer(std::make_unique<UserDataContainer>()) {
    // The list holds plain pointers and the unique_ptr members keep ownership. A container left
    // out of it would not be written by SaveStorageData.
    storageDataContainers = {applicationDataContainer.get(), userDataContainer.get()};
    // A free function rather than a lambda over this, so the settings class keeps no pointer to
    // this object.
    StorageDatas::UserDatas::SettingsData::SetDefaultLanguageSource(&ConfiguredDefaultLanguage);
}

StorageSystem::StorageSystem(std::string persistentDataPath)
    : GameFramework::Storage::StorageSystem(std::move(persistentDataPath)),
      applicationDataContainer(std::make_unique<ApplicationDataContainer>()),
      userDataContainer(std::make_unique<UserDataContainer>()) {
    // The same registration as in the default constructor; the two must stay alike, or records
    // would be saved differently depending on how the system was built.
    storageDataContainers = {applicationDataContainer.get(), userDataContainer.get()};
    StorageDatas::UserDatas::SettingsData::SetDefaultLanguageSource(&ConfiguredDefaultLanguage);
}

void StorageSystem::Initialize() {
    auto* application = GameFramework::ApplicationController::Instance();
    if (application == nullptr) {
        Engine::Log::Error("Storage: no application controller; records are saved only on request");
        return;
    }
    // Pause and quit share one handler, so an app that pauses and then quits saves twice.
    pauseSubscription = application->OnPause().Subscribe([this] { LeaveHandler(); });
    quitSubscription = application->OnQuit().Subscribe([this] { LeaveHandler(); });
}

void StorageSystem::SaveStorageData() {
    for (auto* container : storageDataContainers) container->SaveData();
}

void StorageSystem::LeaveHandler() {
    // Runs before the save, so whatever it changes in the records is still written. It is
    // optional, and the save happens without it.
    if (leaveTimeUpdater) leaveTimeUpdater();
    SaveStorageData();
    // Comes after the containers, so preferences they set while saving are included.
    Engine::PreferenceStore::Current().Save();
}

// Each step needs the one before: a missing asset or a failed deciphering ends in nullopt, and the
// parser sees only text that passed the UTF-8 check.
std::optional<Configure::GameConfigure> StorageSystem::LoadGameConfigure() {
    TextAsset asset;
    if (!Resources::TryLoadResource(asset, ResourcePath::ConfigPath())) return std::nullopt;
    std::string json;
    if (!SafetyUtils::TryDecryptText(asset.text, SafetyUtils::SecretKey(), json)) return std::nullopt;
    return Configure::ConfigureManager::FromJson(json);
}

StorageSystem::Request<StorageSystem::TextAsset> StorageSystem::LoadTestView() {
    return Resources::LoadResourceAsync<TextAsset>(ResourcePath::TestViewPath());
}

StorageSystem::Request<StorageSystem::TextAsset> StorageSystem::LoadLevel(Language language, Game::GameMode mode) {
    // Asks for the contrast form, but the level rule keeps the path under the plain base folder.
    return Resources::LoadResourceAsync<TextAsset>(ResourcePath::GetLevelPath(language, mode, true));
}

bool StorageSystem::TryLoadLocalizationText(Language language, TextAsset& textAsset) {
    return Resources::TryLoadResource(textAsset, ResourcePath::GetLocalizationTextPath(language));
}

bool StorageSystem::HasLevel(Language language, Game::GameMode mode) {
    // Builds the path with the same arguments as LoadLevel, so the answer concerns the very file
    // that method requests; change the two together. The segments are converted first because this
    // call goes straight to the engine's lookup.
    return Engine::Resources::Find(GameFramework::Storage::Path::GetResourcePath(ResourcePath::GetLevelPath(language, mode, true)))
        .has_value();
}

bool StorageSystem::HasBible(Language language) {
    // Checks the same path that LoadBible requests.
    return Engine::Resources::Find(GameFramework::Storage::Path::GetResourcePath(ResourcePath::GetBiblePath(language))).has_value();
}

StorageSystem::Request<StorageSystem::TextAsset> StorageSystem::LoadBible(Language language) {
    return Resources::LoadResourceAsync<TextAsset>(ResourcePath::GetBiblePath(language));
}

// Fills the asset within the call and reports success as a bool, unlike LoadLevel and LoadBible,
// which return a request to wait for.
bool StorageSystem::TryLoadDailyChallengeLevel(Language language, TextAsset& textAsset) {
    return Resources::TryLoadResource(textAsset, ResourcePath::GetDailyChallengeLevelPath(language));
}

bool StorageSystem::TryLoadBibleQuotes(Language language, TextAsset& textAsset) {
    // The path depends on the language alone, so the player's contrast variant has no effect on
    // the quotes.
    return Resources::TryLoadResource(textAsset, ResourcePath::GetBibleQuotesPath(language));
}

}  // namespace Orvane::Storage
