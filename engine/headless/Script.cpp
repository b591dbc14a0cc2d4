/*
 * Parses line scripts and runs their commands against the application. TryLoad reads a file,
 * TryParse splits it into numbered ScriptLines, and Run wraps each line in a ScriptCall and hands
 * it to the handler that the shared table holds for its command. A handler reports trouble through
 * Fail; Run adds file and line to the message and stops. Commands have to be registered before
 * Run, which looks up all the names before it executes the first line.
 */
#include "engine/headless/Script.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/Input.h"
#include "engine/headless/LaunchOptions.h"

namespace Engine {
namespace {
// Built on first use, so registering works even during static initialization. std::less<> lets
// Find search with a string_view without building a string.
std::map<std::string, ScriptHandler, std::less<>>& Table() {
    static std::map<std::string, ScriptHandler, std::less<>> table;
    return table;
}

bool TryInt(std::string_view text, long long& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// strtod itself accepts inf and nan, which isfinite turns away; the test of end refuses trailing
// text, as in 5s.
bool TrySeconds(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value) && value >= 0;
}

void Frames(ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    long long n = 0;
    // The upper limit also fits an int, which makes the cast below lossless.
    if (!TryInt(call.Arg(0), n) || n < 0 || n > 100000000) return call.Fail("frames needs a whole number of frames, not '" + call.Arg(0) + "'");
    Application::RunFrames(static_cast<int>(n));
}

void Wait(ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    double seconds = 0;
    if (!TrySeconds(call.Arg(0), seconds) || seconds > 1e6) return call.Fail("wait needs seconds, not '" + call.Arg(0) + "'");
    // The time passes by running frames, not by holding up the thread as Sleep does.
    Application::RunFrames(Application::FramesFor(seconds));
}

// Real time passes and no frame runs: the sound device and outside services catch up.
void Sleep(ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    double seconds = 0;
    if (!TrySeconds(call.Arg(0), seconds) || seconds > 60) return call.Fail("sleep needs 0 to 60 seconds, not '" + call.Arg(0) + "'");
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void KeyPress(ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    Key key = Input::KeyFromName(call.Arg(0));
    if (key == Key::Unknown) return call.Fail("unknown key '" + call.Arg(0) + "'");
    // The press lands in the next frame; the release in the one after.
    Input::PressKey(key);
    Application::RunFrame();
    // No frame runs after this, so the release waits for a later command that runs one.
    Input::ReleaseKey(key);
}

// Only sets the state, as Foreground does; a frames or wait line has to follow for frames to run
// in it.
void Background(ScriptCall& call) {
    if (!call.ExpectArgs(0, 0)) return;
    Application::SetPaused(true);
    Application::SetFocused(false);
}

void Foreground(ScriptCall& call) {
    if (!call.ExpectArgs(0, 0)) return;
    Application::SetPaused(false);
    Application::SetFocused(true);
}

// Tries the absolute form first, then a signed offset. Whatever fits neither drops through the
// nested tests to the one Fail at the end.
void Clock(ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    const std::string& value = call.Arg(0);
    std::int64_t local = 0;
    if (TryParseDateTime(value, local)) {
        DeviceClock::SetVirtualLocal(local);
        return;
    }
    // +Nd, -Nh, +Nm, +Ns: move the clock.
    if (value.size() >= 3 && (value[0] == '+' || value[0] == '-')) {
        long long n = 0;
        // Leaves out the sign and the unit letter: +90m gives 90. The size test above ensures at
        // least one character between them.
        std::string_view digits(value.data() + 1, value.size() - 2);
        // The sign is already gone, so n >= 0 refuses a second one, as in +-5d. The limit prevents
        // overflow: 100000000 days are 8.64e18 microseconds, just below the 64-bit maximum of
        // about 9.22e18.
        if (TryInt(digits, n) && n >= 0 && n <= 100000000) {
            std::int64_t unit = 0;
            switch (value.back()) {
                case 'd': unit = 86400; break;
                case 'h': unit = 3600; break;
                case 'm': unit = 60; break;
                case 's': unit = 1; break;
                default: break;
            }
            if (unit != 0) {
                std::int64_t micros = static_cast<std::int64_t>(n) * unit * 1000000;
                DeviceClock::Advance(value[0] == '-' ? -micros : micros);
                return;
            }
        }
    }
    call.Fail("clock needs YYYY-MM-DDTHH:MM:SS or +N followed by d, h, m or s, not '" + value + "'");
}

void QuitCommand(ScriptCall& call) {
    if (!call.ExpectArgs(0, 0)) return;
    Application::Quit();
}

// Splits a line into words; false on an unclosed quote.
bool Split(std::string_view line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // A # opens a comment only where a word could begin: a#b is one word, while a #b leaves
        // just a.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            // There are no escapes, so a quoted word cannot hold a quote. A pair of quotes with
            // nothing inside gives an empty word, which still counts as an argument.
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}
}  // namespace

// A missing argument reads as empty text. The reference stays valid as long as the script line
// does.
const std::string& ScriptCall::Arg(std::size_t index) const {
    static const std::string none;
    return index < line.args.size() ? line.args[index] : none;
}

// Records the failure itself, so a handler only has to return when this is false.
bool ScriptCall::ExpectArgs(std::size_t min, std::size_t max) {
    std::size_t n = line.args.size();
    if (n >= min && n <= max) return true;
    if (min == max)
        Fail(line.command + " takes " + std::to_string(min) + (min == 1 ? " argument" : " arguments") + ", not " + std::to_string(n));
    else
        Fail(line.command + " takes " + std::to_string(min) + " to " + std::to_string(max) + " arguments, not " + std::to_string(n));
    return false;
}

void ScriptCall::Fail(std::string text) {
    // The first failure is kept; later ones do not replace its message.
    if (failed) return;
    failed = true;
    message = std::move(text);
}

// Registering a name again replaces its handler.
void ScriptCommands::Register(std::string name, ScriptHandler handler) { Table()[std::move(name)] = std::move(handler); }

// The pointer leads into the table, so a later Register of the same name changes what it points
// to.
const ScriptHandler* ScriptCommands::Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

void ScriptCommands::RegisterBuiltins() {
    Register("frames", Frames);
    Register("wait", Wait);
    Register("sleep", Sleep);
    Register("key", KeyPress);
    Register("background", Background);
    Register("foreground", Foreground);
    Register("clock", Clock);
    Register("quit", QuitCommand);
}

bool HeadlessScript::TryParse(std::string_view text, std::vector<ScriptLine>& lines, std::string& error) {
    lines.clear();
    error.clear();
    int number = 0;
    std::size_t start = 0;
    // With <=, the piece after the last newline is read as a line too, even when empty. Then start
    // becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank and comment lines count as well, so the numbers match what an editor shows.
        ++number;
        std::vector<std::string> words;
        if (!Split(line, words)) {
            error = std::to_string(number) + ": unclosed quote";
            lines.clear();
            return false;
        }
        if (!words.empty()) {
            ScriptLine parsed;
            parsed.number = number;
            // The first word becomes the command, and the arguments are moved from the second word
            // on.
            parsed.command = std::move(words.front());
            parsed.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
            lines.push_back(std::move(parsed));
        }
        start = end + 1;
    }
    return true;
}

bool HeadlessScript::TryLoad(const std::string& path, std::vector<ScriptLine>& lines, std::string& error) {
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!TryParse(text.str(), lines, error)) {
        // The parser's text begins with the line number, so this reads like path:12: unclosed
        // quote.
        error = path + ":" + error;
        return false;
    }
    return true;
}

bool HeadlessScript::Run(const std::vector<ScriptLine>& lines, const std::string& fileName, std::string& error) {
    error.clear();
    auto where = [&](const ScriptLine& line) { return fileName + ":" + std::to_string(line.number) + ": "; };
    // Checking the names up front means a typo in the last line stops the script before any
    // command has had an effect. A command that only a handler registers midway is therefore
    // refused here.
    for (const auto& line : lines) {
        if (!ScriptCommands::Find(line.command)) {
            error = where(line) + "unknown command '" + line.command + "'";
            return false;
        }
    }
    for (const auto& line : lines) {
        // A requested quit skips the remaining lines and still counts as success.
        if (Application::IsQuitRequested()) break;
        ScriptCall call(line);
        // Look up again: a handler may have registered or replaced commands.
        const ScriptHandler* handler = ScriptCommands::Find(line.command);
        if (!handler) {
            error = where(line) + "unknown command '" + line.command + "'";
            return false;
        }
        // Runs a copy: a handler that registers its own name again would otherwise replace the
        // function object while it is executing.
        ScriptHandler run = *handler;
        run(call);
        if (call.Failed()) {
            error = where(line) + call.Message();
            return false;
        }
    }
    return true;
}

}  // namespace Engine
