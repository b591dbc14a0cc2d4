#pragma once

#include <string>

namespace Engine {

// The app's persistent data directory: $XDG_DATA_HOME/orvane (or ~/.local/share/orvane)
// unless set (--data-dir). Created on first use.
class DataDirectory {
public:
    static const std::string& Path();
    static void Set(std::string directory);
    // File name of the preference store inside it.
    static constexpr const char* PreferenceFile = "prefs.sqlite3";
};

}  // namespace Engine
