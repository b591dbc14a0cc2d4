/*
 * Appends each event to a text file as one JSON object with its keys in insertion order, reopening
 * the file every time. Before writing, it measures the file and moves it aside if the new line
 * would pass the cap.
 */
#include "services/analytics/AnalyticsLog.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "framework/tools/DateTime.h"

namespace Orvane::Analytics {

bool AnalyticsLog::CheckWritable() const {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    return static_cast<bool>(out);
}

bool AnalyticsLog::Append(std::string_view service, std::string_view name, const std::map<std::string, std::string>& params) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["service"] = service;
    line["event"] = name;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) line["params"][key] = value;
    // When it was sent, in UTC (the device clock: virtual in headless runs).
    line["time"] = System::DateTime::UtcNow().ToRoundTripString();
    // Bytes that are not valid UTF-8 are replaced here; the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With a cap of 1000, a 950-byte file and a 60-byte line make 1010, so the file moves. A
    // missing or empty file is left alone, so a line longer than the cap is still written.
    if (!error && size > 0 && size + text.size() > capBytes) {
        std::filesystem::rename(path, path + ".1", error);
        if (error) Engine::Log::Warning("Analytics log: cannot move " + path + " aside (" + error.message() + "); appending anyway");
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (!out) {
        Engine::Log::Error("Analytics log: cannot write " + path + "; event " + std::string(name) + " lost");
        return false;
    }
    return true;
}

}  // namespace Orvane::Analytics
