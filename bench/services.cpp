// The analytics events file and the cross-promotion configuration: what one event costs the
// main thread, and what reading a configuration costs the worker.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "services/analytics/AnalyticsLog.h"
#include "services/push/PushConfig.h"

namespace {

// One event appended to the file (moved aside at the 1 MB cap as it fills).
void BM_AnalyticsAppend(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("orvane-bench-analytics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Orvane::Analytics::AnalyticsLog log((folder / Orvane::Analytics::AnalyticsLog::FileName).string());
    for (auto _ : state) benchmark::DoNotOptimize(log.Append("analytics", "LevelPass_EN", {{"group1", "1-3"}}));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalyticsAppend);

// A configuration of `range(0)` apps read and checked.
void BM_PushConfigParse(benchmark::State& state) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < state.range(0); ++i)
        list.push_back({{"packageName", "com.example.app" + std::to_string(i)}, {"assetSize", 40000 + i}, {"PushMode_Install", false}});
    const std::string text = nlohmann::json{{"PushList", list}, {"minPushCount", 2}}.dump();
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(Orvane::PushUtil::PushConfig::Parse(text, error));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_PushConfigParse)->Arg(8)->Arg(1000);

}  // namespace
