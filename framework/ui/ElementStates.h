#pragma once

namespace GameFramework::UI {

// Where an element is in its show/hide life.
enum class VisibleElementState : int { Hid = 0, Showing = 1, Shown = 2, Hiding = 3, Destroy = 4 };

// Where an animation is.
enum class AnimationState : int { Stopped = 0, Playing = 1, Paused = 2, Completed = 3 };

}  // namespace GameFramework::UI
