#pragma once

#include <string>

#include "framework/localization/LocalizationSystem.h"

namespace Orvane::UI {

// The text of `key` in the current language; the key itself when there is none.
inline std::string Localized(const std::string& key) {
    std::string text;
    if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance())
        if (localization->TryGetText(key, text)) return text;
    return key;
}

// "Level n" in the current language (n counts from 1).
inline std::string LocalizedLevel(int number) {
    std::string text = Localized("Level {index}");
    const std::string placeholder = "{index}";
    if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), std::to_string(number));
    return text;
}

}  // namespace Orvane::UI
