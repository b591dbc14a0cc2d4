/*
 * Turns the command line into LaunchOptions, and date texts into microseconds. TryParse walks the
 * arguments once, checks values as it meets them and stops at the first bad one. Only after the
 * walk does it look at the paths on disk and at the options that need --headless, so --headless
 * may come after the options that depend on it. TryParseDateTime serves both --clock and the
 * script's clock command.
 */
#include "engine/headless/LaunchOptions.h"

#include <charconv>
#include <filesystem>
#include <string>

namespace Engine {
namespace {
// True only when the whole text is one number within T's range: 12x, +5 and a leading blank all
// fail. A minus passes for signed types, so callers test the range themselves.
template <typename T>
bool TryNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Takes exactly count digits, without sign or blanks. When it fails midway, value holds the digits
// read so far.
bool TryDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // Day within the March-based year, from 0. The 153 days of five months spread the 31s and 30s:
    // 1 March gives 0, 1 April (153 + 2) / 5 = 31.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years. For 1970-01-01, era is 4, yoe 369, doy 306 and
    // doe 135080, so 584388 + 135080 - 719468 = 0.
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

// A bad argument as it goes into a message: quoted, and cut after its first 200 characters.
std::string Quote(std::string_view text) {
    constexpr std::size_t limit = 200;
    std::string quoted = "'";
    quoted += text.substr(0, limit);
    quoted += '\'';
    if (text.size() > limit) quoted += " (cut, " + std::to_string(text.size()) + " characters in all)";
    return quoted;
}

// The month indexes the table, so it has to be 1 to 12. 2000 is a leap year, 1900 is not.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}
}  // namespace

bool TryParseDateTime(std::string_view text, std::int64_t& micros) {
    micros = 0;
    int y, mo, d, h, mi, s;
    // The length is tested first, which keeps the fixed positions inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') return false;
    if (!TryDigits(text, 0, 4, y) || !TryDigits(text, 5, 2, mo) || !TryDigits(text, 8, 2, d) || !TryDigits(text, 11, 2, h) ||
        !TryDigits(text, 14, 2, mi) || !TryDigits(text, 17, 2, s))
        return false;
    // The month is checked before DaysInMonth uses it. A second of 60 is refused, so leap seconds
    // cannot be written.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return false;
    // 1970-01-02T00:00:01 gives 86401 seconds. Even the year 9999 stays far inside 64 bits once in
    // microseconds.
    std::int64_t seconds = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
    micros = seconds * 1000000;
    return true;
}

const char* LaunchOptions::Usage() {
    return "usage: orvane [--headless] [--data-dir DIR] [--frames N] [--script FILE]\n"
           "              [--clock YYYY-MM-DDTHH:MM:SS] [--seed N] [--resources DIR] [--screen WxH]\n"
           "\n"
           "  --headless        run without a window, on virtual time (for scripts and tests)\n"
           "  --data-dir DIR    keep progress, window place and screenshots in DIR\n"
           "  --frames N        headless: run N frames first\n"
           "  --script FILE     headless: run the line script FILE\n"
           "  --clock TIME      start the device clock at this local time\n"
           "  --seed N          seed the random source\n"
           "  --resources DIR   read the game's resources from DIR\n"
           "  --screen WxH      headless: draw on a screen of W by H pixels (1080x1920)\n"
           "\n"
           "keys: 1-4 or A-D pick an option; Tab, Shift+Tab and the arrows move the focus;\n"
           "      Enter or Space press the focused button; Escape goes back;\n"
           "      F11 or Alt+Enter switch fullscreen; F12 saves a screenshot\n";
}

bool LaunchOptions::TryParse(int argc, const char* const* argv, LaunchOptions& options, std::string& error) {
    // Starting from defaults means nothing is left over from an earlier parse; an option given
    // twice keeps its last value.
    options = LaunchOptions{};
    error.clear();
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the value, even one that begins with dashes, and moves i past
        // it so that the loop does not read it as an option.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = Quote(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help does not end the walk: a bad argument after it still makes the parse fail.
            options.help = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--data-dir needs a directory";
                return false;
            }
            options.dataDir = v;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            int frames = 0;
            if (!TryNumber(v, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not " + Quote(v);
                return false;
            }
            options.frames = frames;
        } else if (arg == "--script") {
            if (!value(v)) return false;
            options.scriptFile = v;
        } else if (arg == "--clock") {
            if (!value(v)) return false;
            std::int64_t micros = 0;
            if (!TryParseDateTime(v, micros)) {
                error = "--clock needs a local time like 2024-03-01T09:30:00, not " + Quote(v);
                return false;
            }
            options.clockLocalMicros = micros;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            std::uint64_t seed = 0;
            if (!TryNumber(v, seed)) {
                error = "--seed needs a whole number, not " + Quote(v);
                return false;
            }
            options.seed = seed;
        } else if (arg == "--screen") {
            if (!value(v)) return false;
            // Splits at the first x. In 1080x1920x2 the height text is 1920x2, which TryNumber
            // refuses.
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !TryNumber(v.substr(0, x), w) || !TryNumber(v.substr(x + 1), h) || w < 100 || h < 100 ||
                w > 8192 || h > 8192) {
                error = "--screen needs a size like 1080x2340 (100 to 8192 pixels a side), not " + Quote(v);
                return false;
            }
            options.screenWidth = w;
            options.screenHeight = h;
        } else if (arg == "--resources") {
            if (!value(v)) return false;
            options.resourcesDir = v;
        } else {
            error = "unknown argument " + Quote(arg);
            return false;
        }
    }
    namespace fs = std::filesystem;
    // With an error code these calls do not throw; a path that cannot be examined counts as not
    // being a file or folder.
    std::error_code ec;
    if (!options.scriptFile.empty() && !fs::is_regular_file(options.scriptFile, ec)) {
        error = "--script needs a script file, and " + Quote(options.scriptFile) +
                (fs::is_directory(options.scriptFile, ec) ? " is a folder" : " does not exist");
        return false;
    }
    if (!options.resourcesDir.empty() && !fs::is_directory(options.resourcesDir, ec)) {
        error = "--resources needs a folder of resources, and " + Quote(options.resourcesDir) + " is not one";
        return false;
    }
    // An optional tells --frames 0 from no --frames at all, and the 100-pixel minimum means a
    // nonzero width shows that --screen was given.
    if (!options.headless && (options.frames || !options.scriptFile.empty() || options.screenWidth)) {
        error = "--frames, --script and --screen need --headless";
        return false;
    }
    return true;
}

}  // namespace Engine
