/*
 * Sorts one subcommand's command line into flags, option values and file arguments, and gives the
 * subcommands their shared password, file and usage-message helpers. Parse has to run before the
 * getters have anything to tell. When it fails, its message waits in Error() for the caller, who
 * can print it through UsageError and return the result.
 */
#include "tools/pack/Arguments.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/storage/SafetyUtils.h"
#include "tools/pack/CommandTable.h"

namespace OrvanePack {

// Results are added to the members and never cleared, so an object is good for one Parse.
bool Arguments::Parse(const std::vector<std::string>& arguments, const std::set<std::string>& flags,
                      const std::set<std::string>& options, std::size_t positionalCount) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "--" or a single-dash word such as "-x" counts as a file argument.
        if (argument.size() > 2 && argument.starts_with("--")) {
            if (flags.count(argument)) {
                flagsSeen.insert(argument);
            } else if (options.count(argument)) {
                if (i + 1 >= arguments.size()) {
                    error = argument + " needs a value";
                    return false;
                }
                // The next argument is taken whatever it looks like, even with leading dashes; a
                // repeated option keeps its last value.
                values[argument] = arguments[++i];
            } else {
                error = "unknown option " + argument;
                return false;
            }
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != positionalCount) {
        error = "expected " + std::to_string(positionalCount) + " file argument" + (positionalCount == 1 ? "" : "s");
        return false;
    }
    return true;
}

std::optional<std::string> Arguments::Option(const std::string& name) const {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

std::string Password(const Arguments& arguments) {
    return arguments.Option("--password").value_or(std::string(Orvane::Storage::SafetyUtils::SecretKey()));
}

bool ReadFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "orvane-pack: cannot read " << path << "\n";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        std::cerr << "orvane-pack: cannot read " << path << "\n";
        return false;
    }
    // Assigned only at the end, so a failed call leaves the caller's content as it was.
    content = std::move(buffer).str();
    return true;
}

bool WriteFile(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    // close() flushes first, so this one test covers a failed open, write or flush.
    if (!out) {
        std::cerr << "orvane-pack: cannot write " << path << "\n";
        return false;
    }
    return true;
}

int UsageError(std::string_view commandName, const std::string& message) {
    std::cerr << "orvane-pack: " << message << "\n";
    // An unknown command name still gets the message, without a usage line.
    if (const Command* command = CommandTable::Find(commandName)) std::cerr << "usage: orvane-pack " << command->usage << "\n";
    return 2;
}

}  // namespace OrvanePack
