#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace OrvanePack {

// Options and positional arguments of one subcommand.
class Arguments {
public:
    // flags take no value (--text); options take one (--password PW). False with a message
    // on an unknown option, a missing value or a positional count other than positionalCount.
    bool Parse(const std::vector<std::string>& arguments, const std::set<std::string>& flags,
               const std::set<std::string>& options, std::size_t positionalCount);

    bool Has(const std::string& flag) const { return flagsSeen.count(flag) > 0; }
    std::optional<std::string> Option(const std::string& name) const;
    const std::vector<std::string>& Positional() const { return positional; }
    const std::string& Error() const { return error; }

private:
    std::set<std::string> flagsSeen;
    std::map<std::string, std::string> values;
    std::vector<std::string> positional;
    std::string error;
};

// The value of --password, or the packaged-file password.
std::string Password(const Arguments& arguments);

// Whole-file reads and writes; false with a message on stderr.
bool ReadFile(const std::string& path, std::string& content);
bool WriteFile(const std::string& path, std::string_view content);

// Prints the usage line of a command to stderr and returns 2.
int UsageError(std::string_view commandName, const std::string& message);

}  // namespace OrvanePack
