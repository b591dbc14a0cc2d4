/*
 * Lays out canvases in an offscreen renderer, draws them and reads single pixels back, so group
 * alpha and drawing order are checked by what reaches the picture. The same trees are then
 * questioned through GroupState and CanvasSystem, whose answers have to agree with it: what is
 * drawn on top must also be hit first. Boxes are placed from the centre of their parent, with y
 * pointing up.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "../render/RenderTestSupport.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"

using namespace Engine;
using namespace Engine::UI;
using RenderTest::PixelAt;

namespace {

// Adds nothing to UiEngineTest; it gives these tests a suite name of their own.
class CanvasPass : public UiEngineTest {};

// Pixel in screen terms (origin top left) of a world point (origin bottom left).
RenderTest::Rgba At(Render::Renderer& renderer, int x, int yFromBottom) {
    // The buffer belongs to this local and must live until PixelAt has read from it. Rows count
    // from the top, so in a picture 100 high a yFromBottom of 50 becomes row 49.
    auto pixels = renderer.ReadPixels();
    return PixelAt(pixels.get(), x, renderer.Height() - 1 - yFromBottom);
}

// Four boxes stand side by side, each with a different set of groups above it. For the first, the
// centre is 100 - 75 = 25, so it covers x from 0 to 50.
TEST_F(CanvasPass, AlphaIsMultipliedDownTheTreeUnlessAGroupIgnoresItsParents) {
    auto& renderer = AttachOffscreen(200, 100);
    auto* canvas = MakeCanvas({200, 100});
    auto* outer = Node("Outer", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    outer->Owner()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = Node("Inner", outer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    inner->Owner()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box("Quarter", inner, {50, 100}, {-75, 0});  // x 0..50: 0.5 * 0.5
    auto* fresh = Node("Fresh", inner, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* freshGroup = fresh->Owner()->AddComponent<CanvasGroup>();
    freshGroup->SetAlpha(1);
    freshGroup->SetIgnoreParentGroups(true);
    Box("Full", fresh, {50, 100}, {-25, 0});  // x 50..100: starts afresh
    auto* half = Box("Half", outer, {50, 100}, {25, 0});  // x 100..150: 0.5 * its own alpha 1
    Box("Plain", canvas, {50, 100}, {75, 0});            // x 150..200: no group

    // On black, the red value of a white box is simply its alpha times 255: 0.25 gives 64 and 0.5
    // gives 128.
    Screen::SetClearColor(Color::Black());
    renderer.BeginFrame(Color::Black());
    Screen::DrawUI();
    EXPECT_NEAR(At(renderer, 25, 50).r, 64, 3);
    EXPECT_NEAR(At(renderer, 75, 50).r, 255, 1);
    EXPECT_NEAR(At(renderer, 125, 50).r, 128, 3);
    EXPECT_NEAR(At(renderer, 175, 50).r, 255, 1);

    EXPECT_NEAR(GroupState::Of(half->Owner()).alpha, 0.5f, 1e-6);
    EXPECT_NEAR(GroupState::Of(inner->Owner()).alpha, 0.25f, 1e-6);

    // A disabled group counts for nothing; a graphic's own alpha multiplies in.
    outer->Owner()->GetComponent<CanvasGroup>()->SetEnabled(false);
    half->SetAlpha(0.5f);
    renderer.BeginFrame(Color::Black());
    Screen::DrawUI();
    // Now only the inner group acts on the first box, giving 0.5. The third box has no group left
    // and is dimmed by its own alpha.
    EXPECT_NEAR(At(renderer, 25, 50).r, 128, 3);
    EXPECT_NEAR(At(renderer, 125, 50).r, 128, 3);
}

// The canvas with the higher order is made first, so order of creation cannot produce the right
// result by accident.
TEST_F(CanvasPass, LayersDrawBySortingOrderAndSiblingsInTreeOrder) {
    auto& renderer = AttachOffscreen(100, 100);
    auto* top = MakeCanvas({100, 100}, 5, "Top");
    auto* bottom = MakeCanvas({100, 100}, 0, "Bottom");
    Box("Red", top, {40, 100}, {-30, 0}, Color(1, 0, 0));
    Box("Green", bottom, {100, 100}, {}, Color(0, 1, 0));
    auto* nested = Node("Nested", bottom, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* nestedCanvas = nested->Owner()->AddComponent<Canvas>();
    // The nested canvas leaves its parent's place in the order and is sorted among all layers.
    // With 10 it comes after Top, although its parent is drawn first.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(10);
    Box("Blue", nested, {40, 100}, {-30, 0}, Color(0, 0, 1));  // over the red one
    Box("White", bottom, {20, 100}, {40, 0});                  // after Green: drawn over it

    renderer.BeginFrame(Color::Black());
    Screen::DrawUI();
    // Red and blue both cover x from 0 to 40, so the colour here shows which layer came last. At
    // 60 there is only green, and at 95 white lies over it.
    EXPECT_TRUE(RenderTest::Near(At(renderer, 20, 50), 0, 0, 255));
    EXPECT_TRUE(RenderTest::Near(At(renderer, 60, 50), 0, 255, 0));
    EXPECT_TRUE(RenderTest::Near(At(renderer, 95, 50), 255, 255, 255));
    auto layers = CanvasSystem::Layers();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0]->Owner()->Name(), "Bottom");
    EXPECT_EQ(layers[1]->Owner()->Name(), "Top");
    EXPECT_EQ(layers[2]->Owner()->Name(), "Nested");

    // Raycasts see the same order, topmost first.
    auto hits = CanvasSystem::RaycastAll({20, 50});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->Owner()->Name(), "Blue");
    EXPECT_EQ(hits[1]->Owner()->Name(), "Red");
    EXPECT_EQ(hits[2]->Owner()->Name(), "Green");
    EXPECT_EQ(CanvasSystem::Raycast({95, 50})->Owner()->Name(), "White");
}

// Two boxes of equal size cover the canvas. Whenever the upper one cannot be hit, the ray has to
// go through to the lower one instead of ending with no result.
TEST_F(CanvasPass, RaycastsSkipWhatCannotBeHit) {
    auto* canvas = MakeCanvas({100, 100});
    auto* under = Box("Under", canvas, {100, 100});
    auto* over = Box("Over", canvas, {100, 100});
    auto hit = [] {
        Graphic* g = CanvasSystem::Raycast({50, 50});
        return g ? g->Owner()->Name() : std::string("nothing");
    };
    EXPECT_EQ(hit(), "Over");

    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    };
    // Sits on the upper box itself, so switching its blocking off leaves the lower box untouched.
    CanvasGroup* group = over->Owner()->AddComponent<CanvasGroup>();
    const std::vector<Step> steps = {
        {"not a raycast target", [&] { over->SetRaycastTarget(false); }, [&] { over->SetRaycastTarget(true); }},
        {"in a group that lets touches through", [&] { group->SetBlocksRaycasts(false); }, [&] { group->SetBlocksRaycasts(true); }},
        {"inactive", [&] { over->Owner()->SetActive(false); }, [&] { over->Owner()->SetActive(true); }},
        {"disabled", [&] { over->SetEnabled(false); }, [&] { over->SetEnabled(true); }},
        {"scaled to nothing", [&] { over->GetRectTransform()->SetLocalScale(0); }, [&] { over->GetRectTransform()->SetLocalScale(1); }},
        {"moved away", [&] { over->GetRectTransform()->SetAnchoredPosition({200, 0}); },
         [&] { over->GetRectTransform()->SetAnchoredPosition({0, 0}); }},
    };
    // Each change is undone and checked again, so a step cannot pass because of something an
    // earlier one left behind.
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(hit(), "Under") << step.what;
        step.undo();
        EXPECT_EQ(hit(), "Over") << "after undoing: " << step.what;
    }
    // A transparent group still blocks (alpha is not touch blocking).
    group->SetAlpha(0);
    EXPECT_EQ(hit(), "Over");
    // A turned graphic is hit by its turned rectangle.
    under->SetEnabled(false);
    over->GetRectTransform()->SetSizeDelta({100, 10});
    // Turned about its centre, the 100 by 10 strip covers x from 45 to 55 and y from 0 to 100. The
    // two points below would give the opposite results with the unturned rectangle.
    over->GetRectTransform()->SetLocalRotation(90);
    EXPECT_EQ(CanvasSystem::Raycast({50, 90}), over);
    EXPECT_EQ(CanvasSystem::Raycast({90, 50}), nullptr);
}

}  // namespace
