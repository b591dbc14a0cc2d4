#include "strategy/ads/AdsController.h"

#include "app/SystemManager.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Ads {

void AdsController::OnInitialize() {
    SingletonBehaviour::OnInitialize();
    StartCoroutine(OpenAdStart());
}

Engine::Routine AdsController::OpenAdStart() {
    co_await Engine::NextFrame();
    LoadOpenAd();
}

void AdsController::LoadOpenAd() {
    auto* strategy = SystemManager::Strategy();
    if (!strategy || !strategy->Ads().IsEnableShowOpenAd()) return;
    StartCoroutine(FetchOpenAd());
}

Engine::Routine AdsController::FetchOpenAd() {
    co_await Engine::NextFrame();
    googleOpenAds = OpenAdService::CreateLocal();
    googleOpenAds->Fetch([](bool loaded) {
        Engine::MainThread::Post([loaded] {
            if (auto* ads = AdsController::Instance()) ads->OpenAdFetched(loaded);
        });
    });
}

void AdsController::OpenAdFetched(bool loaded) {
    if (!loaded) {
        Engine::Log::Info("Open ad: load failed.");
        return;
    }
    isOpenAdLoaded = true;
    onOpenAdLoaded();
}

bool AdsController::ShowOpenAd() {
    if (!isOpenAdLoaded) return false;
    isNextInterstitialCancel = true;
    isOpenAdLoaded = false;
    Engine::Log::Info("Open ad: shown.");
    return true;
}

void AdsController::CheckBannerEnableToShow() {
    if (isBannerEnableShow) return;
    isBannerEnableShow = true;
    Engine::Log::Info("Enable banner show");
}

}  // namespace Orvane::Ads

namespace Orvane {

// The system manager's accessor lives with the controller: app/ sits below strategy/.
Ads::AdsController* SystemManager::Ads() { return ::Orvane::Ads::AdsController::Instance(); }

}  // namespace Orvane
