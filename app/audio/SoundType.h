#pragma once

namespace Orvane {

// The sound effects, each with its clip.
enum class SoundType {
    ButtonClick = 0,
    OptionRight = 1,
    OptionMistake = 2,
    LevelComplete = 3,
    ItemHint = 4,
    LevelProgress = 5,
    LevelUp = 6,
    ViewEnter = 7,
    ViewQuit = 8,
    AddGem = 9,
    Countdown = 10,
};

}  // namespace Orvane
