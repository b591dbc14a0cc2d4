/*
 * Records each requested link, then starts a handler program for it as a separate process. The
 * link is stored and logged before a program is chosen, so OpenedLinks() also holds links whose
 * handler failed to start. A true result means the program started, or that there was no window
 * and no program set; it does not tell whether a page appeared.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/Application.h"
#include "engine/Log.h"

extern char** environ;

namespace Engine {
namespace {

std::vector<std::string>& Links() {
    static std::vector<std::string> links;
    return links;
}

}  // namespace

bool UrlOpener::Open(const std::string& link) {
    if (link.empty()) {
        Log::Error("Open link: no link to open");
        return false;
    }
    Links().push_back(link);
    Log::Info("Open link: " + link);
    const char* setting = std::getenv("ORVANE_URL_OPENER");
    std::string program = setting ? setting : "";
    if (program.empty()) {
        // Without a window there is no desktop to show the page on.
        if (!Application::CurrentPlatform()) return true;
        program = "xdg-open";
    }
    std::vector<char*> argv{program.data(), const_cast<char*>(link.c_str()), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Error("Open link: cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    // Reaps the handler when it ends, so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so EINTR means waiting
        // again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

const std::vector<std::string>& UrlOpener::OpenedLinks() { return Links(); }

}  // namespace Engine
