#pragma once

#include "engine/Math.h"

// The drawing layer uses the engine's value types.
namespace Engine::Render {
using Engine::Affine2D;
using Engine::Color;
using Engine::Insets;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
}  // namespace Engine::Render
