#pragma once

#include <functional>

#include "engine/Object.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "services/ads/AdOverlay.h"

namespace Orvane::UI::Advert {

// The card of a full-screen advert of the local stand-in (controller of its template): a
// countdown ("Card/Countdown") and a close button ("OnClickClose"). A rewarded card pays out
// once its countdown has run out; closing it earlier gives nothing.
class AdvertCard : public GameFramework::GameFrameworkBehaviour, public Engine::UI::ITemplateController {
public:
    // Seconds of real time a rewarded card must stay open.
    static constexpr float Seconds = 5;

    AdvertCard() = default;
    AdvertCard(const AdvertCard& other) : GameFrameworkBehaviour(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void Open(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed);
    void OnClickClose();
    float TimeLeft() const { return timeLeft; }

protected:
    void Update() override;

private:
    void ShowCountdown();

    Engine::WeakRef<Engine::UI::Text> countdown;
    bool rewarded = false;
    bool closed = false;
    float timeLeft = Seconds;
    int shownSeconds = -1;
    std::function<void()> onReward, onClosed;
};

// Draws the local advert stand-in above every layer of the screen: the full-screen card as the
// canvas's last child, and the banner strip along the bottom edge (which lets touches through
// to the game, so it never hides a button from the player).
class AdvertOverlay final : public ::Orvane::Ads::AdOverlay {
public:
    AdvertOverlay();
    ~AdvertOverlay();
    AdvertOverlay(const AdvertOverlay&) = delete;
    AdvertOverlay& operator=(const AdvertOverlay&) = delete;

    bool OpenFullScreen(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed) override;
    bool Back() override;
    void SetBannerShown(bool shown) override;
    // Rebuilds the banner strip in the new theme (an open card keeps its own).
    void ThemeChanged();

    AdvertCard* Card() const { return card.Get(); }

private:
    Engine::WeakRef<AdvertCard> card;
    Engine::WeakRef<Engine::GameObject> banner;
    bool bannerShown = false;
};

}  // namespace Orvane::UI::Advert
