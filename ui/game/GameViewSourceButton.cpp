// The source button's rules: when it may show, and when the countdown brings it up.
#include "ui/game/GameViewController.h"

#include "app/SystemManager.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "strategy/ads/AdsController.h"
#include "strategy/StrategyManager.h"

namespace Orvane::UI::View {
namespace {
using Strategy::Guide::GuideType;
}  // namespace

// The source button may show beside a question that has a passage, never beside a result.
void GameViewController::UpdateSourceButton(bool canShow) {
    UI::Game::BibleSourceButtonBase* source = sourceButton.Get();
    Orvane::Game::GameManager* game = Manager();
    if (!source) return;
    source->SetIsCanShow(canShow && game && game->CurrentBibleSource().has_value());
    source->UpdateState(true);
}

// Asked with every number while the button is hidden, so a button that had no advert ready
// shows as soon as one is.
void GameViewController::ShowSourceButtonWhenDue(int number) {
    Orvane::Game::GameManager* game = Manager();
    auto* player = SystemManager::Player();
    UI::Game::BibleSourceButtonBase* source = sourceButton.Get();
    if (!game || !player || !source || source->IsShow() || !game->CurrentBibleSource() ||
        !player->IsShowBibleSource(game->CurrentGameMode(), game->CurrentQuestionIndex(), number))
        return;
    auto* strategy = SystemManager::Strategy();
    auto* ads = SystemManager::Ads();
    const bool guidePending = strategy && strategy->Guide().CheckBibleTipGuide();
    if (strategy && strategy->Contrast().BibleTip().IsFull()) {
        source->SetIsEnable(ads && ads->IsInterstitialLoaded());
    } else {
        if (guidePending) game->SetBibleSourceFreeIndex(game->CurrentQuestionIndex());
        source->SetIsFree(game->BibleSourceFreeIndex() == game->CurrentQuestionIndex() && game->IsNewLevel());
        source->UpdateUI(false);
        source->SetIsEnable(source->IsFree() || (ads && ads->IsRewardVideoLoaded()));
    }
    source->UpdateState(false);
    if (guidePending && source->IsShow()) ShowGuide(GuideType::BibleTip);
}

}  // namespace Orvane::UI::View
