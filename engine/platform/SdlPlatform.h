#pragma once

#include <SDL.h>

#include "engine/platform/Platform.h"

namespace Engine {

// The SDL2 window and renderer. Only engine drawing code includes this header.
class SdlPlatform final : public Platform {
public:
    ~SdlPlatform() override;

    // Opens the window; false (with a log line) on failure.
    bool Open(const WindowSettings& settings);
    void PollEvents() override;
    void BeginRender() override;
    void EndRender() override;

    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }
    // The platform the running app opened, or empty.
    static SdlPlatform* Current();

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    Uint64 lastPresent = 0;
};

}  // namespace Engine
