/*
 * Checks where linear groups, grids and content fitters put their children, and when a layout pass
 * picks up a change. Tests build a small tree of sized nodes, run the layout, and compare
 * rectangles measured from the parent's top left corner with y down. Some call Layout::Rebuild on
 * one group directly; others go through CanvasSystem::UpdateLayout, which works on what has been
 * marked as changed, so a later change needs a frame before the next pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
// Expected rectangle of a child: the distance of its top left corner from the group's top left
// corner, y down, then its size.
struct Placed {
    float x, y, w, h;
};

void ExpectPlaced(const std::vector<RectTransform*>& children, const std::vector<Placed>& expected) {
    // Stops here on a count mismatch, since the loop indexes both lists by the same i. The fatal
    // assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE("child " + std::to_string(i));
        Rect r = FromTopLeft(*children[i]);
        EXPECT_NEAR(r.x, expected[i].x, 0.01f);
        EXPECT_NEAR(r.y, expected[i].y, 0.01f);
        EXPECT_NEAR(r.width, expected[i].w, 0.01f);
        EXPECT_NEAR(r.height, expected[i].h, 0.01f);
    }
}

class LayoutTest : public WidgetTest {
protected:
    // A 300 x 200 group (padding 10, 20, 30, 40: inner 260 x 140) with children of
    // 100 x 50, 80 x 40 and 60 x 30; each child's pivot differs so placement cannot lean on it.
    template <typename G>
    G* Linear() {
        // The group's own pivot is off centre too, so a placement that took the pivot for the
        // middle or a corner would miss.
        group = Sized("Group", nullptr, {300, 200}, {0.3f, 0.8f});
        auto* g = group->Owner()->AddComponent<G>();
        g->SetPadding({10, 20, 30, 40});
        // Replaces the list from an earlier call, so one test can build several groups in turn.
        children = {Sized("A", group->Owner(), {100, 50}), Sized("B", group->Owner(), {80, 40}, {0, 0}),
                    Sized("C", group->Owner(), {60, 30}, {1, 1})};
        return g;
    }

    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};
}  // namespace

TEST_F(LayoutTest, LinearGroupsPlaceChildrenByPaddingSpacingAlignmentAndControl) {
    struct Case {
        const char* name;
        bool vertical;
        float spacing;
        ChildAlignment alignment;
        bool controlWidth, controlHeight, reverse;
        std::vector<Placed> expected;
    };
    // Worked example, vertical lower right: the heights 50 + 40 + 30 and two gaps of 5 make 130,
    // which leaves 10 of the inner 140, so the first child starts at 20 + 10 = 30. Its x is 10 +
    // 260 - 100 = 170. In the reversed row the widths sum to 240, so the block starts at 10 + 20 =
    // 30 with C, then B at 90 and A at 170.
    const std::vector<Case> cases = {
        {"vertical upper left", true, 5, ChildAlignment::UpperLeft, false, false, false,
         {{10, 20, 100, 50}, {10, 75, 80, 40}, {10, 120, 60, 30}}},
        {"vertical lower right", true, 5, ChildAlignment::LowerRight, false, false, false,
         {{170, 30, 100, 50}, {190, 85, 80, 40}, {210, 130, 60, 30}}},
        {"vertical centred, width controlled", true, 5, ChildAlignment::MiddleCenter, true, false, false,
         {{10, 25, 260, 50}, {10, 80, 260, 40}, {10, 125, 260, 30}}},
        {"horizontal upper left", false, 10, ChildAlignment::UpperLeft, false, false, false,
         {{10, 20, 100, 50}, {120, 20, 80, 40}, {210, 20, 60, 30}}},
        {"horizontal centred", false, 0, ChildAlignment::MiddleCenter, false, false, false,
         {{20, 65, 100, 50}, {120, 70, 80, 40}, {200, 75, 60, 30}}},
        {"horizontal reversed from the right", false, 0, ChildAlignment::UpperRight, false, false, true,
         {{170, 20, 100, 50}, {90, 20, 80, 40}, {30, 20, 60, 30}}},
        {"horizontal, height controlled", false, 0, ChildAlignment::UpperLeft, false, true, false,
         {{10, 20, 100, 140}, {110, 20, 80, 140}, {190, 20, 60, 140}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its tree anew, so nothing set on the previous group carries over.
        Application::Reset();
        // Both branches are cast to the shared base because the conditional operator needs one
        // common pointer type.
        LinearLayoutGroup* g = c.vertical ? static_cast<LinearLayoutGroup*>(Linear<VerticalLayoutGroup>())
                                          : static_cast<LinearLayoutGroup*>(Linear<HorizontalLayoutGroup>());
        g->SetSpacing(c.spacing);
        g->SetAlignment(c.alignment);
        g->SetChildControlWidth(c.controlWidth);
        g->SetChildControlHeight(c.controlHeight);
        g->SetReverseArrangement(c.reverse);
        Layout::Rebuild(group->Owner());
        ExpectPlaced(children, c.expected);
    }
}

TEST_F(LayoutTest, GridFillsCellsFromItsCornerAlongItsAxis) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        Axis axis;
        ChildAlignment alignment;
        // Top lefts of children 0, 1, 3 and 4.
        std::vector<Vector2> expected;
    };
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    // The inner area is 280 x 180 and a step is 60 x 45. Flexible: four columns take 4 * 50 + 3 *
    // 10 = 230 and a fifth would need 290, so child 4 starts the second row at y 10 + 45 = 55. Two
    // rows, centred: five cells need three columns, a block of 170 x 85, which starts at 10 + 110
    // / 2 = 65 and 10 + 95 / 2 = 57.5.
    const std::vector<Case> cases = {
        {"flexible fits four columns", C::Flexible, 0, K::UpperLeft, Axis::Horizontal, ChildAlignment::UpperLeft,
         {{10, 10}, {70, 10}, {190, 10}, {10, 55}}},
        {"two columns from the lower right", C::FixedColumnCount, 2, K::LowerRight, Axis::Horizontal,
         ChildAlignment::UpperLeft, {{70, 100}, {10, 100}, {10, 55}, {70, 10}}},
        {"two rows, column first, centred", C::FixedRowCount, 2, K::UpperLeft, Axis::Vertical, ChildAlignment::MiddleCenter,
         {{65, 57.5f}, {65, 102.5f}, {125, 102.5f}, {185, 57.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        group = Sized("Grid", nullptr, {300, 200});
        auto* grid = group->Owner()->AddComponent<GridLayoutGroup>();
        grid->SetPadding({10, 10, 10, 10});
        grid->SetCellSize({50, 40});
        grid->SetSpacing({10, 5});
        grid->SetConstraint(c.constraint);
        // A count of 0 marks the flexible case, where the grid works out the columns itself and
        // the setter is left alone.
        if (c.count) grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetAlignment(c.alignment);
        std::vector<RectTransform*> cells;
        // The cells start at 7 x 9 with an uneven pivot, so a result of 50 x 40 can only come from
        // the grid's cell size.
        for (int i = 0; i < 5; ++i) cells.push_back(Sized("Cell", group->Owner(), {7, 9}, {0.2f, 0.7f}));
        Layout::Rebuild(group->Owner());
        std::vector<RectTransform*> checked = {cells[0], cells[1], cells[3], cells[4]};
        for (std::size_t i = 0; i < checked.size(); ++i) {
            SCOPED_TRACE("checked " + std::to_string(i));
            Rect r = FromTopLeft(*checked[i]);
            EXPECT_NEAR(r.x, c.expected[i].x, 0.01f);
            EXPECT_NEAR(r.y, c.expected[i].y, 0.01f);
            EXPECT_NEAR(r.width, 50, 0.01f);
            EXPECT_NEAR(r.height, 40, 0.01f);
        }
    }
}

TEST_F(LayoutTest, FittedInnerGroupPushesItsNextSiblingDown) {
    // A list whose first item is itself a fitted column of two rows: the item after it must start
    // below the column's fitted height, so fitting has to run before the outer group places.
    group = Sized("List", nullptr, {400, 600});
    group->Owner()->AddComponent<VerticalLayoutGroup>()->SetSpacing(10);
    // Starts 1 unit high. If the outer group placed its items before the fit, After would land at
    // 1 + 10 = 11 instead of 86.
    auto* column = Sized("Column", group->Owner(), {200, 1});
    auto* inner = column->Owner()->AddComponent<VerticalLayoutGroup>();
    inner->SetSpacing(4);
    // Only top and bottom are padded, by 6 each, which adds 12 to the fitted height.
    inner->SetPadding({0, 6, 0, 6});
    column->Owner()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Sized("Row1", column->Owner(), {200, 30});
    Sized("Row2", column->Owner(), {200, 30});
    auto* after = Sized("After", group->Owner(), {100, 20});

    Layout::Rebuild(group->Owner());
    EXPECT_NEAR(column->Size().y, 6 + 30 + 4 + 30 + 6, 0.01f);
    EXPECT_NEAR(FromTopLeft(*after).y, 76 + 10, 0.01f);
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenTakeNoPlace) {
    group = Sized("Row", nullptr, {500, 100});
    group->Owner()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(10);
    auto* a = Sized("A", group->Owner(), {50, 50});
    auto* hidden = Sized("Hidden", group->Owner(), {50, 50});
    hidden->Owner()->SetActive(false);
    auto* floating = Sized("Floating", group->Owner(), {50, 50});
    floating->Owner()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // A position the row would not give, so it shows if the group moves this child after all.
    floating->SetAnchoredPosition({123, 45});
    auto* b = Sized("B", group->Owner(), {50, 50});
    b->Owner()->AddComponent<LayoutElement>()->SetPreferredWidth(70);

    Layout::Rebuild(group->Owner());
    EXPECT_NEAR(FromTopLeft(*a).x, 0, 0.01f);
    // A's width of 50 plus one gap of 10. Skipped children add no gap either; if both counted, B
    // would start at 180.
    EXPECT_NEAR(FromTopLeft(*b).x, 60, 0.01f);
    // The preferred size counts only when the group controls that axis.
    EXPECT_NEAR(b->Size().x, 50, 0.01f);
    EXPECT_EQ(floating->AnchoredPosition(), Vector2(123, 45));
}

TEST_F(LayoutTest, LayoutPassRunsBeforeRaycastOnceSomethingChanged) {
    group = Sized("Column", nullptr, {200, 200});
    group->Owner()->AddComponent<VerticalLayoutGroup>();
    Sized("A", group->Owner(), {200, 50});
    auto* b = Sized("B", group->Owner(), {200, 50});
    CanvasSystem::UpdateLayout();
    // No spacing is set, so B starts right where A's 50 units end.
    EXPECT_NEAR(FromTopLeft(*b).y, 50, 0.01f);

    // A child that goes inactive is noticed at the end of the frame.
    group->Owner()->GetChild(0)->SetActive(false);
    Application::RunFrame();
    CanvasSystem::UpdateLayout();
    // With A inactive, B moves up into the first place.
    EXPECT_NEAR(FromTopLeft(*b).y, 0, 0.01f);
}

TEST_F(LayoutTest, FitterSizesANodeToItsText) {
    auto* label = Sized("Label", nullptr, {10, 10});
    auto* text = label->Owner()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Level 1");
    auto* fitter = label->Owner()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    CanvasSystem::UpdateLayout();
    Vector2 first = label->Size();
    // The lower bounds show that the label really grew from 10 x 10; the comparison with
    // PreferredSize then pins the exact size.
    EXPECT_GT(first.x, 40);
    EXPECT_GT(first.y, 30);
    EXPECT_EQ(first, text->PreferredSize(0));

    // A new text is noticed at the end of the frame and refitted in the next pass.
    text->SetText("Level 1000");
    Application::RunFrame();
    CanvasSystem::UpdateLayout();
    EXPECT_GT(label->Size().x, first.x);
    // The longer text still fits on one line, so only the width grows.
    EXPECT_NEAR(label->Size().y, first.y, 0.01f);
}
