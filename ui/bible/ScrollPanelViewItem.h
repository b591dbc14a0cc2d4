#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TemplateReader.h"
#include "ui/bible/BibleContentData.h"
#include "ui/widget/VerticalScrollRectController.h"

namespace Orvane::UI::BibleContent {

// One verse row: its reference ("TextVerse") and its text ("TextContent", wrapped), with a mark
// ("Mark") behind a marked verse. The row's height follows its text.
class VerseItem : public Engine::Component {
public:
    // Reads the "verseItem" component (verseColor, contentColors [plain, marked]).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    VerseItem() = default;
    VerseItem(const VerseItem&) = default;

    Engine::Color verseColor = Engine::Color::Black();
    Engine::Color contentColors[2] = {Engine::Color::Black(), Engine::Color::Black()};

    // "{n}. {text}", as the row shows it.
    static std::string ContentText(const VerseItemData& data);
    // The row's height for `data` at the row width `width`.
    float Height(const VerseItemData& data, float width) const;
    // A guess at that height from the text's length, with `advance` the mean width of a
    // character and `lineHeight` the height of one line.
    float EstimateHeight(const VerseItemData& data, float width, float advance, float lineHeight) const;
    // The mean character width and the line height of the text style, taken from `sample`.
    void MeasureStyle(const VerseItemData& sample, float& advance, float& lineHeight) const;
    void UpdateData(const VerseItemData& data);
    // Shown rows are opaque; hidden ones are transparent.
    void SetActive(bool value);

private:
    Engine::UI::Text* Label() const;
    Engine::UI::Text* Content() const;
};

// One page of the reader (or the popup's verse list): the verses of one chapter in a vertical
// scroll view. Only the verses that meet the view have rows; rows are pooled and reused, and
// each verse's height is measured once per page and width.
class ScrollPanelViewItem : public Engine::Component, public IScrollItemManager {
public:
    // Reads the "scrollPanelViewItem" component (topPadding, spacing, bottomPadding of the list).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ScrollPanelViewItem() = default;
    ScrollPanelViewItem(const ScrollPanelViewItem& other) : Component(other) {}

    // The verse template (an inactive node with a VerseItem).
    void SetPreVerseItem(Engine::GameObject* verseTemplate) { preVerseItem = Engine::WeakRef<Engine::GameObject>(verseTemplate); }
    void UpdateData(PageData* value);
    // Lays the page out and scrolls it to where its data was left.
    void UpdateUI();
    PageData* Data() const { return data; }
    // The offset that brings `verse` to the middle of the view, as far as the content allows;
    // 0 (the top) for a verse the page does not have.
    float CalculateVersePosition(int verse) const;
    // From the page's end up to `verse` in 1 s, then `onComplete`.
    Engine::Tween::TweenHandle PlayAnimation(int verse, std::function<void()> onComplete);
    void StopMovement();
    // Raised with the vertical scroll position (1 top, 0 end) whenever the page moves.
    Engine::Event<float>& OnScrolled() { return onScrolled; }
    float VerticalPosition() const;
    VerticalScrollRectController* List() const { return GetComponent<VerticalScrollRectController>(); }
    // Rows made so far (pool included).
    int PoolSize() const { return static_cast<int>(verseItems.size()); }

    int ScrollItemCount() const override;
    float ScrollItemHeight(int index) const override;
    Engine::UI::RectTransform* ExtractScrollItem() override;
    void RecycleScrollItem(Engine::UI::RectTransform* row) override;
    void SetScrollItemIndex(Engine::UI::RectTransform* row, int index) override;
    float PrepareScrollItems(float top, float bottom) override;
    // Measures rows 0 to `last` exactly (to place a verse deep in the chapter).
    void MeasureThrough(int last);
    // Rows measured exactly so far.
    int MeasuredCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Estimates every row; rows are measured as they come into view.
    void Measure();
    float MeasureRow(int index);
    float RowWidth() const;
    void SetPosition(float normalized);

    Engine::WeakRef<Engine::GameObject> preVerseItem;
    PageData* data = nullptr;
    std::vector<Engine::WeakRef<Engine::UI::RectTransform>> verseItems;
    std::vector<Engine::UI::RectTransform*> idle;
    Engine::Tween::TweenHandle animation;
    Engine::Event<Engine::Vector2>::Subscription scrolled;
    Engine::Event<float> onScrolled;
};

}  // namespace Orvane::UI::BibleContent
