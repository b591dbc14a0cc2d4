#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/localization/LocalizationText.h"

namespace Orvane::UI {

// The text of `key` in the current language; the key itself when there is none.
inline std::string Localized(const std::string& key) {
    std::string text;
    if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance())
        if (localization->TryGetText(key, text)) return text;
    return key;
}

// Shows `key` filled with `values` in `text` and keeps it in the current language through the
// localized text of its object (added when the template has none).
inline void ShowLocalized(Engine::UI::Text* text, std::string key, std::vector<std::string> values = {}) {
    if (!text || !text->Owner()) return;
    using GameFramework::Localization::LocalizationText;
    if (auto* localized = text->Owner()->GetComponent<LocalizationText>())
        localized->Set(std::move(key), std::move(values));
    else
        text->Owner()->AddComponent<LocalizationText>(std::move(key))->SetInsertValues(std::move(values));
}

// "Level n" (n counts from 1) in `text`: the key "Level {index}" holds the number as {0}.
inline void ShowLevel(Engine::UI::Text* text, int number) { ShowLocalized(text, "Level {index}", {std::to_string(number)}); }

}  // namespace Orvane::UI
