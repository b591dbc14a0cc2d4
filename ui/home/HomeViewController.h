#pragma once

#include "records/GameMode.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "ui/view/PopupViewController.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The home screen (first form): the button that plays the current level, the settings popup,
// and the quit popup on the back key.
class HomeViewController : public ViewElementController {
public:
    HomeViewController() = default;
    HomeViewController(const HomeViewController& other) : ViewElementController(other) {}

    // Node "TextLevel"; handlers "OnClickLevel", "OnClickSettings".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickLevel();
    void OnClickSettings();

    // True until the first home view of the app's run has initialised.
    static inline bool FirstEnter = true;

protected:
    const char* MainButtonName() const override { return "ButtonLevel"; }
    void OnInitialize() override;
    void OnEscapeKeyDown() override;
    // A new player goes straight into the current level.
    void OnVisibleShowing() override;
    // Fully shown: the update notice, when the rules of the run say so.
    void OnVisibleShown() override;

private:
    static bool MustStartByItself();
    Engine::Routine StartByItself();
    void UpdateLevelText();

    Engine::WeakRef<Engine::UI::Text> textLevel;
    bool isFirstEnter = false;
    Engine::Event<::Orvane::Game::GameMode>::Subscription levelSubscription;
};

// The settings popup (first form): closes.
class SettingsViewController : public PopupViewController {
public:
    SettingsViewController() = default;
    SettingsViewController(const SettingsViewController& other) : PopupViewController(other) {}

protected:
    const char* MainButtonName() const override { return "ButtonClose"; }
};

// Asks whether to leave the game; handler "OnClickQuit".
class QuitViewController : public PopupViewController {
public:
    QuitViewController() = default;
    QuitViewController(const QuitViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickQuit();

protected:
    const char* MainButtonName() const override { return "ButtonCancel"; }
};

}  // namespace Orvane::UI::View
