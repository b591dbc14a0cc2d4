// Offscreen frames: textured quads and cached texts, as a busy screen draws them.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextCache.h"

using namespace Engine::Render;

namespace {
// Everything the frame benchmarks draw with. The members are built in the order declared, and the
// text cache takes the renderer and the fonts, so it has to stay below both.
struct Scene {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(540, 960);
    FontLibrary fonts;
    TextCache texts{*renderer, fonts};
    std::shared_ptr<Texture> texture;
    std::vector<std::string> labels;
    TextSettings settings;

    Scene() {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        // White with alpha 0xC0 (192 of 255), so the quads have to be blended and not just copied.
        SDL_FillRect(s.get(), nullptr, 0xC0FFFFFF);
        texture = renderer->CreateTexture(s.get(), "quad");
        // Forty different texts, four to a chapter: i = 5 gives "Level 6 of chapter 2".
        for (int i = 0; i < 40; ++i) labels.push_back("Level " + std::to_string(i + 1) + " of chapter " + std::to_string(i / 4 + 1));
        settings.fontSize = 22;
        settings.color = Color::White();
        settings.horizontal = HorizontalAlign::Center;
        settings.vertical = VerticalAlign::Middle;
    }

    void Frame(bool rotated) {
        renderer->BeginFrame(Color::FromRgba8(20, 24, 40));
        Sprite sprite = Sprite::FromTexture(texture);
        for (int i = 0; i < 300; ++i) {
            // Fifteen columns by twenty rows cover the 540x960 target. Quads are 40 wide at steps
            // of 36, so neighbours overlap by 4 units; the last one (i = 299) starts at 504, 912.
            Rect r{static_cast<float>((i % 15) * 36), static_cast<float>((i / 15) * 48), 40, 40};
            // The casts wrap round on purpose of variety: i = 37 gives 259, which becomes 3, and
            // 255 - i passes below zero at i = 256 and becomes 255.
            Color tint = Color::FromRgba8(static_cast<unsigned char>(i * 7), 160, static_cast<unsigned char>(255 - i), 220);
            renderer->DrawImage(sprite, r, tint, rotated ? Affine2D::RotationAbout(r.Center(), 15) : Affine2D());
        }
        for (int i = 0; i < 40; ++i) {
            // Two columns of 270 and twenty rows of 48 fill the same target, over the quads.
            texts.Draw(labels[i], settings, {static_cast<float>((i % 2) * 270), static_cast<float>((i / 2) * 48), 270, 48});
        }
        renderer->Present();
        texts.EndFrame();
    }
};

// Built at the first call and kept until the program ends, so the benchmarks share one renderer
// and one text cache, and what one leaves in the cache the next one finds.
Scene& Shared() {
    static Scene scene;
    return scene;
}
}  // namespace

static void BM_Frame300Quads40Texts(benchmark::State& state) {
    Scene& scene = Shared();
    scene.Frame(false);  // warm the text cache
    for (auto _ : state) scene.Frame(false);
    // Each frame draws the same 40 labels, so a count that grows with the iterations would show
    // that texts are not being reused.
    state.counters["rasterised"] = static_cast<double>(scene.texts.Rasterizations());
}
BENCHMARK(BM_Frame300Quads40Texts)->Unit(benchmark::kMillisecond);

static void BM_Frame300TurnedQuads40Texts(benchmark::State& state) {
    Scene& scene = Shared();
    scene.Frame(true);
    for (auto _ : state) scene.Frame(true);
}
BENCHMARK(BM_Frame300TurnedQuads40Texts)->Unit(benchmark::kMillisecond);

// A cache miss: lay out and rasterise a wrapped paragraph.
static void BM_TextLayoutAndRaster(benchmark::State& state) {
    Scene& scene = Shared();
    TextSettings s = scene.settings;
    int n = 0;
    for (auto _ : state) {
        // The running number makes each text new, so an earlier layout cannot be reused.
        std::string text = "In the beginning God created the heaven and the earth. " + std::to_string(n++);
        benchmark::DoNotOptimize(&scene.texts.Get(text, s, {400, 200}));
        // Emptying the cache keeps it from growing with the iterations; this is part of the
        // measured time.
        scene.texts.Clear();
    }
}
BENCHMARK(BM_TextLayoutAndRaster)->Unit(benchmark::kMicrosecond);
