/*
 * Brings packaged text tables into the localization system, one language at a time through Load,
 * which the other two methods call for the current language or for the known ones.
 */
#include "ui/loading/LocalizationLoader.h"

#include <string>
#include <utility>

#include "app/storage/StorageSystem.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationSystem.h"

namespace Orvane::UI {
using GameFramework::Localization::LocalizationSystem;

bool LocalizationLoader::Load(GameFramework::Localization::Language language) {
    auto* localization = LocalizationSystem::Instance();
    if (!localization || !localization->IsKnownLanguage(language)) return false;
    // Makes repeated calls cheap: LoadAll can pass over a table that LoadCurrent has already read.
    if (localization->HasLocalizationData(language)) return true;
    Storage::StorageSystem::TextAsset text;
    if (!Storage::StorageSystem::TryLoadLocalizationText(language, text)) return false;
    GameFramework::Localization::LocalizationData data;
    // Parsed into a local first, so a table that does not read leaves the system's data untouched.
    if (!GameFramework::Localization::LocalizationData::TryParse(text.text, data, text.name)) return false;
    // The words of the screens are texts of the tables: no language ships a sprite atlas.
    localization->UpdateLocalizationData(language, std::move(data));
    return true;
}

bool LocalizationLoader::LoadCurrent() {
    auto* localization = LocalizationSystem::Instance();
    if (!localization || !localization->CurrentLanguage()) return false;
    return Load(*localization->CurrentLanguage());
}

void LocalizationLoader::LoadAll() {
    auto* localization = LocalizationSystem::Instance();
    if (!localization) return;
    // The result is ignored on purpose of the loop: one unreadable table does not stop the rest.
    for (const auto& info : localization->GetKnownLanguages()) Load(info.Language());
}

}  // namespace Orvane::UI
