// The widgets' costs on a long screen: reading and building a template of a 200-item scroll
// list, one layout pass over it, and one step of 1,000 particles.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
// The comma goes before each item except the first, so the joined text stays valid JSON for any
// count, and zero items give an empty children array.
std::string ListTemplate(int items) {
    std::string children;
    for (int i = 0; i < items; ++i)
        children += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
                    R"(", "rect": {"sizeDelta": [0, 140]}, "components": [{"type": "image", "imageType": "Sliced"},
                      {"type": "button", "onClick": ""}],
                    "children": [{"name": "Label", "rect": {"stretch": true},
                      "components": [{"type": "text", "text": "Level", "fontSize": 48}]}]})";
    // The closing brackets after the items end, in order, the item array, Content, the Viewport's
    // children, Viewport, the root's children, the root and the document. Change them together
    // with the nesting above.
    return R"({"root": {"name": "List", "rect": {"stretch": true},
      "components": [{"type": "scrollView", "content": "Viewport/Content"}],
      "children": [{"name": "Viewport", "rect": {"stretch": true}, "components": [{"type": "image"}, {"type": "rectMask"}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
          "components": [{"type": "verticalLayout", "spacing": 12, "childControlWidth": true, "padding": 20},
                         {"type": "contentSizeFitter", "verticalFit": "PreferredSize"}],
          "children": [)" + children + "]}]}]}}";
}

void Fresh() {
    Time::SetVirtual(true);
    Application::Reset();
}

// Times parsing and building together; the template text is made once, outside the loop.
void BM_ParseAndBuildList(benchmark::State& state) {
    Fresh();
    std::string text = ListTemplate(200);
    for (auto _ : state) {
        auto screen = ScreenTemplates::Parse(text, "List.json");
        GameObject* built = ScreenTemplates::Build(*screen);
        benchmark::DoNotOptimize(built);
        // Teardown stays off the clock. Each built tree is destroyed before the next one, so the
        // scene does not grow with the number of iterations.
        state.PauseTiming();
        DestroyImmediate(built);
        Application::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ParseAndBuildList)->Unit(benchmark::kMillisecond);

void BM_LayoutPassOverList(benchmark::State& state) {
    Fresh();
    auto* canvas = RectTransform::Create("Canvas");
    // The list stretches to its parent, so the canvas needs a size of its own for the layout to
    // have a width to share out.
    canvas->SetSizeDelta({1080, 1920});
    GameObject* list = ScreenTemplates::Build(*ScreenTemplates::Parse(ListTemplate(200), "List.json"), canvas->Owner());
    for (auto _ : state) {
        Layout::Rebuild(list);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LayoutPassOverList)->Unit(benchmark::kMicrosecond);

void BM_ParticleStep(benchmark::State& state) {
    Fresh();
    // A fixed seed keeps the random values the same from run to run.
    Random::Seed(1);
    auto* node = RectTransform::Create("Sparks");
    auto* particles = node->Owner()->AddComponent<ParticleSystem>();
    particles->SetMaxParticles(1000);
    // Equal, huge bounds keep particles from expiring: at 1/60 a step, a lifetime of 1e9 outlasts
    // any realistic run, so each step works on the same number.
    particles->SetStartLifetime({1e9f, 1e9f});
    particles->SetSpread(90);
    particles->SetGravity({0, -300});
    particles->Emit(1000);
    for (auto _ : state) particles->Simulate(1.0f / 60);
    // Reported so that a reader can confirm how many particles were left after the last step.
    state.counters["particles"] = particles->ParticleCount();
}
BENCHMARK(BM_ParticleStep)->Unit(benchmark::kMicrosecond);
}  // namespace
