#pragma once

#include <string_view>

namespace Engine {

// Keys the game reads. Escape is the platform back key.
enum class Key {
    Unknown = 0,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    F1,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    A,
    B,
    C,
    D,
    Shift,  // either shift key
    Count
};

// Key state per frame. The platform (or a headless script) reports presses and releases
// between frames; BeginFrame makes them this frame's state. Main thread only.
class Input {
public:
    // Went down during this frame.
    static bool GetKeyDown(Key key);
    // Went up during this frame.
    static bool GetKeyUp(Key key);
    // Held now.
    static bool GetKey(Key key);
    static bool AnyKeyDown();

    // Takes a press of this frame: GetKeyDown is false for it from now on (one reader acted).
    static void Consume(Key key);

    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    // Frame loop: the presses and releases reported since the last frame become current.
    static void BeginFrame();
    static void Reset();

    // Script names: "back" or "escape", "return", "space", "1" to "4", ...; Unknown if none matches.
    static Key KeyFromName(std::string_view name);
};

}  // namespace Engine
