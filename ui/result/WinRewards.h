#pragma once

#include <set>

namespace Orvane::UI::Result {

// What one win pays is paid once, however often its screen is built (a theme change builds
// the view again) and however often a button is pressed.
class WinRewards {
public:
    enum class Reward { StreakGift, ChapterGift, ChapterTriple, LevelVideo, DailyChallenge, DailyTriple };

    // A new win: nothing of it is paid yet. The game screen calls this as it registers a win
    // (and the failed screen's skip, which changes to the win screen).
    static void NewWin() {
        ++serial;
        claimed.clear();
    }
    // True the first time `reward` is claimed for the current win.
    static bool Claim(Reward reward) { return claimed.insert(reward).second; }
    static bool IsClaimed(Reward reward) { return claimed.count(reward) != 0; }
    static int Serial() { return serial; }

private:
    static inline int serial = 0;
    static inline std::set<Reward> claimed;
};

}  // namespace Orvane::UI::Result
