#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::View {

// The one-time store-rating prompt: five stars to pick, "Rate" to send. No star shakes the
// panel; five stars open the store page (and the next interstitial is skipped, as the player
// leaves the app); any star closes the prompt. It counts as shown once it is on screen.
// Nodes "Layout" (the panel that shakes), "Star0".."Star4" each with a child "On" (lit);
// handlers "OnClickStar0".."OnClickStar4", "OnClickRate".
class RateViewController : public PopupViewController {
public:
    static constexpr int StarCount = 5;

    RateViewController() = default;
    RateViewController(const RateViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickStar(int index);
    void OnClickRate();
    int RateScore() const { return rateScore; }
    bool IsPlaying() const { return isPlaying; }
    // Where five stars send the player.
    static const char* StorePage();

protected:
    void OnInitialize() override;
    void OnVisibleShown() override;
    void OnDestroy() override;
    const char* MainButtonName() const override { return "ButtonRate"; }

private:
    void UpdateStars();

    std::array<Engine::WeakRef<Engine::GameObject>, StarCount> stars;
    Engine::WeakRef<Engine::UI::RectTransform> layout;
    Engine::Tween::TweenHandle shake;
    int rateScore = 0;
    bool isPlaying = false;
    bool isClosed = false;
};

}  // namespace Orvane::UI::View
