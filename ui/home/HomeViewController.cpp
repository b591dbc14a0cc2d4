/*
 * Runs the home screen: it keeps the level text, challenge button, verse and book picture up to
 * date and sends each button to its view or game. OnInitialize places the logo, subscribes to
 * level and language changes and, on the first entry, fades the content in and may show an open
 * ad. When the view is showing it decides whether a new player goes straight into a level; once it
 * is shown it otherwise offers at most one pending popup. The quit popup's handler is here too.
 */
#include "ui/home/HomeViewController.h"

#include <string>

#include "app/SystemManager.h"
#include "strategy/ads/AdsController.h"
#include "app/storage/StorageSystem.h"
#include "app/localization/LocalizationSystem.h"
#include "core/GameSystemManager.h"
#include "core/collection/LevelCollectionManager.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "engine/Application.h"
#include "engine/ui/UITweens.h"
#include "strategy/StrategyManager.h"
#include "ui/UISystemManager.h"
#include "ui/bible/BibleListViewController.h"
#include "ui/bible/BookAnimationViewController.h"
#include "ui/layer/BookUILayerController.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {
namespace {
using Engine::Tween::Ease;
using ::Orvane::Game::GameMode;

// A missing node or component gives an empty reference here, so a template may leave out the verse
// and the book picture. Code that uses them has to check first.
template <typename T>
Engine::WeakRef<T> Optional(Engine::UI::TemplateBinding& binding, const std::string& name) {
    Engine::GameObject* node = binding.Find(name);
    return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}

}  // namespace

void HomeViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    logo = binding.Require<Engine::UI::RectTransform>("Logo");
    targetLogo = binding.Require<Engine::UI::RectTransform>("TargetLogo");
    contentGroup = binding.Require<Engine::UI::CanvasGroup>("Content");
    levelButtonText = binding.Require<Engine::UI::Text>("TextLevel");
    dailyChallengeButton = binding.Require<Home::DailyChallengeButton>("DailyChallengeButton");
    textQuotes = Optional<Home::BibleQuotes>(binding, "TextQuotes");
    bookRawImage = Optional<Engine::UI::CanvasGroup>(binding, "BookRawImage");
    binding.Handler("OnClickLevelButton", [this] { OnClickLevelButton(); });
    binding.Handler("OnClickDailyChallengeButton", [this] { OnClickDailyChallengeButton(); });
    binding.Handler("OnClickDailyTaskButton", [this] { OnClickDailyTaskButton(); });
    binding.Handler("OnClickLeaderboardButton", [this] { OnClickLeaderboardButton(); });
    binding.Handler("OnClickFavoriteButton", [this] { OnClickFavoriteButton(); });
    binding.Handler("OnClickBibleButton", [this] { OnClickBibleButton(); });
    binding.Handler("OnClickThemeButton", [this] { OnClickThemeButton(); });
    binding.Handler("OnClickSettingsButton", [this] { OnClickSettingsButton(); });
}

void HomeViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    PlaceLogo();
    UpdateLevelText();
    // Kept in a member because FirstEnter is cleared just below, while OnVisibleShowing still has
    // to know whether this was the first entry.
    isFirstEnter = FirstEnter;
    if (isFirstEnter) {
        if (auto* group = contentGroup.Get()) {
            group->SetAlpha(0);
            sequenceContent = Engine::UI::TweenAlpha(group, 1.0f, 0.25f).SetEase(Ease::InOutSine);
        }
        if (auto* ads = SystemManager::Ads(); ads && ads->IsOpenAdLoaded()) ads->ShowOpenAd();
        FirstEnter = false;
    }
    // Captured by value in both subscriptions, and it holds a bare this, so neither subscription
    // may outlive the view.
    auto follow = [this] {
        UpdateLevelText();
        UpdateDailyChallengeButton();
    };
    if (auto* player = SystemManager::Player()) {
        // Subscribed before UpdateCurrentLevel, so that a level change raised by that call already
        // refreshes the text and the button.
        levelSubscription = player->OnCurrentLevelChanged().Subscribe([follow](GameMode) { follow(); });
        player->UpdateCurrentLevel(GameMode::Normal);
    }
    if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance())
        languageSubscription = localization->OnLanguageChanged().Subscribe(
            [follow](GameFramework::Localization::LocalizationSystem&, const GameFramework::Localization::LanguageInfo&) { follow(); });
    // Refreshes the button once directly, since neither event has to fire during initialization.
    UpdateDailyChallengeButton();
    if (auto* quotes = textQuotes.Get()) quotes->Follow();
    ResetBook();
}

void HomeViewController::OnDestroy() {
    // The callbacks use this view, so they are released before the base class tears it down.
    levelSubscription = {};
    languageSubscription = {};
    KillTween(sequenceContent);
    ViewElementController::OnDestroy();
}

// Moves the logo onto its target and scales it until both are equally wide in world units. Only
// the widths are compared; the one factor applies to the whole local scale, so the logo keeps its
// proportions.
void HomeViewController::PlaceLogo() {
    Engine::UI::RectTransform* from = logo.Get();
    Engine::UI::RectTransform* to = targetLogo.Get();
    if (!from || !to) return;
    from->SetPosition(to->Position());
    const Engine::Vector2 size = from->Size();
    const Engine::Vector3 lossy = from->LossyScale();
    // Either value would make the divisor below zero; the logo then keeps its scale but has
    // already been moved.
    if (size.x <= 0 || lossy.x == 0) return;
    // The world width of the target over the logo's own world width.
    const float factor = (to->Size().x * to->LossyScale().x) / (size.x * lossy.x);
    // A target 300 wide at world scale 2 and a logo 200 wide at world scale 1 give 600 / 200 = 3,
    // so the local scale is tripled.
    from->SetLocalScale(from->LocalScale() * factor);
}

void HomeViewController::UpdateLevelText() {
    auto* player = SystemManager::Player();
    auto* text = levelButtonText.Get();
    if (!player || !text) return;
    // Levels count from 0 inside the game and from 1 on the button: current level 0 shows as 1.
    // OnClickLevelButton passes the number on without the added one.
    ShowLevel(text, player->GetCurrentLevel(GameMode::Normal) + 1);
}

void HomeViewController::UpdateDailyChallengeButton() {
    auto* button = dailyChallengeButton.Get();
    auto* strategy = SystemManager::Strategy();
    if (!button || !strategy) return;
    auto& challenge = strategy->DailyChallenge();
    const bool unlocked = challenge.IsChallengeEnable();
    // Today's completion is only asked for once the challenge is unlocked, so a locked button is
    // never marked as waiting.
    button->Refresh(unlocked, unlocked && !challenge.IsTodayComplete(strategy->StrategyTime()));
}

// Undoes what OnClickLevelButton and the book animation changed. A template without the book
// picture returns early, which leaves the book layer untouched as well.
void HomeViewController::ResetBook() {
    auto* picture = bookRawImage.Get();
    if (!picture) return;
    picture->SetAlpha(1);
    // The book of the book layer rests closed and hidden on the home screen.
    if (auto* book = UISystemManager::Book()) {
        book->SetBookRawImageShow(false, 0.25f, true);
        book->ResetBook();
        book->ToScale(BookUILayerController::RestScale, 0, true);
        book->ToPosition(BookUILayerController::RestPosition, 0, true);
    }
}

// Starts the current normal level, either through the book animation or directly. The animation
// needs the new theme, the book picture and a template for the animation view; if one of them is
// missing the game starts at once.
void HomeViewController::OnClickLevelButton() {
    auto* system = ViewElementSystem();
    if (ViewElementSystem::CurrentTheme() == Strategy::Theme::ThemeType::New && bookRawImage && system &&
        system->HasTemplate(ViewType::BookAnimation)) {
        // The book the level button turns into opens onto the game.
        bookRawImage->SetAlpha(0);
        // Set before the change of view, because the call itself does not say which animation is
        // wanted.
        BookAnimationViewController::Type = BookAnimationViewController::AnimationType::ToGame;
        system->ChangeView(ViewType::BookAnimation, false, "");
        return;
    }
    auto* player = SystemManager::Player();
    auto* game = SystemManager::GameSystem();
    if (!player || !game) return;
    // A false result means no game was started, so the player gets a toast and stays on the home
    // screen.
    if (!game->Game().StartGame(GameMode::Normal, player->GetCurrentLevel(GameMode::Normal), 0, true)) UI::Toast::ShowNothingToPlay();
}

// Has three outcomes: a locked challenge shows a toast naming the level that unlocks it, a
// challenge already completed today opens the calendar, and otherwise today's challenge starts.
void HomeViewController::OnClickDailyChallengeButton() {
    auto* strategy = SystemManager::Strategy();
    if (!strategy) return;
    auto& challenge = strategy->DailyChallenge();
    if (!challenge.IsChallengeEnable()) {
        if (auto* toast = UI::Toast::Instance())
            toast->Show("Unlocked after completing level {0}.", {std::to_string(DailyChallengeUnlockLevel)});
        return;
    }
    // Read once, so the completion check and the start use the same moment even when the day
    // changes between them.
    const System::DateTime time = strategy->StrategyTime();
    if (challenge.IsTodayComplete(time)) {
        challenge.ShowCalendar();
        return;
    }
    challenge.StartChallenge(time);
    auto* game = SystemManager::GameSystem();
    if (game && !game->Game().StartDailyChallenge(false)) UI::Toast::ShowNothingToPlay();
}

void HomeViewController::OnClickDailyTaskButton() {
    if (auto* strategy = SystemManager::Strategy()) strategy->DailyTask().ShowDailyTask();
}

void HomeViewController::OnClickLeaderboardButton() {
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Leaderboard, false, "");
}

void HomeViewController::OnClickFavoriteButton() {
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Favorite, false, "");
}

void HomeViewController::OnClickBibleButton() {
    BibleListViewController::FromView = ViewType::Home;
    // The list shows the language's own edition, read on first use when the language plays
    // the English levels.
    Engine::WeakRef<HomeViewController> self(this);
    // The callback is handed to the level collection and could run after this view is gone; the
    // weak reference then makes it do nothing.
    const auto enter = [self] {
        if (!self) return;
        if (auto* system = self->ViewElementSystem()) system->EnterView(ViewType::BibleList, false, "");
    };
    // Without the game system there is nothing to load through, so the list is entered directly.
    if (auto* games = SystemManager::GameSystem()) games->Level().LoadOwnBible(Localization::CurrentLanguage(), enter);
    else enter();
}

void HomeViewController::OnClickThemeButton() {
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Theme, false, "");
}

void HomeViewController::OnClickSettingsButton() {
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Settings, false, "");
}

// Home does not close on the back key; it opens the quit view on top and leaves the decision to
// the player.
void HomeViewController::OnEscapeKeyDown() {
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Quit, false, "");
}

// True for a new player: the question guide is not complete, the launch count is 0 or 1, and the
// normal theme is in use. That theme also means OnClickLevelButton takes its direct path and not
// the book animation. Without the strategy manager or the storage the answer is false.
bool HomeViewController::MustStartByItself() {
    auto* strategy = SystemManager::Strategy();
    auto* storage = SystemManager::Storage();
    if (!strategy || !storage) return false;
    return !strategy->Guide().IsGuideComplete(Strategy::Guide::GuideType::QuestionAndOptions) &&
           storage->Application().Version().LaunchCount() < 2 &&
           ViewElementSystem::CurrentTheme() == Strategy::Theme::ThemeType::Normal;
}

void HomeViewController::OnVisibleShowing() {
    ViewElementController::OnVisibleShowing();
    // Only the first home view of the run: until the guide can complete the rule, a player
    // coming back home would be sent straight into the next level.
    startsByItself = isFirstEnter && MustStartByItself();
    if (startsByItself) {
        // The fade from OnInitialize may still be running and would bring the content back; it is
        // stopped before the alpha is set to 0, so the home screen does not flash up before the
        // level.
        KillTween(sequenceContent);
        if (auto* group = contentGroup.Get()) group->SetAlpha(0);
        StartCoroutine(StartByItself());
    }
}

void HomeViewController::OnVisibleShown() {
    ViewElementController::OnVisibleShown();
    // A popup would get in the way of the level that is about to start. The banner check below
    // runs in either case.
    if (!startsByItself) ShowPendingPopup();
    if (auto* ads = SystemManager::Ads()) ads->CheckBannerEnableToShow();
}

// Shows at most one popup, in a fixed order: update, daily reward, daily task, challenge calendar,
// leaderboard reward. A later check is not even made once an earlier one says yes: with an update
// and a reward both due, only the update appears, and the reward is checked again at a later
// showing.
void HomeViewController::ShowPendingPopup() {
    auto* strategy = SystemManager::Strategy();
    auto* system = ViewElementSystem();
    if (!strategy || !system) return;
    if (strategy->Update().CheckUpdate()) {
        system->EnterView(ViewType::AppUpdate, false, "");
    } else if (strategy->DailyReward().CheckDailyReward()) {
        strategy->DailyReward().ShowDailyReward();
    } else if (strategy->DailyTask().CheckDailyTask()) {
        strategy->DailyTask().ShowDailyTask();
    } else if (strategy->DailyChallenge().NeedShowCalendar()) {
        strategy->DailyChallenge().ShowCalendar();
    } else if (strategy->Leaderboard().CheckReward()) {
        system->EnterView(ViewType::LeaderboardReward, false, "");
    }
}

void HomeViewController::OnVisibleHid() {
    ViewElementController::OnVisibleHid();
    // Counted once the home view is hidden, not when it appears, so the verse is not asked to
    // change by this call while the player is looking at it.
    if (auto* strategy = SystemManager::Strategy()) strategy->BibleQuotes().AddGoHomeCount();
}

Engine::Routine HomeViewController::StartByItself() {
    // Out of the view change that is showing this view.
    co_await Engine::NextFrame();
    // Takes the same path as a tap on the level button, including the toast when no game can be
    // started.
    OnClickLevelButton();
}

// The base class binds its own parts first; this popup only adds the button that ends the
// application.
void QuitViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    binding.Handler("OnClickQuit", [this] { OnClickQuit(); });
}

void QuitViewController::OnClickQuit() { Engine::Application::Quit(); }

}  // namespace Orvane::UI::View
