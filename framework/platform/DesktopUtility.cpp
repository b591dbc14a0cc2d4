#include "framework/platform/DesktopUtility.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/BuildInfo.h"
#include "engine/DataDirectory.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/device/NetworkInterfaces.h"

namespace GameFramework::Platform {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UtcNowText() {
    const std::time_t seconds = static_cast<std::time_t>(Engine::DeviceClock::NowUtcMicros() / 1000000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

void AppendNotificationLine(const nlohmann::json& line) {
    const std::string path = DesktopUtility::NotificationFilePath();
    std::ofstream out(path, std::ios::app);
    if (!out) {
        Engine::Log::Error("Notification schedule " + path + " cannot be written");
        return;
    }
    // Texts from data may hold bad UTF-8; replace rather than throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

DesktopUtility::Overrides& DesktopUtility::CurrentOverrides() {
    static Overrides overrides;
    return overrides;
}

int DesktopUtility::GetVersionCode() {
    return CurrentOverrides().versionCode.value_or(Engine::BuildInfo::VersionCode);
}

std::string DesktopUtility::NormalizeCountryCode(const std::string& text) {
    if (text.size() != 2) return {};
    std::string code;
    for (char c : text) {
        if (!std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127) return {};
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string DesktopUtility::GetISOCountryCode() {
    const std::string text = CurrentOverrides().networkCountry.value_or(Environment("ORVANE_NETWORK_COUNTRY"));
    if (text.empty()) return {};
    std::string code = NormalizeCountryCode(text);
    if (code.empty()) Engine::Log::Warning("Network country setting is not a two-letter code; treated as none");
    return code;
}

Engine::SystemLanguage DesktopUtility::GetSystemLanguage() {
    const auto& locale = CurrentOverrides().locale;
    return locale ? Engine::SystemLocale::LanguageOf(*locale) : Engine::SystemLocale::Current();
}

bool DesktopUtility::IsInternetAvailable() {
    if (const auto forced = CurrentOverrides().internet) return *forced;
    const std::string setting = Environment("ORVANE_INTERNET");
    if (setting == "1" || setting == "true" || setting == "on") return true;
    if (setting == "0" || setting == "false" || setting == "off") return false;
    if (!setting.empty()) Engine::Log::Warning("ORVANE_INTERNET is not 1/0/true/false/on/off; checking the interfaces");
    return Engine::NetworkInterfaces::HasActiveConnection();
}

std::string DesktopUtility::NotificationFilePath() {
    return Engine::DataDirectory::Path() + "/" + NotificationFileName;
}

void DesktopUtility::SendNotification(int id, System::TimeSpan delay, const std::string& title,
                                      const std::string& message) {
    AppendNotificationLine({{"action", "schedule"},
                            {"id", id},
                            {"delaySeconds", delay.TotalSeconds()},
                            {"title", title},
                            {"message", message},
                            {"postedAt", UtcNowText()}});
}

void DesktopUtility::ClearNotification() {
    AppendNotificationLine({{"action", "clear"}, {"postedAt", UtcNowText()}});
}

void DesktopUtility::ShowMessage(const std::string& message) { Engine::Log::Info("Message: " + message); }

}  // namespace GameFramework::Platform
