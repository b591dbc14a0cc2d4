/*
 * Drives small UI components directly and reads the effect from the engine components beside them.
 * The button tests send pointer events by hand and compare the list of announced states, while the
 * progress bar, the aspect filler and the canvas group controller are checked through the image,
 * the rect and the group they act on. Where a component reads its surroundings when it is enabled,
 * the object is switched off first, set up, and switched on again. The tests without a fixture
 * destroy the objects they create themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ButtonController.h"
#include "framework/ui/CanvasGroupController.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/RectTransformAspectRatioFiller.h"

namespace {
using namespace GameFramework::UI;
using State = ButtonController::ButtonState;

class ButtonControllerTest : public ::UiTest::UiTest {
protected:
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Button");
        button = object->AddComponent<Engine::UI::Button>();
        controller = object->AddComponent<ButtonController>();
        // Subscribed after the components are added, so the list holds just the changes a test
        // causes and not the initial Normal state.
        subscription = controller->OnStateChanged().Subscribe([this](ButtonController*, State s) { states.push_back(s); });
    }
    Engine::UI::PointerEventData data;
    Engine::UI::Button* button = nullptr;
    ButtonController* controller = nullptr;
    std::vector<State> states;
    // Declared last and therefore destroyed first, before the vector its handler writes to.
    Engine::Event<ButtonController*, State>::Subscription subscription;
};

TEST_F(ButtonControllerTest, FollowsThePointer) {
    EXPECT_EQ(controller->State(), State::Normal);
    controller->OnPointerEnter(data);
    controller->OnPointerDown(data);
    controller->OnPointerExit(data);
    controller->OnPointerEnter(data);  // still down: pressed again
    controller->OnPointerUp(data);
    controller->OnPointerEnter(data);
    controller->OnPointerEnter(data);  // same state: not raised
    // Seven events give six entries. Leaving while held down shows Normal, but coming back in
    // shows Pressed and not Highlighted, so the controller has to remember the held button.
    // Releasing gives Normal even with the pointer inside; the next enter is what highlights.
    EXPECT_EQ(states, (std::vector{State::Highlighted, State::Pressed, State::Normal, State::Pressed, State::Normal,
                                   State::Highlighted}));
}

TEST_F(ButtonControllerTest, DisabledWhilePressedIgnoresThePointerUntilEnabledAgain) {
    controller->OnPointerDown(data);
    controller->SetInteractable(false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(controller->State(), State::Disabled);
    controller->OnPointerUp(data);
    controller->OnPointerEnter(data);
    controller->OnPointerExit(data);
    EXPECT_EQ(controller->State(), State::Disabled);
    // A second disabling must not add another Disabled to the list checked below.
    controller->SetInteractable(false);
    controller->SetInteractable(true);
    EXPECT_EQ(controller->State(), State::Normal);
    EXPECT_EQ(states, (std::vector{State::Pressed, State::Disabled, State::Normal}));
}

TEST(ButtonControllerStart, AButtonThatIsNotInteractableStartsDisabled) {
    Engine::GameObject* object = Engine::GameObject::Create("Button");
    // Kept inactive while it is put together, so that the controller first wakes with the button
    // already switched off. On an active object it could start before the setup is complete.
    object->SetActive(false);
    object->AddComponent<Engine::UI::Button>()->SetInteractable(false);
    auto* controller = object->AddComponent<ButtonController>();
    object->SetActive(true);
    EXPECT_EQ(controller->State(), State::Disabled);
    Engine::DestroyImmediate(object);
}

TEST(ProgressBar, TheFillDrivesTheMarkersAnchors) {
    Engine::GameObject* bar = Engine::GameObject::Create("Bar");
    bar->AddComponent<Engine::UI::RectTransform>();
    auto* image = bar->AddComponent<Engine::UI::Image>();
    image->SetType(Engine::UI::ImageType::Filled);
    Engine::GameObject* marker = Engine::GameObject::Create("Marker", bar);
    auto* markerRect = marker->AddComponent<Engine::UI::RectTransform>();
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->SetImageMask(image);
    progress->SetProgressPosition(marker);
    progress->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(progress->Progress(), 0.25f);
    // The fill amount is expected at once, but the marker's anchors are read only after a frame
    // has run.
    Engine::Application::RunFrame();
    EXPECT_FLOAT_EQ(markerRect->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(markerRect->AnchorMax().x, 0.25f);
    // The fill moves the marker along x alone; y is expected to stay in the middle at 0.5.
    EXPECT_FLOAT_EQ(markerRect->AnchorMin().y, 0.5f);
    Engine::DestroyImmediate(bar);
}

// The scale is the expected result; the other fields are the input.
struct FillCase {
    RectTransformAspectRatioFiller::FillMode mode;
    Engine::Vector2 size;
    Engine::Vector2 parent;
    float scale;
};

TEST(RectTransformAspectRatioFiller, FitsOrCoversTheParent) {
    using Mode = RectTransformAspectRatioFiller::FillMode;
    // Two ratios decide the scale, parent width over width and parent height over height.
    // FitInParent takes the smaller and EnvelopeParent the larger: 50x50 in 200x100 gives 4 and 2,
    // so fitting scales by 2 and covering by 4. None leaves the scale at 1.
    const FillCase cases[] = {
        {Mode::FitInParent, {200, 100}, {100, 100}, 0.5f},     // wider: by width
        {Mode::FitInParent, {100, 200}, {100, 100}, 0.5f},     // taller: by height
        {Mode::FitInParent, {50, 50}, {200, 100}, 2.0f},       // narrower than the parent: by height
        {Mode::EnvelopeParent, {200, 100}, {100, 100}, 1.0f},  // wider: by height
        {Mode::EnvelopeParent, {100, 200}, {100, 100}, 1.0f},  // taller: by width
        {Mode::EnvelopeParent, {50, 50}, {200, 100}, 4.0f},
        {Mode::None, {50, 50}, {200, 100}, 1.0f},
    };
    for (const auto& c : cases) {
        Engine::GameObject* parent = Engine::GameObject::Create("Parent");
        parent->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(c.parent);
        Engine::GameObject* child = Engine::GameObject::Create("Child", parent);
        auto* rect = child->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta(c.size);
        // Switched off before the filler is added, so that the mode is already set when the object
        // is enabled and the fill runs. Otherwise the enabling would happen with whatever mode the
        // filler starts with.
        child->SetActive(false);
        auto* filler = child->AddComponent<RectTransformAspectRatioFiller>();
        filler->SetFillMode(c.mode);
        child->SetActive(true);  // runs on enable
        EXPECT_FLOAT_EQ(rect->LocalScale().x, c.scale) << static_cast<int>(c.mode) << " " << c.size.x;
        // The scale is expected to be uniform, so z is checked as well as x.
        EXPECT_FLOAT_EQ(rect->LocalScale().z, c.scale);
        Engine::DestroyImmediate(parent);
    }
}

TEST(RectTransformAspectRatioFiller, DoesNothingOutsideAUiParent) {
    // This parent has no RectTransform and hence no size to fill. Fill() is called directly with a
    // mode that would otherwise scale, and the scale must stay at 1.
    Engine::GameObject* parent = Engine::GameObject::Create("Plain");
    Engine::GameObject* child = Engine::GameObject::Create("Child", parent);
    auto* rect = child->AddComponent<Engine::UI::RectTransform>();
    auto* filler = child->AddComponent<RectTransformAspectRatioFiller>();
    filler->SetFillMode(RectTransformAspectRatioFiller::FillMode::FitInParent);
    filler->Fill();
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1);
    Engine::DestroyImmediate(parent);
}

TEST(CanvasGroupController, MapsOntoTheGroup) {
    Engine::GameObject* object = Engine::GameObject::Create("Group");
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto* controller = object->AddComponent<CanvasGroupController>();
    controller->SetAlpha(0.25f);
    controller->SetInteractable(false);
    controller->SetRaycast(false);
    // Read from the group and not from the controller, which shows that the values were passed on.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    // The group was not handed over by the test; the controller has to find it on its own object.
    EXPECT_EQ(controller->CanvasGroup(), group);
    Engine::DestroyImmediate(object);
}

}  // namespace
