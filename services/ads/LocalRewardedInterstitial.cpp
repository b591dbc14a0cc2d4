/*
 * Simulates a rewarded interstitial over the local advert network. A load asks the network for an
 * outcome; a fill yields a new advert object, and every other outcome yields a null advert with
 * its error text. Showing the advert opens the overlay in its rewarded form, and the reward, the
 * dismissal and the result of the opening are all reported through the network thread.
 */
#include "engine/Component.h"
#include "engine/Object.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/RewardedInterstitialAd.h"

namespace Orvane::Ads {
namespace {

using Network = LocalAdNetwork;

class LocalRewardedInterstitialAd final : public RewardedInterstitialAd, public std::enable_shared_from_this<LocalRewardedInterstitialAd> {
public:
    void Show(std::function<void()> onUserEarnedReward) override {
        // The callbacks below hold this reference, so the advert outlives a caller that drops it
        // while the overlay is open. It needs an advert owned by a shared_ptr, as Load makes it.
        auto self = shared_from_this();
        const bool showFails = Network::CurrentSettings().Of(Network::Format::RewardInter) == Network::Outcome::ShowFail;
        const bool opened = !shown && !showFails &&
                            AdOverlay::OpenInBackground(
                                true, [reward = std::move(onUserEarnedReward)] { Network::RunOnNetworkThread(reward); },
                                [self] {
                                    Network::RunOnNetworkThread([self] {
                                        if (self->OnAdDismissed) self->OnAdDismissed();
                                    });
                                });
        if (!opened) {
            Network::RunOnNetworkThread([self] {
                if (self->OnAdFailedToPresent) self->OnAdFailedToPresent(self->shown ? "The advert was shown already" : "The advert could not be shown");
            });
            return;
        }
        // Set only once the overlay has opened, so a Show that failed can be tried again, while
        // another Show after a success reports failure.
        shown = true;
        Network::RunOnNetworkThread([self] {
            if (self->OnAdPresented) self->OnAdPresented();
        });
    }

private:
    bool shown = false;
};

class LocalRewardedInterstitialLoader final : public RewardedInterstitialLoader {
public:
    explicit LocalRewardedInterstitialLoader(Engine::Component* host) : host(host) {}
    void Load(const std::string&, LoadCallback onLoaded) override {
        Network::Load(host.Get(), Network::Format::RewardInter, [onLoaded = std::move(onLoaded)](Network::Outcome outcome) {
            if (outcome == Network::Outcome::Fill) onLoaded(std::make_shared<LocalRewardedInterstitialAd>(), {});
            else onLoaded(nullptr, Network::ErrorText(outcome));
        });
    }

private:
    Engine::WeakRef<Engine::Component> host;
};

}  // namespace

std::unique_ptr<RewardedInterstitialLoader> RewardedInterstitialLoader::CreateLocal(Engine::Component* host) {
    return std::make_unique<LocalRewardedInterstitialLoader>(host);
}

}  // namespace Orvane::Ads
