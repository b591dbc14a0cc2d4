/*
 * Keeps one process-wide list of subcommands, sorted by name as they register, which All exposes
 * and Find searches.
 */
#include "tools/pack/CommandTable.h"

#include <algorithm>

namespace OrvanePack {
namespace {
std::vector<Command>& Table() {
    // Built on the first call, so registrations from other source files' static initialisers find
    // it ready whatever their order.
    static std::vector<Command> table;
    return table;
}
}  // namespace

bool CommandTable::Register(const Command& command) {
    auto& table = Table();
    const auto at = std::lower_bound(table.begin(), table.end(), command,
                                     [](const Command& a, const Command& b) { return a.name < b.name; });
    // Inserting can move the elements, so pointers from Find do not survive a later Register. An
    // equal name goes in front of the older one, and Find then returns the newer.
    table.insert(at, command);
    return true;
}

const std::vector<Command>& CommandTable::All() { return Table(); }

const Command* CommandTable::Find(std::string_view name) {
    for (const auto& command : Table())
        if (command.name == name) return &command;
    return nullptr;
}

}  // namespace OrvanePack
