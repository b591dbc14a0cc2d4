#pragma once

namespace Orvane::Strategy::Theme {

// The visual theme in use.
class ThemeManager {
public:
    // The theme feature fills this (the first theme of a new player).
    void Initialize() {}
};

}  // namespace Orvane::Strategy::Theme
