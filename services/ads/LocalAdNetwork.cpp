/*
 * Imitates advert loads by waiting for a delay and then answering with a configured outcome. Load
 * reads the outcome and delay, a routine does the waiting, and the answer is run by a serial job
 * queue on the worker pool. Settings come from the override once one is set, and otherwise from
 * the environment, which is parsed on first use and then kept.
 */
#include "services/ads/LocalAdNetwork.h"

#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/WorkerPool.h"

namespace Orvane::Ads {
namespace {

// The order must match Format, because a name's position is used as the index into `outcomes`. The
// outcome names below follow Outcome in the same way.
constexpr std::array<std::string_view, static_cast<int>(LocalAdNetwork::Format::Count)> formatNames = {
    "banner", "inter", "reward", "rewardinter", "native"};
constexpr std::array<std::string_view, 4> outcomeNames = {"fill", "nofill", "fail", "showfail"};

std::optional<LocalAdNetwork::Settings>& Overridden() {
    static std::optional<LocalAdNetwork::Settings> settings;
    return settings;
}

// One job at a time, in order, on the worker pool (so a virtual-time frame still waits for it).
struct NetworkThread {
    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    bool running = false;

    void Add(std::function<void()> job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            // A drain that is already active will reach the new job. Submitting a second one would
            // let two jobs run at the same time.
            if (running) return;
            running = true;
        }
        // Submitted after the lock is released, so Drain can take the mutex at once.
        Engine::WorkerPool::Submit([this] { Drain(); });
    }
    void Drain() {
        for (;;) {
            std::function<void()> job;
            {
                std::lock_guard lock(mutex);
                if (jobs.empty()) {
                    // Cleared under the same lock that found the queue empty. Otherwise a job
                    // added in between would see `running` still true and be left waiting.
                    running = false;
                    return;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs without the lock, so a job may itself add another job.
            job();
        }
    }
};

NetworkThread& Thread() {
    static NetworkThread* thread = new NetworkThread();  // outlives the pool's last job
    return *thread;
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Engine::Routine LoadAfterDelay(double delay, LocalAdNetwork::Outcome outcome, std::function<void(LocalAdNetwork::Outcome)> answer) {
    co_await Engine::WaitRealSeconds(delay);
    LocalAdNetwork::RunOnNetworkThread([outcome, answer = std::move(answer)] { answer(outcome); });
}

}  // namespace

LocalAdNetwork::Settings LocalAdNetwork::ParseSettings(std::string_view text) {
    Settings settings;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        // Without a comma the length is npos, which takes the rest. "inter=nofill,delay=1" gives
        // "inter=nofill", then "delay=1", and then the text is empty and the loop ends.
        std::string_view part = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (part.empty()) continue;
        const std::size_t equals = part.find('=');
        const std::string_view key = part.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
        bool known = false;
        if (key == "delay") {
            char* end = nullptr;
            const std::string number(value);
            const double seconds = std::strtod(number.c_str(), &end);
            // The whole value must be a number: "1x" stops at the x and is refused, as are 61 and
            // NaN. A refused value leaves the delay as it was.
            if (!number.empty() && end && *end == 0 && seconds >= 0 && seconds <= 60) {
                settings.delay = seconds;
                known = true;
            }
        } else {
            for (std::size_t f = 0; f < formatNames.size(); ++f)
                for (std::size_t o = 0; o < outcomeNames.size(); ++o)
                    if (key == formatNames[f] && value == outcomeNames[o]) {
                        // For "reward=showfail", f is 2 and o is 3, which is ShowFail. If a format
                        // is given twice, the later part wins.
                        settings.outcomes[f] = static_cast<Outcome>(o);
                        known = true;
                    }
        }
        if (!known)
            Engine::Log::Warning("ORVANE_ADS: ignoring '" + std::string(part) +
                                 "'; write FORMAT=OUTCOME (banner, inter, reward, rewardinter, native = fill, nofill, "
                                 "fail, showfail) or delay=SECONDS (0 to 60)");
    }
    return settings;
}

const LocalAdNetwork::Settings& LocalAdNetwork::CurrentSettings() {
    if (Overridden()) return *Overridden();
    static const Settings fromEnvironment = [] {
        const char* value = std::getenv("ORVANE_ADS");
        return ParseSettings(value ? value : "");
    }();
    return fromEnvironment;
}

void LocalAdNetwork::SetSettings(const Settings& settings) { Overridden() = settings; }

void LocalAdNetwork::RunOnNetworkThread(std::function<void()> job) { Thread().Add(std::move(job)); }

void LocalAdNetwork::Load(Engine::Component* host, Format format, std::function<void(Outcome)> answer) {
    const Settings& settings = CurrentSettings();
    Outcome outcome = settings.Of(format);
    // A format set to ShowFail has to load first; the client looks at the setting again when it
    // shows the advert.
    if (outcome == Outcome::ShowFail) outcome = Outcome::Fill;
    // Delay and outcome are copied here, so changing the settings does not affect a load already
    // waiting.
    Engine::Routines::Start(host, LoadAfterDelay(settings.delay, outcome, std::move(answer)));
}

std::string LocalAdNetwork::ErrorText(Outcome outcome) {
    switch (outcome) {
        case Outcome::NoFill: return "No fill";
        case Outcome::Fail: return "Network error";
        default: return {};
    }
}

}  // namespace Orvane::Ads
