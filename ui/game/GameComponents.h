#pragma once

namespace Orvane::UI::Game {

// The screen template type of the game screen's Bible source button: "bibleSourceButton".
void RegisterGameComponents();

}  // namespace Orvane::UI::Game
