/*
 * Tests UI widgets that animate as they show, hide or follow a button. The first two tests build
 * an object from JSON, initialize its visibility controller and drive it through a VisibleElement,
 * reading alpha and scale as time is advanced by hand. The decorator test sends pointer events,
 * interactability changes and a press to one button, and reads scale, colour and the sounds
 * recorded by a fake audio controller. The last expects a log message when a decorator has no
 * ButtonController beside it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework/ui/UiTestSupport.h"
#include "support/TreeFromText.h"
#include "app/audio/AudioController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ButtonController.h"
#include "framework/ui/CanvasGroupController.h"
#include "framework/ui/VisibleElement.h"
#include "ui/widget/AlphaVisibleController.h"
#include "ui/widget/ButtonDecorators.h"

namespace {
using GameFramework::UI::VisibleElement;
using GameFramework::UI::VisibleElementState;
using ::UiTest::Advance;

class WidgetTest : public ::UiTest::UiTest {
protected:
    // The scene is emptied first, while what the base fixture set up is still in place.
    void TearDown() override {
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
};

TEST_F(WidgetTest, AlphaVisibleStartsTransparentAndFadesInAndOut) {
    Engine::GameObject* object = TestSupport::TreeFromText(R"({"name": "Panel", "components": [
        {"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}]})");
    auto* visible = object->GetComponent<Orvane::UI::AlphaVisibleController>();
    visible->Initialize();
    auto* group = object->GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    VisibleElement element(*visible);
    element.Show(false);
    // Part-way through the fade. The wide bounds, 0.3 to 0.7, accept different easing curves but
    // reject a jump to either end.
    Advance(0.125f);
    EXPECT_GT(group->Alpha(), 0.3f);
    EXPECT_LT(group->Alpha(), 0.7f);
    // Brings the total to 0.275 seconds, by which time the fade must have ended exactly at 1.
    Advance(0.15f);
    EXPECT_EQ(element.VisibleState(), VisibleElementState::Shown);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // Passing true skips the animation: alpha has to be 0 with no time advanced.
    element.Hide(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(WidgetTest, AlphaScaleVisibleOvershootsOnTheWayInWhenAsked) {
    for (bool outBack : {false, true}) {
        Engine::GameObject* object = TestSupport::TreeFromText(std::string(R"({"name": "Badge", "components": [
            {"type": "canvasGroup"}, {"type": "canvasGroupController"},
            {"type": "alphaScaleVisible", "isOutBack": )") + (outBack ? "true" : "false") + "}]}");
        auto* visible = object->GetComponent<Orvane::UI::AlphaScaleVisibleController>();
        visible->Initialize();
        auto* rect = object->GetComponent<Engine::UI::RectTransform>();
        EXPECT_FLOAT_EQ(rect->LocalScale().x, 0);
        VisibleElement element(*visible);
        element.Show(false);
        float highest = 0;
        // Twenty frames of 1/60 make about 0.33 seconds. The peak is sampled on each frame because
        // an overshoot is gone again by the end, when both variants rest at scale 1.
        for (int frame = 0; frame < 20; ++frame) {
            Advance(1.0f / 60);
            highest = std::max(highest, rect->LocalScale().x);
        }
        EXPECT_EQ(element.VisibleState(), VisibleElementState::Shown);
        EXPECT_FLOAT_EQ(rect->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(object->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
        // With the flag set the scale must peak above 1.05; without it, it may pass 1 only by a
        // rounding error.
        if (outBack)
            EXPECT_GT(highest, 1.05f);
        else
            EXPECT_LE(highest, 1.0f + 1e-5f);
        element.Hide(false);
        Advance(0.3f);
        EXPECT_FLOAT_EQ(rect->LocalScale().x, 0);
        // Removes this pass's object at once, so the second pass starts without it.
        Engine::DestroyImmediate(object);
    }
}

// Stands in for the real audio controller and keeps the requested sounds in order, so a test can
// compare the whole list.
struct CountingAudio : Orvane::AudioController {
    std::vector<Orvane::SoundType> sounds;
    void PlaySound(Orvane::SoundType type) override { sounds.push_back(type); }
};

TEST_F(WidgetTest, DecoratorsFollowTheButtonState) {
    auto* audio = Engine::GameObject::Create("Audio")->AddComponent<CountingAudio>();
    Engine::GameObject* object = Engine::GameObject::Create("Button");
    // Kept inactive while it is put together, so the target transform, image and colours are set
    // before the components go active.
    object->SetActive(false);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    auto* image = object->AddComponent<Engine::UI::Image>();
    auto* button = object->AddComponent<Engine::UI::Button>();
    auto* controller = object->AddComponent<GameFramework::UI::ButtonController>();
    auto* animation = object->AddComponent<Orvane::UI::ButtonAnimationController>();
    animation->SetTargetTransform(rect);
    auto* colour = object->AddComponent<Orvane::UI::ButtonColorController>();
    colour->AddImage(image);
    colour->pressedColor = Engine::Color(0.5f, 0.5f, 0.5f, 1);
    colour->disabledColor = Engine::Color(0.2f, 0.2f, 0.2f, 0.5f);
    object->AddComponent<Orvane::UI::ButtonSoundController>();
    object->SetActive(true);

    Engine::UI::PointerEventData data;
    controller->OnPointerDown(data);
    // Stops in mid-press: the scale has left 1 but has not reached the pressed 0.9.
    Advance(0.05f);
    EXPECT_GT(rect->LocalScale().x, 0.9f);
    EXPECT_LT(rect->LocalScale().x, 1.0f);
    // A new state takes over from where the last one stands.
    controller->OnPointerUp(data);
    // Long enough for a whole transition, so scale and colour must be back at their normal values.
    Advance(0.12f);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1);

    controller->OnPointerDown(data);
    Advance(0.12f);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.5f);
    // No pointer up was sent, so disabling has to override a held press. The alpha of 0.5 proves
    // the disabled colour, since the pressed one has alpha 1, and the scale returns to 1.
    controller->SetInteractable(false);
    Advance(0.12f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1);

    controller->SetInteractable(true);
    button->Press();
    // Comparing the whole list also proves that the earlier pointer downs and ups made no sound:
    // only the press did.
    EXPECT_EQ(audio->sounds, std::vector{Orvane::SoundType::ButtonClick});
}

TEST_F(WidgetTest, ADecoratorWithoutButtonControllerSaysSo) {
    Engine::GameObject* object = Engine::GameObject::Create("Lonely");
    object->AddComponent<Orvane::UI::ButtonAnimationController>();
    EXPECT_TRUE(Logged("needs a ButtonController"));
}

}  // namespace
