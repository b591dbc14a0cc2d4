#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/tools/DateTime.h"
#include "framework/ui/UIElementController.h"
#include "records/DailyTaskData.h"
#include "services/ads/RequestSource.h"
#include "strategy/TimeChangedData.h"
#include "strategy/daily-task/DailyTaskManager.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::DailyTask {

// One task of the day: what to do, the progress bar, its 20 gems and the go button, which the
// paid tick replaces.
class TaskItem : public GameFramework::GameFrameworkBehaviour {
public:
    using TaskContent = Strategy::DailyTask::TaskContent;

    // "taskItem": textProgress, textMessage, textReward, imageProgressMask, imageGem, buttonGo,
    // imageMark (node paths).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    TaskItem() = default;
    TaskItem(const TaskItem& other);

    // The localisation key of a task's text.
    static const char* MessageKey(Strategy::DailyTask::TaskContentType type);

    bool EnableCheckReward() const { return enableCheckReward; }
    void SetEnableCheckReward(bool value) { enableCheckReward = value; }
    void UpdateUI(const TaskContent& content, bool immediate);
    // Pays a task that has reached its target (only while the popup is fully shown).
    void CheckReward();
    void OnClickButton();
    bool Collected() const { return collected; }
    // The size best fit draws the message at; setting it caps best fit there as well.
    int MessageFontSize() const;
    void SetMessageFontSize(int size);
    // The largest size the message may take, as designed.
    int MessageMaxSize() const { return textMessage ? textMessage->BestFitMaxSize() : 0; }
    const TaskContent& Content() const { return taskContent; }

protected:
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    void PlayButtonAnimation(bool immediate);
    void ResetButtonGo();

    bool enableCheckReward = false;
    Engine::WeakRef<Engine::UI::Text> textProgress, textMessage, textReward;
    Engine::WeakRef<Engine::UI::Image> imageProgressMask, imageMark;
    Engine::WeakRef<Engine::UI::RectTransform> imageGem;
    Engine::WeakRef<Engine::UI::Button> buttonGo;
    TaskContent taskContent;
    Engine::Tween::TweenHandle sequenceProgress;
    Engine::Tween::SequenceHandle sequenceButton;
    bool collected = false;
};

}  // namespace Orvane::UI::DailyTask

namespace Orvane::UI::View {

// The day's three tasks, the batch progress with its gift box, the batch change with its
// waiting time and the time left in the day. Handlers "OnClickClose", "OnClickGift",
// "OnClickRefresh", "OnClickNo", "OnClickTriple", "OnClickGo0".."OnClickGo2".
class DailyTaskViewController : public PopupViewController {
public:
    DailyTaskViewController() = default;
    DailyTaskViewController(const DailyTaskViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickClose() override;
    void OnClickButtonGift();
    void Refresh();
    void OnClickNo();
    void OnVideoButtonCloseAndFinish();
    void UpdateUI(const std::vector<Strategy::DailyTask::TaskContent>& tasks, bool immediate);
    void UpdateTime(const System::DateTime& time, bool completed);
    // "[-][d.]hh:mm:ss" of a span rounded to whole seconds (halves to even).
    static std::string FormatSpan(System::TimeSpan span);

    const std::vector<Engine::WeakRef<DailyTask::TaskItem>>& TaskItems() const { return taskItems; }
    bool IsGiftBusy() const { return giftBusy; }

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnVisibleShown() override;
    void OnVisibleHiding() override;

private:
    void CheckDailyReward();
    void OnClickTriple();
    // One frame on, the three messages take the smallest size any of them fits at.
    Engine::Routine ShareMessageFontSize();
    void SetRefreshButtonInteractable(bool enable);
    void SetInteractable(bool enable);
    Engine::Routine GiftRoutine();
    Engine::Routine Collect(int gemValue);
    void PayGift(int gemValue);
    Engine::Tween::TweenHandle GiftSettle();
    void PrepareGift();
    Engine::Tween::TweenHandle GiftOpen();
    Engine::Tween::TweenHandle GiftGemPop();
    // Ends once `tween` has completed or been killed.
    static Engine::WaitUntil Finished(Engine::Tween::TweenHandle tween);

    Engine::WeakRef<Engine::UI::Text> textTaskTimeLeft, textMessage, textRefresh, textRefreshTimeLeft, giftGemText;
    Engine::WeakRef<Engine::UI::Image> imageProgressMask;
    Engine::WeakRef<Engine::UI::Button> giftButton, refreshButton;
    Engine::WeakRef<Engine::UI::RectTransform> giftRect, giftBoxArea, giftBoxCollect, openGift, giftGem;
    Engine::WeakRef<Engine::GameObject> imageRefresh;
    Engine::WeakRef<Engine::UI::Graphic> giftBoxLight;
    std::vector<Engine::WeakRef<DailyTask::TaskItem>> taskItems;
    Engine::WeakRef<GameFramework::UI::UIElementController> animationAreaBackground, rewardUIController, noUIController;
    Engine::WeakRef<Engine::UI::CanvasGroup> interactableArea;

    bool enableGiftReward = false;
    bool isRewardVideoLoaded = false;
    bool isTriple = false;
    bool isFloatAnimation = false;
    bool giftBusy = false;
    Engine::Tween::TweenHandle sequenceProgress, sequenceGiftLight, sequenceGiftFloat, sequenceGiftCollect, giftTween;
    Strategy::TimeChangedEvent::Subscription timeSubscription;
    Engine::Event<Ads::RewardRequestSource, bool>::Subscription rewardSubscription;
    Engine::RoutineHandle fontRoutine;
    int messageMaxSize = 0;
    Strategy::DailyTask::DailyTaskManager::TaskChangedEvent::Subscription taskSubscription;
};

}  // namespace Orvane::UI::View
