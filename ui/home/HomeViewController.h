#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationSystem.h"
#include "records/GameMode.h"
#include "ui/home/BibleQuotes.h"
#include "ui/home/DailyChallengeButton.h"
#include "ui/view/PopupViewController.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The home screen: the logo where the loading screen left it, the Bible verse, the button
// that plays the current level and the buttons of every feature. Once fully shown it opens
// at most one waiting popup.
class HomeViewController : public ViewElementController {
public:
    HomeViewController() = default;
    HomeViewController(const HomeViewController& other) : ViewElementController(other) {}

    // Nodes "Logo", "TargetLogo", "Content", "TextLevel", "DailyChallengeButton", "TextQuotes"
    // and, in the new theme, "BookRawImage"; a handler for each button below.
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickLevelButton();
    void OnClickDailyChallengeButton();
    void OnClickDailyTaskButton();
    void OnClickLeaderboardButton();
    void OnClickFavoriteButton();
    void OnClickBibleButton();
    void OnClickThemeButton();
    void OnClickSettingsButton();

    // True until the first home view of the app's run has initialised.
    static inline bool FirstEnter = true;
    // The daily challenge opens once this level is complete (the toast of a locked challenge).
    static constexpr int DailyChallengeUnlockLevel = 10;

protected:
    const char* MainButtonName() const override { return "ButtonLevel"; }
    void OnInitialize() override;
    void OnDestroy() override;
    void OnEscapeKeyDown() override;
    // A new player goes straight into the current level.
    void OnVisibleShowing() override;
    // Fully shown: one waiting popup, and the banner's chance to show.
    void OnVisibleShown() override;
    // Hidden: the verse changes after a few departures.
    void OnVisibleHid() override;

private:
    static bool MustStartByItself();
    Engine::Routine StartByItself();
    void PlaceLogo();
    void UpdateLevelText();
    void UpdateDailyChallengeButton();
    void ResetBook();
    void ShowPendingPopup();

    Engine::WeakRef<Engine::UI::RectTransform> logo;
    Engine::WeakRef<Engine::UI::RectTransform> targetLogo;
    Engine::WeakRef<Engine::UI::CanvasGroup> contentGroup;
    Engine::WeakRef<Engine::UI::Text> levelButtonText;
    Engine::WeakRef<Home::DailyChallengeButton> dailyChallengeButton;
    Engine::WeakRef<Home::BibleQuotes> textQuotes;
    Engine::WeakRef<Engine::UI::CanvasGroup> bookRawImage;
    Engine::Tween::TweenHandle sequenceContent;
    bool isFirstEnter = false;
    bool startsByItself = false;
    Engine::Event<::Orvane::Game::GameMode>::Subscription levelSubscription;
    GameFramework::Localization::LocalizationSystem::LanguageChangedEvent::Subscription languageSubscription;
};

// Asks whether to leave the game; handler "OnClickQuit" (yes). Closing returns home.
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
