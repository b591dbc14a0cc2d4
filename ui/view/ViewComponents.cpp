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
#include "services/push/PushPanelCtrl.h"
#include "ui/allcomplete/AllCompleteViewController.h"
#include "ui/animation/ButtonLightAnimation.h"
#include "ui/animation/LogoAnimation.h"
#include "ui/animation/LogoAnimationNew.h"
#include "ui/animation/RotateLight.h"
#include "ui/animation/ShinyAnimation.h"
#include "ui/animation/new/ButtonLightAnimation.h"
#include "ui/daily/CalendarViewController.h"
#include "ui/daily/DailyRewardViewController.h"
#include "ui/daily/DailyTaskViewController.h"
#include "ui/bible/BibleContentViewController.h"
#include "ui/bible/BibleListViewController.h"
#include "ui/bible/BiblePopupViewController.h"
#include "ui/bible/BookAnimationViewController.h"
#include "ui/favorite/FavoritePopupViewControllers.h"
#include "ui/favorite/FavoritePreviewViewController.h"
#include "ui/favorite/FavoriteViewContoller.h"
#include "ui/game/CorrectCountArea.h"
#include "ui/game/FavoriteButton.h"
#include "ui/game/BibleSourceButton.h"
#include "ui/game/GameViewController.h"
#include "ui/game/ItemButton.h"
#include "ui/game/OptionButton.h"
#include "ui/game/QuestionArea.h"
#include "ui/game/Timer.h"
#include "ui/guide/GuideViewController.h"
#include "ui/home/AppUpdateViewController.h"
#include "ui/home/BibleQuotes.h"
#include "ui/home/DailyChallengeButton.h"
#include "ui/home/HomeViewController.h"
#include "ui/home/LanguageViewController.h"
#include "ui/home/SettingsToggleButton.h"
#include "ui/ads/AdvertOverlay.h"
#include "ui/ads/NativeAdArea.h"
#include "ui/ads/RewardVideoButton.h"
#include "ui/home/SettingsViewController.h"
#include "ui/home/ThemeViewController.h"
#include "ui/layer/Book.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/leaderboard/LeaderboardItem.h"
#include "ui/leaderboard/LeaderboardPanel.h"
#include "ui/leaderboard/LeaderboardScrollArea.h"
#include "ui/leaderboard/LeaderboardViewControllers.h"
#include "ui/level/ChapterScrollArea.h"
#include "ui/level/LevelViewController.h"
#include "ui/level/NavigationScrollArea.h"
#include "ui/loading/LoadingViewController.h"
#include "ui/result/FailedBiblePanel.h"
#include "ui/result/QuestionPages.h"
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
#include "ui/widget/VerticalScrollRectController.h"

namespace Orvane::UI::View {
namespace Game = ::Orvane::UI::Game;
using Engine::UI::ScreenTemplates;

// Ties each name a template may use to a C++ type, in three forms: a component given by its type
// alone, a component given with the function that reads its template settings, and a controller.
// The strings are the contract with the templates: the compiler checks none of them against the
// type beside it, so a swapped or changed name still builds and shows only when a screen is made.
// It must run before the first template that uses one of these names is built.
void RegisterViewComponents() {
    // The framework's localization registers its own components, so they have no lines here; look
    // there for their names.
    GameFramework::Localization::RegisterTemplateComponents();
    // Type alone, no reader: this line takes no settings from the template. A class that gains
    // settings needs the other form, with its ReadTemplate.
    ScreenTemplates::RegisterComponent<GameFramework::UI::CanvasGroupController>("canvasGroupController");
    ScreenTemplates::RegisterComponent("alphaVisible", &AlphaVisibleController::ReadTemplate);
    // A class and a reader of its own, not an option of "alphaVisible".
    ScreenTemplates::RegisterComponent("alphaScaleVisible", &AlphaScaleVisibleController::ReadTemplate);
    // Not a widget: the type belongs to the strategy code, and is listed because a template may
    // place it on a node like any other component.
    ScreenTemplates::RegisterComponent<Strategy::Update::ConfigDownloader>("configDownloader");
    // The failed screen keeps its optional "Paper" node as this type.
    ScreenTemplates::RegisterComponent("uiElement", &GameFramework::UI::UIElementController::ReadTemplate);
    ScreenTemplates::RegisterComponent<GameFramework::UI::ButtonController>("buttonController");
    ScreenTemplates::RegisterComponent("buttonAnimation", &ButtonAnimationController::ReadTemplate);
    ScreenTemplates::RegisterComponent("buttonColor", &ButtonColorController::ReadTemplate);
    // Unlike the two button decorators above, this one is registered without a reader.
    ScreenTemplates::RegisterComponent<ButtonSoundController>("buttonSound");
    ScreenTemplates::RegisterComponent("progressBar", &GameFramework::UI::ProgressBar::ReadTemplate);
    ScreenTemplates::RegisterComponent("aspectRatioFiller", &GameFramework::UI::RectTransformAspectRatioFiller::ReadTemplate);
    ScreenTemplates::RegisterComponent("toast", &Toast::ReadTemplate);

    ScreenTemplates::RegisterComponent("logoAnimation", &Animation::LogoAnimation::ReadTemplate);
    ScreenTemplates::RegisterComponent("logoAnimationNew", &Animation::LogoAnimationNew::ReadTemplate);
    // This class and the next share the name ButtonLightAnimation and differ only in the namespace
    // New. The keys are what keeps them apart for a template, so take care to change the right
    // one.
    ScreenTemplates::RegisterComponent("buttonLight", &Animation::ButtonLightAnimation::ReadTemplate);
    ScreenTemplates::RegisterComponent("buttonLightNew", &Animation::New::ButtonLightAnimation::ReadTemplate);
    ScreenTemplates::RegisterComponent("rotateLight", &Animation::RotateLight::ReadTemplate);
    ScreenTemplates::RegisterComponent("shinyAnimation", &Animation::ShinyAnimation::ReadTemplate);

    // Game is the alias declared above for Orvane::UI::Game, the widgets of the game screen, and
    // not Orvane::Game, where the question types live.
    ScreenTemplates::RegisterComponent("timer", &Game::Timer::ReadTemplate);
    ScreenTemplates::RegisterComponent("optionButton", &Game::OptionButton::ReadTemplate);
    ScreenTemplates::RegisterComponent("itemButton", &Game::ItemButton::ReadTemplate);
    // The reader belongs to the base class, so start at QuestionAreaBase, not at a derived area,
    // to see how the settings are read.
    ScreenTemplates::RegisterComponent("questionArea", &Game::QuestionAreaBase::ReadTemplate);
    ScreenTemplates::RegisterComponent("favoriteButton", &Game::FavoriteButton::ReadTemplate);
    ScreenTemplates::RegisterComponent("correctCountArea", &Game::CorrectCountArea::ReadTemplate);
    // As with the question area, the reader is the base class's.
    ScreenTemplates::RegisterComponent("bibleSourceButton", &Game::BibleSourceButtonBase::ReadTemplate);
    ScreenTemplates::RegisterComponent<Result::RatingWidget>("ratingWidget");
    ScreenTemplates::RegisterComponent("scoreWidget", &Result::ScoreWidget::ReadTemplate);
    // Needs no reader, as it takes its number from the streak manager when it is initialized. Its
    // object must also carry a localized text: both the number and the invitation are written
    // through that, and without it nothing is shown.
    ScreenTemplates::RegisterComponent<Result::WinningStreakText>("winningStreakText");
    // Also without a reader: it finds its parts by node name, "ImageProgress" and "Boxes/GiftBox0"
    // to "Boxes/GiftBox2". Renaming one of these in a template raises no error here; that part
    // just stops moving.
    ScreenTemplates::RegisterComponent<Result::WinningStreakProgress>("winningStreakProgress");
    // The win and failed screens share this component through their base class, which turns its
    // pages and fills them with the level's questions.
    ScreenTemplates::RegisterComponent("questionPages", &Result::QuestionPages::ReadTemplate);
    ScreenTemplates::RegisterComponent("questionPanel", &Result::QuestionPanel::ReadTemplate);
    // The last three of the result group are given by type alone, so a ReadTemplate added to one
    // of them would not be called through these lines until they pass it.
    ScreenTemplates::RegisterComponent<Result::WinBibleSourceButton>("winBibleSourceButton");
    ScreenTemplates::RegisterComponent<Result::FailedQuestionPanel>("failedQuestionPanel");
    ScreenTemplates::RegisterComponent<Result::FailedBiblePanel>("failedBiblePanel");

    // Named without Home::, unlike DailyChallengeButton and BibleQuotes, although its header is in
    // the same folder; the folder does not tell the namespace.
    ScreenTemplates::RegisterComponent("settingsToggle", &SettingsToggleButton::ReadTemplate);
    // The result screens hold one of these for their native advert and hide it while another view
    // lies over them.
    ScreenTemplates::RegisterComponent("nativeAdArea", &Advert::NativeAdArea::ReadTemplate);
    ScreenTemplates::RegisterComponent("rewardVideoButton", &Advert::RewardVideoButton::ReadTemplate);
    ScreenTemplates::RegisterComponent("dailyChallengeButton", &Home::DailyChallengeButton::ReadTemplate);
    ScreenTemplates::RegisterComponent("bibleQuotes", &Home::BibleQuotes::ReadTemplate);
    ScreenTemplates::RegisterComponent("languageButton", &LanguageButton::ReadTemplate);

    ScreenTemplates::RegisterComponent("leaderboardIcon", &Leaderboard::LeaderboardIcon::ReadTemplate);
    ScreenTemplates::RegisterComponent("leaderboardItem", &Leaderboard::LeaderboardItem::ReadTemplate);
    ScreenTemplates::RegisterComponent("leaderboardTopItem", &Leaderboard::LeaderboardTopItem::ReadTemplate);
    ScreenTemplates::RegisterComponent("leaderboardScrollArea", &Leaderboard::LeaderboardScrollArea::ReadTemplate);
    // A result template with a "LeaderboardPanel" node is treated as the leaderboard layout, so
    // the node decides more than what is drawn: the plain layout is the one that opens a native
    // advert.
    ScreenTemplates::RegisterComponent("leaderboardPanel", &Leaderboard::LeaderboardPanel::ReadTemplate);
    ScreenTemplates::RegisterComponent("taskItem", &DailyTask::TaskItem::ReadTemplate);
    ScreenTemplates::RegisterComponent("dayItem", &Calendar::DayItem::ReadTemplate);
    // The key carries the screen's name because GiftBox alone is too general. The streak bar's
    // "GiftBox0" to "GiftBox2" are node names looked up by code, not uses of this key.
    ScreenTemplates::RegisterComponent("calendarGiftBox", &Calendar::GiftBox::ReadTemplate);
    ScreenTemplates::RegisterComponent("verticalScrollRect", &VerticalScrollRectController::ReadTemplate);
    ScreenTemplates::RegisterComponent("verseItem", &BibleContent::VerseItem::ReadTemplate);
    ScreenTemplates::RegisterComponent("scrollPanelViewItem", &BibleContent::ScrollPanelViewItem::ReadTemplate);
    ScreenTemplates::RegisterComponent("contentArea", &BibleContent::ContentArea::ReadTemplate);
    ScreenTemplates::RegisterComponent("book", &Book::ReadTemplate);
    ScreenTemplates::RegisterComponent("favoriteItem", &Favorite::FavoriteItem::ReadTemplate);
    // A component that holds settings, with a reader. The controller FavoritePreviewViewController
    // is a separate registration further down, under its own name.
    ScreenTemplates::RegisterComponent("favoritePreview", &Favorite::FavoritePreviewSettings::ReadTemplate);
    // Likewise kept apart from the controller AddFavoriteCapacityViewController.
    ScreenTemplates::RegisterComponent("addFavoriteCapacity", &AddFavoriteCapacitySettings::ReadTemplate);
    ScreenTemplates::RegisterComponent("levelItem", &Level::LevelItem::ReadTemplate);
    ScreenTemplates::RegisterComponent("chapterItem", &Level::ChapterItem::ReadTemplate);
    ScreenTemplates::RegisterComponent("chapterScrollArea", &Level::ChapterScrollArea::ReadTemplate);
    ScreenTemplates::RegisterComponent("navigationItem", &Level::NavigationItem::ReadTemplate);
    ScreenTemplates::RegisterComponent("navigationScrollArea", &Level::NavigationScrollArea::ReadTemplate);

    // Controllers from here on. Their keys are the class names without namespace, in the same
    // case, where component keys begin in lower case. No reader is passed: a controller gets its
    // nodes and click handlers in BindTemplate, as PopupViewController does with "Box" and
    // "OnClickClose".
    ScreenTemplates::RegisterController<FloatUIContent>("FloatUIContent");
    ScreenTemplates::RegisterController<PushUtil::PushPanelCtrl>("PushPanelCtrl");
    ScreenTemplates::RegisterController<Advert::AdvertCard>("AdvertCard");
    // The base of the popups is registered itself, so a popup that needs no more than the pop-in
    // and a close button can name it and do without a class of its own.
    ScreenTemplates::RegisterController<PopupViewController>("PopupViewController");
    ScreenTemplates::RegisterController<AllCompleteViewController>("AllCompleteViewController");
    ScreenTemplates::RegisterController<LoadingViewController>("LoadingViewController");
    ScreenTemplates::RegisterController<HomeViewController>("HomeViewController");
    ScreenTemplates::RegisterController<LevelViewController>("LevelViewController");
    ScreenTemplates::RegisterController<SettingsViewController>("SettingsViewController");
    // QuitViewController, like PauseViewController below, has no header of its own name among the
    // includes. It comes in with another one, so an include that looks unused may still be needed.
    ScreenTemplates::RegisterController<QuitViewController>("QuitViewController");
    ScreenTemplates::RegisterController<LanguageViewController>("LanguageViewController");
    ScreenTemplates::RegisterController<ThemeViewController>("ThemeViewController");
    ScreenTemplates::RegisterController<AppUpdateViewController>("AppUpdateViewController");
    ScreenTemplates::RegisterController<GameViewController>("GameViewController");
    ScreenTemplates::RegisterController<PauseViewController>("PauseViewController");
    // Win and failed each serve both the plain and the leaderboard layout; the controller tells
    // them apart by the nodes it finds. Their base ResultViewController has no line because it is
    // abstract: which stars are earned and the title, among others, are left to these two.
    ScreenTemplates::RegisterController<WinViewController>("WinViewController");
    ScreenTemplates::RegisterController<FailedViewController>("FailedViewController");
    ScreenTemplates::RegisterController<RecoveryViewController>("RecoveryViewController");
    ScreenTemplates::RegisterController<LeaderboardViewController>("LeaderboardViewController");
    ScreenTemplates::RegisterController<LeaderboardRewardViewController>("LeaderboardRewardViewController");
    ScreenTemplates::RegisterController<PlayGameSignInViewController>("PlayGameSignInViewController");
    ScreenTemplates::RegisterController<DailyRewardViewController>("DailyRewardViewController");
    ScreenTemplates::RegisterController<DailyTaskViewController>("DailyTaskViewController");
    ScreenTemplates::RegisterController<CalendarViewController>("CalendarViewController");
    ScreenTemplates::RegisterController<RateViewController>("RateViewController");
    ScreenTemplates::RegisterController<GuideViewController>("GuideViewController");
    ScreenTemplates::RegisterController<RatingTipViewController>("RatingTipViewController");
    // A class of its own beside RatingTipViewController; a template chooses between them by name.
    ScreenTemplates::RegisterController<NewRatingTipViewController>("NewRatingTipViewController");
    ScreenTemplates::RegisterController<BibleListViewController>("BibleListViewController");
    ScreenTemplates::RegisterController<BibleContentViewController>("BibleContentViewController");
    ScreenTemplates::RegisterController<BiblePopupViewController>("BiblePopupViewController");
    ScreenTemplates::RegisterController<BookAnimationViewController>("BookAnimationViewController");
    // The spelling "Contoller" is that of the class and its header, and the key follows it letter
    // for letter. A template has to write it the same way, and a change to the key must be made in
    // the templates too.
    ScreenTemplates::RegisterController<FavoriteViewContoller>("FavoriteViewContoller");
    ScreenTemplates::RegisterController<FavoritePreviewViewController>("FavoritePreviewViewController");
    ScreenTemplates::RegisterController<FavoriteDeleteViewController>("FavoriteDeleteViewController");
    // A further screen takes one more line like this, with a key not yet in the list, and its
    // header among the includes, since the class must be fully defined here.
    ScreenTemplates::RegisterController<AddFavoriteCapacityViewController>("AddFavoriteCapacityViewController");
}

}  // namespace Orvane::UI::View
