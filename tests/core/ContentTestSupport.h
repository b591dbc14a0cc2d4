/*
 * Helpers for tests: an object that takes over the engine's log sink and keeps each line as text,
 * and two converters that turn literals or hex digits into byte vectors.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace OrvaneTest {

// Captures engine log lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        // The sink holds `this`, so the object must not be copied, and captures that overlap must
        // end in reverse order.
        previous = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { Engine::Log::SetSink(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string All() const {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }

private:
    Engine::Log::Sink previous;
    std::vector<std::string> lines;
};

inline std::vector<unsigned char> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

inline std::vector<unsigned char> FromHex(std::string_view hex) {
    std::vector<unsigned char> bytes;
    // An odd last digit is dropped: "0aff1" gives 10 and 255.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

}  // namespace OrvaneTest
