#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace Engine::Render {
class FontLibrary;
class Renderer;
class TextCache;
class TextureCache;
}  // namespace Engine::Render

namespace Engine::UI {

// Where the UI is drawn: the renderer (the window's, or an offscreen one in headless runs),
// with the fonts, rasterised texts and textures the UI draws with. Main thread only.
class Screen {
public:
    // The renderer the UI draws into, which stays the caller's (empty: none). Drops the text
    // and texture caches of the previous one.
    static void Attach(Render::Renderer* renderer);
    static Render::Renderer* Renderer();
    // The target in pixels (zero when no renderer is attached).
    static Vector2 Size();
    // Changes whenever another renderer is attached (textures of the old one are useless).
    static unsigned Generation();

    // Starts making the shared fonts on a worker (finding them through fontconfig takes
    // milliseconds); Fonts waits for them. Safe because nothing else touches the library
    // until Fonts hands it over on the main thread.
    static void PrepareFonts();
    // Shared fonts (made on first use unless prepared).
    static Render::FontLibrary& Fonts();
    // The attached renderer's caches (empty when none is attached).
    static Render::TextCache* Texts();
    static Render::TextureCache* Textures();
    // SVG rasters are kept in `folder` and reused by later runs (empty: none kept). Applies to
    // the renderer attached now and to later ones.
    static void KeepRastersIn(const std::string& folder);
    // A sprite by resource name (see Image::SetSpriteName); SVGs are rasterised at
    // pixelSize (rounded up; zero: their own size). False (logged once per name) when missing.
    static bool TryLoadSprite(std::string_view name, Vector2 pixelSize, Render::Sprite& sprite);

    // Colour behind the UI.
    static Color ClearColor();
    static void SetClearColor(Color color);
    // Draws the UI into the attached renderer (no clearing: the frame has begun).
    static void DrawUI();
    // Begins a frame, draws the UI, and writes the pixels as PNG, then frees offscreen pixels;
    // false (with a log line) when there is no renderer that can read its pixels or the file
    // cannot be written.
    static bool SaveScreenshot(const std::string& path);

    // Draws the UI every frame in the frame loop's render phase (windowed runs).
    static void InstallRenderHook();
    // Frees the caches and detaches (shutdown, tests).
    static void Reset();
};

}  // namespace Engine::UI
