#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace Engine::Render {

// Renderer on SDL2's 2D renderer, in two forms: on a window (accelerated with vsync, falling
// back to software), or offscreen on a memory surface for headless runs (no display and no
// video subsystem needed). Take screenshots before Present().
//
// On a window a frame is recorded and sent to SDL at Present; a frame that repeats the last
// one exactly (same commands, same textures, same viewport) is not drawn or presented again,
// so a still screen costs no drawing. Invalidate() forces the next frame out (after the window
// was exposed or resized).
class SdlRenderer final : public Renderer {
public:
    // Draws into an existing window, which stays the caller's. Empty (with a log line) when no
    // renderer can be made for it.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool vsync = true);
    // Draws into width x height pixels in memory, which exist only from the first frame sent
    // (Present or ReadPixels) until ReleasePixels.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);

    ~SdlRenderer() override;

    int Width() const override;
    int Height() const override;
    std::string BackendName() const override;
    bool IsSoftware() const;
    // Drawable pixels per window unit (2 on a typical high-DPI screen, 1 offscreen).
    Vector2 PixelScale() const;
    // Draws into a part of the target from now on (width and height are its size; clearing
    // still fills the whole target); a zero-sized part draws into all of it.
    void SetViewport(int x, int y, int width, int height);
    // The part drawn into, in target pixels (the whole target when none is set).
    Rect Viewport() const;

    void Present() override;
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, std::string_view name) override;
    SurfacePtr ReadPixels() override;

    void ReleasePixels() override;
    // Whether the target's pixels are allocated (always on a window).
    bool HoldsPixels() const;

    // The next Present draws and shows its frame even if it repeats the last one.
    void Invalidate();
    // Frames Present drew and showed, and frames it left out as repeats (window only).
    long long FramesShown() const { return framesShown; }
    long long FramesRepeated() const { return framesRepeated; }

    SDL_Renderer* Handle() const;
    SDL_Window* Window() const { return window; }

protected:
    void SubmitRect(const Rect& rect, Color color) override;
    void SubmitCopy(const Texture& texture, const Rect& source, const Rect& rect, Color tint) override;
    void SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void SubmitTurnedCopy(const Texture& texture, const Rect& source, const Rect& rect, Color tint, const Affine2D& transform) override;
    void ApplyClip(const Rect* clip) override;
    void Clear(Color color) override;
    bool Owns(const Texture& texture) const override;

private:
    struct State;
    struct Frame;
    SdlRenderer(std::shared_ptr<State> state, SDL_Window* window);
    // Sends the recorded frame to SDL (once per frame).
    void Replay();
    // Offscreen: makes the pixels to draw into when there are none; false (logged) on failure.
    bool HoldPixels();
    // Software only: maps a turned picture's pixels into a scratch texture and copies that.
    void DrawTurned(const Frame& frame, std::size_t index, const SDL_Rect* clip);

    std::shared_ptr<State> state;
    SDL_Window* window;
    std::unique_ptr<Frame> frame;  // being recorded (window only)
    std::unique_ptr<Frame> shown;  // the last frame presented; holds its textures alive
    std::size_t replayedCount = 0;  // commands of the frame already sent to SDL
    bool invalid = true;
    long long framesShown = 0;
    long long framesRepeated = 0;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
};

// A resizable, high-DPI aware, portrait window for the game. The SDL video subsystem must be
// initialised. Empty (with a log line) on failure.
SDL_Window* CreateGameWindow(const std::string& title, int width = 450, int height = 800);

}  // namespace Engine::Render
