/*
 * Shows today's tasks with their progress and rewards, and a gift box that opens once they are all
 * completed. The manager's task event drives the popup's UpdateUI, which passes each task to its
 * TaskItem and then checks the gift when its own progress bar has filled; the time event drives
 * the countdowns and the refresh button. Items pay their own rewards, but only while the popup has
 * switched their reward check on. Opening the gift runs as a coroutine that holds giftBusy, which
 * blocks closing until one of the two payment paths has released it.
 */
#include "ui/daily/DailyTaskViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/SystemManager.h"
#include "core/GameSystemManager.h"
#include "core/game/GameManager.h"
#include "core/player/GemSpawner.h"
#include "core/player/PlayerManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/ui/IVisibleElement.h"
#include "strategy/StrategyManager.h"
#include "strategy/ads/AdsController.h"
#include "ui/UISystemManager.h"
#include "ui/leaderboard/LeaderboardItem.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI {
namespace {
using Engine::Tween::Ease;
using Strategy::DailyTask::DailyTaskManager;
using Strategy::DailyTask::TaskContent;
using Strategy::DailyTask::TaskContentType;

// Null while there is no strategy manager; each caller handles that by doing nothing or by using a
// fallback.
DailyTaskManager* Manager() {
    auto* strategy = SystemManager::Strategy();
    return strategy ? &strategy->DailyTask() : nullptr;
}

// Drops a value of zero or less, and starts the gems from a default position when there is no
// source rect.
void SpawnGems(Engine::UI::RectTransform* from, int gemValue, int count) {
    auto* spawner = Player::GemSpawner::Instance();
    if (!spawner || gemValue <= 0) return;
    const Engine::Vector2 at = from ? from->Position() : Engine::Vector2();
    spawner->Spawn({at.x, at.y}, gemValue, count);
}

void ShowElement(const Engine::WeakRef<GameFramework::UI::UIElementController>& element, bool show) {
    if (!element || !element->VisibleElement()) return;
    if (show) element->VisibleElement()->Show(false);
    else element->VisibleElement()->Hide(false);
}

// For nodes a template may leave out: an absent node or component gives an empty reference, which
// later code tests before use.
template <typename T>
Engine::WeakRef<T> Optional(Engine::UI::TemplateBinding& binding, const std::string& name) {
    Engine::GameObject* node = binding.Find(name);
    return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}

}  // namespace

namespace DailyTask {

// Adds the component to the node and asks the build to connect each named setting to the matching
// field. The names have to agree with the keys used in the template.
void TaskItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* item = node.AddComponent<TaskItem>();
    build.ReferenceTo(s, "textProgress", node, item->textProgress);
    build.ReferenceTo(s, "textMessage", node, item->textMessage);
    build.ReferenceTo(s, "textReward", node, item->textReward);
    build.ReferenceTo(s, "imageProgressMask", node, item->imageProgressMask);
    build.ReferenceTo(s, "imageMark", node, item->imageMark);
    build.ReferenceTo(s, "imageGem", node, item->imageGem);
    build.ReferenceTo(s, "buttonGo", node, item->buttonGo);
}

// Copies only the part references. The task, the flags and the two running sequences are not taken
// over, so a copy never drives or kills the tweens of its source.
TaskItem::TaskItem(const TaskItem& other)
    : GameFrameworkBehaviour(other), textProgress(other.textProgress), textMessage(other.textMessage), textReward(other.textReward),
      imageProgressMask(other.imageProgressMask), imageMark(other.imageMark), imageGem(other.imageGem), buttonGo(other.buttonGo) {}

// After a copy the references still point at the source's parts, so each is replaced with its
// counterpart from the clone map. A new reference field needs a line here, in the copy constructor
// and in ReadTemplate.
void TaskItem::OnCopied(const Engine::CloneMap& map) {
    textProgress = Engine::WeakRef<Engine::UI::Text>(map.Map(textProgress.Get()));
    textMessage = Engine::WeakRef<Engine::UI::Text>(map.Map(textMessage.Get()));
    textReward = Engine::WeakRef<Engine::UI::Text>(map.Map(textReward.Get()));
    imageProgressMask = Engine::WeakRef<Engine::UI::Image>(map.Map(imageProgressMask.Get()));
    imageMark = Engine::WeakRef<Engine::UI::Image>(map.Map(imageMark.Get()));
    imageGem = Engine::WeakRef<Engine::UI::RectTransform>(map.Map(imageGem.Get()));
    buttonGo = Engine::WeakRef<Engine::UI::Button>(map.Map(buttonGo.Get()));
}

// Stops both tweens before the base teardown, since they animate parts of this item.
void TaskItem::OnDestroy() {
    KillTween(sequenceProgress);
    KillTween(sequenceButton);
    GameFrameworkBehaviour::OnDestroy();
}

const char* TaskItem::MessageKey(TaskContentType type) {
    switch (type) {
        case TaskContentType::CompleteLevel: return "Complete {count} levels";
        case TaskContentType::ClearLevel: return "Clear level {index}";
        case TaskContentType::CompleteQuestion: return "Complete {count} questions";
        case TaskContentType::TotalOnline: return "Total online {count} minutes today";
        case TaskContentType::WinningStreak: return "{count} wins in a row";
        case TaskContentType::TotalDiamonds: return "Get a total of {count} diamonds";
        case TaskContentType::UseProps: return "Use the props {count} times";
    }
    // Reached only by a value outside the cases above; the switch has no default.
    return "Complete {count} levels";
}

// Draws the task, then runs the reward check and the button change once the bar has reached its
// new fill. With immediate set, the tweens are completed at once instead of being played.
void TaskItem::UpdateUI(const TaskContent& content, bool immediate) {
    taskContent = content;
    if (auto* text = textProgress.Get()) text->SetText(std::to_string(content.progress) + "/" + std::to_string(content.target));
    if (auto* text = textReward.Get()) text->SetText(Leaderboard::TimesCount(DailyTaskManager::taskReward));
    // The same target fills either placeholder, {count} or {index}, depending on the message.
    ShowLocalized(textMessage.Get(), MessageKey(content.type), {std::to_string(content.target)});
    KillTween(sequenceProgress);
    // Progress past the target stays at a full bar, and a target of zero or less counts as full,
    // which also avoids the division. 3 of 5 gives 0.6; 7 of 5 gives 1.
    const float fill = content.target > 0 ? std::min(1.0f, static_cast<float>(content.progress) / static_cast<float>(content.target)) : 1.0f;
    // The callback holds a weak reference because the item may be gone when the tween ends.
    Engine::WeakRef<TaskItem> self(this);
    auto done = [self, immediate] {
        if (!self) return;
        // Runs first because it may set isCompleted, which the comparison below reads. The button
        // then animates only when completion differs from what collected remembers, so repeated
        // updates don't replay it.
        self->CheckReward();
        if (self->collected && !self->taskContent.isCompleted) {
            self->collected = false;
            self->ResetButtonGo();
        } else if (!self->collected && self->taskContent.isCompleted) {
            self->collected = true;
            self->PlayButtonAnimation(immediate);
        }
    };
    if (auto* image = imageProgressMask.Get()) {
        sequenceProgress = Engine::UI::TweenFillAmount(image, fill, 0.25f).SetEase(Ease::InOutSine).OnComplete(done);
        if (immediate) sequenceProgress.Complete();
    } else {
        // Without a bar there is no tween to wait for, so the follow-up runs directly and the
        // reward doesn't depend on the image.
        done();
    }
}

int TaskItem::MessageFontSize() const {
    Engine::UI::Text* text = textMessage.Get();
    return text ? text->DrawnFontSize() : 0;
}

// Ignores a size of zero or less, which ShareMessageFontSize passes when no message had a drawn
// size.
void TaskItem::SetMessageFontSize(int size) {
    Engine::UI::Text* text = textMessage.Get();
    if (!text || size <= 0) return;
    text->SetFontSize(size);
    // The lower bound of best fit may not exceed the new upper one: with a minimum of 20 and a
    // size of 16, both become 16.
    text->SetBestFit(text->BestFit(), std::min(text->BestFitMinSize(), size), size);
}

// Pays only when the manager agrees, then marks the local copy completed so that the following
// step in UpdateUI sees it at once. The reward is split over 5 gems, so 20 would fly as 5 gems of
// 4.
void TaskItem::CheckReward() {
    if (!enableCheckReward) return;
    auto* manager = Manager();
    if (manager && manager->CheckReward(taskContent)) {
        taskContent.isCompleted = true;
        SpawnGems(imageGem.Get(), DailyTaskManager::taskReward / 5, 5);
    }
}

// Swaps the go button for the completion mark: the button shrinks away first, then the mark fills
// in. ResetButtonGo undoes it in the opposite order.
void TaskItem::PlayButtonAnimation(bool immediate) {
    if (auto* b = buttonGo.Get()) b->SetInteractable(false);
    auto* mark = imageMark.Get();
    auto* go = buttonGo ? Engine::UI::RectTransform::Of(buttonGo->Owner()) : nullptr;
    if (mark) {
        // ResetButtonGo leaves the mark at scale 0, so the scale has to be restored or the fill
        // would run unseen.
        if (auto* rect = Engine::UI::RectTransform::Of(mark->Owner())) rect->SetLocalScale(1);
        mark->SetFillAmount(0);
    }
    KillTween(sequenceButton);
    sequenceButton = Engine::Tween::Sequence();
    if (go) sequenceButton.Append(Engine::UI::TweenScale(go, 0.0f, 0.25f).SetEase(Ease::InOutSine));
    if (mark) sequenceButton.Append(Engine::UI::TweenFillAmount(mark, 1.0f, 0.25f).SetEase(Ease::InOutSine));
    if (immediate) sequenceButton.Complete();
}

void TaskItem::ResetButtonGo() {
    if (auto* b = buttonGo.Get()) b->SetInteractable(true);
    auto* mark = imageMark ? Engine::UI::RectTransform::Of(imageMark->Owner()) : nullptr;
    auto* go = buttonGo ? Engine::UI::RectTransform::Of(buttonGo->Owner()) : nullptr;
    KillTween(sequenceButton);
    sequenceButton = Engine::Tween::Sequence();
    if (mark) sequenceButton.Append(Engine::UI::TweenScale(mark, 0.0f, 0.25f).SetEase(Ease::InOutSine));
    if (go) sequenceButton.Append(Engine::UI::TweenScale(go, 1.0f, 0.25f).SetEase(Ease::InOutSine));
}

// Closes the popup before starting the player's current level. A diamond-total task only closes
// it.
void TaskItem::OnClickButton() {
    auto* ui = SystemManager::UI();
    auto* system = ui ? ui->View() : nullptr;
    auto* popup = system ? dynamic_cast<View::DailyTaskViewController*>(system->TopmostViewElementController(View::ViewType::DailyTask)) : nullptr;
    if (!popup) return;
    popup->OnClickClose();
    if (taskContent.type == TaskContentType::TotalDiamonds) return;
    auto* games = SystemManager::GameSystem();
    auto* player = SystemManager::Player();
    if (!games || !player) return;
    using Orvane::Game::GameMode;
    if (!games->Game().StartGame(GameMode::Normal, player->GetCurrentLevel(GameMode::Normal), 0, true)) Toast::ShowNothingToPlay();
}

}  // namespace DailyTask

namespace View {

// Gives "hh:mm:ss", with a day count in front when there is at least one full day: 90061 seconds
// becomes "1.01:01:01". A negative span keeps its sign, so -5 seconds becomes "-00:00:05".
std::string DailyTaskViewController::FormatSpan(System::TimeSpan span) {
    // Whole seconds, halves to the even second.
    const double total = std::nearbyint(span.TotalSeconds());
    long long seconds = static_cast<long long>(std::llabs(static_cast<long long>(total)));
    const bool negative = total < 0;
    const long long days = seconds / 86400;
    seconds %= 86400;
    char text[40];
    if (days > 0)
        std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", negative ? "-" : "", days, seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void DailyTaskViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    textTaskTimeLeft = Optional<Engine::UI::Text>(binding, "TextTaskTimeLeft");
    textMessage = Optional<Engine::UI::Text>(binding, "TextMessage");
    textRefresh = Optional<Engine::UI::Text>(binding, "TextRefresh");
    textRefreshTimeLeft = Optional<Engine::UI::Text>(binding, "TextRefreshTimeLeft");
    imageProgressMask = Optional<Engine::UI::Image>(binding, "Batch/Fill");
    // Falls back to finding "Batch" and then its child when the path lookup gives no image.
    if (!imageProgressMask) {
        if (Engine::GameObject* batch = binding.Find("Batch"))
            if (Engine::GameObject* fill = batch->FindChild("Fill")) imageProgressMask = Engine::WeakRef<Engine::UI::Image>(fill->GetComponent<Engine::UI::Image>());
    }
    giftButton = Engine::WeakRef<Engine::UI::Button>(binding.Require<Engine::UI::Button>("ButtonGift"));
    giftRect = Engine::WeakRef<Engine::UI::RectTransform>(Engine::UI::RectTransform::Of(binding.Find("ButtonGift")));
    giftBoxArea = Optional<Engine::UI::RectTransform>(binding, "GiftBoxArea");
    giftBoxCollect = Optional<Engine::UI::RectTransform>(binding, "GiftBoxCollect");
    giftBoxLight = Optional<Engine::UI::Graphic>(binding, "GiftBoxLight");
    refreshButton = Engine::WeakRef<Engine::UI::Button>(binding.Require<Engine::UI::Button>("ButtonRefresh"));
    imageRefresh = Engine::WeakRef<Engine::GameObject>(binding.Find("ImageRefresh"));
    openGift = Optional<Engine::UI::RectTransform>(binding, "OpenGift");
    giftGem = Optional<Engine::UI::RectTransform>(binding, "GiftGem");
    if (auto* gem = giftGem.Get())
        if (Engine::GameObject* text = gem->Owner()->FindChild("Text")) giftGemText = Engine::WeakRef<Engine::UI::Text>(text->GetComponent<Engine::UI::Text>());
    animationAreaBackground = Optional<GameFramework::UI::UIElementController>(binding, "AnimationArea");
    rewardUIController = Optional<GameFramework::UI::UIElementController>(binding, "ButtonTriple");
    noUIController = Optional<GameFramework::UI::UIElementController>(binding, "ButtonNo");
    // The group sits on the root, so SetInteractable can block input for the whole popup at once.
    interactableArea = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Root().GetComponent<Engine::UI::CanvasGroup>());
    for (int i = 0; i < 3; ++i) {
        taskItems.emplace_back(binding.Require<DailyTask::TaskItem>("Task" + std::to_string(i)));
        // The index is captured by value and the item is looked up at the click, so an item that
        // has gone is simply skipped.
        binding.Handler("OnClickGo" + std::to_string(i), [this, i] {
            if (auto* item = taskItems[i].Get()) item->OnClickButton();
        });
    }
    binding.Handler("OnClickGift", [this] { OnClickButtonGift(); });
    binding.Handler("OnClickRefresh", [this] { Refresh(); });
    binding.Handler("OnClickNo", [this] { OnClickNo(); });
    binding.Handler("OnClickTriple", [this] { OnClickTriple(); });
}

// Listens before asking for the video, so that the result can't be missed. If no video starts, the
// subscription is dropped again and the gift stays open for another choice.
void DailyTaskViewController::OnClickTriple() {
    auto* ads = SystemManager::Ads();
    if (ads)
        rewardSubscription = ads->OnRewardComplete().Subscribe([this](Ads::RewardRequestSource source, bool finished) {
            // Results of videos requested from other places don't end this subscription.
            if (source != Ads::RewardRequestSource::DailyTask) return;
            rewardSubscription.Unsubscribe();
            if (finished) OnVideoButtonCloseAndFinish();
        });
    if (ads && ads->ShowRewardVideo(Ads::RewardRequestSource::DailyTask)) return;
    rewardSubscription.Unsubscribe();
    if (auto* toast = Toast::Instance()) toast->Show("The video is loading, Please try again later.");
}

void DailyTaskViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    auto* ads = SystemManager::Ads();
    // Read once here; GiftRoutine later uses it to decide between offering the video and paying
    // directly.
    isRewardVideoLoaded = ads && ads->IsRewardVideoLoaded();
    InitializeObject(animationAreaBackground.Get());
    InitializeObject(rewardUIController.Get());
    InitializeObject(noUIController.Get());
    // Clears only the alpha and keeps the colour, so that CheckDailyReward can fade the light in
    // from nothing.
    if (auto* gift = giftBoxLight.Get()) gift->SetColor({gift->GetColor().r, gift->GetColor().g, gift->GetColor().b, 0});
    // Takes the designed size from the first item that reports one. It has to be read before
    // UpdateUI, which starts the routine that changes the sizes.
    for (auto& item : taskItems)
        if (item && messageMaxSize == 0) messageMaxSize = item->MessageMaxSize();
    auto* manager = Manager();
    if (!manager) return;
    UpdateUI(manager->GetTodayTasks(), true);
    if (auto* strategy = SystemManager::Strategy())
        timeSubscription = strategy->OnTimeChanged().Subscribe([this](const Strategy::TimeChangedData& data) {
            auto* tasks = Manager();
            UpdateTime(data.time, tasks && tasks->IsTodayCompleted());
        });
    // Later changes animate, unlike the first fill above, which is immediate.
    taskSubscription = manager->OnTaskChanged().Subscribe([this](const std::vector<TaskContent>& tasks) { UpdateUI(tasks, false); });
}

void DailyTaskViewController::OnDestroy() {
    // The callbacks capture this, so both subscriptions go before the rest of the teardown.
    timeSubscription = {};
    taskSubscription = {};
    for (auto* tween : {&sequenceProgress, &sequenceGiftLight, &sequenceGiftFloat, &sequenceGiftCollect, &giftTween}) KillTween(*tween);
    PopupViewController::OnDestroy();
}

void DailyTaskViewController::OnVisibleShown() {
    PopupViewController::OnVisibleShown();
    // Tasks finished since the last visit pay now.
    for (auto& item : taskItems)
        if (item) {
            // Has to be switched on before CheckReward, which returns at once while it is off.
            item->SetEnableCheckReward(true);
            item->CheckReward();
        }
}

// From here on the items ask for no rewards, so a task finished while the popup is away waits for
// the next OnVisibleShown.
void DailyTaskViewController::OnVisibleHiding() {
    PopupViewController::OnVisibleHiding();
    for (auto& item : taskItems)
        if (item) item->SetEnableCheckReward(false);
}

// Refreshes the items, the overall bar, the gift and the times from one list of tasks. The gift
// part runs when the bar's tween ends and asks the manager again, because the state may have moved
// on in the meantime.
void DailyTaskViewController::UpdateUI(const std::vector<TaskContent>& tasks, bool immediate) {
    auto* manager = Manager();
    if (!manager) return;
    const bool completed = manager->IsTodayCompleted();
    if (completed) ShowLocalized(textMessage.Get(), "Congratulations, the task has been completed");
    else ShowLocalized(textMessage.Get(), "Open the gift box after completing {count} tasks", {std::to_string(tasks.size())});
    int paid = 0;
    // Items and tasks pair up by position; a surplus on either side is left alone.
    for (std::size_t i = 0; i < taskItems.size() && i < tasks.size(); ++i)
        if (auto* item = taskItems[i].Get()) item->UpdateUI(tasks[i], immediate);
    for (const auto& task : tasks) paid += task.isCompleted ? 1 : 0;
    // The bar shows the share of completed tasks: 2 of 3 gives about 0.67, and an empty list gives
    // 0 rather than a division by zero.
    const float fill = tasks.empty() ? 0 : static_cast<float>(paid) / static_cast<float>(tasks.size());
    KillTween(sequenceProgress);
    Engine::WeakRef<DailyTaskViewController> self(this);
    auto done = [self, immediate] {
        if (!self) return;
        self->CheckDailyReward();
        auto* tasksManager = Manager();
        const bool opened = tasksManager && tasksManager->IsDailyRewarded();
        KillTween(self->sequenceGiftCollect);
        auto sequence = Engine::Tween::Sequence();
        // Box and mark are both inserted at time 0, so one shrinks while the other grows.
        if (auto* area = self->giftBoxArea.Get()) sequence.Insert(0, Engine::UI::TweenScale(area, opened ? 0.0f : 1.0f, 0.25f).SetEase(Ease::InOutSine));
        if (auto* mark = self->giftBoxCollect.Get()) sequence.Insert(0, Engine::UI::TweenScale(mark, opened ? 1.0f : 0.0f, 0.25f).SetEase(Ease::InOutSine));
        self->sequenceGiftCollect = sequence;
        if (immediate) sequence.Complete();
        // The float loops without end, so the flag keeps repeated updates from stacking a second
        // one on the same rect. GiftRoutine clears it when it stops the float.
        if (!opened && !self->isFloatAnimation)
            if (auto* gift = self->giftRect.Get()) {
                gift->SetAnchoredPosition({0, 0});
                self->sequenceGiftFloat = Engine::UI::TweenAnchoredPosition(gift, {0, 10}, 1).SetEase(Ease::InOutSine).SetLoops(-1, Engine::Tween::LoopType::Yoyo);
                self->isFloatAnimation = true;
            }
    };
    if (auto* image = imageProgressMask.Get()) {
        sequenceProgress = Engine::UI::TweenFillAmount(image, fill, 0.25f).SetEase(Ease::InOutSine).OnComplete(done);
        if (immediate) sequenceProgress.Complete();
    } else {
        done();
    }
    if (auto* strategy = SystemManager::Strategy()) UpdateTime(strategy->StrategyTime(), completed);
    // A routine still running from the previous update would measure the old messages and
    // overwrite the new sizes.
    if (fontRoutine) StopCoroutine(fontRoutine);
    if (Owner() && Owner()->IsLive()) fontRoutine = StartCoroutine(ShareMessageFontSize());
}

// Gives all messages the size of the smallest one drawn: 30, 24 and 28 all become 24.
Engine::Routine DailyTaskViewController::ShareMessageFontSize() {
    // Each message first gets the designed range back, so a shorter batch may grow again.
    for (auto& item : taskItems)
        if (item) item->SetMessageFontSize(messageMaxSize);
    // The drawn sizes are read a frame later, once the texts have been laid out in the restored
    // range.
    co_await Engine::NextFrame();
    int size = 0;
    for (auto& item : taskItems)
        if (item && item->MessageFontSize() > 0) size = size == 0 ? item->MessageFontSize() : std::min(size, item->MessageFontSize());
    for (auto& item : taskItems)
        if (item) item->SetMessageFontSize(size);
}

// The gift can be taken when all tasks are completed and it hasn't been given yet. The light fades
// only when that changes, while the button is set on each call.
void DailyTaskViewController::CheckDailyReward() {
    auto* manager = Manager();
    const bool enable = manager && !manager->IsDailyRewarded() && manager->IsTodayCompleted();
    if (enable != enableGiftReward) {
        enableGiftReward = enable;
        KillTween(sequenceGiftLight);
        if (auto* light = giftBoxLight.Get()) sequenceGiftLight = Engine::UI::TweenAlpha(light, enable ? 1.0f : 0.0f, 0.25f).SetEase(Ease::InOutSine);
    }
    if (auto* button = giftButton.Get()) button->SetInteractable(enableGiftReward);
}

void DailyTaskViewController::UpdateTime(const System::DateTime& time, bool completed) {
    // Time left until the next midnight: at 22:30:00 it shows "01:30:00".
    if (auto* text = textTaskTimeLeft.Get()) text->SetText(FormatSpan(time.Date().AddDays(1) - time));
    auto* manager = Manager();
    const System::DateTime refreshTime = manager ? manager->GetRefreshTime() : System::DateTime::MinValue;
    // The refresh opens only after the refresh time, so the exact moment still counts as waiting.
    // Without a manager, MinValue stands in and there is nothing to wait for.
    const bool waiting = !(time > refreshTime);
    auto* waitText = textRefreshTimeLeft.Get();
    if (waiting && waitText) waitText->SetText(FormatSpan(refreshTime - time));
    // The countdown is hidden once today's tasks are completed, even if the refresh time is still
    // ahead, because no new batch is offered then.
    if (waitText && waitText->Owner()) waitText->Owner()->SetActive(waiting && !completed);
    SetRefreshButtonInteractable(!waiting && !completed);
    if (auto* image = imageRefresh.Get()) image->SetActive(!completed);
    ShowLocalized(textRefresh.Get(), completed ? "Task has been completed" : "Change a batch of tasks");
}

void DailyTaskViewController::SetRefreshButtonInteractable(bool enable) {
    auto* button = refreshButton.Get();
    if (!button) return;
    button->SetInteractable(enable);
    // The disabled look: the button greys out.
    if (auto* image = button->Owner()->GetComponent<Engine::UI::Image>())
        image->SetColor(enable ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.6f, 0.6f, 0.6f, 1));
}

// Redraws nothing itself; the popup updates when the manager's task event fires.
void DailyTaskViewController::Refresh() {
    if (auto* manager = Manager()) manager->RefreshTodayTasks();
}

void DailyTaskViewController::OnClickClose() {
    // While the gift is being opened its gems haven't been sent out yet, so closing is refused
    // until they are.
    if (giftBusy) return;
    if (auto* manager = Manager()) manager->CloseDailyTask();
    PopupViewController::OnClickClose();
}

// Sets the flag and the input block together. PayGift clears the flag alone, and the input follows
// when Collect ends.
void DailyTaskViewController::SetInteractable(bool enable) {
    giftBusy = !enable;
    if (auto* area = interactableArea.Get()) area->SetBlocksRaycasts(enable);
}

void DailyTaskViewController::OnClickButtonGift() {
    auto* manager = Manager();
    // The manager is asked last, so a click during a running opening never reaches GetDailyReward.
    if (giftBusy || !manager || !manager->GetDailyReward()) return;
    StartCoroutine(GiftRoutine());
}

// A tween that is no longer active counts as finished, so one that was killed can't hold the
// routine forever.
Engine::WaitUntil DailyTaskViewController::Finished(Engine::Tween::TweenHandle tween) {
    return Engine::WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); });
}

Engine::Routine DailyTaskViewController::GiftRoutine() {
    // Each wait is a named value at the top level of the routine (clang 14 fails to split it
    // otherwise).
    SetInteractable(false);
    // The float and the settle both move the same rect, so the endless one has to stop first.
    KillTween(sequenceGiftFloat);
    isFloatAnimation = false;
    // Each stage is kept in giftTween so that OnDestroy can kill whichever one is running.
    giftTween = GiftSettle();
    Engine::WaitUntil settled = Finished(giftTween);
    co_await settled;
    PrepareGift();
    ShowElement(animationAreaBackground, true);
    co_await Engine::WaitSeconds(0.25f);
    giftTween = GiftOpen();
    Engine::WaitUntil opened = Finished(giftTween);
    co_await opened;
    giftTween = GiftGemPop();
    Engine::WaitUntil popped = Finished(giftTween);
    co_await popped;
    co_await Engine::WaitSeconds(0.5f);
    // With a video to offer the player chooses; without one the plain amount is paid.
    const float wait = isRewardVideoLoaded ? 0.1f : 1.0f;
    co_await Engine::WaitSeconds(wait);
    if (!isRewardVideoLoaded) OnClickNo();
    else ShowElement(rewardUIController, true);
    const float later = isRewardVideoLoaded ? 1.0f : 0.0f;
    co_await Engine::WaitSeconds(later);
    // If the player has already been paid during the wait, giftBusy is false and the button stays
    // hidden.
    if (isRewardVideoLoaded && giftBusy) ShowElement(noUIController, true);
}

Engine::Tween::TweenHandle DailyTaskViewController::GiftSettle() {
    auto* gift = giftRect.Get();
    return gift ? Engine::UI::TweenAnchoredPosition(gift, {0, 0}, 0.25f).SetEase(Ease::InOutSine) : Engine::Tween::TweenHandle();
}

// Has to run before the gift area shows and GiftOpen starts, as it sets the position and scales
// those tweens begin from.
void DailyTaskViewController::PrepareGift() {
    // The box rises from where it sits, opens and gives way to its gems.
    if (auto* box = openGift.Get()) {
        if (auto* from = giftRect.Get()) box->SetPosition(from->Position());
        box->SetLocalScale(0.5673f);
    }
    if (auto* gem = giftGem.Get()) gem->SetLocalScale(0);
    if (auto* text = giftGemText.Get()) text->SetText(Leaderboard::TimesCount(DailyTaskManager::dailyRewardCount));
}

// Rises and grows together for 0.5 seconds, then shrinks away in 0.25. Join ties the growth to the
// move before it; a second Append would play it afterwards.
Engine::Tween::TweenHandle DailyTaskViewController::GiftOpen() {
    auto* box = openGift.Get();
    if (!box) return {};
    auto sequence = Engine::Tween::Sequence();
    sequence.Append(Engine::UI::TweenAnchoredPosition(box, {0, 160}, 0.5f).SetEase(Ease::InOutSine));
    sequence.Join(Engine::UI::TweenScale(box, 1.0f, 0.5f).SetEase(Ease::InOutSine));
    sequence.Append(Engine::UI::TweenScale(box, 0.0f, 0.25f).SetEase(Ease::InBack));
    return sequence;
}

Engine::Tween::TweenHandle DailyTaskViewController::GiftGemPop() {
    auto* gem = giftGem.Get();
    return gem ? Engine::UI::TweenScale(gem, 1.0f, 0.25f).SetEase(Ease::OutBack) : Engine::Tween::TweenHandle();
}

// Also called by GiftRoutine when no video is loaded. Ignored unless a gift is waiting to be paid.
void DailyTaskViewController::OnClickNo() {
    if (!giftBusy) return;
    StartCoroutine(Collect(DailyTaskManager::dailyRewardCount / 5));
}

void DailyTaskViewController::OnVideoButtonCloseAndFinish() {
    if (!giftBusy) return;
    isTriple = true;
    // Multiplies before dividing, so that less is lost to rounding: with 12 and a multiple of 3,
    // 36 / 5 gives 7, while 12 / 5 * 3 would give 6.
    StartCoroutine(Collect(DailyTaskManager::dailyRewardCount * DailyTaskManager::rewardMultiple / 5));
}

Engine::Routine DailyTaskViewController::Collect(int gemValue) {
    // One payment per opening, whichever button comes first.
    if (!giftBusy || !giftGem) co_return;
    // Clears giftBusy before the wait below, so a second Collect stops at the check above.
    PayGift(gemValue);
    co_await Engine::WaitSeconds(0.25f);
    SetInteractable(true);
}

// Expects giftGem to be set, which Collect has checked. The value is for each of the 5 gems, not
// the total.
void DailyTaskViewController::PayGift(int gemValue) {
    isTriple = false;
    Engine::UI::RectTransform* gem = giftGem.Get();
    giftTween = Engine::UI::TweenScale(gem, 0.0f, 0.25f).SetEase(Ease::InOutSine);
    SpawnGems(gem, gemValue, 5);
    ShowElement(rewardUIController, false);
    ShowElement(noUIController, false);
    ShowElement(animationAreaBackground, false);
    // Input stays blocked until Collect calls SetInteractable, so the closing tweens play without
    // clicks getting through.
    giftBusy = false;
}

}  // namespace View
}  // namespace Orvane::UI
