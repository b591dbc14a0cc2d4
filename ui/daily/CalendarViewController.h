#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/tools/DateTime.h"
#include "records/DailyChallengeData.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::Calendar {

using MonthInfo = Strategy::DailyChallenge::MonthInfo;

// One day of the month: past, today or to come, ticked once its challenge is completed.
class DayItem : public GameFramework::GameFrameworkBehaviour {
public:
    // "dayItem": imageBackground, textNumber, imageMark (node paths); pastColor, todayColor,
    // futureColor, pastNumberColor, todayNumberColor, futureNumberColor.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    DayItem() = default;
    DayItem(const DayItem& other);

    void UpdateUI(int day, const System::DateTime& time, const MonthInfo::DayInfo& info);

protected:
    void OnCopied(const Engine::CloneMap& map) override;

private:
    Engine::WeakRef<Engine::UI::Image> imageBackground;
    Engine::WeakRef<Engine::UI::Text> textNumber;
    Engine::WeakRef<Engine::GameObject> imageMark;
    Engine::Color backgroundColors[3];
    Engine::Color numberColors[3];
};

// One of the month's three gift boxes on the progress bar: waiting, to collect (lit, takes
// taps) or collected (grey, ticked).
class GiftBox : public GameFramework::GameFrameworkBehaviour {
public:
    // "calendarGiftBox": button, imageMark, imageGem, textReward, light (node paths).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    GiftBox() = default;
    GiftBox(const GiftBox& other);

    void SetInfo(int index, const MonthInfo::CollectInfo& info);
    void ToCollect();
    Engine::UI::RectTransform* ImageGem() const { return imageGem.Get(); }
    const MonthInfo::CollectInfo& Info() const { return collectInfo; }

protected:
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    void GenerateUI();
    void ShowState();

    int boxIndex = 0;
    MonthInfo::CollectInfo collectInfo;
    Engine::WeakRef<Engine::UI::Button> buttonController;
    Engine::WeakRef<Engine::UI::Image> imageMark;
    Engine::WeakRef<Engine::UI::RectTransform> imageGem;
    Engine::WeakRef<Engine::UI::Text> textReward;
    Engine::WeakRef<Engine::UI::CanvasGroup> light;
    Engine::Tween::TweenHandle markTween;
};

}  // namespace Orvane::UI::Calendar

namespace Orvane::UI::View {

// The month of the daily challenge: the days completed, the progress bar with its three gift
// boxes and the play button (today's challenge, or the next level once it is done). Nodes
// "Title", "DayLayout", "DayItem" (the day template), "RewardProgress", "GiftBox0".."GiftBox2",
// "TextPlay", "Box"; handlers "OnClickGiftBox0".."OnClickGiftBox2", "OnClickPlay", "OnClickClose".
class CalendarViewController : public PopupViewController {
public:
    CalendarViewController() = default;
    CalendarViewController(const CalendarViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickGiftBoxButton(int index);
    void OnClickButtonPlay();

    // Empty cells before day 1 (the grid starts on Sunday) and cells in all.
    static int LeadingCells(const System::DateTime& time);
    int CellCount() const;
    const std::vector<Engine::WeakRef<Calendar::GiftBox>>& GiftBoxes() const { return giftBoxes; }

protected:
    void OnInitialize() override;

private:
    void GenerateUI(const System::DateTime& time);

    Engine::WeakRef<Engine::UI::Text> title, textPlay;
    Engine::WeakRef<Engine::UI::RectTransform> dayLayout, rewardProgress;
    Engine::WeakRef<Engine::UI::Image> imageProgress;
    Engine::WeakRef<Engine::GameObject> dayItemPrefab;
    std::vector<Engine::WeakRef<Calendar::GiftBox>> giftBoxes;
    float dayLayoutHeight = 0;
    bool isTodayComplete = false;
    bool closed = false;
};

}  // namespace Orvane::UI::View
