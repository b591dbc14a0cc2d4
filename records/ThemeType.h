#pragma once

#include <span>

#include "framework/tools/EnumName.h"

namespace Orvane::Strategy::Theme {

// The visual theme; member names are also the theme folders of templates.
enum class ThemeType : int { Normal = 0, New = 1 };

inline constexpr FrameworkTools::EnumMember<ThemeType> ThemeTypeMembers[] = {
    {ThemeType::Normal, "Normal"},
    {ThemeType::New, "New"},
};

constexpr std::span<const FrameworkTools::EnumMember<ThemeType>> EnumMembers(ThemeType) { return ThemeTypeMembers; }

}  // namespace Orvane::Strategy::Theme
