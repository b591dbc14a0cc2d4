// The simulated weekly board: generating a fresh 999-entry board, and applying one level
// result (grade A) to a fresh board and to one with the player mid-board. Names come from a
// localization with the "Player" and "You" texts, as in the game.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "framework/localization/LocalizationSystem.h"
#include "strategy/leaderboard/fake-score/FakeScoreGenerator.h"
#include "strategy/leaderboard/fake-score/FakeScoreUpdater.h"
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"

namespace {
using GameFramework::Localization::Language;
using Orvane::Strategy::Leaderboard::ScoreInfo;
using namespace Orvane::Strategy::Leaderboard::FakeScore;

// Callers keep the returned pointer in a local for the whole benchmark although they do not pass
// it on: the names on the board come from this localization, and dropping the variable would
// destroy it.
std::unique_ptr<GameFramework::Localization::LocalizationSystem> MakeLocalization() {
    using namespace GameFramework::Localization;
    auto system = std::make_unique<LocalizationSystem>(
        Language::English, std::vector<LanguageInfo>{LanguageInfo(Language::English, "English", "English", "en", false)});
    LocalizationData data;
    data.SetText("Player", "Player");
    data.SetText("You", "You");
    system->UpdateLocalizationData(Language::English, std::move(data));
    return system;
}

// Four part scores, 10 + 5 + 10 + 5, which add up to 30.
Orvane::Strategy::Rating::RatingScore GradeA() {
    Orvane::Strategy::Rating::RatingScore score;
    score.SetBasicScore(10);
    score.SetItemScore(5);
    score.SetTimeScore(10);
    score.SetWinningStreakScore(5);
    return score;
}

void BM_GenerateFreshBoard(benchmark::State& state) {
    auto localization = MakeLocalization();
    // Seeded once and not per iteration, so the random sequence runs on from board to board but is
    // the same in every run.
    Engine::Random::Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(FakeScoreGenerator::Generate({}, Language::English));
    // Only reported next to the result; nothing here fails when the aim is missed.
    state.counters["aim_us_max"] = 50;
}
BENCHMARK(BM_GenerateFreshBoard)->Unit(benchmark::kMicrosecond);

// Plays the given number of results onto a new board outside the timing, then times one more. With
// 0 the board stays fresh.
void ApplyLevelResult(benchmark::State& state, int levelsBefore) {
    auto localization = MakeLocalization();
    Engine::Random::Seed(2);
    std::vector<ScoreInfo> board = FakeScoreGenerator::Generate({}, Language::English);
    for (int i = 0; i < levelsBefore; ++i) FakeScoreUpdater::Update(board, GradeA());
    const auto score = GradeA();
    for (auto _ : state) {
        state.PauseTiming();
        // Update changes the board it is given, so each iteration works on a new copy; otherwise
        // the results would pile up and the starting position would drift. Making the copy is not
        // timed, but it is freed at the end of the body, with the clock running.
        std::vector<ScoreInfo> copy = board;
        state.ResumeTiming();
        FakeScoreUpdater::Update(copy, score);
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_ApplyLevelResultFreshBoard(benchmark::State& state) { ApplyLevelResult(state, 0); }
BENCHMARK(BM_ApplyLevelResultFreshBoard)->Unit(benchmark::kMicrosecond);

// 40 results beforehand move the player off the starting position.
void BM_ApplyLevelResultMidBoard(benchmark::State& state) { ApplyLevelResult(state, 40); }
BENCHMARK(BM_ApplyLevelResultMidBoard)->Unit(benchmark::kMicrosecond);

// Times one AutoUpdate, which takes no level score, on a board prepared with 40 results as in the
// mid-board case but from another seed.
void BM_AbsenceStep(benchmark::State& state) {
    auto localization = MakeLocalization();
    Engine::Random::Seed(3);
    std::vector<ScoreInfo> board = FakeScoreGenerator::Generate({}, Language::English);
    for (int i = 0; i < 40; ++i) FakeScoreUpdater::Update(board, GradeA());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ScoreInfo> copy = board;
        state.ResumeTiming();
        FakeScoreUpdater::AutoUpdate(copy);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_AbsenceStep)->Unit(benchmark::kMicrosecond);

}  // namespace
