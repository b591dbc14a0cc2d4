/*
 * Feeds simulated keys and pointer moves to the UI, runs frames, and reads back which button holds
 * the focus and which buttons were clicked. SetUp builds a fresh canvas with the event system and
 * focus handling installed, and each button added logs its name on click, so presses can be
 * checked in order. Input is set or queued first and acts in the frame that follows, so checks of
 * it come after Press or RunFrame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyboardFocus.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A 2 x 2 grid of buttons (top row "A", "B"; bottom row "C", "D") and a button under a popup.
class KeyboardFocusTest : public UiEngineTest {
protected:
    void SetUp() override {
        UiEngineTest::SetUp();
        AttachOffscreen(1000, 2000);
        EventSystem::Install();
        KeyboardFocus::Install();
        canvas = MakeCanvas();
        for (auto [name, x, y] : {std::tuple{"A", -200.0f, 300.0f}, {"B", 200.0f, 300.0f}, {"C", -200.0f, -300.0f}, {"D", 200.0f, -300.0f}})
            Add(name, canvas, {300, 200}, {x, y});
    }

    Button* Add(const std::string& name, RectTransform* parent, Vector2 size, Vector2 position) {
        auto* button = Box(name, parent, size, position)->Owner()->AddComponent<Button>();
        // Captures name by value because a click can come after the string behind the reference is
        // gone.
        button->OnClick().Add([this, name] { pressed.push_back(name); });
        return button;
    }

    // Runs one frame with the key down and one after its release, so pressing the same key twice
    // counts as two presses.
    void Press(Key key) {
        Input::PressKey(key);
        Application::RunFrame();
        Input::ReleaseKey(key);
        Application::RunFrame();
    }

    std::string Focused() {
        Button* b = KeyboardFocus::Focused();
        return b ? b->Owner()->Name() : "";
    }

    RectTransform* canvas = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(KeyboardFocusTest, TabStepsInReadingOrderArrowsGoToTheNeighbourAndEnterOrSpacePress) {
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "A");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "B");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "C");
    Input::PressKey(Key::Shift);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "B") << "Shift+Tab steps back";
    Input::ReleaseKey(Key::Shift);
    Application::RunFrame();
    Press(Key::Down);
    EXPECT_EQ(Focused(), "D");
    Press(Key::Left);
    EXPECT_EQ(Focused(), "C");
    Press(Key::Left);
    EXPECT_EQ(Focused(), "C") << "nothing further that way";
    Press(Key::Up);
    EXPECT_EQ(Focused(), "A");

    Press(Key::Return);
    Press(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"A", "A"}));
}

TEST_F(KeyboardFocusTest, EnterThatPressesAButtonIsTakenSoNoOtherReaderActsOnIt) {
    Press(Key::Tab);
    bool seenByLaterReader = false;
    // Ors into the flag because Press runs two frames, and the second would otherwise overwrite a
    // sighting from the first.
    auto reader = Application::Hook(FramePhase::Input).Subscribe([&] { seenByLaterReader = seenByLaterReader || Input::GetKeyDown(Key::Return); });
    Press(Key::Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(seenByLaterReader);
    KeyboardFocus::SetFocused(nullptr);
    Press(Key::Return);
    EXPECT_TRUE(seenByLaterReader) << "with nothing focused, Enter is left for the screen's main button";
}

TEST_F(KeyboardFocusTest, OnlyButtonsAPointerCouldPressAreReachedAndTheMouseMovesTheFocus) {
    // A popup over the top half: its own button is reachable, A and B beneath it are not.
    auto* popup = Box("Popup", canvas, {1000, 1000}, {0, 500}, Color(0, 0, 0, 0.5f));
    // The popup spans y 0 to 1000 around its centre at 500, which covers A and B at y 300 but not
    // C and D at -300.
    Add("Close", popup->GetRectTransform(), {200, 100}, {0, 0});
    auto* disabled = Add("Off", canvas, {200, 100}, {0, -800});
    disabled->SetInteractable(false);
    auto* hiddenGroup = Box("Hidden", canvas, {200, 100}, {0, -600});
    hiddenGroup->Owner()->AddComponent<CanvasGroup>()->SetInteractable(false);
    // This button is interactable itself; the group above it is what rules it out.
    Add("InHidden", hiddenGroup->GetRectTransform(), {200, 100}, {});

    std::vector<std::string> names;
    for (Button* b : KeyboardFocus::Reachable()) names.push_back(b->Owner()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Close", "C", "D"}));

    // Moving onto D (pixels: y down) focuses it: the ring is the hover highlight.
    EventSystem::Queue(EventSystem::Action::Move, {700, 1300});
    // On the 1000 x 2000 screen, 700 - 500 = 200 across and 1000 - 1300 = -300 up: the centre of
    // D.
    Application::RunFrame();
    EXPECT_EQ(Focused(), "D");
    // Tab then goes on from there; a focused button that goes away leaves no focus behind.
    Press(Key::Tab);
    // D is the last reachable button, so Tab wraps round to the first.
    EXPECT_EQ(Focused(), "Close");
    // No frame runs before the check, so the focus has to be gone at once.
    popup->Owner()->SetActive(false);
    EXPECT_EQ(Focused(), "");
}

}  // namespace
