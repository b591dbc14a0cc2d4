/*
 * Keeps the theme in the user's stored data and announces changes to it. Initialize derives the
 * first theme from the contrast record and writes it directly, without raising the event; later
 * changes go through SetCurrentTheme. Without storage the theme reads as Normal and setting it
 * does nothing.
 */
#include "strategy/theme-quotes-tips/ThemeManager.h"

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"

namespace Orvane::Strategy::Theme {

Storage::StorageDatas::UserDatas::ThemeData* ThemeManager::ThemeData() const {
    auto* storage = SystemManager::Storage();
    return storage ? &storage->UserData().Theme() : nullptr;
}

void ThemeManager::Initialize() {
    auto* storage = SystemManager::Storage();
    if (!storage) return;
    auto& data = storage->UserData().Theme();
    // The stored flag keeps a later start from overwriting the theme the player has chosen since.
    if (data.IsInitialized()) return;
    data.SetCurrentTheme(GetThemeType(storage->UserData().Contrast().UiType()));
    data.SetIsInitialized(true);
}

ThemeType ThemeManager::CurrentTheme() const {
    auto* data = ThemeData();
    return data ? data->CurrentTheme() : ThemeType::Normal;
}

void ThemeManager::SetCurrentTheme(ThemeType value) {
    auto* data = ThemeData();
    if (!data || data->CurrentTheme() == value) return;
    data->SetCurrentTheme(value);
    // Raised after the value is stored, so a handler that asks CurrentTheme gets the new theme.
    onThemeChanged.Raise(value);
}

ThemeType ThemeManager::GetThemeType(Contrast::UI::UIType uiType) {
    using Contrast::UI::UIType;
    return uiType == UIType::New || uiType == UIType::AddAnimation ? ThemeType::New : ThemeType::Normal;
}

}  // namespace Orvane::Strategy::Theme
