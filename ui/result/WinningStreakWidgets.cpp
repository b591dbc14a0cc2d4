/*
 * Draws the winning streak as a counting number and as a bar with three gift boxes. Both read the
 * count to show from the streak manager, taking 0 when there is no strategy, and a change there
 * appears once UpdateUI is called, which returns the seconds the caller should allow for the
 * animation. The bar works on its own copy of the milestone group, so boxes and fill stay on the
 * old group until UpdateGroupCache takes the new one. Relayout sets everything at once, while
 * UpdateUI glides to it and can light the reached box at the end.
 */
#include "ui/result/WinningStreakWidgets.h"

#include <algorithm>
#include <cmath>

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "framework/localization/LocalizationText.h"
#include "strategy/StrategyManager.h"

namespace Orvane::UI::Result {
namespace {
using Engine::Tween::Ease;
using GameFramework::Localization::LocalizationText;

// The start of the group, then its three milestones; it stands in when the manager is absent or
// its group has not four entries.
const std::vector<int> InitialGroup{0, 2, 4, 6};

Strategy::WinningStreak::WinningStreakManager* Streak() {
    auto* strategy = SystemManager::Strategy();
    return strategy ? &strategy->WinningStreak() : nullptr;
}
}  // namespace

// All counts start equal and `elapsed` starts at CountTime, so opening the screen counts nothing.
// Until SetIsWin(true) Draw writes nothing and the template's own text stays.
void WinningStreakText::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    auto* streak = Streak();
    currentCount = fromCount = toCount = streak ? streak->UIWinningStreakCount() : 0;
    Draw(currentCount);
}

// The flag is set before Draw, which returns at once without a streak and so leaves `key`
// standing.
void WinningStreakText::SetIsWin(bool hasWin, const std::string& key) {
    hasWinningStreak = hasWin;
    if (!hasWin)
        if (auto* localized = GetComponent<LocalizationText>()) localized->Set(key);
    Draw(currentCount);
}

void WinningStreakText::Draw(int number) {
    if (!hasWinningStreak) return;
    if (auto* localized = GetComponent<LocalizationText>()) localized->Set("Winning streak_Victory", {std::to_string(number)});
}

float WinningStreakText::UpdateUI() {
    auto* streak = Streak();
    const int target = streak ? streak->UIWinningStreakCount() : 0;
    // Compares with the last target, not the number on screen, so a repeated call during a count
    // returns 0 and lets it run on.
    if (target == currentCount) return 0;
    // A lost streak counts down to nothing: the invitation takes its place.
    if (target != 0) hasWinningStreak = true;
    fromCount = currentCount;
    toCount = target;
    currentCount = target;
    elapsed = 0;
    return CountTime;
}

void WinningStreakText::Update() {
    if (elapsed >= CountTime) return;
    // The clamp makes the last step land on t = 1, exactly on `toCount`. Counting from 5 to 0,
    // 0.25 s gives 2.5, drawn as 3.
    elapsed = std::min(CountTime, elapsed + Engine::Time::DeltaTime());
    const float t = elapsed / CountTime;
    Draw(static_cast<int>(std::lround(fromCount + (toCount - fromCount) * t)));
}

void WinningStreakProgress::Bind() {
    if (bound) return;
    // Set before the lookups, so they run once; a part not found then is skipped from there on.
    bound = true;
    if (Engine::GameObject* node = Owner()->FindChild("ImageProgress")) imageProgress = Engine::WeakRef<Engine::UI::Image>(node->GetComponent<Engine::UI::Image>());
    for (int i = 0; i < 3; ++i)
        boxes[i] = Engine::WeakRef<Engine::UI::RectTransform>(Engine::UI::RectTransform::Of(Owner()->FindChild("Boxes/GiftBox" + std::to_string(i))));
}

void WinningStreakProgress::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    Relayout();
}

void WinningStreakProgress::OnDestroy() {
    // Finished tweens stay in the list too; it is only ever added to.
    for (auto& tween : tweens) KillTween(tween);
    GameFrameworkBehaviour::OnDestroy();
}

int WinningStreakProgress::ShownCount() const {
    auto* streak = Streak();
    return streak ? streak->UIWinningStreakCount() : 0;
}

// The group must be taken before boxes, states and fill, which all read it.
void WinningStreakProgress::Relayout() {
    Bind();
    UpdateGroupCache();
    for (int i = 0; i < 3; ++i) PlaceBox(i, true);
    UpdateStates();
    if (auto* image = imageProgress.Get()) image->SetFillAmount(Fill(uiGroupCache, ShownCount()));
}

void WinningStreakProgress::UpdateGroupCache() {
    auto* streak = Streak();
    uiGroupCache = streak && streak->UIGroup().size() == 4 ? streak->UIGroup() : InitialGroup;
}

float WinningStreakProgress::Fill(const std::vector<int>& group, int count) {
    // Also keeps the division below from a zero span. With {0, 2, 4, 6} a count of 3 fills 0.5,
    // and 8 is clamped to 1.
    if (group.size() != 4 || group[3] <= group[0]) return 0;
    const float fill = std::clamp(static_cast<float>(count - group[0]) / static_cast<float>(group[3] - group[0]), 0.0f, 1.0f);
    // Just after the group moved on the bar keeps a sliver.
    return fill == 0 && group[0] != 0 ? 0.02f : fill;
}

void WinningStreakProgress::PlaceBox(int index, bool immediate) {
    Engine::UI::RectTransform* box = boxes[index].Get();
    if (!box || uiGroupCache.size() != 4) return;
    // Entry 0 is the group's start and has no box, hence the + 1. On a bar 600 wide, milestone 4
    // of {0, 2, 4, 6} lies at 400.
    const int milestone = uiGroupCache[index + 1];
    if (Engine::GameObject* label = box->Owner()->FindChild("TextWinningStreak"))
        if (auto* text = label->GetComponent<Engine::UI::Text>()) text->SetText(std::to_string(milestone));
    auto* bar = Engine::UI::RectTransform::Of(Owner());
    const float width = bar ? bar->Size().x : 0;
    const float x = static_cast<float>(milestone - uiGroupCache[0]) / static_cast<float>(uiGroupCache[3] - uiGroupCache[0]) * width;
    const Engine::Vector2 at{x, box->AnchoredPosition().y};
    if (immediate) box->SetAnchoredPosition(at);
    else tweens.push_back(Engine::UI::TweenAnchoredPosition(box, at, MoveTime).SetEase(Ease::InOutSine));
}

void WinningStreakProgress::UpdateStates() {
    const int count = ShownCount();
    // A milestone just reached counts as collected here; only CheckCanCollect lights it.
    for (int i = 0; i < 3 && uiGroupCache.size() == 4; ++i) SetState(i, count >= uiGroupCache[i + 1] ? State::Collected : State::Normal);
}

int WinningStreakProgress::FindCanCollect() const {
    const int count = ShownCount();
    for (int i = 0; i < 3 && uiGroupCache.size() == 4; ++i)
        if (uiGroupCache[i + 1] == count) return i;
    return -1;
}

void WinningStreakProgress::CheckCanCollect() {
    if (const int i = FindCanCollect(); i >= 0) SetState(i, State::CanCollect);
}

void WinningStreakProgress::SetState(int index, State state) {
    // Boxes begin as Normal, so the template must already show that look: setting Normal first
    // changes nothing.
    if (states[index] == state) return;
    states[index] = state;
    Engine::UI::RectTransform* box = boxes[index].Get();
    if (!box) return;
    if (Engine::GameObject* node = box->Owner()->FindChild("ImageGiftBox"))
        if (auto* image = node->GetComponent<Engine::UI::Image>())
            image->SetColor(state == State::Collected ? Engine::Color(0.5f, 0.5f, 0.5f, 1) : Engine::Color::White());
    box->SetLocalScale(state == State::CanCollect ? 1.25f : 1.0f);
    if (Engine::GameObject* node = box->Owner()->FindChild("ImageMark"))
        if (auto* mark = node->GetComponent<Engine::UI::CanvasGroup>())
            tweens.push_back(Engine::UI::TweenAlpha(mark, state == State::Collected ? 1.0f : 0.0f, 0.25f).SetEase(Ease::InOutSine));
}

float WinningStreakProgress::UpdateUI(bool updateBox, bool check) {
    Bind();
    if (updateBox)
        for (int i = 0; i < 3; ++i) PlaceBox(i, false);
    if (auto* image = imageProgress.Get()) {
        auto tween = Engine::UI::TweenFillAmount(image, Fill(uiGroupCache, ShownCount()), MoveTime).SetEase(Ease::InOutSine);
        if (check) {
            // The tween may end after the widget is gone, so the callback holds it weakly.
            Engine::WeakRef<WinningStreakProgress> self(this);
            tween.OnComplete([self] {
                if (self) self->CheckCanCollect();
            });
        }
        tweens.push_back(tween);
    } else if (check) {
        // Without a fill image there is no landing to wait for.
        CheckCanCollect();
    }
    return MoveTime;
}

}  // namespace Orvane::UI::Result
