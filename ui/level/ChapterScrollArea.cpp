/*
 * Shows a scrolling chapter list with rows only for the chapters on screen, and animates row
 * heights together with the scroll position. InitData fills the data; expanding, collapsing and
 * moving then go through PlayTo, which updates the data and records a motion. LateUpdate advances
 * that motion with Step and lets Refresh place the rows. The two halves meet in extras: InitData,
 * Step and FinishMotion write it, and Geometry reads it for each layout question.
 */
#include "ui/level/ChapterScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ScreenTemplate.h"

namespace Orvane::UI::Level {

// The copy constructor leaves these references on the source's nodes; the map turns them into the
// copy's own. Rows and chapter data are not copied, so a copy needs its own InitData.
void ChapterScrollArea::OnCopied(const Engine::CloneMap& map) {
    content = map.Map(content.Get());
    itemTemplate = map.Map(itemTemplate.Get());
}

// Built anew from the current extras on each call, so a result kept across Step or FinishMotion
// goes stale.
ChapterListGeometry ChapterScrollArea::Geometry() const { return ChapterListGeometry(metrics, ChapterCount(), extras); }

// The content moves up as the list scrolls down, so its anchored y is the distance scrolled from
// the top.
float ChapterScrollArea::ContentPosition() const {
    auto* c = content.Get();
    return c ? c->AnchoredPosition().y : 0;
}

float ChapterScrollArea::ViewportHeight() const {
    auto* rect = Engine::UI::RectTransform::Of(Owner());
    return rect ? rect->GetRect().height : 0;
}

int ChapterScrollArea::FirstVisibleChapter() const { return Geometry().FirstVisible(ContentPosition()); }

int ChapterScrollArea::LastVisibleChapter() const { return Geometry().LastVisible(ContentPosition(), ViewportHeight()); }

// Null both for a chapter without a row and for a row whose object is gone.
ChapterItem* ChapterScrollArea::VisibleItem(int chapter) const {
    auto it = chapterItems.find(chapter);
    return it == chapterItems.end() ? nullptr : it->second.Get();
}

void ChapterScrollArea::SetContentPosition(float position) {
    auto* c = content.Get();
    if (!c) return;
    c->SetAnchoredPosition({c->AnchoredPosition().x, position});
}

void ChapterScrollArea::InitData(int chapterCount, int unlockLevel, int currentLevel) {
    chapterItemDatas = BuildChapterDatas(chapterCount, unlockLevel, currentLevel);
    // Stays -1 when the current level lies past the last chapter: level 40 with 10 chapters
    // belongs to chapter 10, which does not exist. The list then starts at the top.
    expandChapterIndex = -1;
    extras.clear();
    for (const auto& data : chapterItemDatas)
        if (data.state == ChapterState::Expand) expandChapterIndex = data.index;
    if (expandChapterIndex >= 0) extras.push_back({expandChapterIndex, metrics.expandedHeight - metrics.collapsedHeight});
    motion = {};
    // Reset: no rows, the expanded chapter at the top at once.
    for (auto& [index, item] : chapterItems)
        if (item) ReturnObject(item.Get());
    chapterItems.clear();
    if (auto* scroll = Scroll()) scroll->StopMovement();
    // Needs the new extras and a stopped scroll view: the position is limited by the content
    // height, which includes the expanded row.
    SetContentPosition(Geometry().PositionOf(std::max(0, expandChapterIndex), ViewportHeight()));
    Refresh();
}

void ChapterScrollArea::ExpandChapterItem(int index) {
    if (index < 0 || index >= ChapterCount()) return;
    if (auto* scroll = Scroll()) scroll->StopMovement();
    PlayTo(index, index, false);
}

// Passing -1 closes whichever chapter is open; the first visible row becomes the one held at the
// view's top.
void ChapterScrollArea::CollapseChapterItem(int index) {
    if (index < 0 || index >= ChapterCount()) return;
    if (auto* scroll = Scroll()) scroll->StopMovement();
    PlayTo(-1, FirstVisibleChapter(), true);
}

void ChapterScrollArea::MoveToChapter(int index) {
    // An empty list has no valid range to clamp to, since the upper bound would be -1.
    if (ChapterCount() == 0) return;
    if (auto* scroll = Scroll()) scroll->StopMovement();
    // The expanded chapter stays as it is, so its height runs from and to the same value and only
    // the position moves.
    PlayTo(expandChapterIndex, std::clamp(index, 0, ChapterCount() - 1), false);
}

void ChapterScrollArea::PlayTo(int expanded, int anchor, bool anchorIsFirstVisible) {
    // Jumps a running motion to its end, so the new one starts from settled extras and a settled
    // position.
    FinishMotion();
    const int previous = expandChapterIndex;
    // The row that opens shows its level buttons from the start of the animation.
    if (expanded >= 0 && expanded != previous) {
        // Runs before the states change below: the row is drawn with its old state, and SetState
        // then animates it to the new one.
        if (ChapterItem* item = VisibleItem(expanded)) item->SetData(chapterItemDatas[static_cast<std::size_t>(expanded)], this);
    }
    for (auto& data : chapterItemDatas) {
        const ChapterState state = data.index == expanded ? ChapterState::Expand : ChapterState::Collapse;
        if (data.state == state) continue;
        data.state = state;
        if (ChapterItem* item = VisibleItem(data.index)) item->SetState(state, itemAnimationDuration);
    }
    expandChapterIndex = expanded;

    std::vector<ChapterListGeometry::Extra> target;
    if (expanded >= 0) target.push_back({expanded, metrics.expandedHeight - metrics.collapsedHeight});
    // The layout as it will be once the motion ends; the target position must be limited by that
    // content height, not the present one.
    ChapterListGeometry after(metrics, ChapterCount(), target);
    motion = {};
    motion.active = true;
    motion.duration = itemAnimationDuration;
    motion.from = ContentPosition();
    motion.to = anchorIsFirstVisible ? after.LimitPosition(after.RowTop(anchor) - metrics.paddingTop, ViewportHeight())
                                     : after.PositionOf(anchor, ViewportHeight());
    auto heightOf = [](const std::vector<ChapterListGeometry::Extra>& list, int index) {
        for (const auto& e : list)
            if (e.index == index) return e.height;
        return 0.0f;
    };
    // Pairs each row's present extra height with its target, 0 when it closes. With heights 100
    // and 300, going from chapter 2 to 5 gives row 2 from 200 to 0 and, from the loop below, row 5
    // from 0 to 200.
    for (const auto& e : extras) motion.heights.push_back({e.index, e.height, heightOf(target, e.index)});
    for (const auto& e : target)
        if (heightOf(extras, e.index) == 0.0f) motion.heights.push_back({e.index, 0.0f, e.height});
    // Position and content height both change during the motion, so the scroll view must not pull
    // the content back to its bounds. FinishMotion restores elastic movement and touches.
    if (auto* scroll = Scroll()) scroll->SetMovement(Engine::UI::ScrollView::MovementType::Unrestricted);
    if (touchSwitch) touchSwitch(false);
}

void ChapterScrollArea::Step(float dt) {
    if (!motion.active) return;
    motion.elapsed += dt;
    // A duration of 0 or less finishes on the first step.
    const float t = motion.duration > 0 ? std::min(1.0f, motion.elapsed / motion.duration) : 1.0f;
    const float e = Engine::Tween::Evaluate(Engine::Tween::Ease::InOutSine, t);
    // Rebuilt on each step from one eased fraction, which keeps heights and position in step.
    // Halfway, at 0.25 of 0.5 seconds, a row going from 0 to 200 stands at 100 and a scroll from
    // 600 to 400 at 500.
    extras.clear();
    for (const auto& h : motion.heights) {
        const float height = h.from + (h.to - h.from) * e;
        if (height > 0) extras.push_back({h.index, height});
    }
    SetContentPosition(motion.from + (motion.to - motion.from) * e);
    // Writes the exact end values and gives control back to the player.
    if (t >= 1) FinishMotion();
}

// Does nothing when no motion runs, so PlayTo can call it unconditionally.
void ChapterScrollArea::FinishMotion() {
    if (!motion.active) return;
    extras.clear();
    for (const auto& h : motion.heights)
        if (h.to > 0) extras.push_back({h.index, h.to});
    SetContentPosition(motion.to);
    motion.active = false;
    if (auto* scroll = Scroll()) {
        scroll->StopMovement();
        scroll->SetMovement(Engine::UI::ScrollView::MovementType::Elastic);
    }
    if (touchSwitch) touchSwitch(true);
}

void ChapterScrollArea::EnterToLevel(int levelIndex) {
    if (auto* scroll = Scroll()) scroll->StopMovement();
    onEnterLevel.Raise(levelIndex);
}

// A negative setting means the template gives no alternative top. Otherwise the value is a
// distance down from the anchor. With y -200, height 1000 and pivot 1 the bottom is at -1200; a
// top of 100 gives height 1100 and y -100.
void ChapterScrollArea::UseTopWithoutRangeBar() {
    auto* rect = Engine::UI::RectTransform::Of(Owner());
    if (!rect || topWithoutRangeBar < 0) return;
    // Keeps the bottom edge where it is.
    const Engine::Vector2 position = rect->AnchoredPosition(), size = rect->SizeDelta(), pivot = rect->Pivot();
    const float bottom = position.y - size.y * pivot.y;
    const float height = -topWithoutRangeBar - bottom;
    rect->SetSizeDelta({size.x, height});
    rect->SetAnchoredPosition({position.x, bottom + height * pivot.y});
}

// Prefers a spare row and drops pool entries whose object is gone. A reused row still holds its
// former chapter's data, so the caller must call SetData. Null when the template or content is
// missing.
ChapterItem* ChapterScrollArea::GetObject() {
    while (!chapterItemPool.empty()) {
        Engine::WeakRef<ChapterItem> spare = chapterItemPool.back();
        chapterItemPool.pop_back();
        if (ChapterItem* item = spare.Get()) {
            item->Owner()->SetActive(true);
            return item;
        }
    }
    auto* source = itemTemplate.Get();
    auto* parent = content.Get();
    if (!source || !parent) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*source, parent->Owner());
    if (!copy) return nullptr;
    // The template is inactive, and so is a fresh copy of it.
    copy->SetActive(true);
    return copy->GetComponent<ChapterItem>();
}

void ChapterScrollArea::ReturnObject(ChapterItem* item) {
    if (!item) return;
    item->Owner()->SetActive(false);
    chapterItemPool.emplace_back(item);
}

void ChapterScrollArea::LateUpdate() {
    // Steps before the refresh so rows are laid out with this frame's heights. Unscaled time keeps
    // the animation running while game time is paused.
    Step(Engine::Time::UnscaledDeltaTime());
    Refresh();
}

void ChapterScrollArea::Refresh() {
    auto* c = content.Get();
    if (!c) return;
    const ChapterListGeometry geometry = Geometry();
    const float height = geometry.ContentHeight();
    if (c->SizeDelta().y != height) c->SetSizeDelta({c->SizeDelta().x, height});
    const float position = ContentPosition();
    const int first = ChapterCount() ? geometry.FirstVisible(position) : 0;
    // With no chapters the range is 0 to -1, which returns all rows and builds none.
    const int last = ChapterCount() ? geometry.LastVisible(position, ViewportHeight()) : -1;
    // Rows leaving the screen go back to the pool first, so the loop below can reuse them in the
    // same frame.
    for (auto it = chapterItems.begin(); it != chapterItems.end();) {
        if (!it->second || it->first < first || it->first > last) {
            ReturnObject(it->second.Get());
            it = chapterItems.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = first; index <= last; ++index) {
        ChapterItem* item = VisibleItem(index);
        if (!item) {
            item = GetObject();
            if (!item) return;
            chapterItems[index] = item;
            item->SetData(chapterItemDatas[static_cast<std::size_t>(index)], this);
        }
        auto* rect = Engine::UI::RectTransform::Of(item->Owner());
        // Geometry measures downwards and anchored y upwards, hence the minus sign.
        const float top = -geometry.RowTop(index), rowHeight = geometry.RowHeight(index);
        if (rect->AnchoredPosition().y != top) rect->SetAnchoredPosition({rect->AnchoredPosition().x, top});
        if (rect->SizeDelta().y != rowHeight) rect->SetSizeDelta({rect->SizeDelta().x, rowHeight});
    }
}

void ChapterScrollArea::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* area = node.AddComponent<ChapterScrollArea>();
    area->metrics.spacing = s.Float("spacing", 0);
    area->metrics.paddingTop = s.Float("paddingTop", 0);
    area->metrics.paddingBottom = s.Float("paddingBottom", 0);
    area->topWithoutRangeBar = s.Float("topWithoutRangeBar", -1);
    build.Reference(s, "content", node, [area](Engine::GameObject& target) { area->content = Engine::UI::RectTransform::Of(&target); });
    build.Reference(s, "item", node, [area, &build](Engine::GameObject& target) {
        auto* item = target.GetComponent<ChapterItem>();
        if (!item) build.Fail("chapterScrollArea: the item node has no chapterItem");
        if (target.ActiveSelf()) build.Fail("chapterScrollArea: the item node is copied for each row and must start inactive");
        area->itemTemplate = &target;
        // The row template owns the two heights; the list takes them over here so that its
        // geometry matches the rows it copies.
        area->metrics.collapsedHeight = item->CollapsedHeight();
        area->metrics.expandedHeight = item->ExpandedHeight();
    });
}

}  // namespace Orvane::UI::Level
