// The component types and controllers that screen templates of the game may name: one line per
// type name; each reader lives with its class.
#include "ui/view/ViewComponents.h"

#include <string>

#include "engine/ui/ScreenTemplate.h"
#include "framework/localization/LocalizationTemplates.h"
#include "framework/ui/ButtonController.h"
#include "framework/ui/CanvasGroupController.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/RectTransformAspectRatioFiller.h"
#include "framework/ui/UIElementController.h"
#include "ui/allcomplete/AllCompleteViewController.h"
#include "ui/game/CorrectCountArea.h"
#include "ui/game/FavoriteButton.h"
#include "ui/game/BibleSourceButton.h"
#include "ui/game/GameViewController.h"
#include "ui/game/ItemButton.h"
#include "ui/game/OptionButton.h"
#include "ui/game/QuestionArea.h"
#include "ui/game/Timer.h"
#include "ui/guide/GuideViewController.h"
#include "ui/home/HomeViewController.h"
#include "ui/home/SettingsToggleButton.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/loading/LoadingViewController.h"
#include "ui/result/RecoveryViewController.h"
#include "strategy/update/ConfigDownloader.h"
#include "ui/result/RateViewController.h"
#include "ui/result/RatingTipViewController.h"
#include "ui/result/RatingWidget.h"
#include "ui/result/ResultViewControllers.h"
#include "ui/result/WinningStreakWidgets.h"
#include "ui/view/PopupViewController.h"
#include "ui/widget/AlphaVisibleController.h"
#include "ui/widget/ButtonDecorators.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {
namespace Game = ::Orvane::UI::Game;
using Engine::UI::ScreenTemplates;

void RegisterViewComponents() {
    GameFramework::Localization::RegisterTemplateComponents();
    ScreenTemplates::RegisterComponent<GameFramework::UI::CanvasGroupController>("canvasGroupController");
    ScreenTemplates::RegisterComponent("alphaVisible", &AlphaVisibleController::ReadTemplate);
    ScreenTemplates::RegisterComponent("alphaScaleVisible", &AlphaScaleVisibleController::ReadTemplate);
    ScreenTemplates::RegisterComponent<Strategy::Update::ConfigDownloader>("configDownloader");
    ScreenTemplates::RegisterComponent("uiElement", &GameFramework::UI::UIElementController::ReadTemplate);
    ScreenTemplates::RegisterComponent<GameFramework::UI::ButtonController>("buttonController");
    ScreenTemplates::RegisterComponent("buttonAnimation", &ButtonAnimationController::ReadTemplate);
    ScreenTemplates::RegisterComponent("buttonColor", &ButtonColorController::ReadTemplate);
    ScreenTemplates::RegisterComponent<ButtonSoundController>("buttonSound");
    ScreenTemplates::RegisterComponent("progressBar", &GameFramework::UI::ProgressBar::ReadTemplate);
    ScreenTemplates::RegisterComponent("aspectRatioFiller", &GameFramework::UI::RectTransformAspectRatioFiller::ReadTemplate);
    ScreenTemplates::RegisterComponent("toast", &Toast::ReadTemplate);

    ScreenTemplates::RegisterComponent("timer", &Game::Timer::ReadTemplate);
    ScreenTemplates::RegisterComponent("optionButton", &Game::OptionButton::ReadTemplate);
    ScreenTemplates::RegisterComponent("itemButton", &Game::ItemButton::ReadTemplate);
    ScreenTemplates::RegisterComponent("questionArea", &Game::QuestionAreaBase::ReadTemplate);
    ScreenTemplates::RegisterComponent("favoriteButton", &Game::FavoriteButton::ReadTemplate);
    ScreenTemplates::RegisterComponent("correctCountArea", &Game::CorrectCountArea::ReadTemplate);
    ScreenTemplates::RegisterComponent("bibleSourceButton", &Game::BibleSourceButtonBase::ReadTemplate);
    ScreenTemplates::RegisterComponent<Result::RatingWidget>("ratingWidget");
    ScreenTemplates::RegisterComponent("scoreWidget", &Result::ScoreWidget::ReadTemplate);
    ScreenTemplates::RegisterComponent<Result::WinningStreakText>("winningStreakText");
    ScreenTemplates::RegisterComponent<Result::WinningStreakProgress>("winningStreakProgress");

    ScreenTemplates::RegisterComponent("settingsToggle", &SettingsToggleButton::ReadTemplate);

    ScreenTemplates::RegisterController<FloatUIContent>("FloatUIContent");
    ScreenTemplates::RegisterController<PopupViewController>("PopupViewController");
    ScreenTemplates::RegisterController<AllCompleteViewController>("AllCompleteViewController");
    ScreenTemplates::RegisterController<LoadingViewController>("LoadingViewController");
    ScreenTemplates::RegisterController<HomeViewController>("HomeViewController");
    ScreenTemplates::RegisterController<SettingsViewController>("SettingsViewController");
    ScreenTemplates::RegisterController<QuitViewController>("QuitViewController");
    ScreenTemplates::RegisterController<GameViewController>("GameViewController");
    ScreenTemplates::RegisterController<PauseViewController>("PauseViewController");
    ScreenTemplates::RegisterController<WinViewController>("WinViewController");
    ScreenTemplates::RegisterController<FailedViewController>("FailedViewController");
    ScreenTemplates::RegisterController<RecoveryViewController>("RecoveryViewController");
    ScreenTemplates::RegisterController<RateViewController>("RateViewController");
    ScreenTemplates::RegisterController<GuideViewController>("GuideViewController");
    ScreenTemplates::RegisterController<RatingTipViewController>("RatingTipViewController");
    ScreenTemplates::RegisterController<NewRatingTipViewController>("NewRatingTipViewController");
}

}  // namespace Orvane::UI::View
