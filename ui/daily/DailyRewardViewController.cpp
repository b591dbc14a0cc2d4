/*
 * Builds and runs the popup that pays one day of a reward cycle. BindTemplate gathers the day
 * nodes into a list, and OnInitialize fills each from the daily reward manager and gives it the
 * manager's state for that day. A click on a day, a finished video and the close button all end in
 * OnRewardButtonClick, which asks the manager to collect, sends out the gems and closes the popup.
 * The closed flag is shared by these paths, so a second click or a late video result pays nothing
 * more.
 */
#include "ui/daily/DailyRewardViewController.h"

#include <string>

#include "app/SystemManager.h"
#include "core/player/GemSpawner.h"
#include "framework/ui/IVisibleElement.h"
#include "strategy/StrategyManager.h"
#include "strategy/ads/AdsController.h"
#include "strategy/daily-reward/DailyRewardManager.h"
#include "strategy/theme-quotes-tips/ThemeManager.h"
#include "ui/leaderboard/LeaderboardItem.h"
#include "ui/view/Localized.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {
namespace {
using Strategy::DailyReward::DailyRewardManager;

// Null while there is no strategy manager, so callers test the result before using it.
DailyRewardManager* Manager() {
    auto* strategy = SystemManager::Strategy();
    return strategy ? &strategy->DailyReward() : nullptr;
}

bool IsNewTheme() {
    auto* strategy = SystemManager::Strategy();
    return strategy && strategy->Theme().IsNewTheme();
}

// Asking for a GameObject gives the child node itself, any other type gives that component on it.
// A null parent, an absent child or an absent component all end as an empty reference.
template <typename T>
Engine::WeakRef<T> Part(Engine::GameObject* parent, const char* name) {
    Engine::GameObject* node = parent ? parent->FindChild(name) : nullptr;
    if constexpr (std::is_same_v<T, Engine::GameObject>) return Engine::WeakRef<T>(node);
    else return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}

// Without a source rect the gems start from a default position. A value of zero or less spawns
// nothing, which a small total reaches through integer division: 4 / 5 gives 0.
void SpawnGems(Engine::UI::RectTransform* from, int gemValue, int count) {
    auto* spawner = Player::GemSpawner::Instance();
    if (!spawner || gemValue <= 0) return;
    const Engine::Vector2 at = from ? from->Position() : Engine::Vector2();
    spawner->Spawn({at.x, at.y}, gemValue, count);
}

}  // namespace

// Puts the button in its inert state before the lookup, so a day without configuration stays
// unclickable and its dailyRewardInfo stays empty.
void DailyRewardButton::Initialize(bool newTheme) {
    if (auto* b = button.Get()) b->SetInteractable(false);
    buttonState = State::CanNotCollect;
    auto* manager = Manager();
    Strategy::DailyReward::DailyRewardInfo info;
    if (!manager || !manager->TryGetDailyReawrdInfo(type, info)) return;
    dailyRewardInfo = info;
    const std::string day = std::to_string(info.Day());
    // The classic card is light: its day number takes a deep gold that reads on it.
    ShowLocalized(textDay.Get(), "Day {index}", {newTheme ? day : "<color=\"#C8790A\">" + day + "</color>"});
    if (auto* text = textValue.Get()) text->SetText(Leaderboard::TimesCount(info.GemCount()));
}

void DailyRewardButton::SetButtonState(State state, bool newTheme) {
    // A day that stays in the state Initialize gave it returns here, so its nodes keep the look
    // the template gave them.
    if (state == buttonState) return;
    buttonState = state;
    const bool collected = state == State::Collected;
    if (auto* b = button.Get()) b->SetInteractable(state == State::CanCollect);
    if (auto* node = imageCanCollect.Get()) node->SetActive(state == State::CanCollect);
    // Only the classic theme hides the icon and the amount of a collected day; the new theme keeps
    // both beside the collected mark.
    if (auto* node = imageIcon.Get()) node->SetActive(!(collected && !newTheme));
    if (auto* text = textValue.Get(); text && text->Owner()) text->Owner()->SetActive(!(collected && !newTheme));
    if (auto* node = imageCollect.Get()) node->SetActive(collected);
}

void DailyRewardViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    for (int i = 0; i < static_cast<int>(Strategy::DailyReward::DailyRewardTypeNames.size()); ++i) {
        // Nodes count from 1 while the enum and the handlers count from 0: node "Day1" goes with
        // type 0 and "OnClickDay0".
        Engine::GameObject* node = binding.Find("Day" + std::to_string(i + 1));
        if (!node) continue;
        DailyRewardButton day;
        day.type = static_cast<Strategy::DailyReward::DailyRewardType>(i);
        day.button = Engine::WeakRef<Engine::UI::Button>(node->GetComponent<Engine::UI::Button>());
        day.imageCanCollect = Part<Engine::GameObject>(node, "CanCollect");
        day.imageIcon = Part<Engine::GameObject>(node, "Icon");
        day.imageCollect = Part<Engine::GameObject>(node, "Collected");
        day.textDay = Part<Engine::UI::Text>(node, "TextDay");
        day.textValue = Part<Engine::UI::Text>(node, "TextValue");
        // The handler keeps the position in the list, not i, because an absent node is skipped.
        // Without "Day2", the node "Day3" has i = 2 but index 1.
        const int index = static_cast<int>(dailyRewardButtons.size());
        dailyRewardButtons.push_back(day);
        binding.Handler("OnClickDay" + std::to_string(i), [this, index] { OnRewardButtonClick(index); });
    }
    if (Engine::GameObject* node = binding.Find("ButtonClose"))
        noUIElementController = Engine::WeakRef<GameFramework::UI::UIElementController>(node->GetComponent<GameFramework::UI::UIElementController>());
    if (Engine::GameObject* node = binding.Find("ButtonVideo")) {
        video = Engine::WeakRef<Engine::UI::RectTransform>(Engine::UI::RectTransform::Of(node));
        textReward = Part<Engine::UI::Text>(node, "TextReward");
        textVideoRewardCount = Part<Engine::UI::Text>(node, "TextVideoRewardCount");
    }
    binding.Handler("OnClickVideo", [this] { OnClickVideo(); });
}

void DailyRewardViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    InitializeObject(noUIElementController.Get());
    const bool newTheme = IsNewTheme();
    auto* manager = Manager();
    for (auto& day : dailyRewardButtons) {
        day.Initialize(newTheme);
        // The manager's collect state is cast straight to State, so its numbers have to keep
        // matching 0, 1 and 2 there.
        if (manager && day.dailyRewardInfo)
            day.SetButtonState(static_cast<DailyRewardButton::State>(manager->GetCollectState(day.dailyRewardInfo->Day())), newTheme);
    }
    ShowLocalized(textReward.Get(), "Claim {0}", {"3\xC3\x97"});
    // Reads the states set in the loop above, so it has to come after it. A day worth 50 gems
    // shows "+150".
    if (const int index = TryFindCollectButtonIndex(); index >= 0)
        if (auto* text = textVideoRewardCount.Get())
            text->SetText("+" + std::to_string(dailyRewardButtons[index].dailyRewardInfo->GemCount() * 3));
}

void DailyRewardViewController::OnVisibleShowing() {
    PopupViewController::OnVisibleShowing();
    StartCoroutine(ShowCloseLater());
}

Engine::Routine DailyRewardViewController::ShowCloseLater() {
    co_await Engine::WaitSeconds(3);
    // The reference is read after the wait because the element may be gone by then.
    if (auto* close = noUIElementController.Get(); close && close->VisibleElement()) close->VisibleElement()->Show(false);
}

// A returned index also guarantees that dailyRewardInfo is set, so callers dereference it without
// a test of their own.
int DailyRewardViewController::TryFindCollectButtonIndex() const {
    for (std::size_t i = 0; i < dailyRewardButtons.size(); ++i)
        if (dailyRewardButtons[i].buttonState == DailyRewardButton::State::CanCollect && dailyRewardButtons[i].dailyRewardInfo)
            return static_cast<int>(i);
    return -1;
}

void DailyRewardViewController::OnRewardButtonClick(int index) {
    if (closed || index < 0 || index >= static_cast<int>(dailyRewardButtons.size())) return;
    DailyRewardButton& day = dailyRewardButtons[index];
    if (day.buttonState != DailyRewardButton::State::CanCollect || !day.dailyRewardInfo) return;
    // The state changes before the manager is asked, so this day can't pass the check above a
    // second time.
    day.SetButtonState(DailyRewardButton::State::Collected, IsNewTheme());
    auto* manager = Manager();
    // Gems fly only for a day the manager has just paid.
    if (manager && manager->CollectReward(*day.dailyRewardInfo)) {
        auto* button = day.button.Get();
        // The amount is split over 5 gems: 50 flies as 5 gems of 10.
        SpawnGems(button ? Engine::UI::RectTransform::Of(button->Owner()) : nullptr, day.dailyRewardInfo->GemCount() / 5, 5);
    }
    closed = true;
    // Calls the base close directly, since this class's own OnClickClose would go looking for
    // another day to collect.
    PopupViewController::OnClickClose();
}

void DailyRewardViewController::OnClickVideo() {
    auto* ads = SystemManager::Ads();
    if (ads)
        rewardSubscription = ads->OnRewardComplete().Subscribe([this](Ads::RewardRequestSource source, bool finished) {
            // The event also reports videos requested elsewhere; those are passed over and the
            // subscription stays.
            if (source != Ads::RewardRequestSource::DailyReward) return;
            rewardSubscription.Unsubscribe();
            if (finished) OnVideoButtonFinish();
        });
    if (ads && ads->ShowRewardVideo(Ads::RewardRequestSource::DailyReward)) return;
    rewardSubscription.Unsubscribe();
    if (auto* toast = Toast::Instance()) toast->Show("The video is loading, Please try again later.");
}

void DailyRewardViewController::OnVideoButtonFinish() {
    const int index = TryFindCollectButtonIndex();
    if (index < 0 || closed) return;
    // Pays two of the three shares; the click below pays the third. For 50 gems that is 10 gems of
    // 10 here and 5 of 10 there, 150 in all, as the label promises.
    SpawnGems(video.Get(), dailyRewardButtons[index].dailyRewardInfo->GemCount() * 2 / 10, 10);
    OnRewardButtonClick(index);
}

void DailyRewardViewController::OnClickClose() {
    const int index = TryFindCollectButtonIndex();
    // Collecting closes the popup by itself, so nothing more is needed on this path.
    if (index >= 0) return OnRewardButtonClick(index);
    // Nothing left to collect: the popup still closes rather than hold the player.
    if (closed) return;
    closed = true;
    PopupViewController::OnClickClose();
}

}  // namespace Orvane::UI::View
