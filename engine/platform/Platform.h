#pragma once

#include <memory>
#include <string>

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
};

// The desktop window; empty (with a log line) when no display can be opened.
std::unique_ptr<Platform> CreateSdlPlatform(const WindowSettings& settings);

}  // namespace Engine
