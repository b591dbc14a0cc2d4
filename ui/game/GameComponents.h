#pragma once

namespace Orvane::UI::Game {

// Screen template types of the game screen's item and source buttons: "itemButton",
// "bibleSourceButton".
void RegisterGameComponents();

}  // namespace Orvane::UI::Game
