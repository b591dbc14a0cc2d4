// The level list with 10,000 levels (2,500 chapters): opening it from the packaged screen, and
// one frame of scrolling (rows coming on screen are drawn from reused rows). A frame of 60 per
// second leaves about 16 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "ui/level/ChapterScrollArea.h"
#include "ui/view/ViewComponents.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
constexpr int chapters = 2500;

std::string LevelScreen() {
    std::ifstream file(ORVANE_SOURCE_DIR "/resources/Orvane/Prefabs/View/Normal/Level.json");
    return std::string(std::istreambuf_iterator<char>(file), {});
}

GameObject* BuildList() {
    Time::SetVirtual(true);
    Application::Reset();
    // No tables are loaded here: the rows' lookups of their words would fill the log.
    Log::SetSink([](LogLevel, std::string_view) {});
    Resources::AddRoot(ORVANE_SOURCE_DIR "/resources");
    Orvane::UI::View::RegisterViewComponents();
    auto* canvas = RectTransform::Create("Canvas");
    canvas->SetSizeDelta({1080, 1920});
    auto screen = ScreenTemplates::Parse(LevelScreen(), "Level.json");
    return screen ? ScreenTemplates::Build(*screen, canvas->Owner()) : nullptr;
}

void BM_OpenLevelList(benchmark::State& state) {
    GameObject* view = BuildList();
    auto* list = view ? view->GetComponentInChildren<Orvane::UI::Level::ChapterScrollArea>() : nullptr;
    if (!list) return state.SkipWithError("the level screen did not build");
    for (auto _ : state) list->InitData(chapters, 4000, 4000);
    state.counters["rows"] = static_cast<double>(list->CreatedItemCount());
}
BENCHMARK(BM_OpenLevelList)->Unit(benchmark::kMicrosecond);

void BM_ScrollLevelListOneFrame(benchmark::State& state) {
    GameObject* view = BuildList();
    auto* list = view ? view->GetComponentInChildren<Orvane::UI::Level::ChapterScrollArea>() : nullptr;
    if (!list) return state.SkipWithError("the level screen did not build");
    list->InitData(chapters, 4000, 0);
    auto* content = RectTransform::Of(list->Owner()->FindChild("Content"));
    float position = 0;
    for (auto _ : state) {
        // A quick fling: 60 units a frame, back to the top at the end.
        position += 60;
        if (position > list->Geometry().ContentHeight() - list->ViewportHeight()) position = 0;
        content->SetAnchoredPosition({0, position});
        list->Refresh();
        Application::RunFrame();
    }
    state.counters["rows"] = static_cast<double>(list->CreatedItemCount());
}
BENCHMARK(BM_ScrollLevelListOneFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
