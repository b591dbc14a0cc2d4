// The three items (add time, eraser, reveal answer) and the rewarded-video item.
#include "ui/game/GameViewController.h"

#include <vector>

#include "app/SystemManager.h"
#include "app/audio/AudioController.h"
#include "core/game/GameManager.h"
#include "core/player/GemSpawner.h"
#include "core/player/PlayerManager.h"
#include "engine/Random.h"
#include "framework/utility/MathUtility.h"
#include "strategy/ads/AdsController.h"
#include "strategy/StrategyManager.h"
#include "ui/widget/Toast.h"
#include "framework/utility/MathUtility.h"

namespace Orvane::UI::View {
namespace {
using Orvane::Game::GameMode;
using Strategy::Guide::GuideType;
using OptionState = UI::Game::OptionButton::State;
}  // namespace

void GameViewController::OnClickAddTime() { UseItemClick(Item::AddTime); }
void GameViewController::OnClickHint() { UseItemClick(Item::Hint); }
void GameViewController::OnClickHintAnswer() { UseItemClick(Item::HintAnswer); }

// Handles a press on any of the three items in a fixed order: report the click to the game, show
// the item's guide if it is not complete, pay, apply the effect, play the sound and call UseItem.
// Nothing happens unless a game is being played.
void GameViewController::UseItemClick(Item item) {
    Orvane::Game::GameManager* game = Manager();
    auto* player = SystemManager::Player();
    if (!game || !player || !game->IsPlaying()) return;
    switch (item) {
        case Item::AddTime: game->AddTimeClick(); break;
        case Item::Hint: game->HintClick(); break;
        case Item::HintAnswer: game->HintAnswerClick(); break;
    }
    const GuideType guide = item == Item::AddTime ? GuideType::AddTimeItem
                            : item == Item::Hint  ? GuideType::HintItem
                                                  : GuideType::HintAnswerItem;
    // An incomplete guide ends the press before anything is paid. Without a strategy manager this
    // step is skipped and the item is used at once.
    if (auto* strategy = SystemManager::Strategy(); strategy && !strategy->Guide().IsGuideComplete(guide)) {
        ShowGuide(guide);
        return;
    }
    const int held = item == Item::AddTime ? player->AddTimeItemCount()
                     : item == Item::Hint  ? player->HintItemCount()
                                           : player->HintAnswerItemCount();
    const int price = item == Item::AddTime ? AddTimePrice : item == Item::Hint ? HintPrice : HintAnswerPrice;
    // Held items are spent before gems. With 2 held the count becomes 1 and the balance is
    // untouched; with none held, a balance equal to the price is enough and drops to 0. With
    // neither, the press ends without effect or sound.
    if (held > 0) {
        if (item == Item::AddTime) player->SetAddTimeItemCount(held - 1);
        else if (item == Item::Hint) player->SetHintItemCount(held - 1);
        else player->SetHintAnswerItemCount(held - 1);
    } else if (player->GemBalance() >= price) {
        player->SetGemBalance(player->GemBalance() - price);
    } else {
        return;
    }
    switch (item) {
        case Item::AddTime: UseAddTime(); break;
        case Item::Hint: UseHint(); break;
        case Item::HintAnswer: HintOptionClick(); break;
    }
    if (auto* audio = AudioController::Instance()) audio->PlaySound(SoundType::ItemHint);
    game->UseItem();
}

// The new total is the time read after Clear plus AddTimeSeconds, so the steps must keep this
// order. ForceUpdate comes last, once both values are set.
void GameViewController::UseAddTime() {
    UI::Game::Timer* t = timer.Get();
    if (!t) return;
    t->Clear();
    t->SetTotalTime(t->Time() + AddTimeSeconds);
    t->SetValue(1);
    t->ForceUpdate();
}

// Disables one randomly picked wrong option. Disabled buttons are left out, so repeated hints hit
// different options, and the answer is never a candidate.
void GameViewController::UseHint() {
    std::vector<UI::Game::OptionButton*> wrong;
    int enabled = 0;
    for (auto& button : optionButtons) {
        if (!button || !button->Enable()) continue;
        ++enabled;
        if (button->GetOption() && !button->GetOption()->IsAnswer()) wrong.push_back(button.Get());
    }
    if (wrong.empty()) return;
    wrong[Engine::Random::Range(0, static_cast<int>(wrong.size()))]->SetState(OptionState::Disabled);
    Orvane::Game::GameManager* game = Manager();
    const int least = game && game->CurrentGameMode() == GameMode::DailyChallenge ? 2 : 1;
    // One is subtracted for the option just disabled and one for the next hint; if that hint would
    // leave fewer than `least`, the button is switched off. From four options, a daily challenge
    // stops after the second hint (3 - 1 - 1 = 1 < 2), other modes after the third (2 - 1 - 1 = 0
    // < 1).
    if (enabled - 1 - 1 < least && hint && hint->ButtonController()) hint->ButtonController()->SetInteractable(false);
}

// Presses the answer's button in code, so the result takes the same path as a player's tap,
// including the sound, the gems and the report to the game.
void GameViewController::HintOptionClick() {
    for (auto& button : optionButtons)
        if (button && button->GetOption() && button->GetOption()->IsAnswer()) {
            button->OnClick();
            return;
        }
}

void GameViewController::OnClickVideo() {
    auto* ads = SystemManager::Ads();
    DisableClickButton();
    // Subscribes before the video is requested, so a result raised during that call is still
    // received. Results for other request sources are ignored and leave the subscription in place.
    if (ads)
        rewardSubscription = ads->OnRewardComplete().Subscribe([this](Ads::RewardRequestSource source, bool finished) {
            if (source != Ads::RewardRequestSource::GameIcon) return;
            rewardSubscription.Unsubscribe();
            if (finished) OnVideoFinish();
        });
    const bool shown = ads && ads->ShowRewardVideo(Ads::RewardRequestSource::GameIcon);
    if (!shown) rewardSubscription.Unsubscribe();
    if (!shown)
        if (auto* toast = UI::Toast::Instance()) toast->Show("The video is loading, Please try again later.", {});
    StartWaitEnableClickButton();
}

void GameViewController::OnVideoFinish() {
    // Five gems of ten fly to the counter.
    auto* rect = video ? Engine::UI::RectTransform::Of(video->Owner()) : nullptr;
    // The balance is changed directly only when no spawner or no video button position is
    // available, so the reward is not given twice.
    if (auto* spawner = Orvane::Player::GemSpawner::Instance(); spawner && rect) spawner->Spawn(rect->Position(), 10, 5);
    else if (auto* player = SystemManager::Player()) player->SetGemBalance(GameFramework::MathUtility::SaturatingAdd(player->GemBalance(), VideoReward));
}

// Cancels a pending wait first; otherwise an earlier press could re-enable the buttons in the
// middle of this one.
void GameViewController::DisableClickButton() {
    if (enableWait) StopCoroutine(enableWait);
    enableWait = {};
    DisableInteractable(DisableInteractableSource::Video);
}

void GameViewController::StartWaitEnableClickButton() {
    if (enableWait) StopCoroutine(enableWait);
    enableWait = StartCoroutine(WaitEnableClickButton());
}

Engine::Routine GameViewController::WaitEnableClickButton() {
    co_await Engine::WaitSeconds(0.5f);
    // The handle is cleared before the buttons are released, so later calls do not try to stop a
    // wait that has already run out.
    enableWait = {};
    EnableInteractable(DisableInteractableSource::Video);
}

}  // namespace Orvane::UI::View
