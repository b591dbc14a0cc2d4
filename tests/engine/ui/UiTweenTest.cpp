/*
 * Starts the UI tween adapters on a small canvas, steps the frame loop and checks the properties
 * they drive. It also covers a target destroyed in mid-tween and killing tweens by their target.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class UiTweens : public UiEngineTest {};

TEST_F(UiTweens, AdaptersDriveTheirPropertiesToTheEnd) {
    auto* canvas = MakeCanvas({400, 400});
    auto* image = Box("Box", canvas, {100, 100});
    auto* rt = image->GetRectTransform();
    auto* group = canvas->Owner()->AddComponent<CanvasGroup>();
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0);

    TweenAnchoredPosition(rt, {50, -20}, 0.5f);
    TweenScale(rt, 2, 0.5f);
    TweenRotation(rt, 90, 0.5f);
    TweenSizeDelta(rt, {10, 20}, 0.5f);
    TweenAlpha(group, 0.25f, 0.5f);
    TweenColor(image, Color(1, 0, 0, 1), 0.5f);
    TweenFillAmount(image, 0.75f, 0.5f);
    // Ten frames at 60 a second are about 0.17 s of the 0.5 s, so the value must lie strictly
    // between its ends.
    Application::RunFrames(10);
    float midway = rt->AnchoredPosition().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 50);
    Application::RunFrames(30);
    // Forty frames in total pass the end. The comparisons are exact because a finished tween must
    // leave the end value itself, not one close to it.
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(50, -20));
    EXPECT_EQ(rt->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(rt->LocalRotation(), 90);
    EXPECT_EQ(rt->SizeDelta(), Vector2(10, 20));
    EXPECT_EQ(group->Alpha(), 0.25f);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(image->FillAmount(), 0.75f);

    TweenPosition(rt, {100, 300}, 0.2f);
    TweenAlpha(image, 0, 0.2f);
    Application::RunFrames(20);
    EXPECT_NEAR(rt->Position().x, 100, 1e-3);
    EXPECT_NEAR(rt->Position().y, 300, 1e-3);
    EXPECT_EQ(image->GetAlpha(), 0);
}

TEST_F(UiTweens, ATweenOutlivesItsDestroyedTargetAndCanBeKilledByTarget) {
    auto* canvas = MakeCanvas({400, 400});
    auto* rt = Box("Box", canvas, {100, 100})->GetRectTransform();
    bool completed = false;
    // The callback writes to a local by reference, so the tween has to end before the test
    // returns: 5 + 70 frames exceed its 60.
    TweenScale(rt, 3, 1).OnComplete([&] { completed = true; });
    Application::RunFrames(5);
    Destroy(rt->Owner());
    Application::RunFrames(70);
    EXPECT_TRUE(completed);

    auto* other = Box("Other", canvas, {100, 100})->GetRectTransform();
    auto handle = TweenAnchoredPosition(other, {100, 0}, 1);
    Application::RunFrames(2);
    // The result is the number of tweens killed; the finished one had another target.
    EXPECT_EQ(Tween::KillTarget(other), 1);
    EXPECT_FALSE(handle.IsActive());
}

}  // namespace
