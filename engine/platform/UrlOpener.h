#pragma once

#include <string>
#include <vector>

namespace Engine {

// Hands a web or mail link to the desktop's handler: the program of ORVANE_URL_OPENER
// ("xdg-open" when unset) runs with the link as its one argument (an argument vector, never a
// shell line). Headless runs open nothing unless ORVANE_URL_OPENER is set; every link is logged
// and kept in OpenedLinks().
class UrlOpener {
public:
    // False (with a log line) when the link is empty or the program cannot be started.
    static bool Open(const std::string& link);
    // The links asked for in this run, oldest first.
    static const std::vector<std::string>& OpenedLinks();
};

}  // namespace Engine
