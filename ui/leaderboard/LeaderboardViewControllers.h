#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIElementController.h"
#include "ui/leaderboard/LeaderboardPanel.h"
#include "ui/view/PopupViewController.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The boards: tab 0 the weekly board of simulated players, tab 1 the online all-time board of
// levels passed behind a sign-in prompt. Handlers "OnClickTab0", "OnClickTab1", "OnClickLogin";
// nodes "Tab0", "Tab1" (each with a "Selected" picture), "Area0", "Area1", "Login", "Online",
// "WeeklyPanel", "OnlinePanel", "Loading".
class LeaderboardViewController : public ViewElementController {
public:
    LeaderboardViewController() = default;
    LeaderboardViewController(const LeaderboardViewController& other) : ViewElementController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickButton(int index) { UpdateUI(index); }
    void OnClickLogin();
    void ShowLoading(bool show);
    void LoadLeaderboard();
    void LoadFakeLeaderboard();
    void UpdateUI(int index);

    int SelectedTab() const { return selected; }
    Leaderboard::LeaderboardPanel* WeeklyPanel() const { return fakeLeaderboardPanel.Get(); }
    Leaderboard::LeaderboardPanel* OnlinePanel() const { return leaderboardPanel.Get(); }

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    std::vector<Engine::WeakRef<Engine::UI::RectTransform>> buttons;
    std::vector<Engine::WeakRef<Engine::GameObject>> selectedImages;
    std::vector<Engine::WeakRef<Engine::UI::CanvasGroup>> areaGroups;
    Engine::WeakRef<Engine::UI::CanvasGroup> leaderboardLogin, leaderboardContent, imageLoading;
    Engine::WeakRef<Leaderboard::LeaderboardPanel> fakeLeaderboardPanel, leaderboardPanel;
    std::vector<Engine::Tween::TweenHandle> buttonTweens;
    Engine::Tween::TweenHandle sequenceLoading;
    int selected = -1;
};

// Last week's prize: the cup of the place, the prize and the collect button, shown one after
// another. Collecting pays the prize once and closes the view. Handler "OnClickGetButton";
// nodes "Cup" (with "Cup1".."Cup3"), "Layout", "ButtonGet", "TextBanner", "TextGem",
// "TextAddTime", "TextHint".
class LeaderboardRewardViewController : public PopupViewController {
public:
    LeaderboardRewardViewController() = default;
    LeaderboardRewardViewController(const LeaderboardRewardViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickGetButton();
    // Collecting is the only way out.
    void OnClickClose() override { OnClickGetButton(); }

protected:
    void OnInitialize() override;
    const char* MainButtonName() const override { return "ButtonGet"; }

private:
    Engine::Routine ShowParts();

    Engine::WeakRef<GameFramework::UI::UIElementController> cup, layout, getButton;
    Engine::WeakRef<Engine::UI::Text> textBanner, textGemCount, textAddTimeCount, textHintCount;
    std::vector<Engine::WeakRef<Engine::GameObject>> cups;
    bool collected = false;
};

// The notice that the online board needs a sign-in; its OK closes it.
class PlayGameSignInViewController : public PopupViewController {
public:
    PlayGameSignInViewController() = default;
    PlayGameSignInViewController(const PlayGameSignInViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override {
        PopupViewController::BindTemplate(binding);
        binding.Handler("OnClickOk", [this] { OnClickClose(); });
    }

protected:
    const char* MainButtonName() const override { return "ButtonOk"; }
};

}  // namespace Orvane::UI::View
