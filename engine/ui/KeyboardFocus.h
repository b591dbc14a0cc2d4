#pragma once

#include <vector>

#include "engine/Math.h"

namespace Engine::Render {
class Renderer;
}

namespace Engine::UI {

class Button;

// Keys reach every button: Tab and Shift+Tab step through the buttons a pointer could press
// now (top to bottom, left to right), the arrow keys move to the nearest one that way, and
// Enter or Space press the focused one. Moving the mouse onto a button focuses it too, so the
// ring drawn around the focused button is also the hover highlight. Main thread only.
class KeyboardFocus {
public:
    // Hooks into the frame loop's input phase (after the pointer); repeat calls do nothing.
    static void Install();
    // Reads this frame's keys and the pointer (the input hook does this). Enter and Space that
    // press a button are taken, so nothing else acts on them in the same frame.
    static void Update();

    // The focused button while a pointer could press it, else empty.
    static Button* Focused();
    static void SetFocused(Button* button);
    // Interactable buttons whose middle a pointer would hit now, in Tab order.
    static std::vector<Button*> Reachable();
    // The ring around the focused button (drawn over the UI).
    static void Draw(Render::Renderer& renderer);
    // Forgets the focus (tests, shutdown).
    static void Reset();
};

}  // namespace Engine::UI
