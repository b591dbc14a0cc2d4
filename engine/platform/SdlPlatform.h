#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/WindowPlacement.h"

struct SDL_Window;

namespace Engine {

namespace Render {
class SdlRenderer;
}

// The desktop window: SDL2 events and the window's renderer. The UI draws into a portrait
// part of the window (bars in the UI's clear colour fill the rest); F11 and Alt+Enter switch
// fullscreen; F12 saves a screenshot; size, position and fullscreen are kept between runs.
class SdlPlatform final : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    // Opens the window; false with a one-line reason on failure.
    bool Open(const WindowSettings& settings, std::string& error);
    void PollEvents() override;
    // Fits the drawing area to the window and clears to the background colour.
    void BeginRender() override;
    void EndRender() override;
    Render::Renderer* Renderer() override;

    SDL_Window* Window() const { return window; }
    void ToggleFullscreen();
    bool IsFullscreen() const;
    // The window's pixels the UI draws into.
    Viewport DrawArea() const { return area; }
    // The placement the window has now (what is saved on close).
    WindowPlacement CurrentPlacement() const;

private:
    void UpdateDrawArea();
    void RememberWindowedPlacement();
    bool TakeScreenshot();

    SDL_Window* window = nullptr;
    std::unique_ptr<Render::SdlRenderer> renderer;
    bool sdlStarted = false;
    std::uint64_t lastPresent = 0;
    bool screenshotWanted = false;
    WindowSettings settings;
    WindowPlacement windowed;  // the last size and position outside fullscreen
    Viewport area;
};

}  // namespace Engine
