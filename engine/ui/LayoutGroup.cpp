/*
 * Sizes and places the children of layout groups and fits nodes to their content. Enabling a group
 * or fitter subscribes it to the canvas system's layout pass; LateUpdate watches for changes and
 * marks the layout dirty. In the pass, a component below another enabled group stands back, and
 * the outermost one calls Layout::Rebuild for its subtree. Rebuild fits sizes from the leaves up,
 * then places children from the root down. Groups compute in a y-down space from their top left
 * corner, and PlaceChild converts that to anchors.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/Text.h"


namespace Engine::UI {
namespace {
// The first enabled component of a type, or null. A disabled group, element or fitter therefore
// counts as absent throughout the layout.
template <typename T>
T* EnabledOn(const GameObject* o) {
    for (T* c : o->GetComponents<T>())
        if (c->Enabled()) return c;
    return nullptr;
}

void FitBottomUp(GameObject* node) {
    if (!node->ActiveInHierarchy()) return;
    // Children come first because a group's preferred size is summed from its children's sizes,
    // which their own fitters may still change.
    for (const auto& child : node->Children()) FitBottomUp(child.get());
    if (auto* fitter = EnabledOn<ContentSizeFitter>(node)) fitter->Fit();
}

void PlaceTopDown(GameObject* node) {
    if (!node->ActiveInHierarchy()) return;
    // The parent goes first: it may resize a child, and the child's own group then divides that
    // new size.
    if (auto* group = EnabledOn<LayoutGroup>(node)) group->ApplyLayout();
    for (const auto& child : node->Children()) PlaceTopDown(child.get());
}
}  // namespace

Vector2 AlignmentFraction(ChildAlignment alignment) {
    int i = static_cast<int>(alignment);
    // Relies on the alignments being numbered row by row from UpperLeft at 0. MiddleRight, as 5,
    // gives 5 % 3 = 2 and 5 / 3 = 1, so {1, 0.5}; the integer division is intended. The second
    // part counts down from the top.
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

// Returns the children in hierarchy order, leaving out inactive ones, those without a
// RectTransform and those whose enabled LayoutElement opts out. Measuring, placing and the change
// check all use this list, so they agree on who takes part.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> found;
    const GameObject* owner = Owner();
    if (!owner) return found;
    for (const auto& child : owner->Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rt = RectTransform::Of(child.get());
        if (!rt) continue;
        auto* element = EnabledOn<LayoutElement>(child.get());
        if (element && element->IgnoreLayout()) continue;
        found.push_back(rt);
    }
    return found;
}

Vector2 LayoutGroup::ChildSize(const RectTransform& child) {
    Vector2 size = child.Size();
    if (auto* element = EnabledOn<LayoutElement>(child.Owner())) {
        // A negative preference means unset, while 0 is a real size.
        if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
    }
    return size;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) const {
    Vector2 pivot = child.Pivot();
    // Both anchors sit at the parent's top left corner, so the size delta is the size itself and
    // the position is that of the pivot. For a top left of (10, 20), size (100, 40) and a centred
    // pivot, the position is (60, -40); y is negated because it points up there.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

void LayoutGroup::ApplyLayout() {
    SetLayout();
    // Kept for LateUpdate, which compares it with the present number.
    laidOutChildren = LayoutChildren().size();
}

// The callback holds this, so the subscription must not outlive the enabled state; OnDisable ends
// it.
void LayoutGroup::OnEnable() {
    layoutSubscription = CanvasSystem::OnLayout().Subscribe([this] { OnLayoutPass(); });
    CanvasSystem::MarkLayoutDirty();
}

void LayoutGroup::OnDisable() {
    layoutSubscription.Unsubscribe();
    // Groups nested below may now be the outermost ones, so a new pass is needed for them to take
    // over.
    CanvasSystem::MarkLayoutDirty();
}

void LayoutGroup::LateUpdate() {
    // Notices children that were added, removed, switched on or off, or opted out. Only the count
    // is compared here.
    if (LayoutChildren().size() != laidOutChildren) CanvasSystem::MarkLayoutDirty();
}

void LayoutGroup::OnLayoutPass() {
    // Looks through all ancestors, not just the parent, because Rebuild also goes through plain
    // nodes between two groups. Without this check a nested group would be laid out once for
    // itself and again by each group above.
    for (const GameObject* p = Owner()->Parent(); p; p = p->Parent())
        if (EnabledOn<LayoutGroup>(p)) return;
    Layout::Rebuild(Owner());
}

// Sums the sizes along the axis and takes the largest across it. A horizontal group with children
// of 50 x 20 and 70 x 30, spacing 10 and padding 5 on every side gives 50 + 70 + 10 + 10 = 140 by
// 30 + 10 = 40.
Vector2 LinearLayoutGroup::PreferredSize() const {
    // Used as indices into {x, y} below, so Horizontal has to be 0 and Vertical 1.
    int main = static_cast<int>(axis), cross = 1 - main;
    auto children = LayoutChildren();
    float along = 0, across = 0;
    for (auto* child : children) {
        Vector2 s = SizeFor(*child);
        float v[2] = {s.x, s.y};
        along += v[main];
        across = std::max(across, v[cross]);
    }
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    float padH = padding.left + padding.right, padV = padding.top + padding.bottom;
    return axis == Axis::Horizontal ? Vector2(along + padH, across + padV) : Vector2(across + padH, along + padV);
}

// A LayoutElement's preference counts only in a direction the group controls. PreferredSize and
// SetLayout share this, so the measured length along the axis matches the placed one.
Vector2 LinearLayoutGroup::SizeFor(const RectTransform& child) const {
    Vector2 own = child.Size(), preferred = ChildSize(child);
    return {childControlWidth ? preferred.x : own.x, childControlHeight ? preferred.y : own.y};
}

void LinearLayoutGroup::SetLayout() {
    auto* rt = RectTransform::Of(Owner());
    if (!rt) return;
    auto children = LayoutChildren();
    // Reverses the local list only; the hierarchy order stays as it is.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    bool horizontal = axis == Axis::Horizontal;
    Vector2 inner = rt->Size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    Vector2 fraction = AlignmentFraction(childAlignment);

    // Sizes are gathered in a pass of their own, because the total length must be known before the
    // first child can be aligned.
    std::vector<Vector2> sizes;
    float along = 0;
    for (auto* child : children) {
        Vector2 s = SizeFor(*child);
        // Across the line a controlled child takes the free space.
        if (horizontal && childControlHeight) s.y = inner.y;
        if (!horizontal && childControlWidth) s.x = inner.x;
        sizes.push_back(s);
        along += horizontal ? s.x : s.y;
    }
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);

    // With an inner width of 200, a length of 130, left padding 5 and centred alignment, the first
    // child starts at 5 + 70 * 0.5 = 40. When the children are too long the free space is
    // negative, and the alignment decides on which side they stick out.
    float cursor = horizontal ? padding.left + (inner.x - along) * fraction.x
                              : padding.top + (inner.y - along) * fraction.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        Vector2 topLeft = horizontal ? Vector2(cursor, padding.top + (inner.y - s.y) * fraction.y)
                                     : Vector2(padding.left + (inner.x - s.x) * fraction.x, cursor);
        PlaceChild(*children[i], topLeft, s);
        cursor += (horizontal ? s.x : s.y) + spacing;
    }
}

// Gives the number of columns and rows for a count of children, 0 by 0 for none. The side counts
// are cut to the children present, so 2 children under a fixed count of 4 columns make a block of
// 2, and alignment works on the cells in use.
void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    columns = rows = 0;
    if (count <= 0) return;
    auto fits = [](float space, float cell, float gap) {
        if (!(cell + gap > 0)) return 1;
        // n cells need n * cell + (n - 1) * gap, hence the extra gap on the space. A space of 320
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps an exact
        // fit from being lost to rounding, and the minimum of 1 keeps the divisions below valid.
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    auto* rt = RectTransform::Of(Owner());
    Vector2 inner = rt ? rt->Size() - Vector2(padding.left + padding.right, padding.top + padding.bottom) : Vector2();
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::min(constraintCount, count);
            // Division rounded up: 10 children in 4 columns give 13 / 4 = 3 rows. The constraint
            // count is the divisor, so it must be at least 1.
            rows = (count + constraintCount - 1) / constraintCount;
            break;
        case Constraint::FixedRowCount:
            rows = std::min(constraintCount, count);
            columns = (count + constraintCount - 1) / constraintCount;
            break;
        case Constraint::Flexible:
            // A flexible grid fills the node's present width, or its height with a vertical start
            // axis, and lets the other side grow.
            if (startAxis == Axis::Horizontal) {
                int perRow = fits(inner.x, cellSize.x, spacing.x);
                columns = std::min(perRow, count);
                rows = (count + perRow - 1) / perRow;
            } else {
                int perColumn = fits(inner.y, cellSize.y, spacing.y);
                rows = std::min(perColumn, count);
                columns = (count + perColumn - 1) / perColumn;
            }
            break;
    }
}

// For a flexible grid the answer depends on the node's current size, because GridShape reads it to
// find how many cells fit.
Vector2 GridLayoutGroup::PreferredSize() const {
    int columns = 0, rows = 0;
    GridShape(static_cast<int>(LayoutChildren().size()), columns, rows);
    // The test for 0 keeps an empty grid from getting a negative gap.
    auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {extent(columns, cellSize.x, spacing.x) + padding.left + padding.right,
            extent(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::SetLayout() {
    auto* rt = RectTransform::Of(Owner());
    if (!rt) return;
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    int columns = 0, rows = 0;
    GridShape(count, columns, rows);
    if (count == 0) return;
    // Cells fill along the start axis first.
    bool byRow = startAxis == Axis::Horizontal;

    Vector2 inner = rt->Size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    // The space the cells take with the gaps between them. It is aligned as one piece, so a partly
    // filled last line is not centred by itself.
    Vector2 block(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
    Vector2 fraction = AlignmentFraction(childAlignment);
    Vector2 origin(padding.left + (inner.x - block.x) * fraction.x, padding.top + (inner.y - block.y) * fraction.y);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        // In 3 columns and 2 rows, child 4 lands in column 1, row 1 when filling by row, and in
        // column 2, row 0 when filling by column.
        int column = byRow ? i % columns : i / rows;
        int row = byRow ? i / columns : i % rows;
        // Mirrors the index within the block, so column 0 of 3 becomes 2 and a short last line
        // stays on the side of the start corner.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        Vector2 topLeft(origin.x + column * (cellSize.x + spacing.x), origin.y + row * (cellSize.y + spacing.y));
        // Every child gets the cell size; its own size and LayoutElement preferences are not
        // consulted.
        PlaceChild(*children[i], topLeft, cellSize);
    }
}

// A group on the same object takes precedence over a text. With neither, there is nothing to
// measure and the node keeps its size.
void ContentSizeFitter::Fit() {
    auto* rt = RectTransform::Of(Owner());
    if (!rt) return;
    Vector2 preferred;
    if (auto* group = EnabledOn<LayoutGroup>(Owner())) {
        preferred = group->PreferredSize();
    } else if (auto* text = EnabledOn<Text>(Owner())) {
        // The present width is passed when the fitter leaves it alone, so the height suits the
        // width the text really has.
        preferred = text->PreferredSize(horizontalFit == FitMode::PreferredSize ? 0 : rt->Size().x);
        // Remembered so that LateUpdate can tell when the text needs measuring again.
        fittedText = text->GetText();
        fittedFontSize = text->FontSize();
    } else {
        return;
    }
    if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(Axis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(Axis::Vertical, preferred.y);
}

void ContentSizeFitter::OnEnable() {
    layoutSubscription = CanvasSystem::OnLayout().Subscribe([this] { OnLayoutPass(); });
    CanvasSystem::MarkLayoutDirty();
}

// Does not ask for a new pass, so the node keeps the size it was last fitted to.
void ContentSizeFitter::OnDisable() { layoutSubscription.Unsubscribe(); }

void ContentSizeFitter::LateUpdate() {
    auto* text = EnabledOn<Text>(Owner());
    // Watches the text alone; when the content is a group, that group's own LateUpdate reports
    // changes in its children.
    if (text && (text->GetText() != fittedText || text->FontSize() != fittedFontSize)) CanvasSystem::MarkLayoutDirty();
}

void ContentSizeFitter::OnLayoutPass() {
    // Starts at the fitter's own object, unlike the group's check: a group there or above rebuilds
    // this subtree, and that rebuild calls Fit.
    for (const GameObject* o = Owner(); o; o = o->Parent())
        if (EnabledOn<LayoutGroup>(o)) return;
    Layout::Rebuild(Owner());
}

void Layout::Rebuild(GameObject* root) {
    if (!root) return;
    // All fitting is done before any placing, since groups align children by their final sizes.
    FitBottomUp(root);
    PlaceTopDown(root);
}

namespace {
using Settings = TemplateSettings;

// A list at namespace scope keeps its array for the whole run, so it can be passed to Enum
// repeatedly.
const std::initializer_list<std::pair<std::string_view, ChildAlignment>> alignments = {
    {"UpperLeft", ChildAlignment::UpperLeft},     {"UpperCenter", ChildAlignment::UpperCenter},
    {"UpperRight", ChildAlignment::UpperRight},   {"MiddleLeft", ChildAlignment::MiddleLeft},
    {"MiddleCenter", ChildAlignment::MiddleCenter}, {"MiddleRight", ChildAlignment::MiddleRight},
    {"LowerLeft", ChildAlignment::LowerLeft},     {"LowerCenter", ChildAlignment::LowerCenter},
    {"LowerRight", ChildAlignment::LowerRight},
};

void ReadGroupBase(Settings& s, LayoutGroup& group) {
    group.SetPadding(s.Edges("padding", {}));
    group.SetAlignment(s.Enum("childAlignment", ChildAlignment::UpperLeft, alignments));
}

// Takes the common base, so horizontal and vertical groups read the same settings; the axis is not
// among them.
void ReadLinear(Settings& s, LinearLayoutGroup& group) {
    ReadGroupBase(s, group);
    group.SetSpacing(s.Float("spacing", 0));
    group.SetChildControlWidth(s.Bool("childControlWidth", false));
    group.SetChildControlHeight(s.Bool("childControlHeight", false));
    group.SetReverseArrangement(s.Bool("reverseArrangement", false));
}

}  // namespace

void LayoutElement::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* element = node.AddComponent<LayoutElement>();
    element->SetIgnoreLayout(s.Bool("ignoreLayout", false));
    // The fallback of -1 is what ChildSize treats as unset, so the child's own size then stands.
    element->SetPreferredWidth(s.Float("preferredWidth", -1));
    element->SetPreferredHeight(s.Float("preferredHeight", -1));
}

void HorizontalLayoutGroup::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    ReadLinear(s, *node.AddComponent<HorizontalLayoutGroup>());
}

void VerticalLayoutGroup::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    ReadLinear(s, *node.AddComponent<VerticalLayoutGroup>());
}

void GridLayoutGroup::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* grid = node.AddComponent<GridLayoutGroup>();
    ReadGroupBase(s, *grid);
    // Falling back to the new component's own values keeps the defaults in the class alone.
    grid->SetCellSize(s.Vec2("cellSize", grid->CellSize()));
    grid->SetSpacing(s.Vec2("spacing", grid->Spacing()));
    grid->SetStartCorner(s.Enum("startCorner", GridLayoutGroup::Corner::UpperLeft,
                                {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                 {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                 {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                 {"LowerRight", GridLayoutGroup::Corner::LowerRight}}));
    grid->SetStartAxis(s.Enum("startAxis", Axis::Horizontal, {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}}));
    grid->SetConstraint(s.Enum("constraint", GridLayoutGroup::Constraint::Flexible,
                               {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}}));
    grid->SetConstraintCount(s.Int("constraintCount", grid->ConstraintCount()));
}

void ContentSizeFitter::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* fitter = node.AddComponent<ContentSizeFitter>();
    using Fit = ContentSizeFitter::FitMode;
    // Fitting is opt-in for each axis; an axis left out of the template keeps its size.
    fitter->SetHorizontalFit(s.Enum("horizontalFit", Fit::Unconstrained, {{"Unconstrained", Fit::Unconstrained}, {"PreferredSize", Fit::PreferredSize}}));
    fitter->SetVerticalFit(s.Enum("verticalFit", Fit::Unconstrained, {{"Unconstrained", Fit::Unconstrained}, {"PreferredSize", Fit::PreferredSize}}));
}

}  // namespace Engine::UI
