/*
 * Lays out a vertical list of rows with differing heights, keeping row objects only for those that
 * touch the viewport. UpdateItems does the work: it walks all rows from the top, borrows objects
 * from the item manager for visible ones, returns the rest and sets the content's height. Scroll
 * events, SetOffset and UpdateScrollRect all lead into it. The map from index to placed row
 * carries the state between passes, and a flag stops the layout's own changes from starting
 * another pass through the scroll event.
 */
#include "ui/widget/VerticalScrollRectController.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/ScreenTemplate.h"

namespace Orvane::UI {
using Engine::UI::RectTransform;

void VerticalScrollRectController::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    auto* list = node.AddComponent<VerticalScrollRectController>();
    list->SetPaddings(s.Float("topPadding", 0), s.Float("spacing", 0), s.Float("bottomPadding", 0));
}

void VerticalScrollRectController::Awake() {
    if (auto* scroll = ScrollRect())
        scrolled = scroll->OnValueChanged().Subscribe([this](Engine::Vector2) {
            // UpdateItems moves and resizes the content, which may raise this event again; a
            // nested pass would change the row map during the outer one.
            if (!updating) UpdateItems(false);
        });
}

// The handler captures this, so it must not outlive the component.
void VerticalScrollRectController::OnDestroy() { scrolled.Unsubscribe(); }

void VerticalScrollRectController::SetItemManager(IScrollItemManager* manager) {
    // The rows go back while itemManager still names their old owner. Setting the same manager
    // again keeps them, and neither case lays anything out.
    if (manager != itemManager) RecycleAll();
    itemManager = manager;
}

void VerticalScrollRectController::RecycleAll() {
    if (itemManager)
        for (auto& [index, row] : items)
            if (row) itemManager->RecycleScrollItem(row.Get());
    items.clear();
}

float VerticalScrollRectController::ViewportHeight() const {
    auto* scroll = ScrollRect();
    RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    return viewport ? viewport->Size().y : 0;
}

float VerticalScrollRectController::Offset() const {
    auto* scroll = ScrollRect();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    return content ? content->AnchoredPosition().y : 0;
}

// Takes the offset as given, without clamping; UpdateScrollRect passes one already in range.
void VerticalScrollRectController::SetOffset(float offset) {
    auto* scroll = ScrollRect();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    UpdateItems(false);
}

// Adds up heights the same way as UpdateItems. With top padding 10, spacing 5 and heights 40 and
// 60, row 2 starts at 10 + 45 + 65 = 120. Indexes past the end stop at the row count, and negative
// ones give the top padding. The cost grows with the index.
float VerticalScrollRectController::ItemTop(int index) const {
    float top = topPadding;
    const int count = itemManager ? itemManager->ScrollItemCount() : 0;
    for (int i = 0; i < std::min(index, count); ++i) top += itemManager->ScrollItemHeight(i) + spacing;
    return top;
}

float VerticalScrollRectController::ContentHeight() const {
    auto* scroll = ScrollRect();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    return content ? content->Size().y : 0;
}

RectTransform* VerticalScrollRectController::PlacedItem(int index) const {
    auto it = items.find(index);
    return it == items.end() ? nullptr : it->second.Get();
}

void VerticalScrollRectController::UpdateItems(bool updateIndex) {
    auto* scroll = ScrollRect();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content || !itemManager) return;
    updating = true;
    const int count = itemManager->ScrollItemCount();
    // Rows past the end, and rows whose object went away, are dropped first.
    for (auto it = items.begin(); it != items.end();) {
        if (it->first >= count || !it->second) {
            if (it->second) itemManager->RecycleScrollItem(it->second.Get());
            it = items.erase(it);
        } else {
            ++it;
        }
    }
    const float h = ViewportHeight();
    // If rows above the view turn out 20 taller, an offset of 300 becomes 320 and the visible rows
    // stay put. This must come before y is read and the heights are summed.
    if (const float grown = itemManager->PrepareScrollItems(content->AnchoredPosition().y, content->AnchoredPosition().y + h); grown != 0)
        content->SetAnchoredPosition({content->AnchoredPosition().x, std::max(0.0f, content->AnchoredPosition().y + grown)});
    const float y = content->AnchoredPosition().y;
    float top = topPadding;
    for (int i = 0; i < count; ++i) {
        if (i > 0) top += spacing;
        const float height = itemManager->ScrollItemHeight(i);
        // Touching an edge counts as visible. At y 50 with a viewport of 100, a row from 10 to 50
        // is still placed, and so is one starting at 150.
        const bool visible = top <= y + h && top + height >= y;
        auto placed = items.find(i);
        if (visible) {
            RectTransform* row = placed == items.end() ? nullptr : placed->second.Get();
            if (!row) {
                // A null row is simply left out, and the next pass asks for it again.
                row = itemManager->ExtractScrollItem();
                if (row) {
                    items[i] = Engine::WeakRef<RectTransform>(row);
                    itemManager->SetScrollItemIndex(row, i);
                }
            } else if (updateIndex) {
                itemManager->SetScrollItemIndex(row, i);
            }
            if (row) {
                // Repeated for rows already placed too, because a height change further up moves
                // everything below it.
                row->SetAnchoredPosition({row->AnchoredPosition().x, -top});
                row->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, height);
            }
        } else if (placed != items.end()) {
            // Rows that left at the top are returned before lower ones are requested, so scrolling
            // down lets the manager hand the same objects out again.
            if (placed->second) itemManager->RecycleScrollItem(placed->second.Get());
            items.erase(placed);
        }
        top += height;
    }
    // Spacing lies only between rows, so none follows the last. An empty list is as tall as its
    // two paddings.
    content->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, top + bottomPadding);
    updating = false;
}

void VerticalScrollRectController::UpdateScrollRect(bool updateIndex) {
    auto* scroll = ScrollRect();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    scroll->StopMovement();
    UpdateItems(updateIndex);
    // Read after the layout, which may have changed the content's height. For content of 220 in a
    // viewport of 100 the limit is 120, so an offset of 150 is pulled back to 120. Content shorter
    // than the viewport gives 0, which keeps the clamp's bounds in order.
    const float most = std::max(0.0f, ContentHeight() - ViewportHeight());
    const float offset = std::clamp(content->AnchoredPosition().y, 0.0f, most);
    // SetOffset runs a second layout, needed only when the clamp moved the view to other rows.
    if (offset != content->AnchoredPosition().y) SetOffset(offset);
}

}  // namespace Orvane::UI
