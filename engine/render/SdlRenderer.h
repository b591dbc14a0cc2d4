#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Engine::Render {

// Renderer on SDL2's 2D renderer, in two forms: on a window (accelerated with vsync, falling
// back to software), or offscreen on a memory surface for headless runs (no display and no
// video subsystem needed). Take screenshots before Present().
class SdlRenderer final : public Renderer {
public:
    // Draws into an existing window, which stays the caller's. Empty (with a log line) when no
    // renderer can be made for it.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool vsync = true);
    // Draws into a width x height memory surface.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);

    ~SdlRenderer() override;

    int Width() const override;
    int Height() const override;
    std::string BackendName() const override;
    bool IsSoftware() const;
    // Drawable pixels per window unit (2 on a typical high-DPI screen, 1 offscreen).
    Vector2 PixelScale() const;

    void Present() override;
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, std::string_view name) override;
    SurfacePtr ReadPixels() override;

    SDL_Renderer* Handle() const;
    SDL_Window* Window() const { return window; }

protected:
    void SubmitRect(const Rect& rect, Color color) override;
    void SubmitCopy(const Texture& texture, const Rect& source, const Rect& rect, Color tint) override;
    void SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void ApplyClip(const Rect* clip) override;
    void Clear(Color color) override;
    bool Owns(const Texture& texture) const override;

private:
    struct State;
    SdlRenderer(std::shared_ptr<State> state, SDL_Window* window);

    std::shared_ptr<State> state;
    SDL_Window* window;
    std::vector<unsigned char> vertexBuffer;
};

// A resizable, high-DPI aware, portrait window for the game. The SDL video subsystem must be
// initialised. Empty (with a log line) on failure.
SDL_Window* CreateGameWindow(const std::string& title, int width = 450, int height = 800);

}  // namespace Engine::Render
