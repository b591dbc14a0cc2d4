#pragma once

namespace Orvane::UI::View {

// Script commands that know the game's screens: "expect-view NAME" (the current view type),
// "expect-views NAME N" (views of that type on the stack) and "answer right|wrong" (taps an option of the game screen that holds the answer, or one that
// does not).
void RegisterViewScriptCommands();

}  // namespace Orvane::UI::View
