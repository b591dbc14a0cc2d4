#pragma once

namespace Orvane::Player {

// The player's progress, gems and items.
class PlayerManager {
public:
    // Player progress fills this.
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

private:
    bool isInitialize = false;
};

}  // namespace Orvane::Player
