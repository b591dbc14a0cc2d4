#pragma once

#include "engine/render/Math.h"

namespace Engine::Render {

enum class HorizontalAlign { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

// How a text is laid out in its box and what it looks like. Sizes and offsets in pixels.
struct TextSettings {
    int fontSize = 24;
    Color color = Color::Black();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;          // wrap to the box width (no effect when the width is 0)
    float lineSpacing = 1;     // multiple of the font's line height
    bool richText = true;      // <color=#RRGGBB[AA]>, </color>, <size=n>, </size>
    bool bestFit = false;      // shrink from bestFitMaxSize down to bestFitMinSize to fit the box
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    int outlineWidth = 0;      // 0: no outline
    Color outlineColor = Color::Black();
    bool shadow = false;
    Vector2 shadowOffset = {1, 1};
    Color shadowColor = Color(0, 0, 0, 0.5f);

    bool operator==(const TextSettings&) const = default;
};

}  // namespace Engine::Render
