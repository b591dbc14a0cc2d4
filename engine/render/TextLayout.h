#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Math.h"
#include "engine/render/TextSettings.h"

namespace Engine::Render {

// A stretch of one line drawn with one face, size and colour. x and y are the top left of
// the run's rendered glyphs, relative to the box's top left.
struct GlyphRun {
    int face = 0;
    int size = 0;
    Color color;
    std::string text;  // UTF-8
    float x = 0;
    float y = 0;
    float width = 0;
    int line = 0;
};

// A drawn character and the box of its advance on its line.
struct CharacterBox {
    char32_t codePoint;
    Rect rect;
};

struct TextLine {
    float x = 0;  // left edge after alignment
    float top = 0;
    float width = 0;
    float height = 0;
    float baseline = 0;
};

// Lays a text out in a box: rich-text styles, per-character font fallback, word wrap to the
// box width, alignment, line spacing and best fit. A box side of 0 means "unbounded".
//
// What one text may cost is bounded: at most MaxCharacters characters are laid out (a longer
// text is cut and ends in an ellipsis), and its lines cover at most MaxSide pixels a side and
// MaxArea pixels in all (lines below are dropped, wider lines cut). A cut text is logged once.
class TextLayout {
public:
    static constexpr std::size_t MaxCharacters = 10000;
    static constexpr int MaxSide = 8192;
    static constexpr long long MaxArea = 4096LL * 4096;

    static TextLayout Build(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Vector2 box);
    // The size a text wants at its own font size: widest line without wrapping, and height
    // when wrapped to wrapWidth (0: no wrapping).
    static Vector2 PreferredSize(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float wrapWidth = 0);

    // The base font size used (the best-fit choice when best fit is on).
    int FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    const std::vector<TextLine>& Lines() const { return lines; }
    const std::vector<GlyphRun>& Runs() const { return runs; }
    // Widest line by total height.
    Vector2 Size() const { return size; }
    // Where the lines lie relative to the box's top left, after alignment.
    Rect Extent() const { return extent; }
    // Whether the text fits its box without breaking inside a word (a cut text never does).
    bool Fits() const { return fits; }
    // Whether the text was cut to the bounds above.
    bool Cut() const { return cut; }
    // Every drawn character except white space, in text order (tags are not characters), with
    // its box relative to the box's top left.
    std::vector<CharacterBox> CharacterBoxes(FontLibrary& fonts) const;

private:
    static TextLayout BuildAtSize(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Vector2 box, int baseSize);
    static TextLayout BuildFitted(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Vector2 box);
    // Drops the lines and cuts the runs that lie beyond the pixel bounds and aligns what is left
    // in the box again; true when it cut anything.
    bool CutToArea(FontLibrary& fonts, const TextSettings& settings, Vector2 box);

    int fontSize = 0;
    std::vector<TextLine> lines;
    std::vector<GlyphRun> runs;
    Vector2 size;
    Rect extent;
    bool fits = true;
    bool cut = false;
};

}  // namespace Engine::Render
