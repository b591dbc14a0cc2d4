#pragma once

namespace Orvane::Analytics {

// Reports the game's events to the analytics and attribution stand-ins.
class AnalyticsManager {
public:
    // Analytics fills this.
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

private:
    bool isInitialize = false;
};

}  // namespace Orvane::Analytics
