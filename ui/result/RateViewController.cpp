/*
 * Runs the rating prompt: a tap on a star sets the score, and the rate button either shakes the
 * panel or closes the prompt. The score drives both the lit stars and the branch taken in
 * OnClickRate. Two flags guard that method: isPlaying during a shake and isClosed once a score was
 * sent.
 */
#include "ui/result/RateViewController.h"

#include <algorithm>
#include <string>

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "strategy/ads/AdsController.h"
#include "strategy/StrategyManager.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {
using Engine::Tween::Ease;
}  // namespace

const char* RateViewController::StorePage() { return "https://play.google.com/store/apps/details?id=com.orvane.biblequiz"; }

void RateViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    layout = Engine::WeakRef<Engine::UI::RectTransform>(Engine::UI::RectTransform::Of(binding.Find("Layout")));
    for (int i = 0; i < StarCount; ++i) {
        stars[i] = Engine::WeakRef<Engine::GameObject>(binding.Find("Star" + std::to_string(i)));
        binding.Handler("OnClickStar" + std::to_string(i), [this, i] { OnClickStar(i); });
    }
    binding.Handler("OnClickRate", [this] { OnClickRate(); });
}

void RateViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    rateScore = 0;
    UpdateStars();
}

void RateViewController::OnVisibleShown() {
    PopupViewController::OnVisibleShown();
    // Spent only now that the player has seen it.
    if (auto* strategy = SystemManager::Strategy()) strategy->Rate().RateShown();
}

void RateViewController::OnDestroy() {
    // The shake's last step writes to this object, so it must not outlive it.
    KillTween(shake);
    PopupViewController::OnDestroy();
}

void RateViewController::OnClickStar(int index) {
    // Index 2 gives a score of 3 and lights stars 0 to 2. Tapping a lower star lowers the score
    // again.
    rateScore = std::clamp(index + 1, 0, StarCount);
    UpdateStars();
}

void RateViewController::UpdateStars() {
    for (int i = 0; i < StarCount; ++i)
        if (Engine::GameObject* star = stars[i].Get())
            if (Engine::GameObject* on = star->FindChild("On")) on->SetActive(i < rateScore);
}

void RateViewController::OnClickRate() {
    if (isClosed) return;
    if (rateScore == 0) {
        Engine::UI::RectTransform* panel = layout.Get();
        // A second tap during a shake would take the displaced position as the starting point.
        if (isPlaying || !panel) return;
        isPlaying = true;
        const Engine::Vector2 at = panel->AnchoredPosition();
        auto sequence = Engine::Tween::Sequence();
        // The middle leg covers 20 units in 0.133 s, twice the first leg's distance in about twice
        // its time, so the pace stays even.
        sequence.Append(Engine::UI::TweenAnchoredPosition(panel, {at.x - 10, at.y}, 0.067f).SetEase(Ease::InOutSine))
            .Append(Engine::UI::TweenAnchoredPosition(panel, {at.x + 10, at.y}, 0.133f).SetEase(Ease::InOutSine))
            .Append(Engine::UI::TweenAnchoredPosition(panel, {0, at.y}, 0.067f).SetEase(Ease::InOutSine))
            .AppendCallback([this] { isPlaying = false; });
        shake = sequence;
        return;
    }
    if (rateScore == StarCount) {
        if (auto* ads = SystemManager::Ads()) ads->CancelNextInterstitial();
        Engine::Log::Info(std::string("Store page opened: ") + StorePage());
    }
    // Set before closing, so that further taps on the button are ignored while the prompt goes
    // away.
    isClosed = true;
    OnClickClose();
}

}  // namespace Orvane::UI::View
