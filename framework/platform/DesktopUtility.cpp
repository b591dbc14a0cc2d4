/*
 * Answers platform questions on a desktop machine and keeps notifications as data in a file. The
 * getters for version, country, language and internet look at the shared overrides first and only
 * then use the build, the environment, the locale or the network interfaces. SendNotification
 * reads the whole schedule, changes or adds one entry and writes everything back, while
 * ClearNotification writes an empty schedule without reading the old one.
 */
#include "framework/platform/DesktopUtility.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/BuildInfo.h"
#include "engine/DataDirectory.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/device/NetworkInterfaces.h"

namespace GameFramework::Platform {
namespace {

// getenv gives null for an unset variable, and a string cannot be built from null. Unset and empty
// variables therefore look the same to callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UtcText(std::int64_t micros) {
    // Integer division cuts toward zero, so negative times are shifted first to round down: -1
    // microsecond becomes second -1, not second 0.
    const auto seconds = static_cast<std::time_t>(micros >= 0 ? micros / 1000000 : (micros - 999999) / 1000000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

using Scheduled = DesktopUtility::ScheduledNotification;

nlohmann::json ToJson(const Scheduled& n) {
    return {{"id", n.id},         {"title", n.title},       {"message", n.message},
            {"delaySeconds", n.delaySeconds}, {"postedAt", n.postedAt}, {"dueAt", n.dueAt}};
}

// The schedule as stored. A file that is not a schedule is reported and read as empty: the
// next change writes a good one over it.
std::vector<Scheduled> ReadSchedule(const std::string& path) {
    std::error_code ec;
    // No file is the normal state before the first notification, so this gives an empty schedule
    // without a warning.
    if (!std::filesystem::exists(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    // With exceptions turned off, broken JSON gives a discarded value. That value is not an
    // object, so it ends in the damaged case below.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    std::vector<Scheduled> schedule;
    const auto damaged = [&path] {
        Engine::Log::Warning("Notification schedule " + path + " is not a schedule; it is read as empty");
        return std::vector<Scheduled>{};
    };
    // The order of the tests matters: [] on a const document requires the key to exist, which
    // contains has established by then.
    if (!document.is_object() || !document.contains("notifications") || !document["notifications"].is_array())
        return damaged();
    for (const auto& item : document["notifications"]) {
        // One entry without an integer id rejects the whole file, because SendNotification finds
        // entries by id. Other fields are optional: a missing or wrongly typed one reads as empty
        // text or 0.
        if (!item.is_object() || !item.value("id", nlohmann::json()).is_number_integer()) return damaged();
        Scheduled n;
        n.id = item["id"].get<int>();
        const auto text = [&item](const char* name) {
            const auto it = item.find(name);
            return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        n.title = text("title");
        n.message = text("message");
        n.postedAt = text("postedAt");
        n.dueAt = text("dueAt");
        const auto delay = item.find("delaySeconds");
        n.delaySeconds = delay != item.end() && delay->is_number() ? delay->get<double>() : 0;
        schedule.push_back(std::move(n));
    }
    return schedule;
}

// Writes the whole schedule beside the file and renames it over, so a reader never sees half.
void WriteSchedule(const std::vector<Scheduled>& schedule) {
    const std::string path = DesktopUtility::NotificationFilePath();
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : schedule) list.push_back(ToJson(n));
    const nlohmann::json document = {{"notifications", list}};
    // The process id keeps two running processes from writing to the same temporary file. Staying
    // in the same directory lets the rename replace the target without copying.
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Texts from data may hold bad UTF-8; replace rather than throw.
        out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Pushes the buffered bytes out now, so that a failure such as a full disk shows in the
        // stream state tested next. The old schedule is still untouched at that point.
        out.flush();
        if (!out) {
            Engine::Log::Error("Notification schedule " + temporary + " cannot be written");
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        Engine::Log::Error("Notification schedule " + path + " cannot be replaced: " + ec.message());
        // Passing ec keeps a failed removal from throwing; the rename error has already been
        // logged.
        std::filesystem::remove(temporary, ec);
    }
}

}  // namespace

// One object for the whole process, made on first use. It is returned by reference, so a field set
// by a caller stays in force until it is reset.
DesktopUtility::Overrides& DesktopUtility::CurrentOverrides() {
    static Overrides overrides;
    return overrides;
}

int DesktopUtility::GetVersionCode() {
    return CurrentOverrides().versionCode.value_or(Engine::BuildInfo::VersionCode);
}

std::string DesktopUtility::NormalizeCountryCode(const std::string& text) {
    // The size is in bytes, so a single two-byte UTF-8 letter gets past this test and is stopped
    // by the ASCII test in the loop.
    if (text.size() != 2) return {};
    std::string code;
    for (char c : text) {
        // The casts are needed because isalpha is undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127) return {};
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string DesktopUtility::GetISOCountryCode() {
    // An override holding empty text still wins over the environment and means no network country.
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
    // The override comes first, then the variable, then the interfaces. The words are matched
    // exactly, so "True" logs the warning and falls through to the interface check.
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
    auto schedule = ReadSchedule(NotificationFilePath());
    const std::int64_t now = Engine::DeviceClock::NowUtcMicros();
    // Both times come from one reading of the clock. Dividing ticks by 10 gives microseconds:
    // 15,000,000 ticks add 1,500,000 microseconds, or 1.5 seconds. The stored delay keeps the
    // fraction, while the time texts show whole seconds.
    Scheduled n{id, title, message, delay.TotalSeconds(), UtcText(now),
                UtcText(now + static_cast<std::int64_t>(delay.Ticks() / 10))};
    // A repeated id is overwritten in place and keeps its position in the list; a new id goes to
    // the end.
    const auto same = std::find_if(schedule.begin(), schedule.end(), [id](const Scheduled& s) { return s.id == id; });
    if (same != schedule.end())
        *same = std::move(n);
    else
        schedule.push_back(std::move(n));
    WriteSchedule(schedule);
}

// The file stays, holding an empty list, which reads back as a valid schedule.
void DesktopUtility::ClearNotification() { WriteSchedule({}); }

std::vector<DesktopUtility::ScheduledNotification> DesktopUtility::ScheduledNotifications() {
    return ReadSchedule(NotificationFilePath());
}

void DesktopUtility::ShowMessage(const std::string& message) { Engine::Log::Info("Message: " + message); }

}  // namespace GameFramework::Platform
