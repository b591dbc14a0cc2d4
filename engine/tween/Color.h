#pragma once

#include "engine/Math.h"

// Tweens drive the engine's value types (Lerp is unclamped, so overshooting eases extrapolate).
namespace Engine::Tween {
using Engine::Color;
using Engine::Lerp;
}  // namespace Engine::Tween
