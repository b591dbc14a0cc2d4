#pragma once

#include <map>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateReader.h"

namespace Orvane::UI {

// What a recycling list asks of the rows' owner: how many rows, how tall each is, and row
// objects to place, fill and give back.
class IScrollItemManager {
public:
    virtual int ScrollItemCount() const = 0;
    virtual float ScrollItemHeight(int index) const = 0;
    // A row object under the list's content.
    virtual Engine::UI::RectTransform* ExtractScrollItem() = 0;
    virtual void RecycleScrollItem(Engine::UI::RectTransform* row) = 0;
    virtual void SetScrollItemIndex(Engine::UI::RectTransform* row, int index) = 0;
    // Called before each layout with the span the viewport shows (from the content's top): a
    // manager whose heights are estimates may measure the rows there. Returns how much the rows
    // that start above `top` grew, so the list keeps what is on screen in place.
    virtual float PrepareScrollItems(float top, float bottom) { return 0; }

protected:
    ~IScrollItemManager() = default;
};

// A vertical list whose rows have their own heights: only the rows that meet the viewport are
// placed (their top at -top within the content), the others go back to their owner; the
// content is as tall as all rows. Runs on every scroll movement. Sits beside a scroll view
// whose content hangs from its top (pivot y 1).
class VerticalScrollRectController : public Engine::Component {
public:
    // Reads the "verticalScrollRect" component (topPadding, spacing, bottomPadding).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    VerticalScrollRectController() = default;
    VerticalScrollRectController(const VerticalScrollRectController& other)
        : Component(other), topPadding(other.topPadding), spacing(other.spacing), bottomPadding(other.bottomPadding) {}

    float TopPadding() const { return topPadding; }
    float Spacing() const { return spacing; }
    float BottomPadding() const { return bottomPadding; }
    void SetPaddings(float top, float space, float bottom) { topPadding = top, spacing = space, bottomPadding = bottom; }

    // The owner of the rows; the list holds no row of a manager it no longer has.
    void SetItemManager(IScrollItemManager* manager);
    Engine::UI::ScrollView* ScrollRect() const { return GetComponent<Engine::UI::ScrollView>(); }

    // Places the visible rows; placed rows are filled again only with `updateIndex`.
    void UpdateItems(bool updateIndex);
    // Stops the movement, lays the rows out and keeps the offset inside the content.
    void UpdateScrollRect(bool updateIndex);
    // Gives every placed row back.
    void RecycleAll();

    // Top of row `index` from the content's top (its layout without placing anything).
    float ItemTop(int index) const;
    float ContentHeight() const;
    float ViewportHeight() const;
    // How far the content is scrolled down (0 at the top).
    float Offset() const;
    void SetOffset(float offset);
    // The row object placed for `index`, or null.
    Engine::UI::RectTransform* PlacedItem(int index) const;
    const std::map<int, Engine::WeakRef<Engine::UI::RectTransform>>& Items() const { return items; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float topPadding = 0;
    float spacing = 0;
    float bottomPadding = 0;
    IScrollItemManager* itemManager = nullptr;
    std::map<int, Engine::WeakRef<Engine::UI::RectTransform>> items;
    Engine::Event<Engine::Vector2>::Subscription scrolled;
    bool updating = false;
};

}  // namespace Orvane::UI
