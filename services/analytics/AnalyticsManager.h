#pragma once

namespace Orvane::Analytics {

// Reports the game's events to the analytics and attribution stand-ins.
class AnalyticsManager {
public:
    // Analytics fills this.
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

    // Analytics fills these progress events.
    // A question of the unlock level newly passed.
    void LogLevelPass(int levelIndex, int questionIndex) {}
    // A level newly passed.
    void LogChapterPassed(int levelIndex) {}
    // The attribution milestone of a newly passed level.
    void LogAdjustLevelComplete(int levelIndex) {}
    // A new level skipped from the failed screen.
    void LogSkipLevel(int levelIndex, int questionIndex) {}

private:
    bool isInitialize = false;
};

}  // namespace Orvane::Analytics
