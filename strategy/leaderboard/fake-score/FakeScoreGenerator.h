#pragma once

#include <vector>

#include "framework/localization/Language.h"
#include "strategy/leaderboard/ScoreInfo.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {

// Completes a simulated board around the entries it already has.
class FakeScoreGenerator {
public:
    // `infos` hold distinct ranks from 1 to 999 and the player's entry (an empty list gives
    // a fresh board with the player at 0). Returns the ranked board of 999 entries.
    static std::vector<ScoreInfo> Generate(std::vector<ScoreInfo> infos, GameFramework::Localization::Language language);
};

// Draws of the board rules.
class FakeScoreRandom {
public:
    // A whole number from lo to hi, both included. Inverted bounds (hi below lo, which the
    // drift of competitors far above the player can produce) give hi alone.
    static int Draw(int lo, int hi);
    // x limited to a..b: a when x < a, b when x > b.
    static int Clamp(int x, int a, int b) { return x < a ? a : (x > b ? b : x); }
};

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
