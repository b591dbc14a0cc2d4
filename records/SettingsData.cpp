#include "records/SettingsData.h"

#include "app/SystemManager.h"
#include "app/configure/ConfigureManager.h"
#include "engine/Log.h"

namespace Orvane::Storage::StorageDatas::UserDatas {
namespace {
using GameFramework::Localization::Language;

// The configuration's default language.
Language ConfiguredDefaultLanguage() {
    auto* configure = SystemManager::Configure();
    if (configure == nullptr) {
        Engine::Log::Warning("Settings made before the game configuration is loaded; default language English");
        return Language::English;
    }
    return configure->Config().Localization().DefaultLanguage();
}
}  // namespace

SettingsData::SettingsData() : language(ConfiguredDefaultLanguage()) {}

}  // namespace Orvane::Storage::StorageDatas::UserDatas
