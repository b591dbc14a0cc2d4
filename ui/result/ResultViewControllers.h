#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// What the win and failed screens share: the level and its result, the stars popping in one
// after another, and a guard against a second tap once a button has been used.
class ResultViewController : public ViewElementController {
public:
    ResultViewController() = default;
    ResultViewController(const ResultViewController& other) : ViewElementController(other) {}

    // Nodes "TextLevel"; optional "TextResult", "LeaderboardPanel" (the leaderboard layout has
    // one), "Star0".."Star2".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    bool IsLeaderboardLayout() const { return static_cast<bool>(leaderboardPanel); }

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    // Whether the stars of `index` (0..2) are earned.
    virtual bool StarEarned(int index) const = 0;
    // False once a button has closed the view.
    bool TryClose();
    // Tells the game screen below not to run its checks when it shows again.
    static void IgnoreGameShownCheck();
    Engine::Routine PopStars();

    Engine::WeakRef<Engine::UI::Text> textLevel, textResult;
    Engine::WeakRef<Engine::GameObject> leaderboardPanel;
    std::vector<Engine::WeakRef<Engine::UI::RectTransform>> stars;
    std::vector<Engine::Tween::TweenHandle> starTweens;
    bool isClosed = false;
};

// The win screen, plain (challenges, skipped levels) or in the leaderboard layout: the level
// won, its result, the button to the next level (or the all-complete screen) and home.
// Handlers "OnClickLevel", "OnClickHome", "OnClickLeaderboardButton"; node "TextLevelButton".
class WinViewController : public ResultViewController {
public:
    WinViewController() = default;
    WinViewController(const WinViewController& other) : ResultViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickLevel();
    void OnClickHome();
    void OnClickLeaderboardButton() { IgnoreGameShownCheck(); }

protected:
    void OnInitialize() override;
    void OnEscapeKeyDown() override { OnClickHome(); }
    const char* MainButtonName() const override { return "ButtonLevel"; }
    bool StarEarned(int index) const override;

private:
    // All levels of the language are unlocked and the one won was the last.
    static bool IsAllComplete();

    Engine::WeakRef<Engine::UI::Text> textLevelButton;
};

// The failed screen, plain or in the leaderboard layout: the level lost, how far the player
// got, try again and home. Handlers "OnClickTryAgain", "OnClickNo".
class FailedViewController : public ResultViewController {
public:
    FailedViewController() = default;
    FailedViewController(const FailedViewController& other) : ResultViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickTryAgain();
    void OnClickNo();

protected:
    void OnInitialize() override;
    void OnEscapeKeyDown() override { OnClickNo(); }
    const char* MainButtonName() const override { return "ButtonTryAgain"; }
    bool StarEarned(int index) const override;
};

}  // namespace Orvane::UI::View
