// The UI passes over a busy screen: a level list of 60 buttons with labels and icons under
// groups, drawn into the null renderer (the tree walk, transforms and text cache without
// pixels) and offscreen, and pointer raycasts over it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
// Sets up the same scene for each benchmark here. Call it before attaching a renderer, since the
// callers attach theirs after the reset inside it.
void BuildList() {
    Time::SetVirtual(true);
    Application::Reset();
    auto* root = RectTransform::Create("Canvas");
    root->Owner()->AddComponent<CanvasScaler>();
    root->Owner()->AddComponent<Canvas>();
    auto* list = RectTransform::Create("List", root->Owner());
    list->StretchToParent();
    list->Owner()->AddComponent<CanvasGroup>()->SetAlpha(0.9f);
    for (int i = 0; i < 60; ++i) {
        auto* item = RectTransform::Create("Level", list->Owner());
        item->SetAnchors({0, 1}, {0, 1});
        item->SetSizeDelta({320, 150});
        // Lays the items out in three columns 360 apart and twenty rows 170 apart. The integer
        // division picks the row: i = 4 gives column 1 and row 1, so x = 40 + 360 + 160 = 560 and
        // y = -100 - 170 = -270.
        item->SetAnchoredPosition({40 + 360.0f * (i % 3) + 160, -100 - 170.0f * (i / 3)});
        item->Owner()->AddComponent<Image>()->SetColor(Color::FromRgba8(70, 110, 200));
        item->Owner()->AddComponent<Button>();
        auto* icon = RectTransform::Create("Icon", item->Owner());
        icon->SetSizeDelta({60, 60});
        icon->SetAnchoredPosition({-110, 0});
        icon->Owner()->AddComponent<Image>()->SetColor(Color::FromRgba8(250, 200, 40));
        auto* label = RectTransform::Create("Label", item->Owner());
        label->StretchToParent();
        auto* text = label->Owner()->AddComponent<Text>();
        text->SetText("Level " + std::to_string(i + 1));
        text->SetFontSize(44);
        text->SetAlignment(Render::HorizontalAlign::Center, Render::VerticalAlign::Middle);
    }
}

// Shared by both draw benchmarks, so their times differ by renderer and not by scene. Building
// happens before the loop and is not timed.
void DrawList(benchmark::State& state, Render::Renderer& renderer) {
    BuildList();
    Screen::Attach(&renderer);
    for (auto _ : state) {
        renderer.BeginFrame(Color::Black());
        Screen::DrawUI();
        // The SDL renderer sends a recorded frame to SDL when it is presented.
        renderer.Present();
        benchmark::DoNotOptimize(renderer.DrawCalls());
    }
    // The renderer belongs to the calling benchmark and dies when that returns, so Screen must let
    // go of the pointer first.
    Screen::Attach(nullptr);
    Application::Reset();
}

void BM_UiDrawNull(benchmark::State& state) {
    Render::NullRenderer renderer(540, 960);
    DrawList(state, renderer);
}
BENCHMARK(BM_UiDrawNull)->Unit(benchmark::kMicrosecond);

void BM_UiDrawOffscreen(benchmark::State& state) {
    auto renderer = Render::SdlRenderer::CreateOffscreen(540, 960);
    DrawList(state, *renderer);
}
BENCHMARK(BM_UiDrawOffscreen)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    BuildList();
    Render::NullRenderer renderer(540, 960);
    Screen::Attach(&renderer);
    // No frame is drawn in this benchmark, so the root canvases are fitted to the screen
    // explicitly before the first raycast.
    CanvasSystem::FitRoots({540, 960});
    float y = 0;
    for (auto _ : state) {
        // Moves the ray down the middle of the screen so that successive casts test different
        // points. y runs 7, 14, up to 966, the first value above 960, and then restarts at 0.
        y = y > 960 ? 0 : y + 7;
        benchmark::DoNotOptimize(CanvasSystem::Raycast({270, y}));
    }
    Screen::Attach(nullptr);
    Application::Reset();
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);
}  // namespace
