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

}  // namespace Orvane::UI
