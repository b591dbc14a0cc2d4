#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/ads/RequestSource.h"

namespace Orvane::Analytics {

// Reports the game's events to the analytics and attribution stand-ins.
class AnalyticsManager {
public:
    using ParamMap = std::map<std::string, std::string>;

    // Analytics fills this.
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

    // One event with one parameter when both key and value are given, none otherwise.
    void Log(std::string_view eventName, std::string_view paramKey = {}, std::string_view paramValue = {});
    void Log(std::string_view eventName, const ParamMap& params);

    // Whether the device reports internet access, and whether a web page answered (loading screen).
    void LogNetworkConnect(bool on) { Log("NetworkConnect", "state", on ? "on" : "off"); }
    void LogNetworkUseable(bool on) { Log("NetworkUseable", "state", on ? "on" : "off"); }

    // Labels of the request sources in events.
    static std::string GetInterSource(Ads::InterRequestSource source);
    static std::string GetRewardSource(Ads::RewardRequestSource source);
    // The level as players count it: "1" for index 0.
    static std::string GetLevel(int levelIndex);

    // Analytics fills these progress events.
    // A question of the unlock level newly passed.
    void LogLevelPass(int levelIndex, int questionIndex) {}
    // A level newly passed.
    void LogChapterPassed(int levelIndex) {}
    // The attribution milestone of a newly passed level.
    void LogAdjustLevelComplete(int levelIndex) {}
    // A new level skipped from the failed screen.
    void LogSkipLevel(int levelIndex, int questionIndex) {}

private:
    bool isInitialize = false;
};

}  // namespace Orvane::Analytics
