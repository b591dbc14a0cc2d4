/*
 * Turns each advert library callback into an event raised from the main-thread action queue. Each
 * callback wraps its log line, if it has one, and its Raise call in a closure and passes that to
 * Post. Arguments are stored inside the closure, because the library's call has returned by the
 * time it runs. The closures capture a plain `this`, which relies on Post checking that the proxy
 * still exists.
 */
#include "services/ads/AdListeners.h"

#include "app/event/EventController.h"
#include "engine/Log.h"

namespace Orvane::Ads {

void AdListenerProxy::Post(std::function<void()> raise) {
    // Needs a proxy owned by a shared_ptr, which the Create functions guarantee. For one not owned
    // that way the weak pointer would be empty and its calls would be dropped.
    std::weak_ptr<AdListenerProxy> self = weak_from_this();
    EventController::AddAction([self, raise = std::move(raise)] {
        // `keep` holds the proxy until the handlers return, so one that releases the last outside
        // reference does not destroy the event while it is being raised.
        if (auto keep = self.lock()) raise();
    });
}

void InterstitialAdListener::onSuccess() {
    Post([this] {
        Engine::Log::Info("inter ad loaded");
        onSuccessEvent.Raise();
    });
}
void InterstitialAdListener::onFailure() {
    Post([this] {
        Engine::Log::Info("inter ad failed to load");
        onFailureEvent.Raise();
    });
}
void InterstitialAdListener::onShow(std::string source, std::string id) {
    // Both strings are moved into `args` on the calling thread. Handlers receive a reference into
    // the queued closure and must copy what they want to keep.
    Post([this, args = AdLoadedEventArgs{std::move(source), std::move(id)}] { onShowEvent.Raise(args); });
}
void InterstitialAdListener::onClick() {
    Post([this] { onClickEvent.Raise(); });
}
void InterstitialAdListener::onDismiss() {
    Post([this] { onDismissEvent.Raise(); });
}

void RewardVideoAdListener::onSuccess() {
    Post([this] {
        Engine::Log::Info("reward ad loaded");
        onSuccessEvent.Raise();
    });
}
void RewardVideoAdListener::onFailure() {
    Post([this] {
        Engine::Log::Info("reward ad failed to load");
        onFailureEvent.Raise();
    });
}
void RewardVideoAdListener::onShow(std::string source, std::string id) {
    Post([this, args = AdLoadedEventArgs{std::move(source), std::move(id)}] { onShowEvent.Raise(args); });
}
void RewardVideoAdListener::onFinishWithReward() {
    Post([this] { onFinishWithRewardEvent.Raise(); });
}
void RewardVideoAdListener::onClick() {
    Post([this] { onClickEvent.Raise(); });
}
void RewardVideoAdListener::onDismiss() {
    Post([this] { onDismissEvent.Raise(); });
}

void BannerAdListener::onSuccess() {
    Post([this] {
        Engine::Log::Info("banner ad loaded");
        onSuccessEvent.Raise();
    });
}
void BannerAdListener::onFailure() {
    Post([this] { onFailureEvent.Raise(); });
}
void BannerAdListener::onClick() {
    Post([this] { onClickEvent.Raise(); });
}

void UniNativeAdListener::onSuccess() {
    Post([this] { onSuccessEvent.Raise(); });
}
void UniNativeAdListener::onFailure(std::string errorMessage) {
    // The error text travels with the event, so the subscriber decides whether to log it.
    Post([this, args = AdErrorEventArgs{std::move(errorMessage)}] { onFailureEvent.Raise(args); });
}
void UniNativeAdListener::onClick() {
    Post([this] { onClickEvent.Raise(); });
}
void UniNativeAdListener::onShow() {
    Post([this] { onShowEvent.Raise(); });
}
void UniNativeAdListener::onMediaDownloaded() {
    Post([this] { onMediaDownloadedEvent.Raise(); });
}

void ConfigCenterUpdateListener::onConfigCenterUpdated() {
    Post([this] {
        Engine::Log::Info("config center update successful");
        onConfigCenterUpdatedEvent.Raise();
    });
}

void MediationInitializeListener::onMediationInitialized() {
    Post([this] {
        Engine::Log::Info("Mediation Initialized");
        onMediationInitializedEvent.Raise();
    });
}

}  // namespace Orvane::Ads
