#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/Platform.h"

struct SDL_Window;

namespace Engine {

namespace Render {
class SdlRenderer;
}

// The desktop window: SDL2 events and the window's renderer.
class SdlPlatform final : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    // Opens the window; false (with a log line) on failure.
    bool Open(const WindowSettings& settings);
    void PollEvents() override;
    // Clears to the background colour.
    void BeginRender() override;
    void EndRender() override;
    Render::Renderer* Renderer() override;

    SDL_Window* Window() const { return window; }

private:
    SDL_Window* window = nullptr;
    std::unique_ptr<Render::SdlRenderer> renderer;
    bool sdlStarted = false;
    std::uint64_t lastPresent = 0;
};

}  // namespace Engine
