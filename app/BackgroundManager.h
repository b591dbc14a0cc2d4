#pragma once

namespace Orvane {

enum class BackgroundType : int { Loading = 0, Game = 1 };

// Shows the full-screen background picture behind the views.
class BackgroundManager {
public:
    // Subscribes to theme changes; the theme feature fills it.
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

    BackgroundType CurrentBackgroundType() const { return currentBackgroundType; }

    // Shows the background of `type` unless it is already shown. Loading and showing the
    // template comes with the screens.
    void UpdateBackground(BackgroundType type, bool immediate, bool force) {
        if (!force && hasBackground && type == currentBackgroundType) return;
    }

private:
    bool isInitialize = false;
    BackgroundType currentBackgroundType = BackgroundType::Loading;
    bool hasBackground = false;
};

}  // namespace Orvane
