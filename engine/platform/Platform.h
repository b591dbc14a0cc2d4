#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/BuildInfo.h"

namespace Engine {

namespace Render {
class Renderer;
}

// The operating-system side of the frame loop: window, events, presenting a frame. Headless
// runs have none.
class Platform {
public:
    virtual ~Platform() = default;
    // Reads pending events: keys go to Input; closing the window asks the app to quit;
    // hiding and showing the window pause and resume the app.
    virtual void PollEvents() = 0;
    virtual void BeginRender() {}
    // Shows the frame and keeps the display's pace.
    virtual void EndRender() {}
    // What the frame is drawn with (between BeginRender and EndRender), or empty.
    virtual Render::Renderer* Renderer() { return nullptr; }
};

struct WindowSettings {
    std::string title = BuildInfo::ProductName;
    int width = 540;
    int height = 960;
    // Where the size, position and fullscreen state are kept between runs (empty: not kept).
    std::string placementFile;
    // The window icon as image bytes (PNG or SVG; empty: none).
    std::vector<unsigned char> icon;
    // Folder the screenshot key (F12) writes into (empty: no screenshots).
    std::string screenshotDir;
};

// The desktop window, or empty with `error` saying in one line why none could be opened (no
// display, no video driver, no renderer).
std::unique_ptr<Platform> CreateSdlPlatform(const WindowSettings& settings, std::string& error);
inline std::unique_ptr<Platform> CreateSdlPlatform(const WindowSettings& settings) {
    std::string error;
    return CreateSdlPlatform(settings, error);
}

}  // namespace Engine
