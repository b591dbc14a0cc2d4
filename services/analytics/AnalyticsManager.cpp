/*
 * Turns game and advert happenings into named events with text parameters and hands them to the
 * log file. Events wait in a queue until a readiness check, started by Initialize and run on a
 * worker, reports back on the main thread; once it reports the log available, new events are
 * written at once, in order. Attribution and promotion entries skip the queue. The queue and flags
 * have no lock, so calls belong on the main thread, and Initialize must come first, or queued
 * events are rejected.
 */
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "engine/DataDirectory.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/WorkerPool.h"

namespace Orvane::Analytics {
using Ads::InterRequestSource;
using Ads::NativeRequestSource;
using Ads::RewardRequestSource;

namespace {

// Indexed by the numeric value of InterRequestSource, so the order must follow the enum:
// TipBibleSource is 7 and gives "BibleTip".
constexpr std::array<std::string_view, 11> interSources = {
    "Complete", "Failure", "Return", "BibleReturnHome", "BibleReturnGame", "FailButton",
    "WinButton", "BibleTip", "Collect", "Collect_Complete", "Collect_Failure",
};

// Same rule for RewardRequestSource: AddCapacity is 13 and gives "Expand". A new enum value needs
// its label at the same position.
constexpr std::array<std::string_view, 16> rewardSources = {
    "Chapter", "Level", "Restart", "Resurrect", "Icon", "Dialog", "DailyReward", "Skip",
    "Failure", "DailyTask", "DailyChallenge1", "DailyChallenge2", "BibleTip", "Expand",
    "Collect_Restart", "Collect_Level",
};

constexpr std::array<std::string_view, 3> nativeSources = {"Chapter", "Failure", "Resurrect"};

// Keys are zero-based level indexes, one below the level number in the name: index 14 is level 15.
constexpr std::pair<int, std::string_view> adjustMilestones[] = {
    {14, "levelcomplete15"},   {29, "levelcomplete30"},   {59, "levelcomplete60"},   {149, "levelcomplete150"},
    {249, "levelcomplete250"}, {499, "levelcomplete500"}, {749, "levelcomplete750"},
};

template <std::size_t N>
std::string Label(const std::array<std::string_view, N>& labels, int index) {
    // A value without a label is reported as its number, so the event still goes out: 20 becomes
    // "20".
    if (index < 0 || index >= static_cast<int>(N)) return std::to_string(index);
    return std::string(labels[static_cast<std::size_t>(index)]);
}

std::string DefaultLogPath() { return Engine::DataDirectory::Path() + "/" + AnalyticsLog::FileName; }

}  // namespace

// Lets the readiness answer find the manager without keeping it alive. The manager holds the one
// lasting reference; pending tasks hold weak ones.
struct AnalyticsManager::Shared {
    AnalyticsManager* owner = nullptr;
};

AnalyticsManager::AnalyticsManager(std::string logPath)
    : log(logPath.empty() ? DefaultLogPath() : std::move(logPath)), shared(std::make_shared<Shared>()) {
    shared->owner = this;
}

// An answer that arrives later finds no owner and does nothing.
AnalyticsManager::~AnalyticsManager() { shared->owner = nullptr; }

void AnalyticsManager::Initialize() {
    if (isInitialized) {
        Engine::Log::Error("AnalyticsManager initialized.");
        return;
    }
    // Written straight to the log, so it precedes the queued events, which wait for the readiness
    // answer.
    log.Append("attribution", "start", {{"environment", "production"}});
    isInitialized = true;
    // The readiness check answers from a worker, as the real service does; its answer comes
    // back through the main-thread queue, where the event queue lives.
    const char* forced = std::getenv("ORVANE_ANALYTICS_STATUS");
    std::string forcedStatus = forced ? forced : "";
    std::weak_ptr<Shared> weak = shared;
    // The worker checks its own copy of the log, so it never touches a manager that may be
    // destroyed meanwhile.
    AnalyticsLog probe = log;
    Engine::WorkerPool::Submit([weak, probe, forcedStatus] {
        // A forced status skips the file check. Any forced text other than "available" makes
        // StatusReceived keep the queue closed.
        std::string status = !forcedStatus.empty() ? forcedStatus : probe.CheckWritable() ? "available" : "unwritable";
        Engine::MainThread::Post([weak, status] {
            auto alive = weak.lock();
            if (alive && alive->owner) alive->owner->StatusReceived(status);
        });
    });
}

// On a bad status the events stay queued, and Log goes on adding to them up to its limit.
void AnalyticsManager::StatusReceived(const std::string& status) {
    if (status != "available") {
        Engine::Log::Error("Analytics status: " + status);
        return;
    }
    isAvailable = true;
    Engine::Log::Debug("Analytics status: " + status);
    Flush();
}

void AnalyticsManager::Log(std::string_view eventName, std::string_view paramKey, std::string_view paramValue) {
    ParamMap params;
    // An empty key or value drops the pair, not the event, which is then logged without
    // parameters.
    if (!paramKey.empty() && !paramValue.empty()) params.emplace(paramKey, paramValue);
    Log(eventName, params);
}

void AnalyticsManager::Log(std::string_view eventName, const ParamMap& params) {
    if (!isInitialized) {
        Engine::Log::Error("AnalyticsManager uninitialized.\nEventName: " + std::string(eventName));
        return;
    }
    // Room is made before the new event is added, so the queue stays within MaxQueuedEvents and
    // the newest events survive. The flag limits the warning to one per manager.
    if (eventDataQueue.size() >= MaxQueuedEvents) {
        if (!droppedWarned) {
            Engine::Log::Warning("Analytics: the service is not ready; the oldest queued events are dropped past " +
                                 std::to_string(MaxQueuedEvents));
            droppedWarned = true;
        }
        eventDataQueue.pop_front();
    }
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : params) object[key] = value;
    Engine::Log::Debug("Analytics event " + std::string(eventName) + " " +
                       object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    eventDataQueue.emplace_back(std::string(eventName), params);
    // Adding to the queue first, even when the service is ready, keeps new events behind any still
    // waiting.
    Flush();
}

void AnalyticsManager::Flush() {
    if (!isAvailable) return;
    while (!eventDataQueue.empty()) {
        // The event is moved out before the pop destroys its slot, and it leaves the queue before
        // the write, so a failed write is not retried.
        auto [name, params] = std::move(eventDataQueue.front());
        eventDataQueue.pop_front();
        log.Append("analytics", name, params);
    }
}

void AnalyticsManager::LogFullAdsIsReady(bool loaded, bool afterFirstShow) {
    Log("FullAdsIsReady", "state", loaded ? "yes" : "no");
    if (afterFirstShow) Log("FullAdsIsReadyAfterFirstShow", "state", loaded ? "yes" : "no");
}

// "FullAds" goes out twice with the same label, once under "Type" and once under the version, so
// sources can be read overall or per version.
void AnalyticsManager::LogInterstitialShown(InterRequestSource source, int normalLevelIndex) {
    const std::string label = GetInterSource(source);
    Log("FullAdsShow");
    Log("FullAdsByLevel", GetGroup(normalLevelIndex, AdGroupCount), GetLevel(normalLevelIndex));
    Log("FullAds", "Type", label);
    Log("FullAds", GetVersion(), label);
}

// A rewarded interstitial sends its own by-level event in place of the two video events; both
// kinds then report their source under "VideoSource".
void AnalyticsManager::LogRewardedShown(RewardRequestSource source, int normalLevelIndex, bool rewardedInterstitial) {
    const std::string group = GetGroup(normalLevelIndex, AdGroupCount);
    if (rewardedInterstitial) {
        Log("RewardedFullAdsByLevel", group, GetLevel(normalLevelIndex));
    } else {
        Log("VideoAdsShow");
        Log("VideoAdsByLevel", group, GetLevel(normalLevelIndex));
    }
    const std::string label = GetRewardSource(source);
    Log("VideoSource", "Type", label);
    Log("VideoSource", GetVersion(), label);
}

void AnalyticsManager::LogNativeShown(NativeRequestSource source) { Log("NativeAds", "Type", GetNativeSource(source)); }

void AnalyticsManager::LogLevelPass(int levelIndex, int questionIndex) {
    Log("LevelPass_" + LanguageCode(), GetGroup(levelIndex, ProgressGroupCount), GetLevelQuestionIndex(levelIndex, questionIndex));
}

void AnalyticsManager::LogChapterPassed(int levelIndex) {
    Log("ChapterPassed_" + LanguageCode(), GetGroup(levelIndex, ProgressGroupCount), GetLevel(levelIndex));
}

void AnalyticsManager::LogSkipLevel(int levelIndex, int questionIndex) {
    Log("SkipLevel_" + LanguageCode(), GetGroup(levelIndex, ProgressGroupCount), GetLevelQuestionIndex(levelIndex, questionIndex));
}

// Only an exact index matches: 29 gives "levelcomplete30", while 30 gives nothing.
std::optional<std::string> AnalyticsManager::AdjustMilestone(int levelIndex) {
    for (const auto& [index, name] : adjustMilestones)
        if (index == levelIndex) return std::string(name);
    return std::nullopt;
}

// The milestone serves as the parameter key and the verdict as its value. With an empty reason,
// "MaybeCheat" goes out without parameters.
void AnalyticsManager::LogAdjustDecided(const std::string& milestone, bool genuine, const std::string& reason) {
    Log("AdjustStatus", milestone, genuine ? "yes" : "no");
    if (genuine) {
        // Attribution is its own service: its events go out at once, ready or not.
        Engine::Log::Debug("Attribution: " + milestone);
        log.Append("attribution", milestone, {});
    } else {
        Log("MaybeCheat", milestone, reason);
    }
}

// Bypasses the queue, so it is written even before Initialize or a good status.
void AnalyticsManager::LogPushState(const std::string& eventName, const std::string& packageName) {
    log.Append("promotion", eventName, {{"pkg", packageName}});
}

std::string AnalyticsManager::GetInterSource(InterRequestSource source) { return Label(interSources, static_cast<int>(source)); }

std::string AnalyticsManager::GetRewardSource(RewardRequestSource source) {
    return Label(rewardSources, static_cast<int>(source));
}

std::string AnalyticsManager::GetNativeSource(NativeRequestSource source) {
    return Label(nativeSources, static_cast<int>(source));
}

std::string AnalyticsManager::GetLevel(int levelIndex) { return std::to_string(levelIndex + 1); }

// Both indexes are zero-based and shown from one: level 4, question 2 gives "5-3".
std::string AnalyticsManager::GetLevelQuestionIndex(int levelIndex, int questionIndex) {
    return std::to_string(levelIndex + 1) + "-" + std::to_string(questionIndex + 1);
}

// Integer division puts groupCount levels in each group: with 10, indexes 0 to 9 give "group1" and
// 25 gives 25 / 10 + 1, "group3". A count of 0 would divide by zero, so it yields "group1".
std::string AnalyticsManager::GetGroup(int levelIndex, int groupCount) {
    const int group = groupCount == 0 ? 1 : levelIndex / groupCount + 1;
    return "group" + std::to_string(group);
}

// Falls back to "EN" while no localization or language is available, so event names keep a suffix.
// The code is upper-cased through unsigned char because toupper is undefined for negative values.
std::string AnalyticsManager::LanguageCode() {
    using GameFramework::Localization::Language;
    auto* localization = SystemManager::Localization();
    if (!localization) return "EN";
    const auto* info = localization->CurrentLanguageInfo();
    if (!info || info->Language() == Language::English) return "EN";
    std::string code = info->TwoLetterISOLanguageName();
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

// Without storage the code is -1 and the result "V-1", so the parameter key is never empty and Log
// keeps the pair.
std::string AnalyticsManager::GetVersion() {
    auto* storage = SystemManager::Storage();
    const int code = storage ? storage->Application().Version().InstallVersionCode() : -1;
    return "V" + std::to_string(code);
}

}  // namespace Orvane::Analytics
