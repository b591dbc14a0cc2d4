#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OrvanePack {

// One subcommand. run gets the arguments after the subcommand's name and returns the exit
// code: 0 done, 1 the input was bad, 2 the command line was bad.
struct Command {
    std::string_view name;
    std::string_view usage;    // e.g. "levels [--password PW] FILE"
    std::string_view summary;
    int (*run)(const std::vector<std::string>& arguments);
};

// Subcommands register themselves from their own source file:
//   const bool registered = CommandTable::Register({...});
class CommandTable {
public:
    static bool Register(const Command& command);
    static const std::vector<Command>& All();
    static const Command* Find(std::string_view name);
};

}  // namespace OrvanePack
