// Boot loading of the level collections and Bibles of every language from the packaged
// resources: the time until the completion action runs and the longest main-thread frame
// meanwhile (the loading screen animates in those frames).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "core/collection/LevelCollectionManager.h"
#include "engine/Application.h"
#include "engine/BuildInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "framework/behaviour/ApplicationController.h"
#include "framework/localization/Language.h"

namespace {
using Clock = std::chrono::steady_clock;
using GameFramework::Localization::Language;

void LoadEveryLanguage(benchmark::State& state) {
    namespace fs = std::filesystem;
    // The sink is global to the process, so the old one is kept and put back at the end.
    auto previousSink = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    // Real time: virtual-time frames wait for the workers, which would hide what this measures.
    Engine::Time::SetVirtual(false);
    Engine::Resources::ClearRoots();
    Engine::Resources::AddRoot((fs::path(Engine::BuildInfo::BuildDir) / "resources").string());
    Engine::Resources::AddRoot((fs::path(Engine::BuildInfo::SourceDir) / "resources").string());
    std::vector<Language> languages;
    // Walks the numeric values from 0 up to Vietnamese, so a language numbered after Vietnamese
    // would be left out.
    for (int value = 0; value <= static_cast<int>(Language::Vietnamese); ++value) languages.push_back(static_cast<Language>(value));

    // The longest frame and the frame count run over all iterations, while the loaded count starts
    // again in each one.
    double longestFrameMs = 0;
    int frames = 0;
    int loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each load starts from a reset application and an empty in-memory preference store, so
        // nothing saved by the previous iteration carries over. None of this setup is timed.
        Engine::Application::Reset();
        Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::CreateInMemory());
        Engine::GameObject::Create("ApplicationController")->AddComponent<GameFramework::ApplicationController>();
        auto systemManager = std::make_unique<Orvane::SystemManager>();
        systemManager->Initialize();
        auto& levels = Orvane::SystemManager::GameSystem()->Level();
        state.ResumeTiming();

        bool done = false;
        // The action holds a reference to a local flag. The loop below does not leave the flag's
        // scope until the action has run.
        levels.StartLoadLevelCollection(languages, [&done] { done = true; });
        while (!done) {
            const auto start = Clock::now();
            Engine::Application::RunFrame();
            // Only the frame itself is measured here. The sleep below stays out of this figure but
            // counts in the benchmark's time.
            longestFrameMs = std::max(longestFrameMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            ++frames;
            // A frame of a 60 Hz display; the workers parse meanwhile.
            if (!done) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }

        state.PauseTiming();
        loaded = 0;
        for (Language language : languages) {
            const Orvane::Game::Collection* collection = nullptr;
            if (levels.TryGetLevelCollection(language, collection)) ++loaded;
        }
        // The levels reference points into the system manager, so the collections are counted
        // before this. The manager goes before the application is reset.
        systemManager.reset();
        Engine::Application::Reset();
        state.ResumeTiming();
    }
    state.counters["languagesWithLevels"] = loaded;
    state.counters["longestFrameMs"] = longestFrameMs;
    // An average: 300 frames over 3 iterations report 100.
    state.counters["framesPerLoad"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    Engine::PreferenceStore::SetCurrent(nullptr);
    Engine::Resources::ClearRoots();
    Engine::Log::SetSink(previousSink);
}
// Real time is needed because the main thread sleeps while workers parse; its CPU time would miss
// most of the wait.
BENCHMARK(LoadEveryLanguage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
