#pragma once

namespace Orvane::Strategy {

// Owner of the meta-game managers, the strategy clock and the contrast groups.
class StrategyManager {
public:
    // The meta-game fills this: creates and initialises its managers.
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

    // Assigns the contrast groups once per launch; the contrast feature fills it.
    void InitializeContrast() {}
    // Moves the strategy clock, every frame; the strategy clock fills it.
    void UpdateStrategyTime() {}
    // Records the time the app left the foreground; the strategy clock fills it.
    void UpdateLeaveTime() {}

private:
    bool isInitialize = false;
};

}  // namespace Orvane::Strategy
