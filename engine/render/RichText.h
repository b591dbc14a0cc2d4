#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Math.h"

namespace Engine::Render {

// One character of a text with the colour and size its tags give it.
struct StyledChar {
    char32_t codePoint;
    Color color;
    int size;
};

// Reads the rich-text tags <color=#RRGGBB>, <color=#RRGGBBAA> (the value may be in double
// quotes), </color>, <size=n> and </size>. Tags nest; a closing tag ends the innermost open tag of its kind. Anything that is
// not a well-formed tag (unknown names, bad values, a closing tag with nothing open) stays
// in the text as written.
class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view text, Color color, int size, bool tags = true);
};

}  // namespace Engine::Render
