/*
 * Sets up the engine's global services from the launch options, then plays the game in a window or
 * headless. Setup comes before Run, which relies on the data directory, resource roots and hooks
 * prepared there. Run returns 0 on success and 1 when the window, the script or the application
 * failed.
 */
#include "engine/Launcher.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/BuildInfo.h"
#include "engine/DataDirectory.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/headless/Script.h"
#include "engine/platform/Platform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIScript.h"

namespace Engine {

// Picks resource roots by precedence: an explicit directory, then the installed tree, then the
// build and source trees. The first two are used alone; the last case can add two roots.
void Launcher::ConfigureResourceRoots(const LaunchOptions& options) {
    namespace fs = std::filesystem;
    Resources::ClearRoots();
    if (!options.resourcesDir.empty()) {
        Resources::AddRoot(options.resourcesDir);
        return;
    }
    // The error_code overloads report failure without throwing, so an unreadable link just leads
    // to the build trees.
    std::error_code ec;
    // An installed game reads the tree installed beside its executable, wherever the prefix is.
    fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = (executable.parent_path() / BuildInfo::InstalledResourcesFromBinary).lexically_normal();
        // Requires the "Orvane" subdirectory, so a folder that merely exists at that place is not
        // taken for the installed resources.
        if (fs::is_directory(installed / "Orvane", ec)) {
            Resources::AddRoot(installed.string());
            return;
        }
    }
    fs::path generated = fs::path(BuildInfo::BuildDir) / "resources";
    // The generated root is optional and goes in ahead of the source root, which is added without
    // a check.
    if (fs::is_directory(generated, ec)) Resources::AddRoot(generated.string());
    Resources::AddRoot((fs::path(BuildInfo::SourceDir) / "resources").string());
}

bool Launcher::Setup(const LaunchOptions& options) {
    MainThread::SetCurrentThread();
    UI::Screen::PrepareFonts();
    Time::SetVirtual(options.headless);
    if (options.clockLocalMicros)
        DeviceClock::SetVirtualLocal(*options.clockLocalMicros);
    else if (options.headless)
        DeviceClock::SetVirtualUtc(DeviceClock::NowUtcMicros());
    if (options.seed) Random::Seed(*options.seed);
    // Must precede the first DataDirectory::Path() call below, which would otherwise create the
    // default directory and open the preferences there.
    if (!options.dataDir.empty()) DataDirectory::Set(options.dataDir);
    PreferenceStore::SetCurrent(PreferenceStore::OpenSqlite(DataDirectory::Path() + "/" + DataDirectory::PreferenceFile));
    ConfigureResourceRoots(options);
    UI::Screen::KeepRastersIn(DataDirectory::Path() + "/rasters");
    ScriptCommands::RegisterBuiltins();
    UI::RegisterScriptCommands();
    UI::EventSystem::Install();
    UI::KeyboardFocus::Install();
    UI::CanvasSystem::Install();
    UI::Screen::InstallRenderHook();
    return true;
}

int Launcher::Run(const LaunchOptions& options) {
    if (!options.headless) {
        WindowSettings settings;
        settings.placementFile = DataDirectory::Path() + "/window.json";
        settings.screenshotDir = DataDirectory::Path() + "/screenshots";
        // The icon is optional: if loading fails, the window settings keep their default.
        if (auto icon = Resources::LoadBytes(WindowIconResource)) settings.icon = std::move(*icon);
        std::string error;
        auto platform = CreateSdlPlatform(settings, error);
        if (!platform) {
            std::fprintf(stderr, "orvane: %s; to play without a window, run: orvane --headless\n", error.c_str());
            return 1;
        }
        UI::Screen::Attach(platform->Renderer());
        Application::RunLoop(*platform);
        // The application and the screen let go of the platform and its renderer before `platform`
        // is destroyed on return.
        Application::SetPlatform(nullptr);
        UI::Screen::Attach(nullptr);
        if (const std::string& reason = Application::FailureReason(); !reason.empty()) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orvane Bible Quiz", reason.c_str(), nullptr);
            return 1;
        }
        return 0;
    }
    // Headless runs draw off screen, in software, only when a screenshot is taken.
    auto offscreen = Render::SdlRenderer::CreateOffscreen(options.screenWidth ? options.screenWidth : HeadlessScreenWidth,
                                                          options.screenHeight ? options.screenHeight : HeadlessScreenHeight);
    UI::Screen::Attach(offscreen.get());
    // Declared after `offscreen`, so it is destroyed first: each return path detaches the screen
    // while the renderer still exists.
    struct Detach {
        ~Detach() { UI::Screen::Attach(nullptr); }
    } detach;
    // Frames and script can be combined: with both, the frames run first and the script continues
    // from that state.
    if (options.frames) Application::RunFrames(*options.frames);
    if (!options.scriptFile.empty()) {
        std::vector<ScriptLine> lines;
        std::string error;
        // Run is reached only if loading succeeded, and either step leaves its message in `error`.
        if (!HeadlessScript::TryLoad(options.scriptFile, lines, error) || !HeadlessScript::Run(lines, options.scriptFile, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    } else if (!options.frames) {
        // With neither a frame count nor a script, a short run of 60 frames is the default.
        Application::RunFrames(60);
    }
    return Application::FailureReason().empty() ? 0 : 1;  // the reason is in the log
}

}  // namespace Engine
