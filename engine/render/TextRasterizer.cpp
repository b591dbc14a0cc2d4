/*
 * Draws a finished layout into one ARGB surface. Each run is rendered by SDL_ttf as a white mask,
 * with a second, wider mask if there is an outline, and the masks are collected as shadow, outline
 * and glyph layers. The surface is sized to the union of all layers, then they are painted in that
 * order so glyphs end on top. Layers only borrow their masks, which a separate list must keep
 * alive until painting is done.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdint>

#include "engine/Log.h"

namespace Engine::Render {
namespace {
struct Layer {
    SDL_Surface* coverage;  // glyph alpha; colour ignored
    int x;
    int y;
    Color color;
};

// Antialiased glyphs as an ARGB8888 coverage mask.
SurfacePtr RenderGlyphs(TTF_Font* font, const std::string& text) {
    // An empty pointer tells Render to leave the run out, so one run that cannot be rendered does
    // not stop the others.
    if (!font || text.empty()) return {};
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return {};
    // Composite reads 32-bit pixels with alpha in the top byte, so any other format has to be
    // converted first.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return surface;
}

// Paints colour through a coverage mask onto dst ("over", straight alpha).
void Composite(SDL_Surface* dst, const Layer& layer) {
    const SDL_Surface* src = layer.coverage;
    const float cr = std::clamp(layer.color.r, 0.0f, 1.0f), cg = std::clamp(layer.color.g, 0.0f, 1.0f);
    const float cb = std::clamp(layer.color.b, 0.0f, 1.0f), ca = std::clamp(layer.color.a, 0.0f, 1.0f);
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = layer.y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        // The pitch is in bytes and may exceed the row's pixels, so rows are stepped as bytes
        // before the cast.
        const auto* srow = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) + sy * src->pitch);
        auto* drow = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = layer.x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            float sa = static_cast<float>(srow[sx] >> 24) / 255.0f * ca;
            // Besides saving work, this keeps the division below defined: oa is at least sa, so it
            // is above 0 from here on.
            if (sa <= 0) continue;
            std::uint32_t d = drow[dx];
            float da = static_cast<float>(d >> 24) / 255.0f;
            float dr = static_cast<float>((d >> 16) & 0xFF) / 255.0f, dg = static_cast<float>((d >> 8) & 0xFF) / 255.0f;
            float db = static_cast<float>(d & 0xFF) / 255.0f;
            // Half-covered red over opaque blue gives sa 0.5 and keep 0.5, so oa is 1 and red and
            // blue are 0.5 each. Over a transparent pixel keep is 0 and the old colour drops out.
            float oa = sa + da * (1 - sa);
            float keep = da * (1 - sa);
            float r = (cr * sa + dr * keep) / oa, g = (cg * sa + dg * keep) / oa, b = (cb * sa + db * keep) / oa;
            drow[dx] = (std::uint32_t(Color::ToByte(oa)) << 24) | (std::uint32_t(Color::ToByte(r)) << 16) |
                       (std::uint32_t(Color::ToByte(g)) << 8) | std::uint32_t(Color::ToByte(b));
        }
    }
}
}  // namespace

RasterizedText TextRasterizer::Render(FontLibrary& fonts, const TextLayout& layout, const TextSettings& settings) {
    RasterizedText result;
    std::vector<SurfacePtr> owned;
    std::vector<Layer> shadows, outlines, glyphs;
    const int outline = std::clamp(settings.outlineWidth, 0, 64);
    const int sdx = static_cast<int>(std::lround(settings.shadowOffset.x)), sdy = static_cast<int>(std::lround(settings.shadowOffset.y));
    for (const GlyphRun& run : layout.Runs()) {
        SurfacePtr main = RenderGlyphs(fonts.Font(run.face, run.size), run.text);
        if (!main) continue;
        // The layout has already rounded run positions, so the conversion loses nothing.
        int x = static_cast<int>(run.x), y = static_cast<int>(run.y);
        glyphs.push_back({main.get(), x, y, run.color});
        Layer under = glyphs.back();
        if (outline > 0) {
            if (SurfacePtr ring = RenderGlyphs(fonts.Font(run.face, run.size, outline), run.text)) {
                // The outlined mask extends by the outline width on each side, so it starts that
                // much further up and left to stay centred on the glyphs.
                outlines.push_back({ring.get(), x - outline, y - outline, settings.outlineColor});
                under = outlines.back();
                owned.push_back(std::move(ring));
            }
        }
        // The shadow is cast by the outline when there is one, otherwise by the glyphs, and reuses
        // that mask in another colour.
        if (settings.shadow) shadows.push_back({under.coverage, under.x + sdx, under.y + sdy, settings.shadowColor});
        owned.push_back(std::move(main));
    }
    if (glyphs.empty()) return result;

    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const auto* list : {&shadows, &outlines, &glyphs}) {
        for (const Layer& l : *list) {
            left = std::min(left, l.x);
            top = std::min(top, l.y);
            right = std::max(right, l.x + l.coverage->w);
            bottom = std::max(bottom, l.y + l.coverage->h);
        }
    }
    const int w = right - left, h = bottom - top;
    // Outline and shadow offset come on top of the layout's own bounds, so the final size is
    // checked again here.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        Log::Warning("Text too large to draw: " + std::to_string(w) + "x" + std::to_string(h));
        return result;
    }
    result.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!result.surface) return result;
    // Transparent pixels carry the text colour so filtering at the edges does not darken it.
    const Color base = settings.color;
    SDL_FillRect(result.surface.get(), nullptr,
                 (std::uint32_t(Color::ToByte(base.r)) << 16) | (std::uint32_t(Color::ToByte(base.g)) << 8) | Color::ToByte(base.b));
    for (const auto* list : {&shadows, &outlines, &glyphs}) {
        // Copied, so the shift from layout to surface coordinates leaves the lists as they were.
        for (Layer l : *list) {
            l.x -= left;
            l.y -= top;
            Composite(result.surface.get(), l);
        }
    }
    // left and top can be negative, for instance when an outline reaches out of the box.
    result.bounds = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h)};
    return result;
}

}  // namespace Engine::Render
