#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The game's command line:
//   orvane [--headless] [--data-dir DIR] [--frames N] [--script FILE]
//          [--clock YYYY-MM-DDTHH:MM:SS] [--seed N] [--resources DIR] [--screen WxH]
struct LaunchOptions {
    bool headless = false;
    bool help = false;
    std::string dataDir;
    std::optional<int> frames;
    std::string scriptFile;
    std::optional<std::int64_t> clockLocalMicros;  // local time, microseconds since 1970-01-01T00:00:00
    std::optional<std::uint64_t> seed;
    std::string resourcesDir;
    // Headless: the screen's size in pixels (zero: the default phone screen).
    int screenWidth = 0;
    int screenHeight = 0;

    // False with a message naming the bad argument.
    static bool TryParse(int argc, const char* const* argv, LaunchOptions& options, std::string& error);
    static const char* Usage();
};

// "YYYY-MM-DDTHH:MM:SS" as microseconds since 1970-01-01T00:00:00 of the same clock; false
// (and 0) for anything else, including dates that do not exist.
bool TryParseDateTime(std::string_view text, std::int64_t& micros);

}  // namespace Engine
