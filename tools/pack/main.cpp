/*
 * Picks a command by the first argument, hands it the remaining ones and returns its result as the
 * exit status. The commands come from CommandTable, which their own sources fill before main looks
 * there. Help that was asked for goes to stdout with status 0; a missing or unknown command prints
 * it to stderr with status 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tools/pack/CommandTable.h"

namespace {

void PrintHelp(std::ostream& out) {
    out << "usage: orvane-pack COMMAND ...\n\ncommands:\n";
    for (const auto& command : OrvanePack::CommandTable::All())
        out << "  " << command.usage << "\n      " << command.summary << "\n";
    out << "\nThe password defaults to the packaged-file password of this build.\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Log lines of the readers and the cipher are the tool's error messages.
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view text) { std::cerr << "orvane-pack: " << text << "\n"; });

    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        PrintHelp(argc < 2 ? std::cerr : std::cout);
        return argc < 2 ? 2 : 0;
    }
    const OrvanePack::Command* command = OrvanePack::CommandTable::Find(argv[1]);
    if (!command) {
        std::cerr << "orvane-pack: unknown command " << argv[1] << "\n";
        PrintHelp(std::cerr);
        return 2;
    }
    // Skips the program and command names; with no further arguments the list is empty.
    return command->run(std::vector<std::string>(argv + 2, argv + argc));
}
