#pragma once

#include <string>

namespace Orvane::Strategy::Game {

// Answers two questions of the start-up screens about level play.
class GameManager {
public:
    // The first guide step is not done and the app has started fewer than two times.
    bool IsAutoEnterGame() const;
    // The two passages of the book-opening animation, each as reference + blank line + text;
    // false (and both empty) unless both are found in the current language's Bible.
    bool TryGetBookAnimationVerse(std::string& verse1, std::string& verse2) const;
};

}  // namespace Orvane::Strategy::Game
