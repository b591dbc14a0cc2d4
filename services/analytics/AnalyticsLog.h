#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Orvane::Analytics {

// The desktop stand-in of the analytics and attribution services: every event it receives is
// appended as one JSON line to a file in the data directory, so a player or developer can read
// what was reported. When the file would grow past its cap it is moved aside to "<name>.1"
// (replacing the older one) and a fresh file is started: at most twice the cap is kept.
class AnalyticsLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::uintmax_t DefaultCapBytes = 1024 * 1024;

    // `path`: the file to append to (its folder must exist).
    explicit AnalyticsLog(std::string path, std::uintmax_t capBytes = DefaultCapBytes)
        : path(std::move(path)), capBytes(capBytes) {}

    const std::string& Path() const { return path; }
    // Whether the file can be appended to (the readiness check of the service).
    bool CheckWritable() const;
    // {"service": service, "event": name, "params": {...}, "time": UTC round-trip text} as one line. False (with a log
    // line) when the file cannot be written; the event is then lost, as a failed send would be.
    bool Append(std::string_view service, std::string_view name, const std::map<std::string, std::string>& params);

private:
    std::string path;
    std::uintmax_t capBytes;
};

}  // namespace Orvane::Analytics
