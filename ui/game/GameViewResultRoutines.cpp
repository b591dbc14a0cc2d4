// The end of a play: the win or failed routine and the view it opens.
#include "ui/game/GameViewController.h"

#include <string>

#include "app/SystemManager.h"
#include "core/game/GameManager.h"
#include "strategy/ads/AdsController.h"
#include "strategy/StrategyManager.h"
#include "ui/result/WinRewards.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {
using Orvane::Game::GameMode;

// The style of the result views: the leaderboard layout for normal levels.
std::string ResultStyle(GameMode mode) { return Strategy::Leaderboard::LeaderboardManager::GetStyle(mode); }
}  // namespace

void GameViewController::GameStopHandler(bool isWin) {
    if (auto* counter = correctCountArea.Get()) counter->UpdateUI();
    if (isWin) {
        PlayParticles();
        StartCoroutine(WinRoutine());
    } else {
        StartCoroutine(FailedRoutine());
    }
}

Engine::Routine GameViewController::WinRoutine() {
    Orvane::Game::GameManager* game = Manager();
    auto* strategy = SystemManager::Strategy();
    const GameMode mode = game ? game->CurrentGameMode() : GameMode::Normal;
    Result::WinRewards::NewWin();
    if (strategy && game) {
        switch (mode) {
            case GameMode::FavoriteChallenge: strategy->Favorite().CompleteChallengeQuestion(game->FavoriteChallengeType()); break;
            case GameMode::DailyChallenge: strategy->DailyChallenge().CompleteChallenge(strategy->StrategyTime()); break;
            case GameMode::Normal:
                if (game->IsNewLevel()) strategy->WinningStreak().Win();
                break;
        }
    }
    co_await Engine::WaitSeconds(1.0f);
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Win, false, ResultStyle(mode));
    if (mode == GameMode::FavoriteChallenge) {
        if (auto* s = SystemManager::Strategy()) s->Favorite().ChallengeStop(true);
    } else if (auto* ads = SystemManager::Ads()) {
        ads->CheckInterstitialEnableToShow(Ads::InterRequestSource::Win);
    }
}

Engine::Routine GameViewController::FailedRoutine() {
    Orvane::Game::GameManager* game = Manager();
    auto* strategy = SystemManager::Strategy();
    const GameMode mode = game ? game->CurrentGameMode() : GameMode::Normal;
    // A loss after the first question may be continued from where it failed; so may a first
    // question of a new level while a winning streak is on screen. A favourites question is
    // a single question.
    bool recovery = false;
    if (game && mode != GameMode::FavoriteChallenge) {
        if (game->CurrentQuestionIndex() != 0) {
            recovery = true;
        } else if (mode == GameMode::Normal && game->IsNewLevel() && strategy) {
            if (strategy->WinningStreak().HasUIWinningStreak()) recovery = true;
            else strategy->WinningStreak().Fail();
        } else if (mode == GameMode::DailyChallenge && strategy) {
            strategy->DailyChallenge().Fail();
        }
    }
    co_await Engine::WaitSeconds(1.0f);
    if (auto* system = ViewElementSystem()) {
        if (recovery) system->EnterView(ViewType::Recovery, false, "");
        // Without a recovery screen the play ends on the failed screen.
        if (!recovery || !IsCurrentView(ViewType::Recovery)) system->EnterView(ViewType::Failed, false, ResultStyle(mode));
    }
    if (mode == GameMode::FavoriteChallenge) {
        if (auto* s = SystemManager::Strategy()) s->Favorite().ChallengeStop(false);
    } else if (auto* ads = SystemManager::Ads()) {
        ads->CheckInterstitialEnableToShow(Ads::InterRequestSource::Failed);
    }
}

}  // namespace Orvane::UI::View
