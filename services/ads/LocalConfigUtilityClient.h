#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "services/ads/ConfigUtilityClient.h"
#include "services/ads/LocalAdNetwork.h"

namespace Orvane::Ads {

// The mediation client of the desktop build, over the local advert network. It keeps its own
// view of each format (loaded, on screen) from the listeners' callbacks, so every query
// answers at once; a full-screen advert opens the UI's advert overlay and pauses the app
// while it is on screen, as an advert activity of a phone would.
class LocalConfigUtilityClient final : public IConfigUtilityClient {
public:
    // Switch the creation of each advert object.
    static constexpr bool USEBANNER = true, USEINTER = true, USENATIVE = true;
    // Advert units of this deployment: placeholders of the networks' forms; a release sets its own.
    static constexpr const char* admobbanner[2] = {"ca-app-pub-0000000000000000/0000000001", "PLACE_YOUR_ADMOB_ID"};
    static constexpr const char* admobinter[2] = {"ca-app-pub-0000000000000000/0000000002", "PLACE_YOUR_ADMOB_ID"};
    static constexpr const char* admobbannerbid = "ca-app-pub-0000000000000000/0000000006";
    static constexpr const char* admobreward = "ca-app-pub-0000000000000000/0000000004";
    static constexpr const char* admobnative = "ca-app-pub-0000000000000000/0000000005";
    static constexpr const char* maxbanner = "0000000000000001";
    static constexpr const char* maxinter = "0000000000000002";
    static constexpr const char* maxreward = "0000000000000003";
    // Seconds from a failed load to the library's next try.
    static constexpr double RetryDelay = 10;

    LocalConfigUtilityClient();
    ~LocalConfigUtilityClient() override;

    void initialize(GameFramework::GameFrameworkBehaviour* host, std::function<void()> initializeCallback) override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placeid) override;
    bool ShowInterstitial(int placeid) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    bool ShowRewardAd() override;
    void LoadNativeAd() override;
    bool IsNativeAdLoaded() override;
    std::shared_ptr<NativeAdObject> GetValidNativeAd() override;
    void ReloadNativeAd(const std::shared_ptr<NativeAdObject>& nativead) override;

    // The mediation configuration handed to the library at start-up: per format, the advert
    // units in the order they are tried.
    static std::string MediationConfiguration();

    bool IsAdCreatingFinished() const { return adCreatingFinished; }
    bool IsMaxFinished() const { return maxFinished; }
    BannerSize PreferedBannerSize() const { return preferedBannerSize; }

private:
    struct Format {
        bool exists = false;     // the library object was made
        bool loading = false;    // a load is out
        bool loaded = false;
    };
    // Callbacks hold this; it goes when the client does.
    struct Alive {
        LocalConfigUtilityClient* client;
    };

    void initialAdManager();
    Engine::Routine initializeProcessWaiting(double timeout);
    void FinishInitialize();
    void Request(LocalAdNetwork::Format format);
    void Answered(LocalAdNetwork::Format format, LocalAdNetwork::Outcome outcome);
    bool OpenFullScreen(bool rewarded);
    Engine::Component* Host() const;

    std::shared_ptr<Alive> alive;
    Engine::WeakRef<GameFramework::GameFrameworkBehaviour> host;
    std::function<void()> initializeCallback;
    bool isInitialed = false;
    bool adCreating = false;
    bool adCreatingFinished = false;
    bool maxFinished = false;
    bool callbackDone = false;
    BannerSize preferedBannerSize = BannerSize::Banner_Adaptive;
    Format banner, inter, reward, native;
    bool bannerShown = false;
    bool fullScreenOpen = false;
    std::shared_ptr<NativeAdObject> nativeAd;
    int nativeCount = 0;
    std::shared_ptr<ConfigCenterUpdateListener> configListener = ConfigCenterUpdateListener::Create();
    std::shared_ptr<MediationInitializeListener> mediationListener = MediationInitializeListener::Create();
    std::vector<Engine::Event<>::Subscription> subscriptions;
    Engine::Event<const AdErrorEventArgs&>::Subscription nativeFailedSubscription;
};

}  // namespace Orvane::Ads
