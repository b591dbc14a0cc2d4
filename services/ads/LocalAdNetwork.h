#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Component;
}

namespace Orvane::Ads {

// The desktop stand-in for the advert networks: a load answers after a short delay, from a
// worker thread, with what the setting ORVANE_ADS asks of its format.
class LocalAdNetwork {
public:
    enum class Format { Banner, Inter, Reward, RewardInter, Native, Count };
    enum class Outcome {
        Fill,      // loads and shows
        NoFill,    // every load answers "no fill"
        Fail,      // every load answers with an error
        ShowFail,  // loads, but showing it fails
    };

    struct Settings {
        std::array<Outcome, static_cast<int>(Format::Count)> outcomes{};
        // Seconds of real time from a load to its answer.
        double delay = 0.5;
        Outcome Of(Format format) const { return outcomes[static_cast<int>(format)]; }
    };

    // ORVANE_ADS: comma-separated FORMAT=OUTCOME pairs (formats banner, inter, reward,
    // rewardinter, native; outcomes fill, nofill, fail, showfail) and delay=SECONDS, for
    // example "inter=nofill,reward=showfail,delay=1". Unknown parts are logged and ignored.
    static Settings ParseSettings(std::string_view text);
    static const Settings& CurrentSettings();
    // Tests set the settings; the next CurrentSettings answers them.
    static void SetSettings(const Settings& settings);

    // Runs `job` on the network's own worker (one job at a time, in the order given), as an
    // advert library calls back from its thread.
    static void RunOnNetworkThread(std::function<void()> job);
    // After the delay (real time, waited on the main thread by a routine of `host`, or by one
    // of no owner), runs `answer(outcome)` on the network thread. `answer` gets Fill or the
    // load's failure (NoFill, Fail); ShowFail loads.
    static void Load(Engine::Component* host, Format format, std::function<void(Outcome outcome)> answer);
    // The error text of a failed load.
    static std::string ErrorText(Outcome outcome);
};

}  // namespace Orvane::Ads
