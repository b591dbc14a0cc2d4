#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configure/GameConfigure.h"
#include "records/ApplicationDataContainer.h"
#include "app/storage/ResourcePath.h"
#include "records/UserDataContainer.h"
#include "engine/Event.h"
#include "framework/storage/Resources.h"
#include "framework/storage/StorageSystem.h"

namespace Orvane::Storage {

// The game's storage: the two top containers of records, the save point, and one loader
// per kind of packaged resource.
class StorageSystem : public GameFramework::Storage::StorageSystem {
public:
    using TextAsset = GameFramework::Storage::TextAsset;
    template <class T>
    using Request = std::shared_ptr<GameFramework::Storage::ResourceRequest<T>>;

    StorageSystem();
    // A storage system over the given data directory (tests).
    explicit StorageSystem(std::string persistentDataPath);

    ApplicationDataContainer& Application() { return *applicationDataContainer; }
    UserDataContainer& UserData() { return *userDataContainer; }

    // Hooks the save point to the application controller's pause and quit events.
    void Initialize();
    // Records the leave time through `updateLeaveTime` (the strategy manager's), then saves.
    void SetLeaveTimeUpdater(std::function<void()> updateLeaveTime) { leaveTimeUpdater = std::move(updateLeaveTime); }

    using GameFramework::Storage::StorageSystem::SaveStorageData;
    // Writes every dirty record, application records first.
    void SaveStorageData();
    // The save point: leave time, every dirty record, then one commit of the preference store.
    void LeaveHandler();

    // The packaged configuration, deciphered and read; empty when it is missing or unreadable.
    static std::optional<Configure::GameConfigure> LoadGameConfigure();
    static Request<TextAsset> LoadTestView();
    static Request<TextAsset> LoadLevel(GameFramework::Localization::Language language, Game::GameMode mode);
    static bool TryLoadLocalizationText(GameFramework::Localization::Language language, TextAsset& textAsset);
    template <class T>
    static bool TryLoadLocalizationSprite(GameFramework::Localization::Language language, T& spriteAtlas) {
        return GameFramework::Storage::Resources::TryLoadResource(spriteAtlas, ResourcePath::GetLocalizationSpritePath(language));
    }
    // The contrast form of the path first, then the ordinary one.
    template <class T>
    static bool TryLoadBackground(std::string_view type, Strategy::Theme::ThemeType themeType, T& background) {
        return TryLoadWithFallback(ResourcePath::GetContrastBackgroundPath(type, themeType),
                                   ResourcePath::GetBackgroundPath(type, themeType), background);
    }
    template <class T>
    static bool TryLoadView(std::string_view type, Strategy::Theme::ThemeType themeType, std::string_view style, T& view) {
        return TryLoadWithFallback(ResourcePath::GetContrastViewPath(type, themeType, style),
                                   ResourcePath::GetViewPath(type, themeType, style), view);
    }
    static Request<TextAsset> LoadBible(GameFramework::Localization::Language language);
    // Whether a language has a level file of the mode, without reading it.
    static bool HasLevel(GameFramework::Localization::Language language, Game::GameMode mode);
    static bool HasBible(GameFramework::Localization::Language language);
    static bool TryLoadDailyChallengeLevel(GameFramework::Localization::Language language, TextAsset& textAsset);
    static bool TryLoadBibleQuotes(GameFramework::Localization::Language language, TextAsset& textAsset);

private:
    template <class T>
    static bool TryLoadWithFallback(const GameFramework::Storage::PathArray& contrastPath,
                                    const GameFramework::Storage::PathArray& path, T& asset) {
        using GameFramework::Storage::Resources;
        if (contrastPath != path && Resources::TryLoadResource(asset, contrastPath)) return true;
        return Resources::TryLoadResource(asset, path);
    }

    std::unique_ptr<ApplicationDataContainer> applicationDataContainer;
    std::unique_ptr<UserDataContainer> userDataContainer;
    std::vector<GameFramework::Storage::StorageDataContainer<>*> storageDataContainers;
    std::function<void()> leaveTimeUpdater;
    Engine::Event<>::Subscription pauseSubscription;
    Engine::Event<>::Subscription quitSubscription;
};

}  // namespace Orvane::Storage
