// The daily challenge's fallback pick: ten questions drawn from a whole collection, each
// draw ordering every candidate by the four preference keys.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "strategy/daily-challenge/DailyChallengeManager.h"

namespace {
using Orvane::Strategy::DailyChallenge::DailyChallengeManager;

void FallbackTenQuestions(benchmark::State& state) {
    const int questions = static_cast<int>(state.range(0));
    std::vector<int> used;
    // 200 distinct ids, seven apart: 0, 7, up to 1393, below even the smaller size of 3,000.
    for (int i = 0; i < 200; ++i) used.push_back(i * 7 % questions);
    std::vector<DailyChallengeManager::Question> all;
    for (int i = 0; i < questions; ++i) all.emplace_back(i, nullptr);
    Engine::Random::Seed(1);
    // A Fisher-Yates shuffle from the back, so the candidates do not arrive in id order. The fixed
    // seed repeats the same order on each run.
    for (std::size_t i = all.size(); i > 1; --i) std::swap(all[i - 1], all[static_cast<std::size_t>(Engine::Random::Next(static_cast<int>(i)))]);
    for (auto _ : state) {
        // Every iteration draws from the full list again; this copy is timed.
        auto candidates = all;
        // Far below id 0, as there is no earlier pick. After that each chosen id feeds the next
        // draw.
        int last = -1000;
        for (int pick = 0; pick < 10; ++pick) {
            auto chosen = DailyChallengeManager::AddQuestion(candidates, last, 300, used);
            last = chosen->first;
        }
        benchmark::DoNotOptimize(candidates);
    }
}
BENCHMARK(FallbackTenQuestions)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace
