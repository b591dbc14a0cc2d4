#pragma once

#include <span>

#include "framework/tools/EnumName.h"

namespace Orvane::Game {

// How a level is played; only Normal keeps real progress.
enum class GameMode : int { Normal = 0, DailyChallenge = 1, FavoriteChallenge = 2 };

inline constexpr FrameworkTools::EnumMember<GameMode> GameModeMembers[] = {
    {GameMode::Normal, "Normal"},
    {GameMode::DailyChallenge, "DailyChallenge"},
    {GameMode::FavoriteChallenge, "FavoriteChallenge"},
};

constexpr std::span<const FrameworkTools::EnumMember<GameMode>> EnumMembers(GameMode) { return GameModeMembers; }

}  // namespace Orvane::Game
