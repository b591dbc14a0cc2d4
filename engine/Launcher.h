#pragma once

#include "engine/headless/LaunchOptions.h"

namespace Engine {

// Brings the engine up for the game executable and runs it.
class Launcher {
public:
    // Time mode, device clock, random seed, data directory and preference store, resource
    // roots, script commands. False (with a log line) when the app cannot start.
    static bool Setup(const LaunchOptions& options);
    // Headless: --frames, then the script; 60 frames when neither is given. Otherwise the
    // window's loop until it closes. Returns the exit code (non-zero after a script failure,
    // when no window opens or when the app quit with a failure). The caller then shuts the app
    // down.
    static int Run(const LaunchOptions& options);
    // Resource roots: `resourcesDir` if given; otherwise the installed tree beside the
    // executable (<prefix>/share/orvane/resources for <prefix>/bin/orvane) when there is one;
    // otherwise the build's generated resources (if present) and then the source tree's.
    static void ConfigureResourceRoots(const LaunchOptions& options);

    // The window's icon among the resources.
    static constexpr const char* WindowIconResource = "Orvane/Icon/Orvane.svg";
    // The offscreen target of headless runs (the UI's reference resolution).
    static constexpr int HeadlessScreenWidth = 1080;
    static constexpr int HeadlessScreenHeight = 1920;
};

}  // namespace Engine
