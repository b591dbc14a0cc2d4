#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace Orvane::Ads {

// What an advert's show callback names.
struct AdLoadedEventArgs {
    std::string Source;
    std::string Id;
};

struct AdErrorEventArgs {
    std::string ErrorMsg;
};

// Base of the listener proxies. The advert library calls a proxy from any thread; each call
// is queued to the main thread (one queue for every proxy, so callbacks keep the order in which
// they arrived) and raised there as the event of the same name. A proxy destroyed before its
// queued call runs drops it.
class AdListenerProxy : public std::enable_shared_from_this<AdListenerProxy> {
public:
    virtual ~AdListenerProxy() = default;

protected:
    AdListenerProxy() = default;
    // Queues `raise` for the main thread; safe from any thread.
    void Post(std::function<void()> raise);
};

// An interstitial (or app-open) advert.
class InterstitialAdListener : public AdListenerProxy {
public:
    static std::shared_ptr<InterstitialAdListener> Create() { return std::shared_ptr<InterstitialAdListener>(new InterstitialAdListener()); }
    void onSuccess();
    void onFailure();
    void onShow(std::string source, std::string id);
    void onClick();
    void onDismiss();

    Engine::Event<>& OnSuccess() { return onSuccessEvent; }
    Engine::Event<>& OnFailure() { return onFailureEvent; }
    Engine::Event<const AdLoadedEventArgs&>& OnShow() { return onShowEvent; }
    Engine::Event<>& OnClick() { return onClickEvent; }
    Engine::Event<>& OnDismiss() { return onDismissEvent; }

protected:
    InterstitialAdListener() = default;

private:
    Engine::Event<> onSuccessEvent, onFailureEvent, onClickEvent, onDismissEvent;
    Engine::Event<const AdLoadedEventArgs&> onShowEvent;
};

// A rewarded video.
class RewardVideoAdListener : public AdListenerProxy {
public:
    static std::shared_ptr<RewardVideoAdListener> Create() { return std::shared_ptr<RewardVideoAdListener>(new RewardVideoAdListener()); }
    void onSuccess();
    void onFailure();
    void onShow(std::string source, std::string id);
    void onFinishWithReward();
    void onClick();
    void onDismiss();

    Engine::Event<>& OnSuccess() { return onSuccessEvent; }
    Engine::Event<>& OnFailure() { return onFailureEvent; }
    Engine::Event<const AdLoadedEventArgs&>& OnShow() { return onShowEvent; }
    Engine::Event<>& OnFinishWithReward() { return onFinishWithRewardEvent; }
    Engine::Event<>& OnClick() { return onClickEvent; }
    Engine::Event<>& OnDismiss() { return onDismissEvent; }

protected:
    RewardVideoAdListener() = default;

private:
    Engine::Event<> onSuccessEvent, onFailureEvent, onFinishWithRewardEvent, onClickEvent, onDismissEvent;
    Engine::Event<const AdLoadedEventArgs&> onShowEvent;
};

// The banner.
class BannerAdListener : public AdListenerProxy {
public:
    static std::shared_ptr<BannerAdListener> Create() { return std::shared_ptr<BannerAdListener>(new BannerAdListener()); }
    void onSuccess();
    void onFailure();
    void onClick();

    Engine::Event<>& OnSuccess() { return onSuccessEvent; }
    Engine::Event<>& OnFailure() { return onFailureEvent; }
    Engine::Event<>& OnClick() { return onClickEvent; }

protected:
    BannerAdListener() = default;

private:
    Engine::Event<> onSuccessEvent, onFailureEvent, onClickEvent;
};

// The native-advert source.
class UniNativeAdListener : public AdListenerProxy {
public:
    static std::shared_ptr<UniNativeAdListener> Create() { return std::shared_ptr<UniNativeAdListener>(new UniNativeAdListener()); }
    void onSuccess();
    void onFailure(std::string errorMessage);
    void onClick();
    void onShow();
    void onMediaDownloaded();

    Engine::Event<>& OnSuccess() { return onSuccessEvent; }
    Engine::Event<const AdErrorEventArgs&>& OnFailure() { return onFailureEvent; }
    Engine::Event<>& OnClick() { return onClickEvent; }
    Engine::Event<>& OnShow() { return onShowEvent; }
    Engine::Event<>& OnMediaDownloaded() { return onMediaDownloadedEvent; }

protected:
    UniNativeAdListener() = default;

private:
    Engine::Event<> onSuccessEvent, onClickEvent, onShowEvent, onMediaDownloadedEvent;
    Engine::Event<const AdErrorEventArgs&> onFailureEvent;
};

// The library's remote configuration has been updated.
class ConfigCenterUpdateListener : public AdListenerProxy {
public:
    static std::shared_ptr<ConfigCenterUpdateListener> Create() { return std::shared_ptr<ConfigCenterUpdateListener>(new ConfigCenterUpdateListener()); }
    void onConfigCenterUpdated();
    Engine::Event<>& OnConfigCenterUpdated() { return onConfigCenterUpdatedEvent; }

protected:
    ConfigCenterUpdateListener() = default;

private:
    Engine::Event<> onConfigCenterUpdatedEvent;
};

// The mediation has initialised its networks.
class MediationInitializeListener : public AdListenerProxy {
public:
    static std::shared_ptr<MediationInitializeListener> Create() { return std::shared_ptr<MediationInitializeListener>(new MediationInitializeListener()); }
    void onMediationInitialized();
    Engine::Event<>& OnMediationInitialized() { return onMediationInitializedEvent; }

protected:
    MediationInitializeListener() = default;

private:
    Engine::Event<> onMediationInitializedEvent;
};

}  // namespace Orvane::Ads
