/*
 * Builds the daily challenge's calendar popup for the current strategy time and handles taps on
 * its gift boxes and play button. BindTemplate has to come before OnInitialize, because the month
 * is laid out into the nodes it found. OnInitialize takes the time and month data from the
 * StrategyManager, and GenerateUI passes them on to day cells cloned from one template and to the
 * gift boxes bound from the screen. A GiftBox holds its own copy of its collect info, so a claim
 * goes through the daily challenge manager first and is then repeated on the box. The flag
 * isTodayComplete, read once at the start, decides both the play label and where the play button
 * leads.
 */
#include "ui/daily/CalendarViewController.h"

#include <string>

#include "app/SystemManager.h"
#include "core/GameSystemManager.h"
#include "core/game/GameManager.h"
#include "core/player/GemSpawner.h"
#include "core/player/PlayerManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "strategy/StrategyManager.h"
#include "strategy/daily-challenge/DailyChallengeManager.h"
#include "ui/home/HomeViewController.h"
#include "ui/leaderboard/LeaderboardItem.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/view/Localized.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI {
namespace {
using Engine::Tween::Ease;
using CollectState = Strategy::DailyChallenge::MonthInfo::CollectInfo::State;

// Indexed by month number minus one; the English name is the text handed to ShowLocalized.
constexpr const char* MonthNames[] = {"January", "February", "March", "April", "May", "June",
                                      "July", "August", "September", "October", "November", "December"};

}  // namespace

namespace Calendar {

// Colour slots 0, 1 and 2 stand for past, today and future, the same order UpdateUI uses for its
// index. A colour not set in the template falls back to white.
void DayItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* item = node.AddComponent<DayItem>();
    build.ReferenceTo(s, "imageBackground", node, item->imageBackground);
    build.ReferenceTo(s, "textNumber", node, item->textNumber);
    build.ReferenceTo(s, "imageMark", node, item->imageMark);
    const Engine::Color white(1, 1, 1, 1);
    item->backgroundColors[0] = s.Colour("pastColor", white);
    item->backgroundColors[1] = s.Colour("todayColor", white);
    item->backgroundColors[2] = s.Colour("futureColor", white);
    item->numberColors[0] = s.Colour("pastNumberColor", white);
    item->numberColors[1] = s.Colour("todayNumberColor", white);
    item->numberColors[2] = s.Colour("futureNumberColor", white);
}

// The copied references still point at the source's nodes; OnCopied then moves them to the clone's
// own.
DayItem::DayItem(const DayItem& other)
    : GameFrameworkBehaviour(other), imageBackground(other.imageBackground), textNumber(other.textNumber), imageMark(other.imageMark) {
    for (int i = 0; i < 3; ++i) {
        backgroundColors[i] = other.backgroundColors[i];
        numberColors[i] = other.numberColors[i];
    }
}

// Without this remapping, each cloned day would write its number and colours into the template's
// nodes instead of its own.
void DayItem::OnCopied(const Engine::CloneMap& map) {
    imageBackground = map.Map(imageBackground.Get());
    textNumber = map.Map(textNumber.Get());
    imageMark = map.Map(imageMark.Get());
}

// Only day numbers are compared, so `time` must lie in the month being shown. With time on the
// 14th, day 13 gets look 0, day 14 look 1 and day 15 look 2.
void DayItem::UpdateUI(int day, const System::DateTime& time, const MonthInfo::DayInfo& info) {
    // Past, today, to come.
    const int look = day < time.Day() ? 0 : day == time.Day() ? 1 : 2;
    if (auto* image = imageBackground.Get()) image->SetColor(backgroundColors[look]);
    if (auto* text = textNumber.Get()) {
        text->SetText(std::to_string(day));
        text->SetColor(numberColors[look]);
    }
    // The mark depends on completion alone, so a past day without it was not completed.
    if (auto* mark = imageMark.Get()) mark->SetActive(info.isCompleted);
}

void GiftBox::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* box = node.AddComponent<GiftBox>();
    build.ReferenceTo(s, "button", node, box->buttonController);
    build.ReferenceTo(s, "imageMark", node, box->imageMark);
    build.ReferenceTo(s, "imageGem", node, box->imageGem);
    build.ReferenceTo(s, "textReward", node, box->textReward);
    build.ReferenceTo(s, "light", node, box->light);
}

// Only the node references are carried over. The index, collect info and tween start at their
// defaults, so a copy needs SetInfo before it shows its own reward.
GiftBox::GiftBox(const GiftBox& other)
    : GameFrameworkBehaviour(other), buttonController(other.buttonController), imageMark(other.imageMark), imageGem(other.imageGem),
      textReward(other.textReward), light(other.light) {}

void GiftBox::OnCopied(const Engine::CloneMap& map) {
    buttonController = map.Map(buttonController.Get());
    imageMark = map.Map(imageMark.Get());
    imageGem = map.Map(imageGem.Get());
    textReward = map.Map(textReward.Get());
    light = map.Map(light.Get());
}

// The tween writes to the mark's fill, so it is stopped before the box goes away.
void GiftBox::OnDestroy() {
    KillTween(markTween);
    GameFrameworkBehaviour::OnDestroy();
}

// Stores the info by value: later changes to the month's data do not reach the box until SetInfo
// or ToCollect is called.
void GiftBox::SetInfo(int index, const MonthInfo::CollectInfo& info) {
    boxIndex = index;
    collectInfo = info;
    GenerateUI();
}

void GiftBox::GenerateUI() {
    if (auto* text = textReward.Get()) text->SetText(Leaderboard::TimesCount(collectInfo.reward));
    ShowState();
}

// Derives the whole look from collectInfo.state, so it can be called again after any state change.
// Only CanCollect enables the button and shows the light; only Collected greys the image and fills
// the mark.
void GiftBox::ShowState() {
    const CollectState state = collectInfo.state;
    const bool collected = state == CollectState::Collected;
    if (auto* button = buttonController.Get()) {
        button->SetInteractable(state == CollectState::CanCollect);
        if (auto* image = button->Owner()->GetComponent<Engine::UI::Image>())
            image->SetColor(collected ? Engine::Color(0.5f, 0.5f, 0.5f, 1) : Engine::Color(1, 1, 1, 1));
    }
    if (auto* mark = imageMark.Get()) mark->SetFillAmount(collected ? 1 : 0);
    if (auto* group = light.Get()) group->SetAlpha(state == CollectState::CanCollect ? 1 : 0);
}

// Changes the look only; the reward itself must already have been granted by the caller.
void GiftBox::ToCollect() {
    collectInfo.state = CollectState::Collected;
    ShowState();
    if (auto* mark = imageMark.Get()) {
        // ShowState has just filled the mark completely, so it is emptied again for the tween to
        // draw it from 0 to 1 in 0.25 s.
        mark->SetFillAmount(0);
        KillTween(markTween);
        markTween = Engine::UI::TweenFillAmount(mark, 1.0f, 0.25f).SetEase(Ease::InOutSine);
    }
}

}  // namespace Calendar

namespace View {

// The weekday of the 1st, counted from Sunday as 0, equals the number of blanks: a month starting
// on Wednesday gives 3.
int CalendarViewController::LeadingCells(const System::DateTime& time) {
    return static_cast<int>(System::DateTime(time.Year(), time.Month(), 1).DayOfWeek());
}

void CalendarViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    title = binding.Require<Engine::UI::Text>("Title");
    if (Engine::GameObject* play = binding.Find("TextPlay")) textPlay = Engine::WeakRef<Engine::UI::Text>(play->GetComponent<Engine::UI::Text>());
    dayLayout = Engine::WeakRef<Engine::UI::RectTransform>(binding.Require<Engine::UI::RectTransform>("DayLayout"));
    // The designed grid fits six weeks; a month that needs fewer gives a shorter panel.
    dayLayoutHeight = dayLayout->SizeDelta().y;
    dayItemPrefab = Engine::WeakRef<Engine::GameObject>(binding.Find("DayItem"));
    // The clones are activated one by one in GenerateUI, so the template node itself can stay
    // hidden.
    if (!dayItemPrefab || !dayItemPrefab->GetComponent<Calendar::DayItem>()) binding.Fail("the calendar needs an inactive node 'DayItem' with a dayItem");
    rewardProgress = Engine::WeakRef<Engine::UI::RectTransform>(binding.Require<Engine::UI::RectTransform>("RewardProgress"));
    if (Engine::GameObject* fill = rewardProgress->Owner()->FindChild("Fill"))
        imageProgress = Engine::WeakRef<Engine::UI::Image>(fill->GetComponent<Engine::UI::Image>());
    for (int i = 0; i < 3; ++i) {
        giftBoxes.emplace_back(binding.Require<Calendar::GiftBox>("GiftBox" + std::to_string(i)));
        // The index is captured by value, so each handler keeps its own box number after the loop
        // ends.
        binding.Handler("OnClickGiftBox" + std::to_string(i), [this, i] { OnClickGiftBoxButton(i); });
    }
    binding.Handler("OnClickPlay", [this] { OnClickButtonPlay(); });
}

void CalendarViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    auto* strategy = SystemManager::Strategy();
    if (!strategy) return;
    const System::DateTime time = strategy->StrategyTime();
    // Must be set before GenerateUI, which picks the play button's label from it.
    isTodayComplete = Strategy::DailyChallenge::DailyChallengeManager::IsTodayComplete(time, strategy->DailyChallenge().GetMonthInfo());
    GenerateUI(time);
}

// Counts the blank leading cells as well as the days, and is 0 until GenerateUI has filled the
// grid.
int CalendarViewController::CellCount() const {
    auto* layout = dayLayout.Get();
    return layout ? static_cast<int>(layout->Owner()->Children().size()) : 0;
}

// Meant to run once per popup: cells are appended without clearing old ones, and the panel height
// is reduced from its current value, so a second run would add both up.
void CalendarViewController::GenerateUI(const System::DateTime& time) {
    auto* strategy = SystemManager::Strategy();
    const Calendar::MonthInfo& month = strategy->DailyChallenge().GetMonthInfo();
    ShowLocalized(title.Get(), MonthNames[(time.Month() - 1) % 12]);
    // The grid starts on Sunday: empty cells before day 1.
    const int n = System::DateTime::DaysInMonth(time.Year(), time.Month());
    const int w = LeadingCells(time);
    Engine::GameObject* grid = dayLayout ? dayLayout->Owner() : nullptr;
    // With 30 days and 3 blanks this makes 33 cells; i = 3 is day 1 and i = 32 is day 30.
    for (int i = 0; grid && i < n + w; ++i) {
        auto* cell = Engine::UI::RectTransform::Create("DayObject " + std::to_string(i + 1), grid);
        cell->SetLocalScale(1);
        // The blank cell has already been created at this point, since it has to take up a grid
        // place to push day 1 into its weekday column.
        if (i < w || !dayItemPrefab) continue;
        const int day = i - w + 1;
        Engine::GameObject* item = Engine::Instantiate(*dayItemPrefab, cell->Owner());
        if (!item) continue;
        item->SetActive(true);
        if (auto* rect = Engine::UI::RectTransform::Of(item)) rect->StretchToParent();
        // dayInfos is indexed from 0, so day 1 reads entry 0. A day without an entry keeps the
        // template's look.
        if (auto* dayItem = item->GetComponent<Calendar::DayItem>(); dayItem && day - 1 < static_cast<int>(month.dayInfos.size()))
            dayItem->UpdateUI(day, time, month.dayInfos[day - 1]);
    }
    const float width = rewardProgress ? rewardProgress->Size().x : 0;
    int completed = 0;
    for (const auto& info : month.dayInfos) completed += info.isCompleted ? 1 : 0;
    for (std::size_t i = 0; i < giftBoxes.size() && i < month.collectInfos.size(); ++i) {
        Calendar::GiftBox* box = giftBoxes[i].Get();
        if (!box) continue;
        // Places the box along the bar in proportion to its day: on a bar 600 wide, day 15 of 30
        // gives x = 300. The designed y is kept.
        if (auto* rect = Engine::UI::RectTransform::Of(box->Owner()))
            rect->SetAnchoredPosition({width * static_cast<float>(month.collectInfos[i].day) / static_cast<float>(n), rect->AnchoredPosition().y});
        box->SetInfo(static_cast<int>(i), month.collectInfos[i]);
    }
    // Uses the same scale as the boxes, but counts completed days rather than the date: 15
    // completed out of 30 fill half the bar. The casts avoid an integer division that would give
    // 0.
    if (auto* image = imageProgress.Get()) image->SetFillAmount(static_cast<float>(completed) / static_cast<float>(n));
    // Fewer week rows give a shorter panel.
    if (auto* gridLayout = grid ? grid->GetComponent<Engine::UI::GridLayoutGroup>() : nullptr) {
        // Rounds up to whole weeks: 30 days and 3 blanks give 39 / 7 = 5 rows, 31 days and 6
        // blanks give 43 / 7 = 6.
        const int rows = (n + w + 6) / 7;
        const float height = rows * gridLayout->CellSize().y + (rows - 1) * gridLayout->Spacing().y;
        // Takes the unused grid height off the panel. With cells 100 high and gaps of 10, five
        // rows need 540; a designed height of 650 makes the panel 110 shorter.
        if (auto* box = Box()) box->SetSizeDelta({box->SizeDelta().x, box->SizeDelta().y - (dayLayoutHeight - height)});
    }
    if (isTodayComplete) {
        auto* player = SystemManager::Player();
        ShowLocalized(textPlay.Get(), "Level {index}", {player ? player->GetCurrentLevelName(Orvane::Game::GameMode::Normal) : std::string("1")});
    } else {
        ShowLocalized(textPlay.Get(), "Play");
    }
}

void CalendarViewController::OnClickGiftBoxButton(int index) {
    auto* strategy = SystemManager::Strategy();
    if (!strategy || index < 0 || index >= static_cast<int>(giftBoxes.size())) return;
    Calendar::GiftBox* box = giftBoxes[index].Get();
    auto& infos = strategy->DailyChallenge().GetMonthInfo().collectInfos;
    if (!box || index >= static_cast<int>(infos.size())) return;
    // The manager's check is the guard: a box not due does nothing.
    const int reward = infos[index].reward;
    // Claims on the month's own entry, not on the box's copy, and comes before any visual change
    // so that a refused claim leaves the box as it was.
    if (!strategy->DailyChallenge().CollectReward(infos[index])) return;
    box->ToCollect();
    // Integer division: a reward of 23 gives 4, and one below 5 gives 0 and spawns nothing, though
    // it has still been collected.
    if (auto* spawner = Player::GemSpawner::Instance(); spawner && reward / 5 > 0) {
        const Engine::Vector2 at = box->ImageGem() ? box->ImageGem()->Position() : Engine::Vector2();
        spawner->Spawn({at.x, at.y}, reward / 5, 5);
    }
}

void CalendarViewController::OnClickButtonPlay() {
    // The flag is never reset here, so a second tap during closing cannot start another game.
    if (closed) return;
    closed = true;
    // Copied before closing, so the choice below does not depend on this popup's state after
    // OnClickClose.
    const bool complete = isTodayComplete;
    PopupViewController::OnClickClose();
    // The home screen's own buttons: the next level once today's challenge is done, else the
    // challenge (which marks the day started).
    auto* system = ViewElementSystem();
    // The result is null if there is no home screen on top of its view type or it is of another
    // class; the popup then just closes.
    auto* home = system ? dynamic_cast<HomeViewController*>(system->TopmostViewElementController(ViewType::Home)) : nullptr;
    if (!home) return;
    if (complete) home->OnClickLevelButton();
    else home->OnClickDailyChallengeButton();
}

}  // namespace View
}  // namespace Orvane::UI
