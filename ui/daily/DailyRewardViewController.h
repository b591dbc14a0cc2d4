#pragma once

#include <optional>
#include <vector>

#include "app/configure/DailyRewardInfo.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIElementController.h"
#include "services/ads/RequestSource.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::View {

// One day of the reward cycle in the daily reward popup.
struct DailyRewardButton {
    enum class State : int { CanNotCollect = 0, CanCollect = 1, Collected = 2 };

    Strategy::DailyReward::DailyRewardType type = Strategy::DailyReward::DailyRewardType::Day1;
    Engine::WeakRef<Engine::UI::Button> button;
    Engine::WeakRef<Engine::GameObject> imageCanCollect, imageIcon, imageCollect;
    Engine::WeakRef<Engine::UI::Text> textDay, textValue;
    State buttonState = State::CanNotCollect;
    std::optional<Strategy::DailyReward::DailyRewardInfo> dailyRewardInfo;

    // Looks up its configured day and shows its number and gems.
    void Initialize(bool newTheme);
    void SetButtonState(State state, bool newTheme);
};

// The days of the reward cycle, today's to collect (three times over after a rewarded video).
// The close button shows after three seconds; closing collects today's gems. Nodes "Day1" ..
// "Day7" (each "CanCollect", "Icon", "TextDay", "TextValue", "Collected"), "ButtonVideo" with
// "TextReward" and "TextVideoRewardCount", "ButtonClose"; handlers "OnClickDay0".."OnClickDay6",
// "OnClickVideo", "OnClickClose".
class DailyRewardViewController : public PopupViewController {
public:
    DailyRewardViewController() = default;
    DailyRewardViewController(const DailyRewardViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnRewardButtonClick(int index);
    void OnVideoButtonFinish();
    void OnClickClose() override;
    // The first collectable day, or -1.
    int TryFindCollectButtonIndex() const;
    const std::vector<DailyRewardButton>& Buttons() const { return dailyRewardButtons; }

protected:
    void OnInitialize() override;
    void OnVisibleShowing() override;

private:
    Engine::Routine ShowCloseLater();
    void OnClickVideo();

    std::vector<DailyRewardButton> dailyRewardButtons;
    Engine::WeakRef<GameFramework::UI::UIElementController> noUIElementController;
    Engine::WeakRef<Engine::UI::RectTransform> video;
    Engine::WeakRef<Engine::UI::Text> textReward, textVideoRewardCount;
    Engine::Event<Ads::RewardRequestSource, bool>::Subscription rewardSubscription;
    bool closed = false;
};

}  // namespace Orvane::UI::View
