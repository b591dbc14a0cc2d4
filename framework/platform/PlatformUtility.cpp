/*
 * Passes platform calls on to DesktopUtility, so callers need only this class. The logic of its
 * own is the language mapping: TryGetLanguage takes the system language and sends it through the
 * conversion switch.
 */
#include "framework/platform/PlatformUtility.h"

#include "framework/platform/DesktopUtility.h"

namespace GameFramework::Platform {

using Localization::Language;

int PlatformUtility::GetVersionCode() { return DesktopUtility::GetVersionCode(); }

// The result is either empty or two upper-case ASCII letters, since DesktopUtility turns a
// malformed setting into empty text.
std::string PlatformUtility::GetISOCountryCode() { return DesktopUtility::GetISOCountryCode(); }

// The output is written in both outcomes, so it can be used without testing the result. The result
// tells an English system (true) from the English fallback (false).
bool PlatformUtility::TryGetLanguage(Language& language) {
    return TryConvertSystemLanguageToLanguageType(DesktopUtility::GetSystemLanguage(), language);
}

// Mapping by name keeps the two enums independent, so their numeric values need not match. A game
// language without a case here is reported as having no match.
bool PlatformUtility::TryConvertSystemLanguageToLanguageType(Engine::SystemLanguage systemLanguage,
                                                             Language& language) {
    using Engine::SystemLanguage;
    switch (systemLanguage) {
        case SystemLanguage::Dutch: language = Language::Dutch; return true;
        case SystemLanguage::English: language = Language::English; return true;
        case SystemLanguage::French: language = Language::French; return true;
        case SystemLanguage::German: language = Language::German; return true;
        case SystemLanguage::Hungarian: language = Language::Hungarian; return true;
        case SystemLanguage::Italian: language = Language::Italian; return true;
        case SystemLanguage::Korean: language = Language::Korean; return true;
        case SystemLanguage::Norwegian: language = Language::Norwegian; return true;
        case SystemLanguage::Polish: language = Language::Polish; return true;
        case SystemLanguage::Portuguese: language = Language::Portuguese; return true;
        case SystemLanguage::Romanian: language = Language::Romanian; return true;
        case SystemLanguage::Russian: language = Language::Russian; return true;
        case SystemLanguage::Spanish: language = Language::Spanish; return true;
        case SystemLanguage::Vietnamese: language = Language::Vietnamese; return true;
        default: language = Language::English; return false;
    }
}

bool PlatformUtility::IsInternetAvailable() { return DesktopUtility::IsInternetAvailable(); }

// A second call with the same id replaces the first reminder, so reminders that should exist
// together need different ids.
void PlatformUtility::SendNotification(int id, System::TimeSpan delay, const std::string& title,
                                       const std::string& message) {
    DesktopUtility::SendNotification(id, delay, title, message);
}

// Drops the reminders of all ids at once.
void PlatformUtility::ClearNotification() { DesktopUtility::ClearNotification(); }

void PlatformUtility::ShowMessage(const std::string& message) { DesktopUtility::ShowMessage(message); }

}  // namespace GameFramework::Platform
