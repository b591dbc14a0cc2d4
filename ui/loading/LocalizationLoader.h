#pragma once

#include "framework/localization/Language.h"

namespace Orvane::UI {

// Reads the packaged text tables into the localization system. The current language's table
// is read before the loading screen is built, so that its own words show in the player's
// language; the other tables follow while it shows.
class LocalizationLoader {
public:
    // The table of `language`; false (logged) when it is missing or does not read. A table
    // read before is kept.
    static bool Load(GameFramework::Localization::Language language);
    static bool LoadCurrent();
    // Every known language whose table has not been read yet.
    static void LoadAll();
};

}  // namespace Orvane::UI
