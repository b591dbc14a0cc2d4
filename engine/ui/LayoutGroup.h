#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::UI {

// Where a block of children sits inside the free space of its group.
enum class ChildAlignment {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Fractions (0 left/top .. 1 right/bottom) of an alignment.
Vector2 AlignmentFraction(ChildAlignment alignment);

// Per-child layout settings: leave the child out of its group's layout, or give the size the
// group uses for it (negative: the child's own size).
class LayoutElement : public Component {
public:
    // Reads the "layoutElement" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ignoreLayout = value; CanvasSystem::MarkLayoutDirty(); }
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { preferredWidth = value; CanvasSystem::MarkLayoutDirty(); }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { preferredHeight = value; CanvasSystem::MarkLayoutDirty(); }

private:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

// Places the active children of its node (those without LayoutElement::IgnoreLayout). Children
// get their anchors and pivot-relative position set from the top left of the group's rect; the
// whole layout of a tree runs once a frame (Layout::Rebuild), sizes bottom-up, then places.
class LayoutGroup : public Component {
public:
    LayoutGroup(const LayoutGroup& other)
        : Component(other), padding(other.padding), childAlignment(other.childAlignment) {}

    Insets Padding() const { return padding; }
    void SetPadding(Insets value) { padding = value; CanvasSystem::MarkLayoutDirty(); }
    ChildAlignment Alignment() const { return childAlignment; }
    void SetAlignment(ChildAlignment value) { childAlignment = value; CanvasSystem::MarkLayoutDirty(); }

    // The size this group needs for its children (padding included).
    virtual Vector2 PreferredSize() const = 0;
    // Sets the children's rects.
    virtual void SetLayout() = 0;
    // SetLayout, remembering the children it placed.
    void ApplyLayout();

    // The children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // The size the group uses for a child.
    static Vector2 ChildSize(const RectTransform& child);
    // Puts a child's top left at `topLeft` (measured from the group's top left, y down) with `size`.
    void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) const;

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Notices children that came or went since the last pass.
    void LateUpdate() override;

    Insets padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

private:
    // The topmost group of a tree lays out the whole tree in the canvas layout pass.
    void OnLayoutPass();
    Event<>::Subscription layoutSubscription;
    std::size_t laidOutChildren = 0;
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart. With childControlWidth
// (or Height) the group sets the children's size on that axis: across the line to the free
// space, along it to the child's preferred size.
class LinearLayoutGroup : public LayoutGroup {
public:
    LinearLayoutGroup(const LinearLayoutGroup&) = default;

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; CanvasSystem::MarkLayoutDirty(); }
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value) { childControlWidth = value; CanvasSystem::MarkLayoutDirty(); }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value) { childControlHeight = value; CanvasSystem::MarkLayoutDirty(); }
    bool ReverseArrangement() const { return reverseArrangement; }
    void SetReverseArrangement(bool value) { reverseArrangement = value; CanvasSystem::MarkLayoutDirty(); }

    Vector2 PreferredSize() const override;
    void SetLayout() override;

protected:
    explicit LinearLayoutGroup(Axis axis) : axis(axis) {}

private:
    // A child's own size, or its preferred size on the axes the group controls.
    Vector2 SizeFor(const RectTransform& child) const;

    Axis axis;
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    // Reads the "horizontalLayout" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    // Reads the "verticalLayout" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

// Children in cells of cellSize, filled from startCorner along startAxis. Flexible fits as many
// columns (or rows, when the start axis is vertical) as the rect holds; the fixed constraints
// give the count of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    // Reads the "gridLayout" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { cellSize = value; CanvasSystem::MarkLayoutDirty(); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { spacing = value; CanvasSystem::MarkLayoutDirty(); }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { startCorner = value; CanvasSystem::MarkLayoutDirty(); }
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { startAxis = value; CanvasSystem::MarkLayoutDirty(); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { constraint = value; CanvasSystem::MarkLayoutDirty(); }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { constraintCount = value < 1 ? 1 : value; CanvasSystem::MarkLayoutDirty(); }

    // Columns and rows for `count` children in the current rect.
    void GridShape(int count, int& columns, int& rows) const;

    Vector2 PreferredSize() const override;
    void SetLayout() override;

private:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

// Sizes its node, per axis, to what its content prefers: the layout group on the same node, or
// else a text on it (wrapped to the node's width when the width is not fitted).
class ContentSizeFitter : public Component {
public:
    // Reads the "contentSizeFitter" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    enum class FitMode { Unconstrained = 0, PreferredSize = 1 };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other)
        : Component(other), horizontalFit(other.horizontalFit), verticalFit(other.verticalFit) {}

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { horizontalFit = value; CanvasSystem::MarkLayoutDirty(); }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { verticalFit = value; CanvasSystem::MarkLayoutDirty(); }

    void Fit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Notices a text that changed since the last pass.
    void LateUpdate() override;

private:
    // Outside every layout group, a fitter runs its own pass.
    void OnLayoutPass();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    Event<>::Subscription layoutSubscription;
    std::string fittedText;
    int fittedFontSize = 0;
};

class Layout {
public:
    // Lays out every group under (and on) `root`: fitters from the deepest up, then groups
    // from the top down. Inactive subtrees are skipped.
    static void Rebuild(GameObject* root);
};

}  // namespace Engine::UI
