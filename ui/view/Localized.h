#pragma once

#include <string>

#include "framework/localization/Format.h"
#include "framework/localization/LocalizationSystem.h"

namespace Orvane::UI {

// The text of `key` in the current language; the key itself when there is none.
inline std::string Localized(const std::string& key) {
    std::string text;
    if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance())
        if (localization->TryGetText(key, text)) return text;
    return key;
}

// "Level n" in the current language (n counts from 1): the text of "Level {index}", which
// holds the number as {0}.
inline std::string LocalizedLevel(int number) {
    std::string text;
    auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
    if (!localization || !localization->TryGetText("Level {index}", text)) text = "Level {0}";
    const std::string values[] = {std::to_string(number)};
    return GameFramework::Localization::Format(text, values);
}

}  // namespace Orvane::UI
