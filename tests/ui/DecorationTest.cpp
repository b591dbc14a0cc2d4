/*
 * Runs the looping decorations of the UI (turning rays, button lights, shines and the parts of the
 * logo) and checks their transforms and alpha at chosen moments. Each test builds a small tree
 * from JSON text with playOnAwake off, starts the component itself and moves time on with Advance,
 * so the expected values count from the call to Play. Advances add up within a tree: changing one
 * shifts the moment of every later check on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../framework/ui/UiTestSupport.h"
#include "support/TreeFromText.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/animation/ButtonLightAnimation.h"
#include "ui/animation/LogoAnimation.h"
#include "ui/animation/RotateLight.h"
#include "ui/animation/ShinyAnimation.h"
#include "ui/animation/new/ButtonLightAnimation.h"

namespace {
using ::UiTest::Advance;
using namespace Orvane::UI::Animation;

class DecorationTest : public ::UiTest::UiTest {
protected:
    // The scene is emptied before the base fixture is torn down, so the objects go while what the
    // base set up is still there.
    void TearDown() override {
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
    // Without a path this gives the object's own transform; with one, that of the child found from
    // the object.
    static Engine::UI::RectTransform* Rect(Engine::GameObject* object, const char* path = nullptr) {
        return Engine::UI::RectTransform::Of(path ? object->FindChild(path) : object);
    }
};

TEST_F(DecorationTest, ARotateLightTurnsOneWayOnlyClockwiseWhenBack) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "forward");
        // The std::string around the first literal is what lets + join the pieces; two plain
        // literals cannot be added.
        Engine::GameObject* object = TestSupport::TreeFromText(std::string(R"({"name": "Rays", "components": [
            {"type": "rotateLight", "playOnAwake": false, "duration": 2, "back": )") + (back ? "true" : "false") + "}]}");
        object->GetComponent<RotateLight>()->Play();
        float turned = 0, last = Rect(object)->LocalRotation();
        // Three turns in steps of a frame: every step goes the same way.
        for (int frame = 0; frame < 60 * 6; ++frame) {
            Advance(1.0f / 60);
            // The remainder folds the jump at a full turn into the range -180 to 180. At 2 s a
            // turn a frame moves about 3 degrees, so going from 359 to 2 gives +3 and not -357.
            float step = std::remainder(Rect(object)->LocalRotation() - last, 360.0f);
            last = Rect(object)->LocalRotation();
            EXPECT_TRUE(back ? step < 0 : step > 0) << "frame " << frame << " step " << step;
            // Summing the small steps keeps whole turns, which the rotation alone cannot show: 6 s
            // at 2 s a turn make 3 x 360 = 1080.
            turned += step;
        }
        // Positive angles are anticlockwise.
        EXPECT_NEAR(turned, back ? -1080 : 1080, 1);
    }
}

TEST_F(DecorationTest, AButtonLightGrowsAsMuchSidewaysAsUpwards) {
    // 100 x 20 at 1.2: about 86.7 wide in its own units, 104 x 24 on screen.
    EXPECT_NEAR(ButtonLightAnimation::WidthAt({100, 20}, 1.2f), 86.667f, 0.01f);
    // The height gains 20 x 0.2 = 4 on screen, so the width must gain 4 as well: 104 on screen,
    // and 104 / 1.2 = 86.667 before scaling.
    EXPECT_NEAR(ButtonLightAnimation::WidthAt({100, 20}, 1.2f) * 1.2f, 104, 0.01f);

    Engine::GameObject* object = TestSupport::TreeFromText(R"({"name": "Light", "rect": {"sizeDelta": [100, 20]},
        "components": [{"type": "canvasGroup"}, {"type": "buttonLight", "playOnAwake": false}]})");
    object->GetComponent<ButtonLightAnimation>()->Play();
    auto* group = object->GetComponent<Engine::UI::CanvasGroup>();
    // Half a cycle: the scale is at its peak while the alpha is at its lowest. The size is
    // multiplied by the scale below because the component changes both.
    Advance(0.75f);
    EXPECT_NEAR(Rect(object)->LocalScale().x, 1.2f, 0.01f);
    EXPECT_NEAR(Rect(object)->SizeDelta().x * Rect(object)->LocalScale().x, 104, 0.5f);
    EXPECT_NEAR(Rect(object)->SizeDelta().y * Rect(object)->LocalScale().y, 24, 0.5f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    // The second half brings scale, width and alpha back to where they began, 1.5 s after Play.
    Advance(0.75f);
    EXPECT_NEAR(Rect(object)->LocalScale().x, 1, 0.01f);
    EXPECT_NEAR(Rect(object)->SizeDelta().x, 100, 0.5f);
    EXPECT_NEAR(group->Alpha(), 1, 0.02f);
    // It goes on for ever.
    Advance(0.75f);
    EXPECT_NEAR(Rect(object)->LocalScale().x, 1.2f, 0.01f);
}

TEST_F(DecorationTest, TheNewThemesButtonLightBreathesFromHalfToFull) {
    Engine::GameObject* object = TestSupport::TreeFromText(R"({"name": "Light", "components": [
        {"type": "canvasGroup"}, {"type": "buttonLightNew", "playOnAwake": false}]})");
    object->GetComponent<New::ButtonLightAnimation>()->Play();
    auto* group = object->GetComponent<Engine::UI::CanvasGroup>();
    // Play sets the alpha to a half at once, before any time has passed.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    Advance(0.75f);
    // Here scale and alpha peak together, unlike the other button light, which is faintest when
    // largest.
    EXPECT_NEAR(Rect(object)->LocalScale().x, 1.05f, 0.005f);
    EXPECT_NEAR(group->Alpha(), 1, 0.02f);
    Advance(0.75f);
    EXPECT_NEAR(Rect(object)->LocalScale().x, 1, 0.005f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
}

// The second shine starts at duration minus 1 s, but never before 0: 3 s gives 2, while 1 s and
// 0.5 s both give 0.
TEST_F(DecorationTest, ASecondShineSetsOffOneSecondBeforeTheFirstArrives) {
    struct Case {
        float duration, secondStart;
    };
    for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.duration);
        Engine::GameObject* object = TestSupport::TreeFromText(R"({"name": "Area", "children": [
            {"name": "Shine", "components": [{"type": "shinyAnimation", "playOnAwake": false, "start": [-100, 0], "end": [100, 0],
              "duration": )" + std::to_string(c.duration) + R"(, "interval": 1, "shiny2": "../Shine2"}]},
            {"name": "Shine2"}]})");
        auto* shine = object->FindChild("Shine")->GetComponent<ShinyAnimation>();
        // Initialize puts both shines at the start position, which is checked before Play moves
        // anything.
        shine->Initialize();
        EXPECT_FLOAT_EQ(Rect(object, "Shine2")->AnchoredPosition().x, -100) << "both wait at the start";
        shine->Play();
        // Both branches end 0.1 s after the second shine's start. With a late start the time just
        // before it is checked too: for 3 s, at 1.9 s and then at 2.1 s.
        if (c.secondStart > 0) {
            Advance(c.secondStart - 0.1f);
            EXPECT_GT(Rect(object, "Shine")->AnchoredPosition().x, -100);
            EXPECT_FLOAT_EQ(Rect(object, "Shine2")->AnchoredPosition().x, -100) << "the second one still waits";
            Advance(0.2f);
        } else {
            Advance(0.1f);
        }
        EXPECT_GT(Rect(object, "Shine")->AnchoredPosition().x, -100);
        EXPECT_GT(Rect(object, "Shine2")->AnchoredPosition().x, -100) << "the second one has set off";
        // 0.1 s of the second shine's way is already gone, so this stops 0.05 s before its
        // arrival, hence the wide tolerance.
        Advance(c.duration - 0.1f - 0.05f);
        EXPECT_NEAR(Rect(object, "Shine2")->AnchoredPosition().x, 100, 6.0f) << "it arrives a duration after it set off";
        // Each case builds its own tree, so the last one is removed before the next begins.
        Engine::Scene::Clear();
    }
}

TEST_F(DecorationTest, TheLogosLightsSwayBetweenTheirAnglesForEver) {
    Engine::GameObject* object = TestSupport::TreeFromText(R"({"name": "Logo", "components": [
        {"type": "logoAnimation", "playOnAwake": false, "lightLeft": "Left", "flash": "Flash", "stars": ["Star"]}],
        "children": [{"name": "Left"}, {"name": "Flash"}, {"name": "Star"}]})");
    auto* logo = object->GetComponent<LogoAnimation>();
    logo->Play();
    // Left light, flash and one star make three.
    EXPECT_EQ(logo->RunningCount(), 3) << "a part the logo lacks (the hand) is left out";
    // Left light: to -5 degrees in 2 s, then between -5 and +15 in 4 s each way.
    Advance(2);
    EXPECT_NEAR(Rect(object, "Left")->LocalRotation(), -5, 0.3f);
    EXPECT_NEAR(Rect(object, "Flash")->LocalScale().x, 1.0f, 0.02f) << "the flash is half way from 0.9 to 1.1";
    // Six seconds in all: 2 for the first swing to -5 and 4 for the way to +15. Four more bring it
    // back to -5.
    Advance(4);
    EXPECT_NEAR(Rect(object, "Left")->LocalRotation(), 15, 0.3f);
    Advance(4);
    EXPECT_NEAR(Rect(object, "Left")->LocalRotation(), -5, 0.3f);
    // For the running star only the limits are checked; the call to StarPulse with fixed arguments
    // below has exact results.
    const float star = Rect(object, "Star")->LocalScale().x;
    EXPECT_GE(star, 0.5f - 0.01f);
    EXPECT_LE(star, 1.2f + 0.01f);
    const auto pulse = LogoAnimation::StarPulse(1, 0, 1);
    EXPECT_FLOAT_EQ(pulse.seconds, 2);
    EXPECT_FLOAT_EQ(pulse.from, 0.5f);
    EXPECT_FLOAT_EQ(pulse.to, 1.2f);
}

}  // namespace
