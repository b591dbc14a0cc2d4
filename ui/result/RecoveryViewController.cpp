/*
 * Offers the player one more chance after a lost play, against a countdown. The screen picks one
 * way to continue when it opens, gems or a rewarded video, and both end in TryRecovery, which asks
 * the game manager to resume. Giving up, by the button, the back key or the end of the countdown,
 * goes through OnClickNo, which records the loss and opens the failed screen. The isClosed flag is
 * shared by these paths so that only the first one takes effect. The countdown runs or pauses with
 * the state of the view and of the application, and the top bar is held while the card is active.
 */
#include "ui/result/RecoveryViewController.h"

#include <string>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/audio/AudioController.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "strategy/ads/AdsController.h"
#include "strategy/StrategyManager.h"
#include "ui/game/GameViewController.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/UISystemManager.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {
namespace {
Orvane::Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? &game->Game() : nullptr;
}

// Null when there is no view system or the topmost game view is of another type, so callers test
// the result.
GameViewController* GameScreen() {
    auto* system = SystemManager::UI() ? SystemManager::UI()->View() : nullptr;
    return system ? dynamic_cast<GameViewController*>(system->TopmostViewElementController(ViewType::Game)) : nullptr;
}

// The top bar takes no touches while this card is the active view.
void HoldTopBar(bool hold) {
    if (auto* floatUI = FloatUILayerController::Instance()) {
        if (hold) floatUI->DisableInteractable();
        else floatUI->EnableInteractable();
    }
}

template <typename T>
Engine::WeakRef<T> Optional(Engine::UI::TemplateBinding& binding, const std::string& name) {
    Engine::GameObject* node = binding.Find(name);
    return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}
}  // namespace

void RecoveryViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    timer = binding.Require<UI::Game::Timer>("Timer");
    gemRecoveryButton = Engine::WeakRef<Engine::GameObject>(binding.Find("ButtonGemRecovery"));
    recoveryButton = Engine::WeakRef<Engine::GameObject>(binding.Find("ButtonRecovery"));
    gemRecoveryText = binding.Require<Engine::UI::Text>("TextGemRecovery");
    textWinningStreakMessage = Optional<Engine::UI::Text>(binding, "TextWinningStreakMessage");
    noGroup = binding.Require<Engine::UI::CanvasGroup>("NoGroup");
    interactableArea = Optional<Engine::UI::CanvasGroup>(binding, "InteractableArea");
    // A template without its own "InteractableArea" uses the canvas group on its root, so closing
    // can still block touches on the whole card.
    if (!interactableArea) interactableArea = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Root().GetComponent<Engine::UI::CanvasGroup>());
    binding.Handler("OnClickGemRecovery", [this] { OnClickGemRecovery(); });
    binding.Handler("OnClickVideoRecovery", [this] { OnClickVideoRecovery(); });
    binding.Handler("OnClickNo", [this] { OnClickNo(); });
}

void RecoveryViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    // This card's countdown takes the place of the game's: the game's own countdown and the
    // badge of the missed answer do not show around it.
    if (auto* game = GameScreen()) game->ShowPlayMarks(false);
    auto* ads = SystemManager::Ads();
    // Read once: a video that finishes loading later does not change which button this card
    // offers.
    isRewardLoaded = ads && ads->IsRewardVideoLoaded();
    if (auto* t = timer.Get()) {
        t->SetTotalTime(RecoveryTime);
        // Running out of time takes the same path as pressing the give-up button.
        completeSubscription = t->OnComplete().Subscribe([this] { OnClickNo(); });
        // Ticks in the last five seconds: 8, 7 and 6 are silent, 5 down to 1 play the sound, and 0
        // is silent because the card closes then.
        numberSubscription = t->OnTimeNumberChanged().Subscribe([](int n) {
            if (n <= 5 && n > 0)
                if (auto* audio = AudioController::Instance()) audio->PlaySound(SoundType::Countdown);
        });
        InitializeObject(timer);
    }
    if (auto* text = gemRecoveryText.Get()) text->SetText(std::to_string(GemRecoveryPrice));
    // Exactly one way to continue: the video when one is ready, else gems.
    if (auto* button = recoveryButton.Get()) button->SetActive(isRewardLoaded);
    // Gems are offered when no video is ready, and also when the template has no video button.
    // With a video ready and its button present, the gem button is hidden.
    if (auto* button = gemRecoveryButton.Get()) button->SetActive(!isRewardLoaded || !recoveryButton);
    if (auto* group = noGroup.Get()) {
        // The give-up button starts invisible and lets touches through; ShowNoGroup brings it in
        // later.
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
    if (auto* text = textWinningStreakMessage.Get()) {
        auto* strategy = SystemManager::Strategy();
        const bool streak = strategy && strategy->WinningStreak().UIWinningStreakCount() != 0;
        ShowLocalized(text, streak ? "Winning streak_Resurrection" : "Winning streak_Resurrection_2");
    }
}

void RecoveryViewController::OnVisibleShown() {
    ViewElementController::OnVisibleShown();
    if (isClosed) return;
    // Must be set before the test below, because CountdownMayRun returns false until the card has
    // been shown.
    isShown = true;
    if (auto* t = timer.Get(); t && CountdownMayRun()) t->Restart();
    StartCoroutine(ShowNoGroup());
}

Engine::Routine RecoveryViewController::ShowNoGroup() {
    // Giving up by button becomes possible a second after the card is shown. The back key is not
    // tied to this wait.
    co_await Engine::WaitSeconds(1.0f);
    if (auto* group = noGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
}

// Another view is now in front: the countdown stops and the top bar is released for that view.
void RecoveryViewController::OnViewElementBackground() {
    if (auto* t = timer.Get()) t->Pause(false);
    HoldTopBar(false);
}

void RecoveryViewController::OnViewElementActive() {
    // A card that is already closing must not take hold of the top bar again, since TryClose and
    // TryRecovery have released it.
    HoldTopBar(!isClosed);
    if (auto* t = timer.Get(); t && !isClosed && !applicationHeld) t->Restart();
}

bool RecoveryViewController::CountdownMayRun() const {
    const auto* view = ViewElement();
    return isShown && !isClosed && !applicationHeld && view &&
           view->ViewElementState() == GameFramework::UI::View::ViewElementState::Active;
}

void RecoveryViewController::OnApplicationPause(bool) { FollowApplication(); }
void RecoveryViewController::OnApplicationFocus(bool) { FollowApplication(); }

// Pause and focus events can arrive in either order or both for one switch, so the state is read
// afresh and only a change acts. Losing focus and then being paused stops the timer once; it
// restarts only when both have ended.
void RecoveryViewController::FollowApplication() {
    UI::Game::Timer* t = timer.Get();
    if (!t) return;
    const bool away = Engine::Application::IsPaused() || !Engine::Application::IsFocused();
    if (away == applicationHeld) return;
    // Stored before the restart test, since CountdownMayRun reads this flag and would otherwise
    // still see the application as away.
    applicationHeld = away;
    if (away) t->Pause(false);
    else if (CountdownMayRun()) t->Restart();
}

void RecoveryViewController::OnDestroy() {
    // Releases the bar even when the card is destroyed without having been closed by the player.
    HoldTopBar(false);
    completeSubscription = {};
    numberSubscription = {};
    ViewElementController::OnDestroy();
}

bool RecoveryViewController::TryClose() {
    if (isClosed) return false;
    // Set before anything else, so a call that comes back in while the view is quitting returns
    // false and the loss is not recorded twice.
    isClosed = true;
    if (auto* t = timer.Get()) t->Pause(true);
    if (auto* area = interactableArea.Get()) area->SetBlocksRaycasts(false);
    HoldTopBar(false);
    if (auto* system = ViewElementSystem()) system->TryQuitView(false);
    return true;
}

void RecoveryViewController::OnClickGemRecovery() {
    auto* player = SystemManager::Player();
    // A balance below the price does nothing; exactly 80 gems is enough and leaves zero.
    if (isClosed || !player || player->GemBalance() < GemRecoveryPrice) return;
    // Paid only once the play goes on.
    if (TryRecovery()) player->SetGemBalance(player->GemBalance() - GemRecoveryPrice);
}

void RecoveryViewController::OnClickVideoRecovery() {
    auto* ads = SystemManager::Ads();
    if (!ads || isClosed) return;
    rewardSubscription = ads->OnRewardComplete().Subscribe([this](Ads::RewardRequestSource source, bool finished) {
        // The event reports videos of all sources, so a result for another request is ignored and
        // the wait goes on.
        if (source != Ads::RewardRequestSource::FailedRecovery) return;
        rewardSubscription.Unsubscribe();
        if (finished) Recovery();
    });
    // When no video could be started no result will come, so the subscription is dropped at once
    // and the card stays usable.
    if (!ads->ShowRewardVideo(Ads::RewardRequestSource::FailedRecovery)) rewardSubscription.Unsubscribe();
}

void RecoveryViewController::Recovery() { TryRecovery(); }

bool RecoveryViewController::TryRecovery() {
    Orvane::Game::GameManager* game = Manager();
    if (isClosed || !game) return false;
    // The resumed play replaces this view and the game screen below; without one the player
    // stays here and the countdown goes on.
    if (!game->Recovery()) {
        UI::Toast::ShowNothingToPlay();
        return false;
    }
    // Unlike TryClose this does not quit the view, because the resumed play already replaces it.
    isClosed = true;
    if (auto* t = timer.Get()) t->Pause(true);
    if (auto* area = interactableArea.Get()) area->SetBlocksRaycasts(false);
    HoldTopBar(false);
    return true;
}

void RecoveryViewController::OnClickNo() {
    Orvane::Game::GameManager* game = Manager();
    // Read before closing, so the loss is booked and the failed screen styled for the mode that
    // was played.
    const auto mode = game ? game->CurrentGameMode() : Orvane::Game::GameMode::Normal;
    // The end of the countdown and a press can both arrive here; the second one stops at this
    // line.
    if (!TryClose()) return;
    if (auto* strategy = SystemManager::Strategy()) {
        if (mode == Orvane::Game::GameMode::DailyChallenge) strategy->DailyChallenge().Fail();
        else strategy->WinningStreak().Fail();
    }
    if (auto* system = ViewElementSystem())
        system->EnterView(ViewType::Failed, false, Strategy::Leaderboard::LeaderboardManager::GetStyle(mode));
}

}  // namespace Orvane::UI::View
