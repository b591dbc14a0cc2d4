#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/configure/GameConfigure.h"

namespace Orvane::Configure {

// Holds the game configuration for the life of the app and converts it to and from JSON.
class ConfigureManager {
public:
    explicit ConfigureManager(GameConfigure gameConfigure) : gameConfigure(std::move(gameConfigure)) {}

    const GameConfigure& Config() const { return gameConfigure; }

    // Reads the configuration JSON: enumerations by member name, undeclared members ignored,
    // missing or null members left at their defaults. On malformed input logs the reason,
    // writes it to error when given, and returns nothing.
    static std::optional<GameConfigure> FromJson(std::string_view json, std::string* error = nullptr);
    // Indented JSON with enumerations as member names, in the packaged file's member order.
    static std::string ToJson(const GameConfigure& configure);

private:
    GameConfigure gameConfigure;
};

}  // namespace Orvane::Configure
