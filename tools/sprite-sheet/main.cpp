// orvane-sprite-sheet RESOURCES_DIR OUT_DIR: decodes every sprite of the manifest with the
// engine's image decoder and writes OUT_DIR/<theme>/<name>.png, per theme a contact sheet
// OUT_DIR/<theme>.png on a checkerboard (sliced sprites also drawn 9-slice stretched), and two
// sample screens drawn by the engine's UI, OUT_DIR/<theme>-game.png and <theme>-win.png, so the
// pictures can be looked at.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/ImageDecoder.h"
#include "tools/sprite-sheet/SampleScreens.h"
#include "tools/sprite-sheet/SpriteManifest.h"

using Engine::Render::ImageDecoder;
using Engine::Render::SurfacePtr;
using Tools::Sprites::SpriteEntry;
using Tools::Sprites::SpriteManifest;

namespace {
// Side of one square contact sheet cell in pixels; sprites are drawn with a margin of 10 inside
// it.
constexpr int Cell = 300;

SurfacePtr NewSurface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// The parity of the square's column plus row picks the shade: (20, 0) gives 1 and is dark, (20,
// 20) gives 2 and is light. Squares that pass the edge are clipped by SDL. The pattern makes
// transparent parts of a sprite visible.
void Checker(SDL_Surface* s) {
    for (int y = 0; y < s->h; y += 20)
        for (int x = 0; x < s->w; x += 20) {
            SDL_Rect r{x, y, 20, 20};
            bool dark = ((x + y) / 20) % 2;
            SDL_FillRect(s, &r, dark ? SDL_MapRGB(s->format, 150, 150, 160) : SDL_MapRGB(s->format, 205, 205, 215));
        }
}

// Blends `image` into `dst` inside `box`, scaled down (never up) to fit and centred.
void Fit(SDL_Surface* image, SDL_Surface* dst, SDL_Rect box) {
    // A 560 x 280 image in a 280 x 280 box gets k = 0.5, becomes 280 x 140 and is moved down by 70
    // to centre it.
    float k = std::min({1.0f, static_cast<float>(box.w) / image->w, static_cast<float>(box.h) / image->h});
    // At least one pixel is kept per side, since a very thin image would otherwise be cut to zero
    // and vanish.
    int w = std::max(1, static_cast<int>(image->w * k)), h = std::max(1, static_cast<int>(image->h * k));
    SDL_Rect to{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(image, nullptr, dst, &to);
}

// The sprite drawn 9-slice at a larger size, as the UI draws sliced images.
SurfacePtr Sliced(SDL_Surface* image, const SpriteEntry& e, int w, int h) {
    SurfacePtr out = NewSurface(w, h);
    SDL_FillRect(out.get(), nullptr, 0);
    // Pixels are copied with their alpha instead of being blended into the transparent target. Fit
    // sets its own mode on every call, so this change does not carry over to it.
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    const int l = e.border[0], t = e.border[1], r = e.border[2], b = e.border[3];
    // Cut points of the three columns and rows in the source, with the matching ones in the target
    // below. For a 100 wide sprite with left 20 and right 30 drawn 180 wide, sx is 0, 20, 70, 100
    // and dx is 0, 20, 150, 180: the edges keep their size and the middle grows from 50 to 130.
    const int sx[4] = {0, l, image->w - r, image->w}, sy[4] = {0, t, image->h - b, image->h};
    const int dx[4] = {0, l, w - r, w}, dy[4] = {0, t, h - b, h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            SDL_Rect from{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            SDL_Rect to{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // A zero border, or borders that meet, leave an empty part with nothing to copy.
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            SDL_BlitScaled(image, &from, out.get(), &to);
        }
    return out;
}
}  // namespace

// Exit code 2 means wrong arguments; 1 means no manifest or at least one counted failure; 0 means
// none.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvane-sprite-sheet RESOURCES_DIR OUT_DIR\n");
        return 2;
    }
    Engine::Resources::AddRoot(argv[1]);
    const std::filesystem::path out = argv[2];
    auto text = Engine::Resources::LoadText("Orvane/Sprites/Manifest");
    if (!text) {
        std::fprintf(stderr, "no Orvane/Sprites/Manifest.json under %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> errors;
    SpriteManifest manifest = SpriteManifest::Parse(*text, errors);
    for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.c_str());

    // Holds pointers into manifest.sprites, which must not be changed while the map is in use.
    std::map<std::string, std::vector<const SpriteEntry*>> byTheme;
    for (const auto& e : manifest.sprites) byTheme[e.theme].push_back(&e);
    // Rejected manifest entries count as failures, so the exit code reports them even though the
    // remaining sprites are still drawn.
    int failures = static_cast<int>(errors.size());
    for (const auto& [theme, entries] : byTheme) {
        std::filesystem::create_directories(out / theme);
        // Sliced sprites take two cells: as drawn, and stretched.
        int cells = 0;
        for (const auto* e : entries) cells += e->IsSliced() ? 2 : 1;
        const int columns = 8, rows = (cells + columns) / columns;
        SurfacePtr sheet = NewSurface(columns * Cell, rows * Cell);
        Checker(sheet.get());
        int slot = 0;
        for (const auto* e : entries) {
            auto bytes = Engine::Resources::LoadBytes(e->path);
            SurfacePtr image = bytes ? ImageDecoder::Decode(*bytes, e->path) : SurfacePtr();
            // An unreadable sprite is counted and takes no slot, so the sheet has no gap for it.
            if (!image) {
                std::fprintf(stderr, "%s: not readable\n", e->path.c_str());
                ++failures;
                continue;
            }
            ImageDecoder::SavePng(image.get(), (out / theme / (e->name + ".png")).string().c_str());
            // A sliced sprite needs two neighbouring cells. In the last column the second would
            // fall off the right edge, so slot 7 is skipped and the pair starts at 8, on the next
            // row.
            if (e->IsSliced() && slot % columns == columns - 1) ++slot;
            SDL_Rect box{(slot % columns) * Cell + 10, (slot / columns) * Cell + 10, Cell - 20, Cell - 20};
            Fit(image.get(), sheet.get(), box);
            ++slot;
            if (e->IsSliced()) {
                // A side whose borders fill it does not stretch.
                int w = e->border[0] + e->border[2] < e->width ? e->width * 9 / 5 : e->width;
                // Multiplying before dividing keeps the integer maths precise: a 100 x 100 sprite
                // becomes 180 x 140. The two sides use different factors so that stretching shows
                // in each direction.
                int h = e->border[1] + e->border[3] < e->height ? e->height * 7 / 5 : e->height;
                SurfacePtr stretched = Sliced(image.get(), *e, w, h);
                box.x += Cell;
                Fit(stretched.get(), sheet.get(), box);
                ++slot;
            }
        }
        ImageDecoder::SavePng(sheet.get(), (out / (theme + ".png")).string().c_str());
        // The prefix is the theme's folder path without a trailing slash, so the screens land
        // beside the contact sheet and not in the folder of single sprites.
        if (!Tools::Sprites::DrawSampleScreens(manifest, theme, (out / theme).string())) ++failures;
        std::printf("%s: %zu sprites\n", theme.c_str(), entries.size());
    }
    return failures == 0 ? 0 : 1;
}
