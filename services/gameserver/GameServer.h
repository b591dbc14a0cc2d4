#pragma once

#include <string>
#include <string_view>

namespace Orvane::GameServer {

// The game's own server: an address setting, ORVANE_GAME_SERVER ("http://host:port", no
// trailing "/"), which tests point at a local server. Empty when unset: there is no server
// here, and every request to it fails at once as a network error would.
std::string Address();
// The address followed by `path` (which starts with "/"); empty without an address.
std::string Url(std::string_view path);

}  // namespace Orvane::GameServer
