/*
 * Lays out level ranges side by side and keeps one of them centred, in step with the chapter list.
 * InitData builds the items; after that a tap, or a drag that has slowed down, goes through
 * ToCurrent, which moves the list and then the bar. LateUpdate works the other way round and lets
 * the bar follow the list. The flags isDrag, watchInertia and moving hold that following back
 * while the bar is being moved itself. Range i is centred when the content's x is -itemWidth * i,
 * a relation that placing, snapping and tweening share.
 */
#include "ui/level/NavigationScrollArea.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "ui/level/ChapterScrollArea.h"

namespace Orvane::UI::Level {
using Engine::Tween::Ease;
using GameFramework::GameFrameworkBehaviour;

// The copy constructor leaves `text` on the source item's label; the map exchanges it for the
// copy's own, which SetData then writes to.
void NavigationItem::OnCopied(const Engine::CloneMap& map) { text = map.Map(text.Get()); }

void NavigationItem::OnDestroy() { GameFrameworkBehaviour::KillTween(tween); }

void NavigationItem::SetData(const NavigationItemData& value, float duration) {
    data = value;
    auto* label = text.Get();
    if (!label) return;
    // The label comes from the index alone: with a hundred levels per range, index 2 gives 201 and
    // "201-300", even if the levels end inside that range.
    const int first = data.index * RangeLevelCount + 1;
    label->SetText(std::to_string(first) + "-" + std::to_string(first + RangeLevelCount - 1));
    // Being current outranks the lock state, so a locked range that is current still gets colour
    // 2.
    const Engine::Color color = colors[data.isCurrent ? 2 : data.state == RangeState::Unlock ? 0 : 1];
    // Killed before either branch, or a fade still running would overwrite a colour that is set
    // directly.
    GameFrameworkBehaviour::KillTween(tween);
    if (duration <= 0)
        label->SetColor(color);
    else
        tween = Engine::UI::TweenColor(label, color, duration).SetEase(Ease::InOutSine);
}

void NavigationItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* item = node.AddComponent<NavigationItem>();
    item->colors = {s.Colour("openColor", Engine::Color::White()), s.Colour("lockedColor", Engine::Color::White()),
                    s.Colour("currentColor", Engine::Color::White())};
    build.Reference(s, "text", node, [item](Engine::GameObject& target) { item->text = target.GetComponent<Engine::UI::Text>(); });
}

void NavigationScrollArea::OnCopied(const Engine::CloneMap& map) {
    content = map.Map(content.Get());
    itemTemplate = map.Map(itemTemplate.Get());
    chapterArea = map.Map(chapterArea.Get());
}

void NavigationScrollArea::OnDestroy() { GameFrameworkBehaviour::KillTween(tween); }

NavigationItem* NavigationScrollArea::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(navigationItems.size())) return nullptr;
    return navigationItems[static_cast<std::size_t>(index)].Get();
}

void NavigationScrollArea::InitData(int levelCount, int unlockLevel, int currentLevel) {
    navigationItemDatas = BuildNavigationDatas(levelCount, unlockLevel, currentLevel);
    currentItemIndex = std::clamp(RangeOfLevel(currentLevel), 0, Count() - 1);
    auto* c = content.Get();
    auto* bar = Engine::UI::RectTransform::Of(Owner());
    auto* source = itemTemplate.Get();
    // The data and the current index are already set here, so Count() and CurrentItemIndex()
    // answer even when a node is missing and no items can be built.
    if (!c || !bar || !source) return;
    for (auto& item : navigationItems)
        if (item) Engine::Destroy(item->Owner());
    navigationItems.clear();
    // Padding of half the bar on both sides lets the first and last ranges reach the centre.
    const float padding = (bar->GetRect().width - itemWidth) / 2;
    // With a bar of 1000, items of 200 and 5 ranges the padding is 400 and the content 1800 wide.
    // That leaves 800 to scroll, exactly the offset of the last range (4 * 200).
    c->SetSizeDelta({2 * padding + itemWidth * static_cast<float>(Count()), c->SizeDelta().y});
    for (const auto& data : navigationItemDatas) {
        Engine::GameObject* copy = Engine::Instantiate(*source, c->Owner());
        if (!copy) break;
        copy->SetName("Range" + std::to_string(data.index + 1));
        copy->SetActive(true);
        auto* rect = Engine::UI::RectTransform::Of(copy);
        rect->SetAnchoredPosition({padding + itemWidth * static_cast<float>(data.index), rect->AnchoredPosition().y});
        auto* item = copy->GetComponent<NavigationItem>();
        if (item) item->SetData(data, 0);
        // A null item is stored too, so that positions in navigationItems stay equal to the range
        // indices Item() is asked for.
        navigationItems.emplace_back(item);
    }
    c->SetAnchoredPosition({-itemWidth * static_cast<float>(currentItemIndex), c->AnchoredPosition().y});
    ScaleTexts();
}

// Hides through the canvas group instead of deactivating the node. The component itself is not
// switched off, so OnPointerUp and FollowList test `active` themselves.
void NavigationScrollArea::SetActive(bool value) {
    active = value;
    auto* group = GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = Owner()->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(value ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(value);
    group->SetInteractable(value);
}

int NavigationScrollArea::NearestIndex() const {
    auto* c = content.Get();
    if (!c || Count() == 0) return 0;
    // The half item turns floor into rounding to the nearest range: with items of 200, x = -430
    // gives 530 / 200 = 2.65, so 2, and x = -510 gives 3.05, so 3.
    const int index = static_cast<int>(std::floor((0.5f * itemWidth - c->AnchoredPosition().x) / itemWidth));
    return std::clamp(index, 0, Count() - 1);
}

// Moves the bar without touching the list. An unchanged index still runs the tween, which is what
// recentres the bar after a short drag.
void NavigationScrollArea::UpdateCurrent(int index, bool disableInteractable) {
    if (Count() == 0) return;
    index = std::clamp(index, 0, Count() - 1);
    watchInertia = false;
    // Killing the earlier tween runs its `done`, which clears `moving` and may turn touches back
    // on. It therefore has to come before both are set for the new move.
    GameFrameworkBehaviour::KillTween(tween);
    if (auto* scroll = Scroll()) scroll->StopMovement();
    if (index != currentItemIndex) {
        currentItemIndex = index;
        for (std::size_t r = 0; r < navigationItemDatas.size(); ++r) {
            navigationItemDatas[r].isCurrent = static_cast<int>(r) == index;
            if (auto* item = Item(static_cast<int>(r))) item->SetData(navigationItemDatas[r], itemAnimationDuration);
        }
    }
    auto* c = content.Get();
    if (!c) return;
    moving = true;
    // Remembered for `done`, so that a move which left touches alone does not switch them on when
    // it ends.
    const bool switched = disableInteractable && touchSwitch;
    if (switched) touchSwitch(false);
    Engine::WeakRef<NavigationScrollArea> self(this);
    auto done = [self, switched] {
        if (!self) return;
        self->moving = false;
        if (switched && self->touchSwitch) self->touchSwitch(true);
    };
    tween = Engine::UI::TweenAnchoredPosition(c, {-itemWidth * static_cast<float>(index), c->AnchoredPosition().y}, itemAnimationDuration)
                .SetEase(Ease::InOutSine)
                .OnComplete(done)
                .OnKill(done);
}

void NavigationScrollArea::ToCurrent(int index) {
    if (Count() == 0) return;
    index = std::clamp(index, 0, Count() - 1);
    // The list is sent off first; UpdateCurrent then sets `moving`, which keeps FollowList from
    // pulling the bar back to ranges the list passes on its way.
    if (auto* list = chapterArea.Get()) list->MoveToChapter(FirstChapterOfRange(index));
    UpdateCurrent(index, true);
}

void NavigationScrollArea::OnPointerDown(Engine::UI::PointerEventData&) {
    pressed = true;
    isDrag = false;
}

void NavigationScrollArea::OnPointerUp(Engine::UI::PointerEventData& data) {
    // Relies on isDrag still being set when a drag is released; OnEndDrag is what clears it.
    const bool tap = pressed && !isDrag;
    pressed = false;
    auto* c = content.Get();
    auto* bar = Engine::UI::RectTransform::Of(Owner());
    if (!tap || !c || !bar || !active) return;
    const float padding = (bar->GetRect().width - itemWidth) / 2;
    const Engine::Vector2 local = c->InverseTransformPoint(data.position);
    // Local x from the content's left edge.
    const float x = local.x + c->Pivot().x * c->GetRect().width;
    // With a padding of 400 and items of 200, x = 950 gives 2.75 and picks range 2. A tap in the
    // padding lands outside the ranges and is clamped by ToCurrent to the first or last.
    ToCurrent(static_cast<int>(std::floor((x - padding) / itemWidth)));
}

void NavigationScrollArea::OnBeginDrag(Engine::UI::PointerEventData&) {
    isDrag = true;
    // Drops a snap still pending from an earlier release, so it cannot fire during the new drag.
    watchInertia = false;
    GameFrameworkBehaviour::KillTween(tween);
}

void NavigationScrollArea::OnEndDrag(Engine::UI::PointerEventData&) {
    isDrag = false;
    watchInertia = true;
}

void NavigationScrollArea::Update() {
    if (!watchInertia) return;
    auto* scroll = Scroll();
    // A missing scroll view counts as having come to rest, so the snap still happens.
    if (!scroll || std::fabs(scroll->Velocity().x) < snapSpeed) {
        watchInertia = false;
        ToCurrent(NearestIndex());
    }
}

void NavigationScrollArea::LateUpdate() {
    FollowList();
    ScaleTexts();
}

void NavigationScrollArea::FollowList() {
    auto* list = chapterArea.Get();
    if (!list || !active || moving || isDrag || watchInertia || list->ChapterCount() == 0) return;
    const int range = std::clamp(RangeOfChapter(list->LastVisibleChapter()), 0, std::max(0, Count() - 1));
    // UpdateCurrent is called directly because ToCurrent would move the very list being followed;
    // touches stay on for the same scroll.
    if (range != currentItemIndex) UpdateCurrent(range, false);
}

void NavigationScrollArea::ScaleTexts() {
    auto* bar = Engine::UI::RectTransform::Of(Owner());
    if (!bar) return;
    const float centre = bar->GetRect().Center().x;
    for (const auto& item : navigationItems) {
        auto* label = item ? item->GetText() : nullptr;
        auto* rect = item ? Engine::UI::RectTransform::Of(item->Owner()) : nullptr;
        auto* textRect = label ? Engine::UI::RectTransform::Of(label->Owner()) : nullptr;
        if (!rect || !textRect) continue;
        const Engine::Vector2 at = rect->TransformPoint(rect->GetRect().Center());
        const float x = bar->InverseTransformPoint(at).x - centre;
        const float half = rect->GetRect().width / 2;
        // The scale falls linearly from 1.36 at the bar's centre to 1 at half an item's width:
        // with items of 200, a distance of 50 gives 1.18. Scaling the label's rect leaves the
        // item's own width and spacing unchanged.
        const float scale = 1 + itemMaxScale * (1 - std::min(1.0f, half > 0 ? std::fabs(x) / half : 1.0f));
        textRect->SetLocalScale(scale);
    }
}

void NavigationScrollArea::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* area = node.AddComponent<NavigationScrollArea>();
    area->itemWidth = s.Float("itemWidth", 200);
    // Written as a negation so that NaN fails as well; the width is a divisor in NearestIndex and
    // OnPointerUp.
    if (!(area->itemWidth > 0)) s.Fail("itemWidth", "must be above 0");
    build.Reference(s, "content", node, [area](Engine::GameObject& target) { area->content = Engine::UI::RectTransform::Of(&target); });
    build.Reference(s, "item", node, [area, &build](Engine::GameObject& target) {
        if (!target.GetComponent<NavigationItem>()) build.Fail("navigationScrollArea: the item node has no navigationItem");
        if (target.ActiveSelf()) build.Fail("navigationScrollArea: the item node is copied for each range and must start inactive");
        area->itemTemplate = &target;
    });
    build.Reference(s, "chapterArea", node, [area, &build](Engine::GameObject& target) {
        area->chapterArea = target.GetComponent<ChapterScrollArea>();
        if (!area->chapterArea) build.Fail("navigationScrollArea: the chapterArea node has no chapterScrollArea");
    });
}

}  // namespace Orvane::UI::Level
