// Frames of the game, home and win screens built from their packaged templates and drawn with
// the software renderer, at 540x960 (aim 200 frames/s) and 1080x1920 (aim 60 frames/s); and the
// logic of one frame on the game screen, without drawing (aim 1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenTemplate.h"
#include "ui/view/ViewComponents.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
std::string Template(const std::string& name) {
    std::ifstream file(ORVANE_SOURCE_DIR "/resources/Orvane/Prefabs/View/Normal/" + name + ".json");
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A root canvas fitted to the renderer, holding the screen built from its template.
struct ScreenScene {
    std::unique_ptr<Render::SdlRenderer> renderer;
    GameObject* view = nullptr;

    ScreenScene(const std::string& name, int width, int height) : renderer(Render::SdlRenderer::CreateOffscreen(width, height)) {
        Time::SetVirtual(true);
        Application::Reset();
        // No tables are loaded here: lookups of words would fill the log.
        Log::SetSink([](LogLevel, std::string_view) {});
        Resources::ClearRoots();
        Resources::AddRoot(ORVANE_SOURCE_DIR "/resources");
        Orvane::UI::View::RegisterViewComponents();
        Screen::Attach(renderer.get());
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        auto screen = ScreenTemplates::Parse(Template(name), name + ".json");
        view = screen ? ScreenTemplates::Build(*screen, canvas) : nullptr;
        Application::RunFrames(3);
    }
    ~ScreenScene() {
        Application::Reset();
        Screen::Reset();
    }
    void Draw() {
        renderer->BeginFrame(Screen::ClearColor());
        Screen::DrawUI();
        renderer->Present();
    }
};

void DrawScreen(benchmark::State& state, const char* name, int width, int height, double aim) {
    ScreenScene scene(name, width, height);
    if (!scene.view) return state.SkipWithError("the screen did not build");
    scene.Draw();  // the first frame rasterises the sprites and texts
    for (auto _ : state) scene.Draw();
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["aim_frames_per_s_min"] = aim;
}

void BM_DrawGame540(benchmark::State& s) { DrawScreen(s, "Game", 540, 960, 200); }
void BM_DrawHome540(benchmark::State& s) { DrawScreen(s, "Home", 540, 960, 200); }
void BM_DrawWin540(benchmark::State& s) { DrawScreen(s, "Win", 540, 960, 200); }
void BM_DrawGame1080(benchmark::State& s) { DrawScreen(s, "Game", 1080, 1920, 60); }
void BM_DrawHome1080(benchmark::State& s) { DrawScreen(s, "Home", 1080, 1920, 60); }
void BM_DrawWin1080(benchmark::State& s) { DrawScreen(s, "Win", 1080, 1920, 60); }
BENCHMARK(BM_DrawGame540)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawHome540)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawWin540)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawGame1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawHome1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawWin1080)->Unit(benchmark::kMillisecond);

// The first frame of a screen: building it from its template and drawing it with every sprite
// and text rasterised (aim 16 ms); cold, and as every run after the first has it, with the SVG
// rasters kept on disk by an earlier run.
void FirstFrame(benchmark::State& state, const char* name, bool kept) {
    const std::string folder = (std::filesystem::temp_directory_path() / "orvane-bench-rasters").string();
    std::filesystem::remove_all(folder);
    UI::Screen::KeepRastersIn(kept ? folder : "");
    if (kept) {
        ScreenScene warm(name, 1080, 1920);
        warm.Draw();
    }
    for (auto _ : state) {
        ScreenScene scene(name, 1080, 1920);
        if (!scene.view) return state.SkipWithError("the screen did not build");
        scene.Draw();
    }
    UI::Screen::KeepRastersIn("");
    std::filesystem::remove_all(folder);
    state.counters["aim_ms_max"] = 16;
}
void BM_FirstFrameOfGame1080(benchmark::State& s) { FirstFrame(s, "Game", false); }
void BM_FirstFrameOfGame1080RastersKept(benchmark::State& s) { FirstFrame(s, "Game", true); }
void BM_FirstFrameOfWin1080RastersKept(benchmark::State& s) { FirstFrame(s, "Win", true); }
BENCHMARK(BM_FirstFrameOfGame1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameOfGame1080RastersKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameOfWin1080RastersKept)->Unit(benchmark::kMillisecond);

// Updates, layout and routines of one frame on the game screen, nothing drawn.
void BM_GameScreenLogicFrame(benchmark::State& state) {
    ScreenScene scene("Game", 1080, 1920);
    if (!scene.view) return state.SkipWithError("the screen did not build");
    for (auto _ : state) Application::RunFrame();
    state.counters["aim_ms_max"] = 1;
}
BENCHMARK(BM_GameScreenLogicFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
