#include "ui/result/ResultViewControllers.h"

#include <string>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "ui/UISystemManager.h"
#include "app/audio/AudioController.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "framework/localization/Format.h"
#include "ui/game/GameViewController.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {
namespace {
using Engine::Tween::Ease;
using Orvane::Game::GameMode;

Orvane::Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? &game->Game() : nullptr;
}

}  // namespace

void ResultViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    textLevel = binding.Require<Engine::UI::Text>("TextLevel");
    if (Engine::GameObject* node = binding.Find("TextResult"))
        textResult = Engine::WeakRef<Engine::UI::Text>(node->GetComponent<Engine::UI::Text>());
    leaderboardPanel = Engine::WeakRef<Engine::GameObject>(binding.Find("LeaderboardPanel"));
    for (int i = 0; i < 3; ++i)
        if (auto* star = Engine::UI::RectTransform::Of(binding.Find("Star" + std::to_string(i)))) stars.emplace_back(star);
}

void ResultViewController::OnInitialize() {
    IgnoreGameShownCheck();
    ViewElementController::OnInitialize();
    if (auto* game = Manager(); game && textLevel) {
        switch (game->CurrentGameMode()) {
            case GameMode::Normal: ShowLevel(textLevel.Get(), game->CurrentLevelIndex() + 1); break;
            case GameMode::DailyChallenge: ShowLocalized(textLevel.Get(), "Challenge"); break;
            case GameMode::FavoriteChallenge: ShowLocalized(textLevel.Get(), "Random Challenge2"); break;
        }
    }
    for (auto& star : stars)
        if (star) star->SetLocalScale(0);
    StartCoroutine(PopStars());
}

void ResultViewController::OnDestroy() {
    for (auto& tween : starTweens) KillTween(tween);
    ViewElementController::OnDestroy();
}

Engine::Routine ResultViewController::PopStars() {
    co_await Engine::WaitSeconds(0.35f);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Engine::UI::RectTransform* star = stars[i].Get();
        if (!star) continue;
        // Earned stars pop in with an overshoot; the others settle smaller and empty.
        const bool earned = StarEarned(static_cast<int>(i));
        if (auto* image = star->GetComponent<Engine::UI::Image>(); image && !earned) {
            std::string name = image->SpriteName();
            if (const auto at = name.find("StarFull"); at != std::string::npos) name.replace(at, 8, "StarEmpty");
            image->SetSpriteName(name);
        }
        starTweens.push_back(Engine::UI::TweenScale(star, earned ? 1.0f : 0.8f, 0.35f).SetEase(Ease::OutBack));
        co_await Engine::WaitSeconds(0.2f);
    }
}

bool ResultViewController::TryClose() {
    if (isClosed) return false;
    isClosed = true;
    if (auto* system = ViewElementSystem()) system->TryQuitView(false);
    return true;
}

void ResultViewController::IgnoreGameShownCheck() {
    auto* system = SystemManager::UI() ? SystemManager::UI()->View() : nullptr;
    auto* game = system ? dynamic_cast<GameViewController*>(system->TopmostViewElementController(ViewType::Game)) : nullptr;
    if (game) game->SetIgnoreShownCheck(true);
}

void WinViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ResultViewController::BindTemplate(binding);
    if (Engine::GameObject* node = binding.Find("TextLevelButton"))
        textLevelButton = Engine::WeakRef<Engine::UI::Text>(node->GetComponent<Engine::UI::Text>());
    binding.Handler("OnClickLevel", [this] { OnClickLevel(); });
    binding.Handler("OnClickHome", [this] { OnClickHome(); });
    binding.Handler("OnClickLeaderboardButton", [this] { OnClickLeaderboardButton(); });
}

void WinViewController::OnInitialize() {
    ResultViewController::OnInitialize();
    Orvane::Game::GameManager* game = Manager();
    if (auto* text = textResult.Get(); text && game)
        text->SetText(std::to_string(game->CorrectCount()) + "/" + std::to_string(game->QuestionCount()));
    if (auto* label = textLevelButton.Get(); label && game && game->CurrentGameMode() == GameMode::Normal) {
        auto* player = SystemManager::Player();
        // After the win the player's current level is the next one.
        if (IsAllComplete())
            ShowLocalized(label, "Complete");
        else if (player)
            ShowLevel(label, player->GetCurrentLevel(GameMode::Normal) + 1);
        else
            ShowLocalized(label, "Next");
    }
    if (auto* audio = AudioController::Instance()) audio->PlaySound(SoundType::LevelComplete);
}

bool WinViewController::StarEarned(int index) const {
    Orvane::Game::GameManager* game = Manager();
    return game && index < game->CorrectCount();
}

bool WinViewController::IsAllComplete() {
    Orvane::Game::GameManager* game = Manager();
    auto* player = SystemManager::Player();
    // With every level unlocked the current level stays on the last one.
    return game && player && game->CurrentGameMode() == GameMode::Normal && player->IsAllLevelComplete(GameMode::Normal) &&
           player->GetCurrentLevel(GameMode::Normal) == game->CurrentLevelIndex();
}

void WinViewController::OnClickLevel() {
    Orvane::Game::GameManager* game = Manager();
    auto* player = SystemManager::Player();
    if (!game || !player || game->CurrentGameMode() == GameMode::DailyChallenge) return;
    if (game->CurrentGameMode() == GameMode::Normal && IsAllComplete()) {
        if (isClosed) return;
        isClosed = true;
        if (auto* system = ViewElementSystem()) system->ChangeView(ViewType::AllComplete, false, "");
        return;
    }
    if (game->CurrentGameMode() == GameMode::FavoriteChallenge) {
        if (!TryClose()) return;
        if (auto* system = ViewElementSystem()) system->ChangeRootView(ViewType::Home, false, "");
        return;
    }
    // The next play replaces this view and the game screen below; without one the player stays here.
    if (isClosed) return;
    if (!game->StartGame(GameMode::Normal, player->GetCurrentLevel(GameMode::Normal), 0, true)) return UI::Toast::ShowNothingToPlay();
    isClosed = true;
}

void WinViewController::OnClickHome() {
    if (!TryClose()) return;
    if (auto* system = ViewElementSystem()) system->ChangeRootView(ViewType::Home, false, "");
}

void FailedViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ResultViewController::BindTemplate(binding);
    binding.Handler("OnClickTryAgain", [this] { OnClickTryAgain(); });
    binding.Handler("OnClickNo", [this] { OnClickNo(); });
}

void FailedViewController::OnInitialize() {
    ResultViewController::OnInitialize();
    if (auto* text = textResult.Get(); text)
        if (Orvane::Game::GameManager* game = Manager())
            text->SetText(std::to_string(game->CorrectCount()) + "/" + std::to_string(game->QuestionCount()));
}

bool FailedViewController::StarEarned(int index) const {
    Orvane::Game::GameManager* game = Manager();
    return game && index < game->CorrectCount();
}

void FailedViewController::OnClickTryAgain() {
    // The new play replaces this view and the game screen below; without one the player stays here.
    Orvane::Game::GameManager* game = Manager();
    if (isClosed || !game) return;
    if (!game->TryAgain()) return UI::Toast::ShowNothingToPlay();
    isClosed = true;
}

void FailedViewController::OnClickNo() {
    if (!TryClose()) return;
    if (auto* system = ViewElementSystem()) system->ChangeRootView(ViewType::Home, false, "");
}

}  // namespace Orvane::UI::View
