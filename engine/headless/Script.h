#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One command of a headless script: its line number, name and arguments.
struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
};

// What a command handler gets: its arguments, and Fail() to end the run with a message.
class ScriptCall {
public:
    explicit ScriptCall(const ScriptLine& line) : line(line) {}

    const std::vector<std::string>& Args() const { return line.args; }
    // The argument at `index`, or empty.
    const std::string& Arg(std::size_t index) const;
    int LineNumber() const { return line.number; }
    // Fails unless there are `min` to `max` arguments; returns whether the count is right.
    bool ExpectArgs(std::size_t min, std::size_t max);
    void Fail(std::string message);
    bool Failed() const { return failed; }
    const std::string& Message() const { return message; }

private:
    const ScriptLine& line;
    bool failed = false;
    std::string message;
};

using ScriptHandler = std::function<void(ScriptCall&)>;

// The command table. The engine registers frames, wait, sleep, key, background, foreground,
// clock and quit; other modules add theirs (tap, expect-view, ...) before the script runs.
class ScriptCommands {
public:
    // Adds or replaces a command.
    static void Register(std::string name, ScriptHandler handler);
    static const ScriptHandler* Find(std::string_view name);
    static void RegisterBuiltins();
};

// A script: one command a line, words split by blanks ("double quotes" keep blanks in a
// word), '#' starts a comment, blank lines are skipped.
class HeadlessScript {
public:
    // False with "LINE: message" for a line that cannot be read.
    static bool TryParse(std::string_view text, std::vector<ScriptLine>& lines, std::string& error);
    // Reads and parses a file; messages are "FILE:LINE: message".
    static bool TryLoad(const std::string& path, std::vector<ScriptLine>& lines, std::string& error);
    // Checks every command exists, then runs the lines in order until the end, a quit, or
    // the first failure. Messages are "FILE:LINE: message".
    static bool Run(const std::vector<ScriptLine>& lines, const std::string& fileName, std::string& error);
};

}  // namespace Engine
