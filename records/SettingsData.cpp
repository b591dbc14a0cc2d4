/*
 * Picks the default language when a settings record is constructed.
 */
#include "records/SettingsData.h"

#include "engine/Log.h"

namespace Orvane::Storage::StorageDatas::UserDatas {
namespace {
using GameFramework::Localization::Language;
}  // namespace

// English is set first and stays if the source is null or returns nothing; the null test keeps an
// unset pointer from being called.
SettingsData::SettingsData() : language(Language::English) {
    if (const auto configured = defaultLanguageSource ? defaultLanguageSource() : std::nullopt) {
        language = *configured;
    } else {
        Engine::Log::Warning("Settings made before the game configuration is loaded; default language English");
    }
}

}  // namespace Orvane::Storage::StorageDatas::UserDatas
