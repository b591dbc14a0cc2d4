#pragma once

#include <string>

#include "engine/device/SystemLanguage.h"
#include "framework/localization/Language.h"
#include "framework/tools/TimeSpan.h"

namespace GameFramework::Platform {

// The operating system behind one facade. Every call goes to the desktop implementation
// except the language mapping, done here.
class PlatformUtility {
public:
    static int GetVersionCode();
    // Country of the mobile network; may be empty.
    static std::string GetISOCountryCode();
    // The system language mapped to a game language; false and English when there is none.
    static bool TryGetLanguage(Localization::Language& language);
    static bool TryConvertSystemLanguageToLanguageType(Engine::SystemLanguage systemLanguage,
                                                       Localization::Language& language);
    static bool IsInternetAvailable();
    static void SendNotification(int id, System::TimeSpan delay, const std::string& title, const std::string& message);
    static void ClearNotification();
    static void ShowMessage(const std::string& message);
};

}  // namespace GameFramework::Platform
