/*
 * Builds the analytics events of the contrast experiments and sends them through the shared
 * analytics manager. The public functions each choose an action name and parameters, and Send
 * joins the event name.
 */
#include "strategy/clock-and-contrast/ContrastLog.h"

#include "app/SystemManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Orvane::Strategy::Contrast::ContrastLog {
using Analytics::AnalyticsManager;

namespace {

void Send(std::string_view experiment, std::string_view action, const AnalyticsManager::ParamMap& params) {
    // The views are copied into strings because they cannot be joined with + directly; "Collect"
    // and "FullAds" give "TestCollectFullAds".
    SystemManager::Analytics().Log("Test" + std::string(experiment) + std::string(action), params);
}

}  // namespace

void LogPlayer(std::string_view experiment, const std::string& typeName) {
    Send(experiment, "Player", {{"Type", typeName}});
}

void LogFullAds(std::string_view experiment, const std::string& typeName, ::Orvane::Ads::InterRequestSource source) {
    // The variant name also serves as a key, so each variant's sources land in a parameter of
    // their own.
    Send(experiment, "FullAds", {{"Type", typeName}, {typeName, AnalyticsManager::GetInterSource(source)}});
}

void LogVideoAds(std::string_view experiment, const std::string& typeName, ::Orvane::Ads::RewardRequestSource source) {
    Send(experiment, "VideoAds", {{"Type", typeName}, {typeName, AnalyticsManager::GetRewardSource(source)}});
}

void LogLevelPassed(std::string_view experiment, const std::string& typeName, int levelIndex) {
    // No Type entry here: the key already names the variant.
    Send(experiment, "LevelPassed", {{typeName, AnalyticsManager::GetLevel(levelIndex)}});
}

}  // namespace Orvane::Strategy::Contrast::ContrastLog
