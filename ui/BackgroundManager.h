#pragma once

#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "records/ThemeType.h"

namespace Engine {
class GameObject;
}

namespace Orvane {

enum class BackgroundType : int { Loading = 0, Game = 1 };

// Shows the full-screen background picture behind the views: the template
// Prefabs/Background/<theme>/<type> built under the background layer, faded in over the old one.
class BackgroundManager {
public:
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

    BackgroundType CurrentBackgroundType() const { return currentBackgroundType; }
    // The background shown (empty before the first one).
    Engine::GameObject* Current() const { return current.Get(); }

    // Shows the background of `type` unless it is shown already (force: rebuild anyway).
    void UpdateBackground(BackgroundType type, bool immediate, bool force);
    // Rebuilds the current background from the new theme's template.
    void ThemeChangedHandler(Strategy::Theme::ThemeType theme);

private:
    bool isInitialize = false;
    BackgroundType currentBackgroundType = BackgroundType::Loading;
    bool hasBackground = false;
    Engine::WeakRef<Engine::GameObject> current;
    Engine::Tween::TweenHandle fade;
};

}  // namespace Orvane
