#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/ads/RequestSource.h"
#include "ui/game/Timer.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The recovery screen over a lost play: continue from the failed question for gems or a
// rewarded video within an eight-second countdown, or give up for the failed screen.
// Nodes "Timer", "ButtonGemRecovery", "TextGemRecovery", "NoGroup" (a canvas group); optional
// "ButtonRecovery" (the video), "TextWinningStreakMessage", "InteractableArea". Handlers
// "OnClickGemRecovery", "OnClickVideoRecovery", "OnClickNo".
class RecoveryViewController : public ViewElementController {
public:
    static constexpr float RecoveryTime = 8;
    static constexpr int GemRecoveryPrice = 80;

    RecoveryViewController() = default;
    RecoveryViewController(const RecoveryViewController& other) : ViewElementController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickGemRecovery();
    void OnClickVideoRecovery();
    // Continues the play from the failed question.
    void Recovery();
    void OnClickNo();
    UI::Game::Timer* GetTimer() const { return timer.Get(); }

protected:
    void OnInitialize() override;
    void OnVisibleShown() override;
    void OnViewElementActive() override;
    void OnViewElementBackground() override;
    void OnEscapeKeyDown() override { OnClickNo(); }
    // The countdown holds while the app is in the background or has lost focus.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    const char* MainButtonName() const override { return "ButtonGemRecovery"; }
    void OnDestroy() override;

private:
    bool TryClose();
    void FollowApplication();
    // Whether the countdown may run now: shown, active, not closed, the app in front.
    bool CountdownMayRun() const;
    // Continues the play; false, with the view left as it is, when it could not.
    bool TryRecovery();
    Engine::Routine ShowNoGroup();

    Engine::WeakRef<UI::Game::Timer> timer;
    Engine::WeakRef<Engine::GameObject> gemRecoveryButton, recoveryButton;
    Engine::WeakRef<Engine::UI::Text> gemRecoveryText, textWinningStreakMessage;
    Engine::WeakRef<Engine::UI::CanvasGroup> noGroup, interactableArea;
    bool isRewardLoaded = false;
    bool isClosed = false;
    bool isShown = false;
    bool applicationHeld = false;
    Engine::Event<>::Subscription completeSubscription;
    Engine::Event<int>::Subscription numberSubscription;
    Engine::Event<Ads::RewardRequestSource, bool>::Subscription rewardSubscription;
};

}  // namespace Orvane::UI::View
