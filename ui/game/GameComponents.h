#pragma once

namespace Orvane::UI::Game {

// Screen template types of the game screen's widgets: "timer", "optionButton", "itemButton",
// "questionArea", "bibleSourceButton".
void RegisterGameComponents();

}  // namespace Orvane::UI::Game
