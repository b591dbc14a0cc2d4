#include "services/analytics/AnalyticsManager.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Orvane::Analytics {
using Ads::InterRequestSource;
using Ads::RewardRequestSource;

namespace {

constexpr std::array<std::string_view, 11> interSources = {
    "Complete", "Failure", "Return", "BibleReturnHome", "BibleReturnGame", "FailButton",
    "WinButton", "BibleTip", "Collect", "Collect_Complete", "Collect_Failure",
};

constexpr std::array<std::string_view, 16> rewardSources = {
    "Chapter", "Level", "Restart", "Resurrect", "Icon", "Dialog", "DailyReward", "Skip",
    "Failure", "DailyTask", "DailyChallenge1", "DailyChallenge2", "BibleTip", "Expand",
    "Collect_Restart", "Collect_Level",
};

template <std::size_t N>
std::string Label(const std::array<std::string_view, N>& labels, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return std::to_string(index);
    return std::string(labels[static_cast<std::size_t>(index)]);
}

}  // namespace

void AnalyticsManager::Log(std::string_view eventName, std::string_view paramKey, std::string_view paramValue) {
    ParamMap params;
    if (!paramKey.empty() && !paramValue.empty()) params.emplace(paramKey, paramValue);
    Log(eventName, params);
}

void AnalyticsManager::Log(std::string_view eventName, const ParamMap& params) {
    // Until the analytics service is connected, events go to the debug log.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : params) object[key] = value;
    Engine::Log::Debug("Analytics event " + std::string(eventName) + " " + object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string AnalyticsManager::GetInterSource(InterRequestSource source) {
    return Label(interSources, static_cast<int>(source));
}

std::string AnalyticsManager::GetRewardSource(RewardRequestSource source) {
    return Label(rewardSources, static_cast<int>(source));
}

std::string AnalyticsManager::GetLevel(int levelIndex) { return std::to_string(levelIndex + 1); }

}  // namespace Orvane::Analytics
