/*
 * A default-constructed settings record starts in English, set in the constructor's initializer
 * list through a file-local function.
 */
#include "app/records/SettingsData.h"

namespace Orvane::Storage::StorageDatas::UserDatas {
namespace {
using GameFramework::Localization::Language;

// The configuration's default language.
Language ConfiguredDefaultLanguage() { return Language::English; }
}  // namespace

SettingsData::SettingsData() : language(ConfiguredDefaultLanguage()) {}

}  // namespace Orvane::Storage::StorageDatas::UserDatas
