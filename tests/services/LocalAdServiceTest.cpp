/*
 * Drives the local advert client and its network with settings text, simulated frames and a fake
 * overlay. The settings choose each format's outcome and the delay, Run advances the frames in
 * which loads finish and callbacks arrive, and the overlay keeps the reward and close callbacks
 * for the test to call. The settings belong to the network as a whole, not to one client, so
 * TearDown puts the defaults back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "../engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/WorkerPool.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/LocalConfigUtilityClient.h"

namespace {
using namespace Orvane::Ads;
using Network = LocalAdNetwork;

// Whatever cannot be read leaves the default, a fill after 0.5 seconds: an unknown outcome such as
// "maybe", a name without a value, an empty item, and the delays -1 and 1e9. Readable items beside
// them still count, as rewardinter=fail does next to delay=-1.
TEST(LocalAdNetworkSettings, ReadsEachFormatsOutcomeAndTheDelayAndIgnoresTheRest) {
    struct Case {
        const char* text;
        Network::Format format;
        Network::Outcome outcome;
        double delay;
    };
    for (const Case& c : {Case{"", Network::Format::Inter, Network::Outcome::Fill, 0.5},
                          Case{"inter=nofill", Network::Format::Inter, Network::Outcome::NoFill, 0.5},
                          Case{"reward=showfail,delay=2", Network::Format::Reward, Network::Outcome::ShowFail, 2},
                          Case{"native=fail,,banner=fill", Network::Format::Native, Network::Outcome::Fail, 0.5},
                          Case{"rewardinter=fail,delay=-1", Network::Format::RewardInter, Network::Outcome::Fail, 0.5},
                          Case{"inter=maybe,reward,delay=1e9", Network::Format::Inter, Network::Outcome::Fill, 0.5}}) {
        const Network::Settings settings = Network::ParseSettings(c.text);
        EXPECT_EQ(settings.Of(c.format), c.outcome) << c.text;
        EXPECT_EQ(settings.delay, c.delay) << c.text;
    }
}

TEST(LocalMediationConfiguration, NamesEachFormatsUnitsInTheOrderTheyAreTried) {
    const auto config = nlohmann::json::parse(LocalConfigUtilityClient::MediationConfiguration());
    const auto& ad = config.at("ad");
    ASSERT_EQ(ad.size(), 4u);
    // Joins the unit types of one format in list order, so a single text comparison checks both
    // their number and their order.
    auto types = [&](const char* format) {
        std::string out;
        EXPECT_EQ(ad.at(format).at("type"), "priority") << format;
        for (const auto& entry : ad.at(format).at("ad")) out += entry.at("type").get<std::string>() + " ";
        return out;
    };
    EXPECT_EQ(types("banner"), "maxwrap google google ");
    EXPECT_EQ(types("inter"), "max ");
    EXPECT_EQ(types("_rewarded"), "max google ");
    EXPECT_EQ(types("native"), "google ");
    EXPECT_EQ(ad["banner"]["ad"][1]["bid"], 1.2);
    EXPECT_EQ(ad["banner"]["ad"][2]["id"], LocalConfigUtilityClient::admobbanner[0]);
}

// Opens every full-screen advert and lets the test close it.
class FakeOverlay final : public AdOverlay {
public:
    // Becomes the current overlay for as long as it lives. As a fixture member declared before the
    // client, it is there before SetUp and outlives the client.
    FakeOverlay() { SetCurrent(this); }
    ~FakeOverlay() { SetCurrent(nullptr); }
    // Keeps both callbacks instead of calling them, so the test picks the moment at which the
    // reward is earned and the advert closes. Returning true says that the advert opened.
    bool OpenFullScreen(bool isRewarded, std::function<void()> reward, std::function<void()> closed) override {
        ++opened;
        rewarded = isRewarded;
        onReward = std::move(reward);
        onClosed = std::move(closed);
        return true;
    }
    bool Back() override { return false; }
    void SetBannerShown(bool shown) override { bannerShown = shown; }
    int opened = 0;
    bool rewarded = false, bannerShown = false;
    std::function<void()> onReward, onClosed;
};

class Host : public GameFramework::GameFrameworkBehaviour {};

class LocalClientTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        Network::SetSettings(Network::ParseSettings(""));
        EngineTest::TearDown();
    }
    // Starts a client under `settings` and runs until its start-up callback.
    void Start(const std::string& settings) {
        // The settings go in before initialize, so start-up already runs under them.
        Network::SetSettings(Network::ParseSettings(settings));
        client.initialize(host, [this] { ++initialized; });
        Run(1.2);
    }
    // Counts time in frames, not by the clock. Waiting for the workers after each frame makes the
    // results independent of how fast their threads run.
    static void Run(double seconds) {
        for (int i = 0; i < Engine::Application::FramesFor(seconds); ++i) {
            Engine::Application::RunFrame();
            Engine::WorkerPool::WaitIdle();
        }
    }

    Host* host = nullptr;
    FakeOverlay overlay;
    LocalConfigUtilityClient client;
    int initialized = 0;
};

// The first calls come before initialize and must simply answer false. After start-up, ten more
// simulated seconds must not bring a second callback, and setting the banner size is then too late
// and logs a message.
TEST_F(LocalClientTest, StartUpEndsOnceTheMediationIsReadyAndEveryQueryBeforeAnswersNothing) {
    EXPECT_FALSE(client.IsInterstitialLoaded(0)) << "no interstitial object yet: initial error";
    EXPECT_FALSE(client.ShowInterstitial(0));
    client.LoadRewardVideo();
    EXPECT_FALSE(client.IsRewardLoaded());
    Start("delay=0.5");
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(client.IsAdCreatingFinished());
    EXPECT_TRUE(client.IsMaxFinished());
    client.SetPreferedBannerSize(BannerSize::Banner_320_50);
    EXPECT_TRUE(Logged("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()"));
    Run(10);
    EXPECT_EQ(initialized, 1) << "the callback runs once";
}

// With a delay of 0.5 the advert is not there after 0.3 seconds but is after 0.7. Showing it uses
// it up and pauses the game, and closing it resumes the game at once.
TEST_F(LocalClientTest, LoadsAnswerAfterTheDelayAndAShownAdvertPausesTheGameUntilItCloses) {
    Start("delay=0.5");
    int shows = 0, rewards = 0, dismissals = 0;
    auto s = client.rewardListener->OnShow().Subscribe([&](const AdLoadedEventArgs&) { ++shows; });
    auto r = client.rewardListener->OnFinishWithReward().Subscribe([&] { ++rewards; });
    auto d = client.rewardListener->OnDismiss().Subscribe([&] { ++dismissals; });
    client.LoadRewardVideo();
    Run(0.3);
    EXPECT_FALSE(client.IsRewardLoaded()) << "not before the delay";
    Run(0.4);
    ASSERT_TRUE(client.IsRewardLoaded());
    ASSERT_TRUE(client.ShowRewardAd());
    EXPECT_FALSE(client.IsRewardLoaded()) << "nothing is loaded while one is on screen";
    Run(0.1);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(Engine::Application::IsPaused());
    overlay.onReward();
    overlay.onClosed();
    EXPECT_FALSE(Engine::Application::IsPaused());
    // The pause ends inside the close call, but the reward and dismissal counts are read after
    // some more frames, which gives their events time to arrive.
    Run(0.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(dismissals, 1);
    // Together with the 0.1 above, 0.7 seconds have passed since the close, longer than the 0.5 a
    // load takes.
    Run(0.6);
    EXPECT_TRUE(client.IsRewardLoaded()) << "the next one loads by itself";
}

// No frame runs between the show and the close. A pause applied in a later frame would then stay
// on, with no close left to end it.
TEST_F(LocalClientTest, AnAdvertClosedInTheFrameItOpenedLeavesTheGameInFront) {
    Start("delay=0.2");
    client.LoadInterstitial();
    Run(0.3);
    ASSERT_TRUE(client.ShowInterstitial(0));
    overlay.onClosed();
    Run(0.2);
    EXPECT_FALSE(Engine::Application::IsPaused());
    EXPECT_FALSE(client.IsInterstitialLoaded(0)) << "the next one is still loading";
    Run(0.3);
    EXPECT_TRUE(client.IsInterstitialLoaded(0));
}

// Three formats fail in different ways. The interstitial and the native advert never load, while
// the reward loads but its show returns false without opening the overlay. The banner has no
// forced outcome and is shown.
TEST_F(LocalClientTest, ForcedOutcomesFailLoadsOrShowsOfTheirFormatOnly) {
    Start("inter=nofill,reward=showfail,native=fail,delay=0.2");
    client.LoadInterstitial();
    client.LoadRewardVideo();
    client.LoadNativeAd();
    client.ShowBanner(0, BannerPosition::Bottom);
    Run(0.5);
    EXPECT_FALSE(client.IsInterstitialLoaded(0));
    EXPECT_FALSE(client.IsNativeAdLoaded());
    EXPECT_EQ(client.GetValidNativeAd(), nullptr);
    ASSERT_TRUE(client.IsRewardLoaded());
    EXPECT_FALSE(client.ShowRewardAd()) << "it loaded, but its show fails";
    EXPECT_EQ(overlay.opened, 0);
    client.SetBannerVisibility(true);
    EXPECT_TRUE(overlay.bannerShown);
}

// Taking the advert empties the slot, and it stays empty until that same object is handed back. A
// different object or null starts no load, which the check after 0.3 seconds confirms, as the
// delay is 0.2.
TEST_F(LocalClientTest, ANativeAdvertHandedBackIsRefilledAndAForeignOneIsIgnored) {
    Start("delay=0.2");
    client.LoadNativeAd();
    Run(0.3);
    auto ad = client.GetValidNativeAd();
    ASSERT_TRUE(ad);
    EXPECT_FALSE(client.IsNativeAdLoaded());
    client.ReloadNativeAd(std::make_shared<NativeAdObject>());
    client.ReloadNativeAd(nullptr);
    Run(0.3);
    EXPECT_FALSE(client.IsNativeAdLoaded());
    client.ReloadNativeAd(ad);
    Run(0.3);
    EXPECT_TRUE(client.IsNativeAdLoaded());
}

}  // namespace
