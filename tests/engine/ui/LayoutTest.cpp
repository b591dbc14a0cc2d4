/*
 * Checks the geometry of rectangles in the UI tree: how anchors, pivot, size delta and position
 * give a place in the world, how parents' scale and rotation carry down, and what reparenting
 * keeps. It also covers how a canvas scales to its screen. World space has y up and its unit is a
 * pixel, while sizes are in the units of the canvas, so the two differ by the canvas scale. Nodes
 * are built under a canvas of fixed size wherever the expected numbers depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasSystem.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// The text in what names the case or step in a failure, since one call serves many table rows.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

class Layout : public UiEngineTest {};

TEST_F(Layout, AnchorsPivotSizeAndPositionPlaceTheRectangleInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Vector2 worldMin, worldSize;  // bottom left in world space (y up), size
    };
    // The parent canvas is 1000 x 2000.
    const std::vector<Case> cases = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {460, 995}, {100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}, {50, 100}, {900, 1800}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {20, -30}, {20, 1870}, {200, 100}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 40}, {0, 40}, {1000, 150}},
        {"right half, pivot right", {0.5f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {-10, 0}, {490, 0}, {500, 2000}},
    };
    auto* canvas = MakeCanvas({1000, 2000});
    for (const auto& c : cases) {
        auto* rt = Node(c.name, canvas, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.position);
        auto corners = rt->WorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right; with no rotation these two fix
        // the whole rectangle.
        ExpectNear(corners[0], c.worldMin, c.name);
        ExpectNear(corners[2], c.worldMin + c.worldSize, c.name);
        ExpectNear(rt->Size(), c.worldSize, c.name);
        // The pivot sits where the pivot fraction of the rectangle says.
        ExpectNear(rt->Position(), {c.worldMin.x + c.worldSize.x * c.pivot.x, c.worldMin.y + c.worldSize.y * c.pivot.y}, c.name);
    }
}

TEST_F(Layout, ChildrenFollowTheirParentsScaleAndTurn) {
    auto* canvas = MakeCanvas({1000, 2000});
    auto* parent = Node("Parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    parent->SetLocalRotation(90);
    parent->SetLocalScale(2);
    auto* child = Node("Child", parent, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {20, 20});
    // The child's pivot is at the parent's right edge (100 units); turned a quarter and doubled
    // that is 200 units above the parent's centre.
    ExpectNear(child->Position(), {500, 1200}, "child pivot");
    // Ten units along the child's own x are doubled and turned upwards: 1200 + 20 = 1220.
    ExpectNear(child->TransformPoint({10, 0}), {500, 1220}, "a point right of the child's pivot");
    ExpectNear(child->InverseTransformPoint({500, 1220}), {10, 0}, "back to local");
    EXPECT_NEAR(child->WorldRotation(), 90, 1e-4);
    EXPECT_NEAR(child->LossyScale().x, 2, 1e-4);

    // Moving the pivot in world space moves the anchored position by the local difference.
    child->SetPosition({500, 1300});
    ExpectNear(child->Position(), {500, 1300}, "set world position");
    // The move of 100 pixels up is 50 along the parent's x axis, once its quarter turn and its
    // scale of 2 are undone.
    ExpectNear(child->AnchoredPosition(), {50, 0}, "anchored position after the move");
}

TEST_F(Layout, ReparentingKeepsTheWorldPlaceWhenAskedAndTheLocalValuesOtherwise) {
    auto* canvas = MakeCanvas({1000, 2000});
    auto* a = Node("A", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {250, 400});
    a->SetLocalRotation(30);
    a->SetLocalScale(Vector3(1.5f, 1.5f, 1));
    auto* b = Node("B", canvas, {1, 1}, {1, 1}, {1, 1}, {400, 200}, {-20, -50});
    b->SetLocalScale(Vector3(0.5f, 0.5f, 1));
    auto* node = Node("Node", a, {0.2f, 0.8f}, {0.2f, 0.8f}, {0.25f, 0.75f}, {60, 40}, {5, -7});

    auto before = node->WorldCorners();
    ASSERT_TRUE(node->SetParent(b, true));
    EXPECT_EQ(node->Owner()->Parent(), b->Owner());
    auto after = node->WorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i], "corner keeps its world place", 0.01f);
    // The local values make up for the new parent: B is not turned, so all 30 degrees stay on the
    // node, and 1.5 / 0.5 = 3 is its scale.
    EXPECT_NEAR(node->LocalRotation(), 30, 1e-3);
    EXPECT_NEAR(node->LocalScale().x, 3, 1e-4);

    // Without keeping its place it keeps its local values and moves with the new parent.
    Vector2 anchored = node->AnchoredPosition();
    Vector3 scale = node->LocalScale();
    // Goes back under A with the values it had under B, scale 3 included, so it does not return to
    // its first place.
    ASSERT_TRUE(node->SetParent(a, false));
    ExpectNear(node->AnchoredPosition(), anchored, "anchored position kept");
    EXPECT_EQ(node->LocalScale(), scale);
    EXPECT_GT((node->WorldCorners()[0] - before[0]).Length(), 1.0f);

    // Out of the UI tree and back: still keeps its world place.
    auto placed = node->WorldCorners();
    ASSERT_TRUE(node->SetParent(nullptr, true));
    ASSERT_TRUE(node->SetParent(b, true));
    for (int i = 0; i < 4; ++i) ExpectNear(node->WorldCorners()[i], placed[i], "round trip through the scene root", 0.01f);
}

TEST_F(Layout, SizeWithCurrentAnchorsAdjustsOnlyTheSizeDelta) {
    auto* canvas = MakeCanvas({1000, 2000});
    auto* rt = Node("Bar", canvas, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 80});
    // The anchors span half of 1000, which is 500, so a width of 600 needs a size delta of 100.
    // The height's delta of 80 is left as it was.
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 600);
    EXPECT_EQ(rt->SizeDelta(), Vector2(100, 80));
    EXPECT_EQ(rt->Size(), Vector2(600, 80));
    rt->StretchToParent();
    EXPECT_EQ(rt->Size(), Vector2(1000, 2000));
}

TEST_F(Layout, TheScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // The reference is 1080 x 1920, and match blends from the width's ratio at 0 to the height's
    // at 1. For 1080 x 2400 the ratios are 1 and 1.25. Half-way gives their geometric mean, the
    // root of 1.25 or about 1.118, not the average 1.125.
    const std::vector<Case> cases = {
        {{1080, 1920}, 0.5f, 1},
        {{540, 960}, 0.5f, 0.5f},
        {{1080, 2400}, 0, 1},
        {{1080, 2400}, 1, 1.25f},
        {{1080, 2400}, 0.5f, std::sqrt(1.25f)},
        {{0, 960}, 0.5f, 1},  // a degenerate screen keeps scale 1
    };
    for (const auto& c : cases) {
        CanvasScaler scaler;
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-4) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }

    auto* rt = RectTransform::Create("Canvas");
    rt->Owner()->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    auto* canvas = rt->Owner()->AddComponent<Canvas>();
    // Matching the height alone gives 1200 / 1920 = 0.625, so the canvas is 540 / 0.625 = 864
    // units wide and 1920 high.
    canvas->FitScreen({540, 1200});
    EXPECT_NEAR(canvas->ScaleFactor(), 0.625f, 1e-5);
    // The canvas is the screen in canvas units; world units stay pixels.
    ExpectNear(rt->Size(), {864, 1920}, "canvas size in canvas units");
    ExpectNear(rt->WorldCorners()[2], {540, 1200}, "top right corner in pixels");
}

TEST_F(Layout, ANewRootCanvasTakesTheScreenSizeAtOnce) {
    // The screen is attached before the canvas exists, and no frame or layout pass runs later:
    // adding the Canvas must be enough to size it. Both ratios are 1 / 12, so the canvas gets
    // exactly the reference size.
    AttachOffscreen(90, 160);
    auto* rt = RectTransform::Create("Canvas");
    // Added before the Canvas, so the scale is already known when the canvas takes its size.
    rt->Owner()->AddComponent<CanvasScaler>();
    rt->Owner()->AddComponent<Canvas>();
    ExpectNear(rt->Size(), {1080, 1920}, "reference size");
    ExpectNear(rt->WorldCorners()[2], {90, 160}, "screen corner");
}

}  // namespace
