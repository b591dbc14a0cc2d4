/*
 * Turns key reports that arrive between frames into stable per-frame state. PressKey and
 * ReleaseKey only mark pending flags; BeginFrame moves them into the down and up flags, updates
 * held and empties the pending ones. Queries therefore give no sign of a report until the next
 * BeginFrame.
 */
#include "engine/Input.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine {
namespace {
constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

struct InputState {
    std::array<bool, KeyCount> held{};
    std::array<bool, KeyCount> down{};
    std::array<bool, KeyCount> up{};
    std::array<bool, KeyCount> pendingDown{};
    std::array<bool, KeyCount> pendingUp{};
};

InputState& State() {
    static InputState state;
    return state;
}

// Out-of-range values fall back to slot 0, the slot of Key::Unknown, which keeps array access in
// bounds.
std::size_t Index(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < KeyCount ? i : 0;
}
}  // namespace

bool Input::GetKeyDown(Key key) { return key != Key::Unknown && State().down[Index(key)]; }
bool Input::GetKeyUp(Key key) { return key != Key::Unknown && State().up[Index(key)]; }
bool Input::GetKey(Key key) { return key != Key::Unknown && State().held[Index(key)]; }

// A press taken by Consume no longer counts here.
bool Input::AnyKeyDown() {
    for (bool d : State().down)
        if (d) return true;
    return false;
}

// Clears only the down flag: GetKey and GetKeyUp still report the key.
void Input::Consume(Key key) {
    if (key == Key::Unknown) return;
    State().down[Index(key)] = false;
}

void Input::PressKey(Key key) {
    if (key == Key::Unknown) return;
    // A flag, not a counter: several presses before one BeginFrame merge into a single one.
    State().pendingDown[Index(key)] = true;
}

void Input::ReleaseKey(Key key) {
    if (key == Key::Unknown) return;
    State().pendingUp[Index(key)] = true;
}

void Input::BeginFrame() {
    auto& s = State();
    for (std::size_t i = 0; i < KeyCount; ++i) {
        // Down follows the report, not a change of held, so a press reported again for a held key
        // counts as a new press.
        s.down[i] = s.pendingDown[i];
        s.up[i] = s.pendingUp[i];
        // Held carries over from earlier frames and changes only on a report; without one it stays
        // as it was.
        if (s.down[i]) s.held[i] = true;
        if (s.up[i]) s.held[i] = false;
        // A press and release between two frames still counts as a press this frame.
        if (s.down[i] && s.up[i]) s.held[i] = false;
        s.pendingDown[i] = false;
        s.pendingUp[i] = false;
    }
}

void Input::Reset() { State() = InputState{}; }

Key Input::KeyFromName(std::string_view name) {
    std::string lower;
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "back" || lower == "escape" || lower == "esc") return Key::Escape;
    if (lower == "return" || lower == "enter") return Key::Return;
    if (lower == "space") return Key::Space;
    if (lower == "backspace") return Key::Backspace;
    if (lower == "tab") return Key::Tab;
    if (lower == "up") return Key::Up;
    if (lower == "down") return Key::Down;
    if (lower == "left") return Key::Left;
    if (lower == "right") return Key::Right;
    if (lower == "f1") return Key::F1;
    if (lower == "1") return Key::Digit1;
    if (lower == "2") return Key::Digit2;
    if (lower == "3") return Key::Digit3;
    if (lower == "4") return Key::Digit4;
    if (lower == "a") return Key::A;
    if (lower == "b") return Key::B;
    if (lower == "c") return Key::C;
    if (lower == "d") return Key::D;
    if (lower == "shift") return Key::Shift;
    return Key::Unknown;
}

}  // namespace Engine
