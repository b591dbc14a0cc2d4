#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "services/ads/RequestSource.h"
#include "services/analytics/AnalyticsLog.h"

namespace Orvane::Analytics {

// Reports the game's events to the analytics service and the attribution milestones to the
// attribution service; on desktop both are the JSON-lines file of AnalyticsLog. Events raised
// before the analytics service is ready wait in a queue and are sent in order once it is.
// Main thread only: the readiness answer comes back through the main-thread queue.
class AnalyticsManager {
public:
    using ParamMap = std::map<std::string, std::string>;

    // Events kept while the service is not ready; past this the oldest is dropped.
    static constexpr std::size_t MaxQueuedEvents = 1000;
    // Buckets of the level group keys.
    static constexpr int AdGroupCount = 95;
    static constexpr int ProgressGroupCount = 100;

    // `logPath`: the event file; empty for the one in the data directory.
    explicit AnalyticsManager(std::string logPath = {});
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // Starts attribution and, without waiting, the analytics readiness check. The setting
    // ORVANE_ANALYTICS_STATUS, when set, is the status the check answers ("available" or any
    // other text, which keeps the service unready for the run).
    void Initialize();
    bool IsInitialize() const { return isInitialized; }
    bool IsAvailable() const { return isAvailable; }
    std::size_t QueuedCount() const { return eventDataQueue.size(); }
    const std::string& LogPath() const { return log.Path(); }

    // One event with one parameter when both key and value are given, none otherwise.
    void Log(std::string_view eventName, std::string_view paramKey = {}, std::string_view paramValue = {});
    void Log(std::string_view eventName, const ParamMap& params);

    // Whether the device reports internet access, and whether a web page answered (loading screen).
    void LogNetworkConnect(bool on) { Log("NetworkConnect", "state", on ? "on" : "off"); }
    void LogNetworkUseable(bool on) { Log("NetworkUseable", "state", on ? "on" : "off"); }

    // Advert events; `normalLevelIndex` is the player's current level of the normal mode.
    // An interstitial request that passed its eligibility and interval checks.
    void LogFullAdsIsReady(bool loaded, bool afterFirstShow);
    void LogInterstitialShown(Ads::InterRequestSource source, int normalLevelIndex);
    // A rewarded advert shown: a rewarded video, or the rewarded interstitial shown instead.
    void LogRewardedShown(Ads::RewardRequestSource source, int normalLevelIndex, bool rewardedInterstitial);
    void LogNativeShown(Ads::NativeRequestSource source);
    void LogOpenAdShown() { Log("OpenAds"); }

    // Progress events.
    // A question of the unlock level newly passed.
    void LogLevelPass(int levelIndex, int questionIndex);
    // A level newly passed.
    void LogChapterPassed(int levelIndex);
    // A new level skipped from the failed screen.
    void LogSkipLevel(int levelIndex, int questionIndex);

    // Attribution milestones. The milestone name of a level index, when it has one.
    static std::optional<std::string> AdjustMilestone(int levelIndex);
    // Whether installs of this first version code send milestones at all.
    static bool SendsAdjustMilestones(int installVersionCode) { return installVersionCode > 23; }
    // A milestone decided: "AdjustStatus", then the attribution event when genuine, else
    // "MaybeCheat" with `reason`.
    void LogAdjustDecided(const std::string& milestone, bool genuine, const std::string& reason);

    // A cross-promotion report ("PushShow", "PushClick", "PushInstalled") of one advertised
    // app. The promotion service is its own: it does not wait for the analytics readiness.
    void LogPushState(const std::string& eventName, const std::string& packageName);

    // Labels of the request sources in events.
    static std::string GetInterSource(Ads::InterRequestSource source);
    static std::string GetRewardSource(Ads::RewardRequestSource source);
    static std::string GetNativeSource(Ads::NativeRequestSource source);
    // The level as players count it: "1" for index 0.
    static std::string GetLevel(int levelIndex);
    // "3-5" for level index 2, question index 4.
    static std::string GetLevelQuestionIndex(int levelIndex, int questionIndex);
    // "group1" for the first `groupCount` levels (a count of 0 gives group 1).
    static std::string GetGroup(int levelIndex, int groupCount);
    // "EN" on English, else the interface language's two-letter code in upper case.
    static std::string LanguageCode();
    // "V" and the install version code.
    static std::string GetVersion();

private:
    struct Shared;
    void StatusReceived(const std::string& status);
    void Flush();

    AnalyticsLog log;
    bool isInitialized = false;
    bool isAvailable = false;
    bool droppedWarned = false;
    std::deque<std::pair<std::string, ParamMap>> eventDataQueue;
    // Outlives this manager while a readiness check is under way; the answer is dropped then.
    std::shared_ptr<Shared> shared;
};

}  // namespace Orvane::Analytics
