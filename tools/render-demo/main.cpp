// render_demo [--window] OUT.png: draws a sample screen with every kind of drawing the UI uses,
// offscreen or (--window) in a real window, and saves it as PNG.
#include <cstdio>
#include <cstring>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextCache.h"

using namespace Engine::Render;

namespace {
// Draws SVG text into a w by h pixel surface and uploads that. The raster size is independent of
// the SVG's own: the gem is 32 by 32 in its source but decoded at 48 by 48, the size it is shown
// at. The bytes are a view into svg, not a copy, so svg must outlive the decoding.
std::shared_ptr<Texture> Svg(Renderer& renderer, const std::string& svg, int w, int h) {
    auto bytes = std::as_bytes(std::span(svg.data(), svg.size()));
    SurfacePtr surface = ImageDecoder::Decode(bytes, "demo", w, h);
    return renderer.CreateTexture(surface.get(), "demo");
}

// Draws one frame in coordinates of a 450 by 800 screen, later calls over earlier ones. It neither
// saves nor presents; main does that afterwards. The variable fonts is declared before texts,
// which is built from it, and is therefore destroyed after it.
void DrawScene(Renderer* renderer) {
    FontLibrary fonts;
    TextCache texts(*renderer, fonts);

    auto panel = Svg(*renderer,
                     "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>"
                     "<rect x='1' y='1' width='46' height='46' rx='14' fill='#fff8e7' stroke='#c9a66b' stroke-width='2'/></svg>",
                     48, 48);
    auto ring = Svg(*renderer,
                    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                    "<circle cx='32' cy='32' r='28' fill='none' stroke='#ffffff' stroke-width='8'/></svg>",
                    64, 64);
    auto gem = Svg(*renderer,
                   "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                   "<polygon points='16,2 30,12 16,30 2,12' fill='#3fb8ff' stroke='#1a5f9e' stroke-width='2'/></svg>",
                   48, 48);

    renderer->BeginFrame(Color::FromRgba8(30, 34, 52));
    // Background gradient from per-vertex colours.
    Color top = Color::FromRgba8(58, 72, 130), bottom = Color::FromRgba8(24, 22, 40);
    Vertex bg[4] = {{{0, 0}, top, {}}, {{450, 0}, top, {}}, {{450, 800}, bottom, {}}, {{0, 800}, bottom, {}}};
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from the top left to the bottom right
    // corner.
    int quad[6] = {0, 1, 2, 0, 2, 3};
    renderer->DrawGeometry(nullptr, bg, quad);

    TextSettings title;
    title.fontSize = 40;
    title.color = Color::FromRgba8(255, 236, 170);
    title.horizontal = HorizontalAlign::Center;
    title.outlineWidth = 2;
    title.outlineColor = Color::FromRgba8(90, 50, 10);
    title.shadow = true;
    title.shadowOffset = {2, 3};
    texts.Draw("Orvane Bible Quiz", title, {0, 24, 450, 60});

    // A 9-slice panel with clipped, wrapped text.
    Sprite panelSprite = Sprite::FromTexture(panel, {16, 16, 16, 16});
    Rect box{25, 100, 400, 190};
    // The 16-unit borders hold the panel's rounded corners, which end 15 units in (1 of inset plus
    // a radius of 14), so stretching the middle does not distort them.
    renderer->DrawSliced(panelSprite, box);
    TextSettings body;
    body.fontSize = 22;
    body.color = Color::FromRgba8(60, 44, 30);
    body.horizontal = HorizontalAlign::Center;
    body.vertical = VerticalAlign::Middle;
    body.lineSpacing = 1.1f;
    // The clip lies 12 units inside the panel, at 37, 112 with a size of 376 by 166. The text box
    // has the same height but is 4 units narrower on each side, so lines wrap before they reach
    // the clip, and only text that is too tall gets cut.
    renderer->PushClip({box.x + 12, box.y + 12, box.width - 24, box.height - 24});
    texts.Draw("In the beginning God created the heaven and the earth. And the earth was without form, and void; and darkness "
               "was upon the face of the deep. And the Spirit of God moved upon the face of the waters.",
               body, {box.x + 16, box.y + 12, box.width - 32, box.height - 24});
    // Must match the push above, or everything drawn below the panel would be clipped away.
    renderer->PopClip();

    // Radial timers and a progress bar.
    Sprite ringSprite = Sprite::FromTexture(ring);
    // The faint full ring is the track; the filled part goes over it in the same rectangle and so
    // has to come second.
    renderer->DrawImage(ringSprite, {40, 310, 96, 96}, Color(1, 1, 1, 0.2f));
    // A share of 0.25 is an arc of 90 degrees from the top. The next ring covers 0.7, or 252
    // degrees, with the last flag the other way.
    renderer->DrawFilled(ringSprite, {40, 310, 96, 96}, {FillMethod::Radial360, FillOrigin::Top, 0.25f, true}, Color::FromRgba8(120, 230, 120));
    renderer->DrawImage(ringSprite, {177, 310, 96, 96}, Color(1, 1, 1, 0.2f));
    renderer->DrawFilled(ringSprite, {177, 310, 96, 96}, {FillMethod::Radial360, FillOrigin::Top, 0.7f, false}, Color::FromRgba8(255, 190, 80));
    // A default Sprite carries no picture, so this covers the radial fill in plain colour: 0.6 of
    // a turn, 216 degrees, from the bottom.
    renderer->DrawFilled(Sprite(), {314, 310, 96, 96}, {FillMethod::Radial360, FillOrigin::Bottom, 0.6f, true}, Color::FromRgba8(230, 90, 110, 200));
    TextSettings small;
    small.fontSize = 26;
    small.color = Color::White();
    small.horizontal = HorizontalAlign::Center;
    small.vertical = VerticalAlign::Middle;
    texts.Draw("25", small, {40, 310, 96, 96});
    renderer->FillRect({40, 430, 370, 22}, Color(0, 0, 0, 0.35f));
    // Fills 0.6 of 370, which is 222 units, so the bar ends at x = 262 over the dark track.
    renderer->DrawFilled(Sprite(), {40, 430, 370, 22}, {FillMethod::Horizontal, FillOrigin::Left, 0.6f}, Color::FromRgba8(90, 200, 255));

    // Rich text and other scripts.
    TextSettings rich;
    rich.fontSize = 22;
    rich.color = Color::White();
    // Covers nested tags, with the S inside both a size and a colour, and colours of six and of
    // eight hex digits.
    texts.Draw("Score <color=#ffd54a>12 450</color> <size=30>rank <color=#ff6b6bff>S</color></size>", rich, {40, 470, 370, 40});
    texts.Draw("Русский: В начале сотворил Бог небо и землю.\n한국어: 태초에 하나님이 천지를 창조하시니라\nTiếng Việt: Ban đầu Đức Chúa Trời dựng nên trời đất.",
               rich, {40, 515, 370, 150});

    // Best fit in a small box, rotated sprites, a few particles.
    TextSettings fit = small;
    // The copy keeps the centring and white of small; best fit then has sizes from 10 to 40 to
    // choose from for the 160 by 60 box.
    fit.bestFit = true;
    fit.bestFitMinSize = 10;
    fit.bestFitMaxSize = 40;
    renderer->FillRect({40, 690, 160, 60}, Color(1, 1, 1, 0.15f));
    texts.Draw("Best fit shrinks this long sentence to fit", fit, {40, 690, 160, 60});
    Sprite gemSprite = Sprite::FromTexture(gem);
    for (int i = 0; i < 3; ++i) {
        Rect r{240.0f + i * 60, 695, 48, 48};
        // Turning each gem about its own centre, by 0, 20 and 40, keeps it in its place in the
        // row; turning about the origin would move it away.
        renderer->DrawImage(gemSprite, r, Color::White(), Affine2D::RotationAbout(r.Center(), 20.0f * i));
    }
    for (int i = 0; i < 12; ++i) {
        float x = 60 + i * 30, y = 770;
        // Alpha falls from 255 to 57 over the twelve particles. From i = 15 on it would drop below
        // 0 and wrap round to nearly opaque in the cast.
        Color c = Color::FromRgba8(255, 220, 120, static_cast<unsigned char>(255 - i * 18));
        // The third corner has alpha 0, so the colour fades out across the triangle. Without an
        // index list the three vertices are taken in order.
        Vertex tri[3] = {{{x, y - 6}, c, {}}, {{x + 5, y + 4}, c, {}}, {{x - 5, y + 4}, c.WithAlpha(0), {}}};
        renderer->DrawGeometry(nullptr, tri);
    }
    std::printf("%s: %d draw calls, %zu cached texts\n", renderer->BackendName().c_str(), renderer->DrawCalls(), texts.Count());
}
}  // namespace

int main(int argc, char** argv) {
    bool window = argc == 3 && std::strcmp(argv[1], "--window") == 0;
    if (argc != 2 && !window) {
        std::fprintf(stderr, "usage: render_demo [--window] OUT.png\n");
        return 2;
    }
    // The output path is the last argument in both forms.
    const char* out = argv[argc - 1];
    if (!window) {
        // The target has the scene's own size, so no scale is set, and this branch returns before
        // the window set-up below.
        auto renderer = SdlRenderer::CreateOffscreen(450, 800);
        if (!renderer) return 1;
        DrawScene(renderer.get());
        return renderer->SaveScreenshot(out) ? 0 : 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* sdlWindow = CreateGameWindow("Orvane render demo");
    bool ok = false;
    // The renderer's scope ends with this block, so it is released before its window is destroyed
    // and SDL shuts down.
    if (auto renderer = SdlRenderer::CreateForWindow(sdlWindow)) {
        // The scene is laid out for 450 x 800; a high-DPI drawable is scaled to it.
        Vector2 scale = renderer->PixelScale();
        std::printf("drawable %dx%d, scale %.2f\n", renderer->Width(), renderer->Height(), scale.x);
        // Has to precede DrawScene. With a scale of 2, on a 900 by 1600 drawable, the scene's
        // right edge at 450 lands on pixel 900.
        SDL_RenderSetScale(renderer->Handle(), scale.x, scale.y);
        DrawScene(renderer.get());
        // Saved before Present, because SDL treats the back buffer's contents as invalid once it
        // has been presented.
        ok = renderer->SaveScreenshot(out);
        renderer->Present();
    }
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
    SDL_Quit();
    return ok ? 0 : 1;
}
