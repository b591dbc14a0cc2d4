/*
 * Builds request URLs from an environment setting that is read afresh on every call.
 */
#include "services/gameserver/GameServer.h"

#include <cstdlib>

namespace Orvane::GameServer {

std::string Address() {
    const char* value = std::getenv("ORVANE_GAME_SERVER");
    std::string address = value ? value : "";
    while (!address.empty() && address.back() == '/') address.pop_back();
    // A value made only of slashes ends up empty, just like unset.
    return address;
}

std::string Url(std::string_view path) {
    const std::string address = Address();
    return address.empty() ? std::string() : address + std::string(path);
}

}  // namespace Orvane::GameServer
