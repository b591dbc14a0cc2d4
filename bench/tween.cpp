// Frame cost of the tween manager with many tweens running.
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
using namespace Engine::Tween;

// 5,000 float tweens looping for ever, so every frame updates all of them.
void BM_UpdateFloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager manager;
    // Sized once and not resized afterwards, because the tweens keep pointers to its elements and
    // a reallocation would leave them dangling.
    std::vector<float> values(count);
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        // Durations run from 0.5 to 0.999 seconds, repeating every 500 tweens, so the turning
        // points are spread over many frames.
        manager.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * (i % 500))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    // A step of no time before the loop, so that whatever the first update sets up is not
    // measured.
    manager.Update(0, 0);
    for (auto _ : state) {
        manager.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    // One item is one tween updated once, so the rate can be compared between the benchmarks.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(5000);

// Position tweens of 3D values, the common case of UI moves.
void BM_UpdateVectorTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager manager;
    std::vector<Vector3> values(count);
    for (int i = 0; i < count; ++i) {
        Vector3* v = &values[i];
        // All last one second, so they reach the end and restart in the same frame. OutBack
        // overshoots the target before settling, so values go past 100 on the way.
        manager.To([v] { return *v; }, [v](Vector3 x) { *v = x; }, Vector3{100, 50, 0}, 1.0f)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Restart);
    }
    manager.Update(0, 0);
    for (auto _ : state) {
        manager.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateVectorTweens)->Arg(5000);

// 1,000 looping sequences of four tweens and a callback each (5,000 parts).
void BM_UpdateSequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager manager;
    // Each sequence has two neighbouring values: sequence 3 uses elements 6 and 7.
    std::vector<float> values(count * 2);
    int calls = 0;
    for (int i = 0; i < count; ++i) {
        float* a = &values[2 * i];
        float* b = &values[2 * i + 1];
        auto seq = manager.Sequence();
        // The first pair takes both values to 1 and the second brings them back to 0, so a loop
        // ends where the next begins. The joined tweens are shorter, 0.3 against 0.4 seconds, so
        // they finish first.
        seq.Append(manager.To([a] { return *a; }, [a](float x) { *a = x; }, 1.0f, 0.4f))
            .Join(manager.To([b] { return *b; }, [b](float x) { *b = x; }, 1.0f, 0.3f))
            .AppendCallback([&calls] { ++calls; })
            .Append(manager.To([a] { return *a; }, [a](float x) { *a = x; }, 0.0f, 0.4f))
            .Join(manager.To([b] { return *b; }, [b](float x) { *b = x; }, 0.0f, 0.3f));
        seq.SetLoops(-1);
    }
    manager.Update(0, 0);
    for (auto _ : state) {
        manager.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    // Five parts for each sequence, the four tweens and the callback: 1,000 sequences count as
    // 5,000 items per update.
    state.SetItemsProcessed(state.iterations() * count * 5);
}
BENCHMARK(BM_UpdateSequences)->Arg(1000);

}  // namespace
