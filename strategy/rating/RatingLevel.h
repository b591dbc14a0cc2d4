#pragma once

#include <span>

#include "framework/tools/EnumName.h"

namespace Orvane::Strategy::Rating {

// The grade of a level end; the member names are shown as they are.
enum class RatingLevel : int { F = 0, D = 1, C = 2, B = 3, A = 4, S = 5 };

inline constexpr FrameworkTools::EnumMember<RatingLevel> RatingLevelMembers[] = {
    {RatingLevel::F, "F"}, {RatingLevel::D, "D"}, {RatingLevel::C, "C"},
    {RatingLevel::B, "B"}, {RatingLevel::A, "A"}, {RatingLevel::S, "S"},
};

constexpr std::span<const FrameworkTools::EnumMember<RatingLevel>> EnumMembers(RatingLevel) { return RatingLevelMembers; }

}  // namespace Orvane::Strategy::Rating
