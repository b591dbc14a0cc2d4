/*
 * Plays the part of the mediation library for the banner, interstitial, rewarded and native
 * formats. Start-up fetches a configuration, creates the formats, waits for the mediation or a
 * time-out, and then runs the caller's callback once. Each format has exists, loading and loaded
 * flags; Request starts a load when they allow it, and the answer returns through the listener
 * proxies, whose handlers update the flags on the main thread. A successful show uses up the
 * loaded advert, and closing it requests the next. Delayed work holds shared listeners or a weak
 * reference to the client, so it can finish after the client has gone.
 */
#include "services/ads/LocalConfigUtilityClient.h"

#include <nlohmann/json.hpp>

#include "app/event/EventController.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "services/ads/AdOverlay.h"

namespace Orvane::Ads {
namespace {

using Network = LocalAdNetwork;

// The stand-in's native adverts take turns: one with an icon, one without.
NativeAdData StandInNativeAd(int index) {
    NativeAdData data;
    data.advertiserName = "Orvane Puzzle Garden Studio";
    data.headline = index % 2 == 0 ? "Word Garden" : "Verse Tiles";
    data.body = index % 2 == 0 ? "Grow words from letters, one calm puzzle a day." : "Slide the tiles until the verse reads right.";
    data.callToAction = "Install";
    data.iconUrl = index % 2 == 0 ? "local://icon" : "";
    return data;
}

// Does not check that what `action` uses still exists after the wait, so callers capture shared or
// weak pointers rather than a plain `this`.
Engine::Routine AfterRealSeconds(double seconds, std::function<void()> action) {
    co_await Engine::WaitRealSeconds(seconds);
    action();
}

}  // namespace

// initialize writes this text to the log. Request does not read it; outcomes come from the network
// settings.
std::string LocalConfigUtilityClient::MediationConfiguration() {
    using nlohmann::json;
    auto priority = [](json entries) { return json{{"type", "priority"}, {"ad", std::move(entries)}}; };
    // The json::array calls keep each advert list an array even with a single entry, while the
    // braces around name and value pairs build objects.
    const json config = {{"ad",
                          {{"banner", priority(json::array({{{"type", "maxwrap"}, {"id", maxbanner}, {"valid", 30}},
                                                            {{"type", "google"}, {"id", admobbannerbid}, {"valid", 30}, {"bid", 1.2}},
                                                            {{"type", "google"}, {"id", admobbanner[0]}, {"valid", 30}, {"bid", 0.35}}}))},
                           {"inter", priority(json::array({{{"type", "max"}, {"id", maxinter}}}))},
                           {"_rewarded", priority(json::array({{{"type", "max"}, {"id", maxreward}}, {{"type", "google"}, {"id", admobreward}}}))},
                           {"native", priority(json::array({{{"type", "google"}, {"id", admobnative}}}))}}}};
    return config.dump();
}

// `alive` belongs to the client and is handed out as weak references, which expire with it.
// Delayed callbacks lock one before they touch the client.
LocalConfigUtilityClient::LocalConfigUtilityClient() : alive(std::make_shared<Alive>(Alive{this})) {
    // The client's own view of each format comes first: it is up to date when the ads
    // controller's handlers of the same callbacks run.
    auto loaded = [](Format& format) {
        format.loading = false;
        format.loaded = true;
    };
    subscriptions.push_back(interadListener->OnSuccess().Subscribe([this, loaded] { loaded(inter); }));
    subscriptions.push_back(rewardListener->OnSuccess().Subscribe([this, loaded] { loaded(reward); }));
    subscriptions.push_back(bannerListener->OnSuccess().Subscribe([this, loaded] {
        loaded(banner);
        // A visibility request made before the banner had loaded was only remembered, so it is
        // applied now.
        if (auto* overlay = AdOverlay::Current()) overlay->SetBannerShown(bannerShown);
    }));
    subscriptions.push_back(nativeListener->OnSuccess().Subscribe([this, loaded] {
        loaded(native);
        // `source` holds this client's address purely as a mark of origin, which ReloadNativeAd
        // compares.
        nativeAd = std::make_shared<NativeAdObject>(NativeAdObject{StandInNativeAd(nativeCount++), reinterpret_cast<std::uintptr_t>(this)});
    }));
    // The library keeps one advert of each format loaded: it tries again after a failure and
    // loads the next one when the last is closed.
    std::weak_ptr<Alive> weak = alive;
    // The pointer to member lets one handler serve three formats: it selects the flags to reset,
    // and `which` names the load to repeat.
    auto retry = [weak](Format LocalConfigUtilityClient::*format, Network::Format which) {
        return [weak, format, which] {
            auto self = weak.lock();
            if (!self) return;
            (self->client->*format).loading = false;
            // The client is looked up again after the wait because it may have been destroyed
            // meanwhile. If another load has started or finished by then, Request does nothing.
            Engine::Routines::Start(self->client->Host(), AfterRealSeconds(RetryDelay, [weak, which] {
                if (auto again = weak.lock()) again->client->Request(which);
            }));
        };
    };
    subscriptions.push_back(interadListener->OnFailure().Subscribe(retry(&LocalConfigUtilityClient::inter, Network::Format::Inter)));
    subscriptions.push_back(rewardListener->OnFailure().Subscribe(retry(&LocalConfigUtilityClient::reward, Network::Format::Reward)));
    subscriptions.push_back(bannerListener->OnFailure().Subscribe(retry(&LocalConfigUtilityClient::banner, Network::Format::Banner)));
    // The show already cleared `loaded`, so this request is not turned away.
    subscriptions.push_back(interadListener->OnDismiss().Subscribe([this] { Request(Network::Format::Inter); }));
    subscriptions.push_back(rewardListener->OnDismiss().Subscribe([this] { Request(Network::Format::Reward); }));
    // A native load that fails waits for the next hand-back or load request.
    auto nativeFailed = nativeListener->OnFailure().Subscribe([this](const AdErrorEventArgs& e) {
        // Without this reset Request would treat the failed load as still running and refuse later
        // ones.
        native.loading = false;
        Engine::Log::Info("native ad failed to load: " + e.ErrorMsg);
    });
    nativeFailedSubscription = std::move(nativeFailed);
}

// The overlay is not owned by the client, so a strip left showing could stay on screen after it.
LocalConfigUtilityClient::~LocalConfigUtilityClient() {
    if (bannerShown)
        if (auto* overlay = AdOverlay::Current()) overlay->SetBannerShown(false);
}

// Null when there is no host or it has gone; routines started then have no owner.
Engine::Component* LocalConfigUtilityClient::Host() const { return host.Get(); }

void LocalConfigUtilityClient::initialize(GameFramework::GameFrameworkBehaviour* behaviour, std::function<void()> callback) {
    host = Engine::WeakRef<GameFramework::GameFrameworkBehaviour>(behaviour);
    // Stored before anything below can finish, because without a host FinishInitialize runs inside
    // this call.
    initializeCallback = std::move(callback);
    isInitialed = true;
    Engine::Log::Info(MediationConfiguration());
    subscriptions.push_back(configListener->OnConfigCenterUpdated().Subscribe([this] {
        Engine::Log::Info("call initial Admanager in callback");
        initialAdManager();
    }));
    // The local library always fetches a fresh configuration: it answers after the delay.
    const bool fetching = true;
    // The closures share the listener instead of capturing the client, so the answer can be
    // delivered whichever of them goes first.
    auto config = configListener;
    Engine::Routines::Start(Host(), AfterRealSeconds(Network::CurrentSettings().delay, [config] {
        Network::RunOnNetworkThread([config] { config->onConfigCenterUpdated(); });
    }));
    if (Host()) {
        // With 3.0 the routine stops waiting for the configuration after 3 seconds and for
        // everything after 6.
        Engine::Routines::Start(Host(), initializeProcessWaiting(fetching ? 3.0 : 0.0));
    } else {
        // With no host nothing waits for the mediation. When the configuration answer comes later,
        // initialAdManager finds its work done and returns.
        initialAdManager();
        FinishInitialize();
    }
}

void LocalConfigUtilityClient::initialAdManager() {
    Engine::Log::Info("Enter initialAdManager");
    // The configuration callback, the first time-out and the start without a host all lead here;
    // the first to arrive does the work.
    if (adCreating) return;
    adCreating = true;
    subscriptions.push_back(mediationListener->OnMediationInitialized().Subscribe([this] {
        Engine::Log::Info("max finished");
        maxFinished = true;
    }));
    auto mediation = mediationListener;
    Engine::Routines::Start(Host(), AfterRealSeconds(Network::CurrentSettings().delay, [mediation] {
        Network::RunOnNetworkThread([mediation] { mediation->onMediationInitialized(); });
    }));
    // Until these flags are set, Request drops every load, so loads asked for before this point
    // are not remembered.
    inter.exists = USEINTER;
    banner.exists = USEBANNER;
    native.exists = USENATIVE;
    reward.exists = true;
    adCreatingFinished = true;
}

// With a delay of 0.5 the configuration answers at about 0.5 seconds and the mediation at about 1,
// so neither limit is reached. With a delay of 4, the first limit creates the adverts at 3
// seconds, the mediation would answer at about 7, and the final limit ends the wait at 6.
Engine::Routine LocalConfigUtilityClient::initializeProcessWaiting(double timeout) {
    double elapsed = 0;
    const double finalLimit = timeout + 3;
    bool timedOut = false;
    while (!(adCreatingFinished && maxFinished)) {
        co_await Engine::NextFrame();
        // Unscaled time keeps the limits running while the game's time scale is zero.
        elapsed += Engine::Time::UnscaledDeltaTime();
        if (!timedOut && elapsed > timeout) {
            timedOut = true;
            Engine::Log::Info("timeout for wait config update");
            initialAdManager();
        }
        if (elapsed > finalLimit && !(adCreatingFinished && maxFinished)) {
            Engine::Log::Info("final timeout for wait initialAdManager");
            // Setting both flags ends the loop, so the caller's callback runs even if the
            // mediation stays silent.
            adCreatingFinished = true;
            maxFinished = true;
        }
    }
    FinishInitialize();
}

void LocalConfigUtilityClient::FinishInitialize() {
    if (callbackDone) return;
    callbackDone = true;
    if (initializeCallback) initializeCallback();
}

// Two calls in a row start one load: the first sets `loading` and the second returns. A format
// that already holds an advert is left alone too.
void LocalConfigUtilityClient::Request(Network::Format which) {
    Format* format = nullptr;
    switch (which) {
        case Network::Format::Banner: format = &banner; break;
        case Network::Format::Inter: format = &inter; break;
        case Network::Format::Reward: format = &reward; break;
        case Network::Format::Native: format = &native; break;
        // RewardInter has no state here, so a request for it is ignored.
        default: return;
    }
    if (!format->exists || format->loading || format->loaded) return;
    format->loading = true;
    // The answer touches only the listener proxies, which queue it to the main thread.
    Network::Load(Host(), which, [which, b = bannerListener, i = interadListener, r = rewardListener, n = nativeListener](Network::Outcome outcome) {
        // NoFill and Fail both count as failures; the native listener alone receives text telling
        // them apart.
        const bool fill = outcome == Network::Outcome::Fill;
        switch (which) {
            case Network::Format::Banner: fill ? b->onSuccess() : b->onFailure(); break;
            case Network::Format::Inter: fill ? i->onSuccess() : i->onFailure(); break;
            case Network::Format::Reward: fill ? r->onSuccess() : r->onFailure(); break;
            case Network::Format::Native: fill ? n->onSuccess() : n->onFailure(Network::ErrorText(outcome)); break;
            default: break;
        }
    });
}

// Both arguments are unused. This call just loads the banner, and whether it is drawn depends on
// SetBannerVisibility.
void LocalConfigUtilityClient::ShowBanner(int, BannerPosition) {
    if (!banner.exists) return;
    Request(Network::Format::Banner);
}

void LocalConfigUtilityClient::SetBannerVisibility(bool show) {
    if (!banner.exists) return;
    // Kept even before the banner has loaded, so that the success handler can apply it.
    bannerShown = show;
    if (!banner.loaded) return;
    if (auto* overlay = AdOverlay::Current()) overlay->SetBannerShown(show);
}

void LocalConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
    if (isInitialed) Engine::Log::Error("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
    preferedBannerSize = size;
}

void LocalConfigUtilityClient::LoadInterstitial() { Request(Network::Format::Inter); }

bool LocalConfigUtilityClient::IsInterstitialLoaded(int) {
    if (!inter.exists) {
        Engine::Log::Info("initial error");
        return false;
    }
    // One card can be open at a time, so a loaded interstitial counts as unavailable while any
    // full-screen advert is showing.
    return inter.loaded && !fullScreenOpen;
}

bool LocalConfigUtilityClient::ShowInterstitial(int placeid) {
    if (!inter.exists) {
        Engine::Log::Info("initial error");
        return false;
    }
    if (!inter.loaded || fullScreenOpen) return false;
    // Cleared before the attempt, since Request in the failure branch would refuse while the
    // format still counted as loaded.
    inter.loaded = false;
    // With ShowFail the overlay is not opened at all. Either kind of failure gives up this advert
    // and loads another.
    if (Network::CurrentSettings().Of(Network::Format::Inter) == Network::Outcome::ShowFail || !OpenFullScreen(false)) {
        Request(Network::Format::Inter);
        return false;
    }
    // Sent through the network thread so that listeners hear of the show after this method has
    // returned its result to the main-thread caller's queue order.
    Network::RunOnNetworkThread([i = interadListener, id = std::to_string(placeid)] { i->onShow("inter", id); });
    return true;
}

void LocalConfigUtilityClient::LoadRewardVideo() {
    if (!adCreatingFinished) return;
    Request(Network::Format::Reward);
}

// Also false while an interstitial is open, because both formats share the `fullScreenOpen` flag.
bool LocalConfigUtilityClient::IsRewardLoaded() { return adCreatingFinished && reward.loaded && !fullScreenOpen; }

bool LocalConfigUtilityClient::ShowRewardAd() {
    if (!adCreatingFinished || !reward.loaded || fullScreenOpen) return false;
    // Follows the same order as ShowInterstitial: use up the advert, try to open it, and request
    // another if that fails.
    reward.loaded = false;
    if (Network::CurrentSettings().Of(Network::Format::Reward) == Network::Outcome::ShowFail || !OpenFullScreen(true)) {
        Request(Network::Format::Reward);
        return false;
    }
    Network::RunOnNetworkThread([r = rewardListener] { r->onShow("_rewarded", "0"); });
    return true;
}

// The reward and close callbacks share the listeners, so their events can still be sent if the
// client is destroyed while the card is open.
bool LocalConfigUtilityClient::OpenFullScreen(bool rewarded) {
    auto r = rewardListener;
    auto i = interadListener;
    std::weak_ptr<Alive> weak = alive;
    const bool opened = AdOverlay::OpenInBackground(
        rewarded, [r] { Network::RunOnNetworkThread([r] { r->onFinishWithReward(); }); },
        [weak, rewarded, r, i] {
            // Cleared before the dismissal is queued, so a handler of that event can already show
            // another advert.
            if (auto self = weak.lock()) self->client->fullScreenOpen = false;
            // The game is back in front, then hears that the advert has gone.
            Network::RunOnNetworkThread([rewarded, r, i] { rewarded ? r->onDismiss() : i->onDismiss(); });
        });
    fullScreenOpen = opened;
    return opened;
}

void LocalConfigUtilityClient::LoadNativeAd() { Request(Network::Format::Native); }

// Tests the advert actually held, which is gone once GetValidNativeAd has given it out.
bool LocalConfigUtilityClient::IsNativeAdLoaded() { return native.exists && nativeAd != nullptr; }

std::shared_ptr<NativeAdObject> LocalConfigUtilityClient::GetValidNativeAd() {
    if (!native.exists || !nativeAd) return nullptr;
    native.loaded = false;
    // Ownership passes to the caller, so a second call returns null until another load succeeds.
    // No load starts here; clearing `loaded` just allows a later one.
    return std::exchange(nativeAd, nullptr);
}

void LocalConfigUtilityClient::ReloadNativeAd(const std::shared_ptr<NativeAdObject>& nativead) {
    // The mark set when the advert was made must match this client. The returned object is not
    // reused: a successful load builds a new one, and nothing is requested if another advert is
    // already held.
    if (!nativead || nativead->source != reinterpret_cast<std::uintptr_t>(this)) return;
    Request(Network::Format::Native);
}

}  // namespace Orvane::Ads
