#pragma once

namespace Orvane::Game {

// Plays a level: prepares it, counts answers and ends the play.
class GameManager {
public:
    // Level play fills this.
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

private:
    bool isInitialize = false;
};

}  // namespace Orvane::Game
