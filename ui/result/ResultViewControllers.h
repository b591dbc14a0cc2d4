#pragma once

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The win screen (plain and leaderboard-styled templates): the level won, the next level and
// home. Nodes "TextLevel"; handlers "OnClickNext", "OnClickHome".
class WinViewController : public ViewElementController {
public:
    WinViewController() = default;
    WinViewController(const WinViewController& other) : ViewElementController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickNext();
    void OnClickHome();

protected:
    const char* MainButtonName() const override { return "ButtonNext"; }
    void OnInitialize() override;
    void OnEscapeKeyDown() override { OnClickHome(); }

private:
    Engine::WeakRef<Engine::UI::Text> textLevel;
};

// The failed screen (plain and leaderboard-styled): try again or home. Node "TextLevel";
// handlers "OnClickTryAgain", "OnClickHome".
class FailedViewController : public ViewElementController {
public:
    FailedViewController() = default;
    FailedViewController(const FailedViewController& other) : ViewElementController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickTryAgain();
    void OnClickHome();

protected:
    const char* MainButtonName() const override { return "ButtonTryAgain"; }
    void OnInitialize() override;
    void OnEscapeKeyDown() override { OnClickHome(); }

private:
    Engine::WeakRef<Engine::UI::Text> textLevel;
};

}  // namespace Orvane::UI::View
