#pragma once

#include <memory>
#include <optional>

#include "records/StorageDataPath.h"
#include "framework/localization/Language.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Storage::StorageDatas::UserDatas {

// The player's settings. The default language comes from the game configuration, so the
// record must not be made before the system manager holds it.
class SettingsData : public GameFramework::Storage::StorageData {
public:
    class Container;

    SettingsData();

    // Where a new record's default language comes from: the storage system hands over the
    // configuration's default (empty while there is no configuration: English, with a warning).
    using DefaultLanguageSource = std::optional<GameFramework::Localization::Language> (*)();
    static void SetDefaultLanguageSource(DefaultLanguageSource value) { defaultLanguageSource = value; }

    GameFramework::Localization::Language Language() const { return language; }
    void SetLanguage(GameFramework::Localization::Language value) { SetProperty(language, value); }
    bool MusicEnable() const { return musicEnable; }
    void SetMusicEnable(bool value) { SetProperty(musicEnable, value); }
    bool SoundEnable() const { return soundEnable; }
    void SetSoundEnable(bool value) { SetProperty(soundEnable, value); }
    bool NotificationEnable() const { return noticationEnable; }
    void SetNotificationEnable(bool value) { SetProperty(noticationEnable, value); }

    template <class V>
    void Visit(V& v) {
        v("language", language, GameFramework::Storage::Within(GameFramework::Localization::Language::English, GameFramework::Localization::Language::Vietnamese));
        v("musicEnable", musicEnable);
        v("soundEnable", soundEnable);
        v("noticationEnable", noticationEnable);
    }

private:
    static inline DefaultLanguageSource defaultLanguageSource = nullptr;

    GameFramework::Localization::Language language;
    bool musicEnable = true;
    bool soundEnable = true;
    bool noticationEnable = true;
};

class SettingsData::Container final : public GameFramework::Storage::StorageDataContainer<SettingsData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::UserSettingsDataPath(); }

protected:
    std::unique_ptr<SettingsData> GetDefaultData() override { return std::make_unique<SettingsData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
