#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/SystemLanguage.h"
#include "framework/tools/TimeSpan.h"

namespace GameFramework::Platform {

// Desktop answers to the questions a phone's system services answer.
//  - version code: the build setting;
//  - network country: ORVANE_NETWORK_COUNTRY (two letters), empty when unset (no SIM);
//  - system language: the process locale (LC_ALL, LC_MESSAGES, LANG);
//  - internet: a real look at the network interfaces, or ORVANE_INTERNET=1/0 to force it;
//  - notifications: the schedule file in the data directory, one JSON document rewritten
//    whole at each change (a posted id replaces its earlier reminder; clearing empties it);
//  - messages: the log.
class DesktopUtility {
public:
    // Values that replace the machine's answers (tests, automation). Empty = ask the machine.
    struct Overrides {
        std::optional<int> versionCode;
        std::optional<std::string> networkCountry;
        std::optional<std::string> locale;
        std::optional<bool> internet;
    };
    static Overrides& CurrentOverrides();

    static constexpr const char* NotificationFileName = "notifications.json";

    static int GetVersionCode();
    static std::string GetISOCountryCode();
    static Engine::SystemLanguage GetSystemLanguage();
    static bool IsInternetAvailable();
    static void SendNotification(int id, System::TimeSpan delay, const std::string& title, const std::string& message);
    static void ClearNotification();
    static void ShowMessage(const std::string& message);

    // The schedule file's full path.
    static std::string NotificationFilePath();
    // One scheduled reminder as the schedule file holds it.
    struct ScheduledNotification {
        int id = 0;
        std::string title;
        std::string message;
        double delaySeconds = 0;
        std::string postedAt;  // UTC, "YYYY-MM-DDTHH:MM:SSZ"
        std::string dueAt;     // postedAt plus the delay
    };
    // The reminders in the schedule file, in posting order; empty when there is none (a
    // damaged file logs a line and counts as empty).
    static std::vector<ScheduledNotification> ScheduledNotifications();
    // Two ASCII letters, upper-cased; anything else gives empty text.
    static std::string NormalizeCountryCode(const std::string& text);
};

}  // namespace GameFramework::Platform
