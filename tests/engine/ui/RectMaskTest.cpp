/*
 * Checks that a RectMask limits both what can be hit and what is drawn beneath it. The picture is
 * larger than the canvas, so without the mask it would answer at every probed point; each miss or
 * black pixel is therefore the mask's doing. The hit tests go through CanvasSystem::Raycast, and
 * the last test reads back rendered pixels.
 */
#include <gtest/gtest.h>

#include "../render/RenderTestSupport.h"
#include "UiTestSupport.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
// A 200 x 200 canvas; a 100 x 100 mask in its middle holds a red image four times its size.
class MaskTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        auto* root = MakeCanvas({200, 200})->Owner();
        mask = Sized("Mask", root, {100, 100});
        mask->Owner()->AddComponent<RectMask>();
        picture = Sized("Picture", mask->Owner(), {400, 400});
        image = picture->Owner()->AddComponent<Image>();
        image->SetColor(Color(1, 0, 0));
    }
    GameObject* HitAt(Vector2 world) {
        Graphic* hit = CanvasSystem::Raycast(world);
        return hit ? hit->Owner() : nullptr;
    }

    RectTransform* mask = nullptr;
    RectTransform* picture = nullptr;
    Image* image = nullptr;
};
}  // namespace

TEST_F(MaskTest, HitsOutsideTheMaskGoThrough) {
    // The canvas spans 0..200; the mask 50..150.
    EXPECT_EQ(HitAt({100, 100}), picture->Owner());
    EXPECT_EQ(HitAt({52, 148}), picture->Owner());
    EXPECT_EQ(HitAt({20, 100}), nullptr);
    EXPECT_EQ(HitAt({100, 180}), nullptr);

    // A turned mask refuses the corners of its upright box.
    mask->SetLocalRotation(45);
    EXPECT_EQ(HitAt({100, 100}), picture->Owner());
    // Turned by 45 degrees, the mask is a diamond reaching 70.7 from its centre along the axes.
    // This point is off by 46 on each axis, and 46 + 46 = 92 is more than 70.7, so it misses
    // although the upright mask would have held it.
    EXPECT_EQ(HitAt({54, 54}), nullptr);
    EXPECT_TRUE(RectMask::ClipFor(picture->Owner()).has_value());

    // A disabled mask clips nothing.
    mask->SetLocalRotation(0);
    mask->Owner()->GetComponent<RectMask>()->SetEnabled(false);
    // The picture spans -100 to 300, so it is hit here once the mask no longer cuts it.
    EXPECT_EQ(HitAt({20, 100}), picture->Owner());
    EXPECT_FALSE(RectMask::ClipFor(picture->Owner()).has_value());
}

TEST_F(MaskTest, NestedMasksClipToTheirOverlap) {
    auto* inner = Sized("Inner", mask->Owner(), {100, 100});
    inner->SetAnchoredPosition({50, 50});
    inner->Owner()->AddComponent<RectMask>();
    picture->Owner()->SetParent(inner->Owner());
    auto clip = RectMask::ClipFor(picture->Owner());
    ASSERT_TRUE(clip.has_value());
    // Outer 50..150, inner 100..200: overlap 100..150 on both axes.
    EXPECT_EQ(*clip, Rect(100, 100, 50, 50));
    EXPECT_TRUE(RectMask::IsVisible(picture->Owner(), {120, 120}));
    // Inside the inner mask but outside the outer one; the next point is the reverse case, so both
    // masks must count.
    EXPECT_FALSE(RectMask::IsVisible(picture->Owner(), {160, 120}));
    EXPECT_FALSE(RectMask::IsVisible(picture->Owner(), {80, 120}));
    EXPECT_EQ(HitAt({160, 160}), nullptr);
    EXPECT_EQ(HitAt({120, 120}), picture->Owner());
}

TEST_F(MaskTest, DrawingStopsAtTheMaskEdge) {
    auto& renderer = AttachOffscreen(200, 200);
    renderer.BeginFrame(Color::Black());
    Screen::DrawUI();
    auto pixels = renderer.ReadPixels();
    ASSERT_NE(pixels, nullptr);
    using RenderTest::Near;
    using RenderTest::PixelAt;
    EXPECT_TRUE(Near(PixelAt(pixels.get(), 100, 100), 255, 0, 0));
    EXPECT_TRUE(Near(PixelAt(pixels.get(), 52, 52), 255, 0, 0));
    EXPECT_TRUE(Near(PixelAt(pixels.get(), 20, 100), 0, 0, 0));
    EXPECT_TRUE(Near(PixelAt(pixels.get(), 100, 170), 0, 0, 0));
    // The frame was cleared to black, so every other colour is picture. The count is exact: the
    // edge may neither bleed nor lose a row.
    EXPECT_EQ(RenderTest::CountNot(pixels.get(), 0, 0, 200, 200, 0, 0, 0), 100 * 100);
}
