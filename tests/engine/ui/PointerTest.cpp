/*
 * Feeds pointer input to the EventSystem and checks who hears it, in what order, and whether a
 * click results. The fixture puts one button in the middle of a canvas; the button's callbacks and
 * the Recorder components append to the same list of strings, so one comparison fixes the order
 * between them. Positions are world points with y running up, except in the last test, which
 * queues screen pixels that are not acted on until a frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Hears every pointer event on its object and writes it down.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The log is borrowed, not owned: it belongs to the fixture and must outlive every event this
    // component can still receive.
    explicit Recorder(std::vector<std::string>* log) : log(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end-drag"); }

private:
    void Add(const std::string& what) { log->push_back(Owner()->Name() + ":" + what); }
    std::vector<std::string>* log;
};

class Pointer : public UiEngineTest {
protected:
    void SetUp() override {
        UiEngineTest::SetUp();
        // The button covers 150 to 250 on both axes, so (200, 200) and (210, 210) hit it while
        // (10, 10) and (390, 390) miss.
        canvas = MakeCanvas({400, 400});
        image = Box("Ok", canvas, {100, 100});
        button = image->Owner()->AddComponent<Button>();
        button->OnClick().Add([this] { ++clicks; });
        button->OnDown().Add([this](PointerEventData&) { events.push_back("button:down"); });
        button->OnUp().Add([this](PointerEventData&) { events.push_back("button:up"); });
        button->OnEnter().Add([this](PointerEventData&) { events.push_back("button:enter"); });
        button->OnExit().Add([this](PointerEventData&) { events.push_back("button:exit"); });
    }

    RectTransform* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(Pointer, AButtonHearsEnterDownUpClickAndExitInOrder) {
    // Added after the Button on the same object, which is why each button entry comes before the
    // matching Ok entry.
    image->Owner()->AddComponent<Recorder>(&events);
    EventSystem::PointerMove({10, 10});
    EventSystem::PointerMove({200, 200});
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerUp({205, 195});
    EventSystem::PointerMove({10, 10});
    EXPECT_EQ(events, (Events{"button:enter", "Ok:enter", "button:down", "Ok:down", "button:up", "Ok:up", "Ok:click", "button:exit",
                              "Ok:exit"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsHovered());
}

TEST_F(Pointer, ReleasingElsewhereIsNoClick) {
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerMove({390, 390});
    EventSystem::PointerUp({390, 390});
    // A press needs no earlier move, since it brings its own enter. The up still goes to the
    // button that was pressed, even though the pointer left it first.
    EXPECT_EQ(events, (Events{"button:enter", "button:down", "button:exit", "button:up"}));
    EXPECT_EQ(clicks, 0);
    // Coming back before the release clicks.
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerMove({390, 390});
    EventSystem::PointerMove({210, 210});
    EventSystem::PointerUp({210, 210});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, EventsGoToTheNearestHandlerAboveTheHitGraphic) {
    // A label over the button takes the hit; the button above it in the tree takes the events.
    auto* label = Box("Label", image->GetRectTransform(), {80, 40});
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerUp({200, 200});
    // The hovered object is the graphic that was hit, not the ancestor whose handler took the
    // events.
    EXPECT_EQ(EventSystem::Pointer().hovered, label->Owner());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ADragThroughAParentTakesTheGestureAndCancelsTheClick) {
    auto* list = Node("List", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    image->GetRectTransform()->SetParent(list, true);
    list->Owner()->AddComponent<Recorder>(&events);
    EventSystem::SetDragThreshold(10);
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerMove({200, 205});  // below the threshold
    // The earlier move is 5 units from the press, under the threshold of 10; this one is 30 away
    // and starts the drag. The release at y 230 is still over the button, so only the drag can
    // have stopped the click.
    EventSystem::PointerMove({200, 230});
    EventSystem::PointerUp({200, 230});
    // Enter reaches the button and its parent alike, but down stops at the button, so there is no
    // List:down. A single move yields both begin-drag and drag.
    EXPECT_EQ(events, (Events{"button:enter", "List:enter", "button:down", "List:begin-drag", "List:drag", "button:up", "List:end-drag"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, CoveringAndBlockingDecideWhoGetsTheTouch) {
    // Created after the button under the same parent, so it lies on top and is hit first.
    auto* cover = Box("Cover", canvas, {400, 400}, {}, Color(0, 0, 0, 0.5f));
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerUp({200, 200});
    EXPECT_EQ(clicks, 0) << "an image over the button takes the touch, though it has no handler";

    cover->Owner()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerUp({200, 200});
    EXPECT_EQ(clicks, 1) << "a group that does not block lets the touch through";
}

TEST_F(Pointer, ANonInteractableButtonStaysQuietButItsHandlersStillHear) {
    auto* recorder = image->Owner()->AddComponent<Recorder>(&events);
    auto* group = canvas->Owner()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerUp({200, 200});
    EXPECT_EQ(clicks, 0);
    // The group sits on the canvas, an ancestor, and silences the button's own callbacks only; the
    // Recorder on the same object hears even the click.
    EXPECT_EQ(events, (Events{"Ok:enter", "Ok:down", "Ok:up", "Ok:click"}));

    group->SetInteractable(true);
    button->SetInteractable(false);
    button->Press();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    button->Press();
    EXPECT_EQ(clicks, 1);
    recorder->SetEnabled(false);
}

TEST_F(Pointer, AHandlerThatDestroysTheButtonEndsThePressSafely) {
    // The object disappears while its own down event is being delivered, so the release that
    // follows finds no pressed object left to notify or click.
    button->OnDown().Add([this](PointerEventData&) { DestroyImmediate(image->Owner()); });
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerUp({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::HitObject({200, 200}), nullptr);
}

TEST_F(Pointer, QueuedPixelsAreTurnedIntoWorldPointsInTheInputPhase) {
    AttachOffscreen(400, 400);
    EventSystem::Install();
    // Pixel y runs down: (200, 390) is near the top, above the button.
    image->GetRectTransform()->SetAnchoredPosition({0, 150});
    // Offscreen target and canvas are both 400 high, so pixel y 40 is world y 360. Moved up by
    // 150, the button spans y 300 to 400 and takes the hit.
    EventSystem::Queue(EventSystem::Action::Down, {200, 40});
    EventSystem::Queue(EventSystem::Action::Up, {200, 40});
    EXPECT_EQ(clicks, 0);
    Application::RunFrame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
