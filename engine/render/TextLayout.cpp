/*
 * Turns styled text into lines and glyph runs placed in a box, measuring with SDL_ttf. Build
 * shortens an overlong text, has BuildFitted settle the size, then lets CutToArea trim what is too
 * large in pixels. Each size tried is a full BuildAtSize pass: parse into items, wrap them into
 * index ranges, form runs, align. The order matters, because a baseline needs all runs of its line
 * and alignment needs the widest line. Runs name their line by index, so lines and runs must be
 * changed together.
 */
#include "engine/render/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <functional>
#include <mutex>
#include <unordered_set>

#include "engine/Log.h"

#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"

namespace Engine::Render {
namespace {
// One code point with its style already resolved. Wrapping and run building work on indices into
// an array of these, never on bytes.
struct Item {
    char32_t cp;
    Color color;
    int size;
    int face;
};

// The last range ends with the zero-width space, so that character also offers a break. The
// no-break space U+00A0 is not listed and therefore stays inside its word.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B); }
// Characters that may break on either side without a space (Han, kana).
bool IsIdeograph(char32_t c) {
    // Hangul syllables lie outside these ranges, so Korean text wraps at its spaces like Latin
    // text.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF);
}
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Characters that belong to the one before them: combining marks (Vietnamese written with
// separate tone marks), the vowel and final jamo of a Hangul syllable written in parts, and
// variation selectors. A line never starts with one.
bool JoinsPrevious(char32_t c) {
    return IsCombining(c) || (c >= 0x1160 && c <= 0x11FF) || (c >= 0xD7B0 && c <= 0xD7FF) || (c >= 0xFE00 && c <= 0xFE0F);
}
// Punctuation that closes a phrase in Han and kana text: it stays on the line of the character
// before it.
bool ClosesPhrase(char32_t c) {
    switch (c) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
    case 0x300D: case 0x300F: case 0x3009: case 0x300B: case 0x3011: case 0xFF09: case 0x30FC:
        return true;
    default:
        return false;
    }
}
bool NoBreakBefore(char32_t c) { return JoinsPrevious(c) || ClosesPhrase(c); }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once. Nothing is validated.
std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Where the character of index `n` starts (the end when there are fewer).
std::size_t ByteOfCharacter(std::string_view text, std::size_t n) {
    // In "aéb" the letters start at bytes 0, 1 and 3, so n = 2 gives 3. Cutting at the result
    // never splits a multi-byte character.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == n) return i;
    }
    return text.size();
}

// One warning per cut text, however often it is laid out.
void ReportCut(std::string_view text, const std::string& why) {
    // The set outlives the call and is shared by all threads, hence the lock. It holds hashes
    // only, so two texts with the same hash share one warning.
    static std::mutex mutex;
    static std::unordered_set<std::size_t> reported;
    std::lock_guard lock(mutex);
    // Keeps the set from growing without end; after a clear, a text reported earlier can be logged
    // once more.
    if (reported.size() > 4096) reported.clear();
    if (!reported.insert(std::hash<std::string_view>{}(text)).second) return;
    std::string preview(text.substr(0, ByteOfCharacter(text, 40)));
    Log::Warning("Text too large, drawn cut (" + why + "): \"" + preview + "\u2026\"");
}

// Holds the items of one layout pass and breaks them into lines. Call Wrap once, then read lines,
// items and brokeWord.
class Builder {
public:
    Builder(FontLibrary& fonts, std::vector<Item> items) : items(std::move(items)), fonts(fonts) {}

    // Width of items [from, to), measured in stretches of one face and size.
    float Measure(std::size_t from, std::size_t to) {
        // Whole stretches are measured at once because kerning makes a string's width differ from
        // the sum of its characters. Colour does not end a stretch, as it has no effect on width.
        float total = 0;
        std::size_t i = from;
        while (i < to) {
            std::size_t j = i + 1;
            while (j < to && items[j].face == items[i].face && items[j].size == items[i].size) ++j;
            total += Width(items[i].face, items[i].size, i, j);
            i = j;
        }
        return total;
    }

    // Gives 0 for an empty range, a font that is not available or a failed measurement, so such
    // text takes no room and layout goes on.
    float Width(int face, int size, std::size_t from, std::size_t to) {
        scratch.clear();
        for (std::size_t k = from; k < to; ++k) Utf8::Append(scratch, items[k].cp);
        TTF_Font* font = fonts.Font(face, size);
        int w = 0, h = 0;
        if (!font || scratch.empty() || TTF_SizeUTF8(font, scratch.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

    // Splits items into lines of at most maxWidth; each line is [from, to) without its trailing spaces.
    void Wrap(float maxWidth) {
        // The loop runs one step past the last item to flush the final paragraph. "a\n" gives
        // [0,1) and then the empty [2,2), so a trailing newline adds an empty line.
        std::size_t start = 0;
        for (std::size_t i = 0; i <= items.size(); ++i) {
            if (i == items.size() || items[i].cp == U'\n') {
                WrapParagraph(start, i, maxWidth);
                start = i + 1;
            }
        }
    }

    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::vector<Item> items;
    // Set once a word had to be split; the layout then reports that it does not fit, which sends
    // best fit to a smaller size.
    bool brokeWord = false;

private:
    // A line of nothing but spaces shrinks to from == to and is still stored, so it keeps its
    // height.
    void Emit(std::size_t from, std::size_t to) {
        while (to > from && IsSpace(items[to - 1].cp)) --to;
        lines.emplace_back(from, to);
    }

    // Greedy wrapping: takes a word with its trailing spaces, starts a new line if the word does
    // not fit, then adds it. Every pass consumes at least one item, so the loop ends.
    void WrapParagraph(std::size_t begin, std::size_t end, float maxWidth) {
        // The small slack keeps float error from breaking a line that fits exactly; the fit test
        // in BuildAtSize allows the same. With an infinite width no comparison succeeds and only
        // newlines break.
        const float limit = maxWidth + 0.01f;
        std::size_t lineStart = begin;
        float lineWidth = 0;
        bool lineEmpty = true;
        std::size_t i = begin;
        while (i < end) {
            std::size_t wordStart = i;
            if (IsIdeograph(items[i].cp)) {
                ++i;
            } else {
                while (i < end && !IsSpace(items[i].cp) && !IsIdeograph(items[i].cp)) ++i;
            }
            // Marks and closing punctuation go with the word before them.
            while (i < end && NoBreakBefore(items[i].cp)) ++i;
            // Spaces after this point count towards the line's width but not towards the test of
            // this word. They may hang over the edge, since Emit trims them.
            std::size_t contentEnd = i;
            while (i < end && IsSpace(items[i].cp)) ++i;
            float content = Measure(wordStart, contentEnd);
            // With a limit of 100, a 60 pixel word and its 5 pixel space leave room for 35: a 40
            // pixel word moves down, a 35 pixel one stays.
            if (!lineEmpty && lineWidth + content > limit) {
                Emit(lineStart, wordStart);
                lineStart = wordStart;
                lineWidth = 0;
                lineEmpty = true;
            }
            // An oversized word always gets here with an empty line, because the test above has
            // just closed any line that had content.
            if (lineEmpty && content > limit) {
                // A word wider than the box breaks between characters.
                brokeWord = true;
                std::size_t k = wordStart;
                float width = 0;
                for (std::size_t j = wordStart; j < contentEnd; ++j) {
                    float advance = Measure(j, j + 1);
                    // j > k puts at least one character on every line, even in a box narrower than
                    // that character. A mark or closing punctuation stays with its predecessor
                    // even if the piece then exceeds the limit. With a limit of 25, five 10 pixel
                    // characters split 2, 2, 1.
                    if (j > k && width + advance > limit && !NoBreakBefore(items[j].cp)) {
                        Emit(k, j);
                        k = j;
                        width = 0;
                    }
                    width += advance;
                }
                // The last piece is left open rather than emitted, so the next word can still join
                // it. Its width is measured again as a whole, with the trailing spaces.
                lineStart = k;
                lineWidth = Measure(k, i);
                lineEmpty = false;
                continue;
            }
            lineWidth += Measure(wordStart, i);
            lineEmpty = false;
        }
        // Also runs for an empty paragraph, which is how a blank line gets its entry.
        Emit(lineStart, end);
    }

    FontLibrary& fonts;
    std::string scratch;
};
}  // namespace

// Lays the text out at one base size, whether it fits or not, and records the outcome in fits.
// Without ready fonts, or with no items left after parsing, the layout has no lines, a state
// callers must handle.
TextLayout TextLayout::BuildAtSize(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Vector2 box, int baseSize) {
    TextLayout layout;
    layout.fontSize = baseSize;
    if (!fonts.IsReady()) return layout;
    std::vector<Item> items;
    int previousFace = 0;
    bool havePrevious = false;
    for (const StyledChar& c : RichText::Parse(text, settings.color, baseSize, settings.richText)) {
        char32_t cp = c.codePoint;
        if (cp == U'\t') {  // a tab is four spaces
            for (int k = 0; k < 4; ++k) items.push_back({U' ', c.color, c.size, fonts.FaceFor(U' ')});
            continue;
        }
        // Dropping the carriage return makes "\r\n" a single line break.
        if (cp == U'\r' || (cp < 0x20 && cp != U'\n') || cp == 0x7F) continue;
        // A combining mark takes the face of the character before it. With a face of its own it
        // would fall into a separate run and no longer be drawn over its base letter.
        int face = (IsCombining(cp) && havePrevious) ? previousFace : fonts.FaceFor(cp);
        items.push_back({cp, c.color, c.size, face});
        if (cp != U'\n') {
            previousFace = face;
            havePrevious = true;
        }
    }
    // Past this point Wrap yields at least one line, which the front() and back() calls below
    // depend on.
    if (items.empty()) return layout;

    Builder builder(fonts, std::move(items));
    const bool wrap = settings.wrap && box.x > 0;
    builder.Wrap(wrap ? box.x : INFINITY);

    const float spacing = settings.lineSpacing > 0 ? settings.lineSpacing : 1;
    float top = 0, widest = 0;
    std::vector<std::pair<std::size_t, std::size_t>> lineRuns;  // each line's runs
    for (auto [from, to] : builder.lines) {
        TextLine line;
        line.top = top;
        int ascent = 0, skip = 0;
        std::size_t firstRun = layout.runs.size();
        float x = 0;
        std::size_t i = from;
        while (i < to) {
            // Runs split on colour as well as face and size, because each run is drawn in a single
            // colour.
            const Item& head = builder.items[i];
            std::size_t j = i + 1;
            while (j < to && builder.items[j].face == head.face && builder.items[j].size == head.size && builder.items[j].color == head.color) ++j;
            GlyphRun run;
            run.face = head.face;
            run.size = head.size;
            run.color = head.color;
            for (std::size_t k = i; k < j; ++k) Utf8::Append(run.text, builder.items[k].cp);
            run.width = builder.Width(head.face, head.size, i, j);
            run.x = x;
            run.line = static_cast<int>(layout.lines.size());
            x += run.width;
            // The tallest size on the line sets its ascent and height, so mixed sizes share one
            // baseline.
            ascent = std::max(ascent, fonts.Ascent(head.size));
            skip = std::max(skip, fonts.LineSkip(head.size));
            layout.runs.push_back(std::move(run));
            i = j;
        }
        if (from == to) {  // an empty line keeps the height of the size in force there
            // For a blank line, from is the index of its newline, which carries the size set by
            // the tags around it. After a trailing newline there is no such item and the base size
            // serves.
            int sz = from < builder.items.size() ? builder.items[from].size : baseSize;
            ascent = fonts.Ascent(sz);
            skip = fonts.LineSkip(sz);
        }
        line.width = x;
        line.height = static_cast<float>(skip);
        line.baseline = top + static_cast<float>(ascent);
        // A second pass, because the baseline is known only after all runs were seen. A rendered
        // run begins at its own font's ascent: with the baseline at 20 and a font ascent of 16, y
        // is 4.
        for (std::size_t r = firstRun; r < layout.runs.size(); ++r) {
            GlyphRun& run = layout.runs[r];
            TTF_Font* font = fonts.Font(run.face, run.size);
            run.y = line.baseline - static_cast<float>(font ? TTF_FontAscent(font) : ascent);
        }
        widest = std::max(widest, line.width);
        layout.lines.push_back(line);
        lineRuns.emplace_back(firstRun, layout.runs.size());
        // Spacing stretches the step between lines but adds nothing below the last one. Two 20
        // pixel lines at spacing 1.5 have tops 0 and 30 and a total height of 50.
        top += line.height * spacing;
    }
    const TextLine& last = layout.lines.back();
    layout.size = {widest, last.top + last.height};

    // Alignment, snapped to whole pixels so glyphs stay sharp.
    const float boxW = box.x > 0 ? box.x : widest;
    // An unbounded side uses the text's own extent, so the block does not move as a whole, while
    // shorter lines still align against the widest.
    const float boxH = box.y > 0 ? box.y : layout.size.y;
    const float vk = settings.vertical == VerticalAlign::Top ? 0 : (settings.vertical == VerticalAlign::Middle ? 0.5f : 1);
    const float hk = settings.horizontal == HorizontalAlign::Left ? 0 : (settings.horizontal == HorizontalAlign::Center ? 0.5f : 1);
    // Negative when the text is taller than its box: height 50 in a box of 40 gives -5 for middle,
    // so it overflows evenly at both ends.
    const float dy = std::round((boxH - layout.size.y) * vk);
    float left = INFINITY, right = -INFINITY;
    for (std::size_t n = 0; n < layout.lines.size(); ++n) {
        TextLine& line = layout.lines[n];
        line.x = std::round((boxW - line.width) * hk);
        line.top += dy;
        line.baseline += dy;
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
        for (std::size_t r = lineRuns[n].first; r < lineRuns[n].second; ++r) {
            layout.runs[r].x = std::round(layout.runs[r].x + line.x);
            layout.runs[r].y = std::round(layout.runs[r].y + dy);
        }
    }
    layout.extent = Rect::FromEdges(left, layout.lines.front().top, right, layout.lines.front().top + layout.size.y);
    // The width test matters mostly without wrapping, where a long line is simply left too wide.
    layout.fits = !builder.brokeWord && (box.y <= 0 || layout.size.y <= box.y + 0.01f) && (box.x <= 0 || widest <= box.x + 0.01f);
    return layout;
}

// Measures ever longer prefixes of a run and takes the differences, so kerning is included. If "A"
// is 10 wide and "AV" 18, the box of V starts at 10 and is 8 wide. The work grows with the square
// of the run's length.
std::vector<CharacterBox> TextLayout::CharacterBoxes(FontLibrary& fonts) const {
    std::vector<CharacterBox> boxes;
    std::string prefix;
    for (const GlyphRun& run : runs) {
        TTF_Font* font = fonts.Font(run.face, run.size);
        const TextLine& line = lines[run.line];
        prefix.clear();
        int before = 0;
        for (char32_t cp : Utf8::Decode(run.text)) {
            Utf8::Append(prefix, cp);
            int after = 0, h = 0;
            // A failed measurement gives the character a box of zero width and leaves the
            // following ones in place.
            if (!font || TTF_SizeUTF8(font, prefix.c_str(), &after, &h) != 0) after = before;
            if (!IsSpace(cp)) {
                boxes.push_back({cp, {run.x + static_cast<float>(before), line.top, static_cast<float>(after - before), line.height}});
            }
            before = after;
        }
    }
    return boxes;
}

TextLayout TextLayout::Build(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Vector2 box) {
    std::string shortened;
    // Counted on the raw text, so the characters of rich-text tags use up the allowance too.
    const std::size_t characters = CountCharacters(text);
    std::string_view laidOut = text;
    if (characters > MaxCharacters) {
        // One character fewer than the maximum leaves room for the ellipsis. laidOut points into
        // shortened, which must live until the layout is built.
        shortened.assign(text.substr(0, ByteOfCharacter(text, MaxCharacters - 1)));
        shortened += "\u2026";
        laidOut = shortened;
    }
    TextLayout layout = BuildFitted(fonts, laidOut, settings, box);
    // Taken before the cut, since CutToArea overwrites the size and the warning reports both.
    const Vector2 uncut = layout.Size();
    const bool tooLarge = layout.CutToArea(fonts, settings, box);
    if (characters > MaxCharacters || tooLarge) {
        layout.cut = true;
        layout.fits = false;
        std::string why = characters > MaxCharacters ? std::to_string(characters) + " characters, cut to " + std::to_string(MaxCharacters)
                                                     : std::string();
        if (tooLarge) {
            if (!why.empty()) why += "; ";
            why += "lines of " + std::to_string(std::lround(uncut.x)) + "x" + std::to_string(std::lround(uncut.y)) + " pixels, cut to " +
                   std::to_string(std::lround(layout.Size().x)) + "x" + std::to_string(std::lround(layout.Size().y));
        }
        ReportCut(text, why);
    }
    return layout;
}

bool TextLayout::CutToArea(FontLibrary& fonts, const TextSettings& settings, Vector2 box) {
    if (lines.empty()) return false;
    const float top = lines.front().top;
    const float width = std::min(extent.width, static_cast<float>(MaxSide));
    // The wider the text, the less height it may have: 8192 wide allows 2048, while 1000 wide is
    // held to 8192 by the side limit. The floor of 1 avoids dividing by zero when all lines are
    // empty.
    const float maxHeight = std::min(static_cast<float>(MaxSide), static_cast<float>(MaxArea) / std::max(width, 1.0f));
    bool changed = false;
    std::size_t keep = 0;
    while (keep < lines.size() && (keep == 0 || lines[keep].top + lines[keep].height - top <= maxHeight)) ++keep;
    // The first line is kept whatever its height, so lines never becomes empty here. Runs of
    // dropped lines must go as well, or their line index would point past the end.
    if (keep < lines.size()) {
        lines.resize(keep);
        std::erase_if(runs, [&](const GlyphRun& run) { return run.line >= static_cast<int>(keep); });
        changed = true;
    }
    // Each line keeps what starts within MaxSide of its left edge.
    std::vector<float> lineWidths(lines.size(), 0);
    for (auto run = runs.begin(); run != runs.end();) {
        const float right = lines[run->line].x + static_cast<float>(MaxSide);
        if (run->x + run->width > right) {
            changed = true;
            TTF_Font* font = fonts.Font(run->face, run->size);
            const std::u32string codePoints = Utf8::Decode(run->text);
            // The longest prefix that ends inside the bound.
            std::size_t good = 0, bad = codePoints.size() + 1;
            std::string prefix;
            int goodWidth = 0;
            // Bisection in which good code points are known to fit and bad are known or assumed
            // not to. bad starts one past the full length, so the whole run is tried too. Without
            // a font good stays 0 and the run is dropped.
            while (font && bad - good > 1) {
                std::size_t mid = good + (bad - good) / 2;
                prefix.clear();
                for (std::size_t k = 0; k < mid; ++k) Utf8::Append(prefix, codePoints[k]);
                int w = 0, h = 0;
                if (TTF_SizeUTF8(font, prefix.c_str(), &w, &h) == 0 && run->x + static_cast<float>(w) <= right) {
                    good = mid;
                    goodWidth = w;
                } else {
                    bad = mid;
                }
            }
            if (good == 0) {
                run = runs.erase(run);
                continue;
            }
            // Rebuilt from code points, so the cut never lands inside a UTF-8 sequence.
            run->text.clear();
            for (std::size_t k = 0; k < good; ++k) Utf8::Append(run->text, codePoints[k]);
            run->width = static_cast<float>(goodWidth);
        }
        // The rightmost edge kept so far, measured from the line's left edge; it becomes the upper
        // limit for the line's width below.
        lineWidths[run->line] = std::max(lineWidths[run->line], run->x + run->width - lines[run->line].x);
        ++run;
    }
    if (!changed) return false;

    // What is left is aligned in the box again, as a text of its own size would be.
    float widest = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        lines[n].width = std::min(lines[n].width, lineWidths[n]);
        widest = std::max(widest, lines[n].width);
    }
    const float height = lines.back().top + lines.back().height - top;
    const float boxW = box.x > 0 ? box.x : widest;
    const float boxH = box.y > 0 ? box.y : height;
    const float vk = settings.vertical == VerticalAlign::Top ? 0 : (settings.vertical == VerticalAlign::Middle ? 0.5f : 1);
    const float hk = settings.horizontal == HorizontalAlign::Left ? 0 : (settings.horizontal == HorizontalAlign::Center ? 0.5f : 1);
    // The lines still carry their earlier shift, so the old top is taken off: from a top of -30 to
    // a new offset of 10 is a move of 40. Both terms are whole numbers, which keeps the runs on
    // whole pixels.
    const float dy = std::round((boxH - height) * vk) - top;
    float left = INFINITY, right = -INFINITY;
    std::vector<float> dx(lines.size(), 0);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        TextLine& line = lines[n];
        const float x = std::round((boxW - line.width) * hk);
        // Remembered per line, because cut lines have new widths and each moves by a different
        // amount.
        dx[n] = x - line.x;
        line.x = x;
        line.top += dy;
        line.baseline += dy;
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
    }
    for (GlyphRun& run : runs) {
        run.x += dx[run.line];
        run.y += dy;
    }
    size = {widest, height};
    extent = Rect::FromEdges(left, lines.front().top, right, lines.front().top + height);
    return true;
}

TextLayout TextLayout::BuildFitted(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Vector2 box) {
    if (!settings.bestFit) return BuildAtSize(fonts, text, settings, box, std::clamp(settings.fontSize, 1, FontLibrary::MaxSize));
    int lo = std::clamp(settings.bestFitMinSize, 1, FontLibrary::MaxSize);
    // Bounding by lo means a maximum below the minimum collapses the range to the minimum.
    int hi = std::clamp(settings.bestFitMaxSize, lo, FontLibrary::MaxSize);
    // Largest size that fits; the minimum when none does.
    TextLayout best = BuildAtSize(fonts, text, settings, box, hi);
    if (best.Fits()) return best;
    TextLayout smallest = BuildAtSize(fonts, text, settings, box, lo);
    if (!smallest.Fits() || lo == hi) return smallest;
    best = std::move(smallest);
    // From here lo fits and hi does not, and the bisection keeps that true of good and bad. It
    // takes for granted that a text too large at one size is too large above it. For 10 to 40 with
    // 23 the largest fit, it tries 25, 17, 21, 23, 24.
    int good = lo, bad = hi;
    while (bad - good > 1) {
        int mid = good + (bad - good) / 2;
        TextLayout attempt = BuildAtSize(fonts, text, settings, box, mid);
        if (attempt.Fits()) {
            good = mid;
            best = std::move(attempt);
        } else {
            bad = mid;
        }
    }
    return best;
}

// Goes through Build, so the character and pixel limits apply to the preferred size too.
Vector2 TextLayout::PreferredSize(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float wrapWidth) {
    TextSettings plain = settings;
    plain.bestFit = false;
    Vector2 unwrapped = Build(fonts, text, plain, {0, 0}).Size();
    if (!(wrapWidth > 0) || !settings.wrap || unwrapped.x <= wrapWidth) return unwrapped;
    // The width stays the unwrapped one even though the height comes from the wrapped layout.
    return {unwrapped.x, Build(fonts, text, plain, {wrapWidth, 0}).Size().y};
}

}  // namespace Engine::Render
