/*
 * Shows a page of verses in a scroll list that reuses its rows. Measure gives each verse a cheap
 * estimated height, and PrepareScrollItems replaces the estimates with exact heights for the rows
 * in the range it is given. Heights and scroll position are kept in the PageData, so a page shown
 * again picks up where it was. The list controller calls back for counts, heights and rows, and
 * VerseItem both measures a verse and draws it.
 */
#include "ui/bible/ScrollPanelViewItem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/ScrollView.h"

namespace Orvane::UI::BibleContent {
using Engine::UI::RectTransform;

void VerseItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    auto* item = node.AddComponent<VerseItem>();
    item->verseColor = s.Colour("verseColor", item->verseColor);
    const auto colours = s.Strings("contentColors");
    if (colours.size() != 2) s.Fail("contentColors", "must be two colours: a plain verse's and a marked verse's");
    for (int i = 0; i < 2; ++i) {
        auto colour = Engine::Color::FromHex(colours[i]);
        if (!colour) s.Fail("contentColors", "must be two \"#RRGGBB\" colours");
        // Colour 0 is for a plain verse and colour 1 for a marked one, the order in which
        // UpdateData picks them.
        item->contentColors[i] = *colour;
    }
}

Engine::UI::Text* VerseItem::Label() const {
    auto* node = Owner()->FindChild("TextVerse");
    return node ? node->GetComponent<Engine::UI::Text>() : nullptr;
}

Engine::UI::Text* VerseItem::Content() const {
    auto* node = Owner()->FindChild("TextContent");
    return node ? node->GetComponent<Engine::UI::Text>() : nullptr;
}

// Measuring and drawing both use this string, so a row's height matches the text it shows. The
// index counts from zero: verse index 0 gives "1. ".
std::string VerseItem::ContentText(const VerseItemData& data) {
    std::string text = std::to_string(data.verseIndex + 1) + ". ";
    text.append(data.content);
    return text;
}

// The exact height is the gap above the text, the wrapped text and 8 below it. In a row 900 wide,
// a text at y -60 with a size delta of -40 wraps at 860; if it comes out 150 high, the row is 60 +
// 150 + 8 = 218.
float VerseItem::Height(const VerseItemData& data, float width) const {
    Engine::UI::Text* content = Content();
    RectTransform* rect = content ? RectTransform::Of(content->Owner()) : nullptr;
    if (!rect) return 0;
    const float top = -rect->AnchoredPosition().y;
    const float textWidth = std::max(1.0f, width + rect->SizeDelta().x);
    const Engine::Vector2 size =
        Engine::Render::TextLayout::PreferredSize(Engine::UI::Screen::Fonts(), ContentText(data), content->Settings(), textWidth);
    return top + size.y + 8;
}

// Takes an average character width and a line height from one sample verse, so the others can be
// estimated without laying out their text. 20 and 50 stand in when there is no text node or the
// measured size is zero.
void VerseItem::MeasureStyle(const VerseItemData& sample, float& advance, float& lineHeight) const {
    advance = 20;
    lineHeight = 50;
    Engine::UI::Text* content = Content();
    if (!content) return;
    const std::string text = ContentText(sample);
    const Engine::Vector2 size = Engine::Render::TextLayout::PreferredSize(Engine::UI::Screen::Fonts(), text, content->Settings(), 0);
    std::size_t characters = 0;
    // Counts UTF-8 characters, not bytes, by skipping continuation bytes: "é" takes two bytes but
    // counts once.
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (characters > 0 && size.x > 0) advance = size.x / static_cast<float>(characters);
    if (size.y > 0) lineHeight = size.y;
}

// Works like Height, but with a guessed line count. A verse of 96 characters counts as 100; at 20
// each that is 2000, and a box 860 wide holds about 791 a line, so 2.53 rounds up to 3 lines. With
// lines of 50 and a gap of 60 the estimate is 218.
float VerseItem::EstimateHeight(const VerseItemData& data, float width, float advance, float lineHeight) const {
    Engine::UI::Text* content = Content();
    RectTransform* rect = content ? RectTransform::Of(content->Owner()) : nullptr;
    if (!rect) return 0;
    const float textWidth = std::max(1.0f, width + rect->SizeDelta().x);
    std::size_t characters = 4;  // "{n}. "
    for (char c : data.content) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // Lines break at words, so a line holds a little less than the box's width.
    const float lines = std::max(1.0f, std::ceil(static_cast<float>(characters) * advance / (textWidth * 0.92f)));
    return -rect->AnchoredPosition().y + lines * lineHeight + 8;
}

void VerseItem::UpdateData(const VerseItemData& data) {
    if (auto* label = Label()) {
        label->SetText(data.verse);
        label->SetColor(verseColor);
    }
    if (auto* content = Content()) {
        content->SetText(ContentText(data));
        content->SetColor(contentColors[data.isHighlight ? 1 : 0]);
        // The text box takes what the row leaves under the top gap: a row of 218 with the text at
        // y -60 gives 158. The row must therefore have its height before this runs.
        if (auto* rect = RectTransform::Of(content->Owner()))
            if (auto* row = RectTransform::Of(Owner()))
                rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, std::max(1.0f, row->Size().y + rect->AnchoredPosition().y));
    }
    if (auto* mark = Owner()->FindChild("Mark")) mark->SetActive(data.isHighlight);
}

void VerseItem::SetActive(bool value) {
    if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(value ? 1.0f : 0.0f);
    Owner()->SetActive(value);
}

void ScrollPanelViewItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    node.AddComponent<ScrollPanelViewItem>();
    auto* list = node.AddComponent<VerticalScrollRectController>();
    list->SetPaddings(s.Float("topPadding", 0), s.Float("spacing", 0), s.Float("bottomPadding", 0));
}

void ScrollPanelViewItem::Awake() {
    if (auto* list = List()) list->SetItemManager(this);
    if (auto* scroll = GetComponent<Engine::UI::ScrollView>())
        scrolled = scroll->OnValueChanged().Subscribe([this](Engine::Vector2) {
            const float position = VerticalPosition();
            if (data) data->position = position;
            onScrolled.Raise(position);
        });
}

// The scroll callback holds a bare `this`, so it must be unsubscribed before the object goes, and
// the list must forget its item manager for the same reason.
void ScrollPanelViewItem::OnDestroy() {
    animation.Kill();
    scrolled.Unsubscribe();
    if (auto* list = List()) list->SetItemManager(nullptr);
}

float ScrollPanelViewItem::RowWidth() const {
    auto* scroll = GetComponent<Engine::UI::ScrollView>();
    RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    return viewport ? viewport->Size().x : 0;
}

// Estimates hold for one row width only, which is stored with them so that UpdateUI can tell when
// they are stale. Without a page or a template row the old heights stay untouched.
void ScrollPanelViewItem::Measure() {
    VerseItem* item = preVerseItem ? preVerseItem->GetComponent<VerseItem>() : nullptr;
    if (!data || !item) return;
    data->heights.clear();
    data->measured.assign(data->verseItemDatas.size(), false);
    data->heightsWidth = RowWidth();
    if (data->verseItemDatas.empty()) return;
    float advance = 0, lineHeight = 0;
    item->MeasureStyle(data->verseItemDatas.front(), advance, lineHeight);
    data->heights.reserve(data->verseItemDatas.size());
    for (const auto& verse : data->verseItemDatas) data->heights.push_back(item->EstimateHeight(verse, data->heightsWidth, advance, lineHeight));
}

// Replaces an estimate with the exact height and returns the difference: 218 corrected to 268
// returns 50. A row already measured, or an index out of range, returns 0.
float ScrollPanelViewItem::MeasureRow(int index) {
    VerseItem* item = preVerseItem ? preVerseItem->GetComponent<VerseItem>() : nullptr;
    if (!data || !item || index < 0 || index >= static_cast<int>(data->heights.size()) || data->measured[index]) return 0;
    const float before = data->heights[index];
    data->heights[index] = item->Height(data->verseItemDatas[index], data->heightsWidth);
    data->measured[index] = true;
    return data->heights[index] - before;
}

// Measures the rows that touch the range from `top` to `bottom` and returns how much those
// starting above `top` grew, which is how far the content at `top` was pushed down. With `top` at
// 1000, a row starting at 950 that grows by 50 adds 50, while one starting at 1100 adds nothing.
float ScrollPanelViewItem::PrepareScrollItems(float top, float bottom) {
    VerticalScrollRectController* list = List();
    if (!data || !list) return 0;
    float grown = 0;
    float y = list->TopPadding();
    for (int i = 0; i < static_cast<int>(data->heights.size()) && y <= bottom; ++i) {
        if (i > 0) y += list->Spacing();
        const float start = y;
        if (start + data->heights[i] >= top && !data->measured[i]) {
            const float change = MeasureRow(i);
            if (start < top) grown += change;
        }
        // The corrected height is used, so the next row's start already includes the change.
        y += data->heights[i];
    }
    return grown;
}

void ScrollPanelViewItem::MeasureThrough(int last) {
    if (!data) return;
    for (int i = 0; i <= last && i < static_cast<int>(data->heights.size()); ++i) MeasureRow(i);
}

int ScrollPanelViewItem::MeasuredCount() const {
    return data ? static_cast<int>(std::count(data->measured.begin(), data->measured.end(), true)) : 0;
}

// The page is not owned and must outlive its use here, as heights and position are written back to
// it. Null empties the list.
void ScrollPanelViewItem::UpdateData(PageData* value) {
    data = value;
    UpdateUI();
}

void ScrollPanelViewItem::UpdateUI() {
    VerticalScrollRectController* list = List();
    if (!list) return;
    StopMovement();
    // Measuring again would throw away the exact heights, so it happens only when the width has
    // changed or the heights don't match the verses.
    if (data && (data->heightsWidth != RowWidth() || data->heights.size() != data->verseItemDatas.size())) Measure();
    list->SetOffset(0);
    list->UpdateItems(true);
    SetPosition(data ? data->position : 1);
}

// The count comes from the heights, not the verses, so a page that couldn't be measured shows no
// rows.
int ScrollPanelViewItem::ScrollItemCount() const { return data ? static_cast<int>(data->heights.size()) : 0; }

float ScrollPanelViewItem::ScrollItemHeight(int index) const {
    return data && index >= 0 && index < static_cast<int>(data->heights.size()) ? data->heights[index] : 0;
}

RectTransform* ScrollPanelViewItem::ExtractScrollItem() {
    auto* scroll = GetComponent<Engine::UI::ScrollView>();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return nullptr;
    // Parked rows are used up before a new one is cloned, and entries that have become null are
    // dropped on the way.
    while (!idle.empty()) {
        RectTransform* row = idle.back();
        idle.pop_back();
        if (!row) continue;
        row->Owner()->SetParent(content->Owner());
        if (auto* item = row->GetComponent<VerseItem>()) item->SetActive(true);
        return row;
    }
    if (!preVerseItem) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*preVerseItem.Get(), content->Owner());
    if (!copy) return nullptr;
    if (auto* item = copy->GetComponent<VerseItem>()) item->SetActive(true);
    RectTransform* row = RectTransform::Of(copy);
    if (row) {
        // Anchors and pivot sit at the top left, so a row's position is its distance from the top
        // of the content, whatever its height.
        row->SetAnchors({0, 1}, {0, 1});
        row->SetPivot({0, 1});
        row->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, RowWidth());
        verseItems.emplace_back(row);
    }
    return row;
}

void ScrollPanelViewItem::RecycleScrollItem(RectTransform* row) {
    if (!row) return;
    if (auto* item = row->GetComponent<VerseItem>()) item->SetActive(false);
    idle.push_back(row);
}

void ScrollPanelViewItem::SetScrollItemIndex(RectTransform* row, int index) {
    if (!data || !row || index < 0 || index >= static_cast<int>(data->verseItemDatas.size())) return;
    row->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, RowWidth());
    // The height is set before UpdateData, which sizes the text box from it.
    row->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, ScrollItemHeight(index));
    if (auto* item = row->GetComponent<VerseItem>()) item->UpdateData(data->verseItemDatas[index]);
}

// 1 is the top and 0 the end. With content of 3000, a view of 1200 and an offset of 450, the range
// is 1800 and the result 0.75. Content that fits in the view counts as being at the top.
float ScrollPanelViewItem::VerticalPosition() const {
    VerticalScrollRectController* list = List();
    if (!list) return 1;
    const float range = list->ContentHeight() - list->ViewportHeight();
    if (range <= 0) return 1;
    return 1 - std::clamp(list->Offset() / range, 0.0f, 1.0f);
}

void ScrollPanelViewItem::SetPosition(float normalized) {
    VerticalScrollRectController* list = List();
    if (!list) return;
    const float range = std::max(0.0f, list->ContentHeight() - list->ViewportHeight());
    list->SetOffset((1 - std::clamp(normalized, 0.0f, 1.0f)) * range);
    // Stores the position read back from the list, so a page too short to scroll keeps 1 whatever
    // was asked for.
    if (data) data->position = VerticalPosition();
}

// Returns the offset, not the 0 to 1 position, that puts the verse's middle in the middle of the
// view. A verse 218 high at 2000 in a view of 1200 gives 109 + 2000 - 600 = 1509. The clamp keeps
// verses near either end from scrolling past it; an unknown verse gives 0.
float ScrollPanelViewItem::CalculateVersePosition(int verse) const {
    VerticalScrollRectController* list = List();
    if (!list || verse < 0 || verse >= ScrollItemCount()) return 0;
    const float top = list->ItemTop(verse), h = ScrollItemHeight(verse);
    const float view = list->ViewportHeight(), content = list->ContentHeight();
    return std::clamp(h / 2 + top - view / 2, 0.0f, std::max(0.0f, content - view));
}

// Jumps to the end of the page and glides back to the verse in one second. Without a list
// `onComplete` still runs, at once, so a caller waiting for it is not left hanging.
Engine::Tween::TweenHandle ScrollPanelViewItem::PlayAnimation(int verse, std::function<void()> onComplete) {
    animation.Kill();
    VerticalScrollRectController* list = List();
    if (!list) {
        if (onComplete) onComplete();
        return {};
    }
    // The verse's place needs the exact heights of the rows above it.
    MeasureThrough(verse);
    // The list takes in the corrected heights before its content height and the verse's top are
    // read.
    list->UpdateItems(false);
    list->SetOffset(std::max(0.0f, list->ContentHeight() - list->ViewportHeight()));
    const float target = CalculateVersePosition(verse);
    // The tween can outlast the item, so its getter and setter go through a weak reference and do
    // nothing useful once the item is gone.
    Engine::WeakRef<ScrollPanelViewItem> self(this);
    animation = Engine::Tween::To([self] { return self ? self->List()->Offset() : 0.0f; },
                                  [self](float value) {
                                      if (!self) return;
                                      self->List()->SetOffset(value);
                                      if (self->data) self->data->position = self->VerticalPosition();
                                  },
                                  target, 1.0f)
                    .SetEase(Engine::Tween::Ease::OutQuart)
                    .OnComplete([onComplete] {
                        if (onComplete) onComplete();
                    });
    return animation;
}

void ScrollPanelViewItem::StopMovement() {
    if (auto* scroll = GetComponent<Engine::UI::ScrollView>()) scroll->StopMovement();
}

}  // namespace Orvane::UI::BibleContent
