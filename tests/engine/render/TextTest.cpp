/*
 * Follows text from a marked-up UTF-8 string to pixels: tag parsing, choice of font face, line
 * layout in a box, then cached drawing. The layout tests pass settings and a box to
 * TextLayout::Build, where a side of 0 sets no limit, and read back the lines, runs and extent.
 * The drawing tests go through a TextCache, which rasterizes a text on first use and reuses it,
 * and judge the result by pixels, image bounds, copy positions or counters. Limits such as the
 * wrapping width are often measured from another layout in the same run, so they follow the fonts
 * in use.
 */
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestSupport.h"
#include "engine/render/RichText.h"
#include "engine/render/TextCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

using namespace Engine::Render;
using namespace RenderTest;

namespace {
// Sets just the size and colour. Wrapping, alignment, spacing and effects keep the TextSettings
// defaults, so a change to those defaults reaches the tests that do not set them.
TextSettings Plain(int size = 20) {
    TextSettings s;
    s.fontSize = size;
    s.color = Color::White();
    return s;
}

// Holds no line break of its own, so each extra line in a layout of it comes from wrapping.
const char* Verse =
    "In the beginning God created the heaven and the earth. And the earth was without form, and void; and darkness was "
    "upon the face of the deep.";
}  // namespace

TEST(RichText, TagsSetColourAndSizeAndMalformedTagsStayAsText) {
    const Color base = Color::White();
    // The tags nest: closing the size brings d back to 12 while the outer red is still open, and e
    // is back to the base colour only after both colours are closed. The optional last two hex
    // digits are alpha, 0x80 being 128.
    auto chars = RichText::Parse("a<color=#ff0000>b<size=30>c</size><color=#00ff0080>d</color></color>e", base, 12);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, base);
    EXPECT_EQ(chars[1].color, Color::FromRgba8(255, 0, 0));
    EXPECT_EQ(chars[1].size, 12);
    EXPECT_EQ(chars[2].size, 30);
    EXPECT_EQ(chars[3].color, Color::FromRgba8(0, 255, 0, 128));
    EXPECT_EQ(chars[3].size, 12);
    EXPECT_EQ(chars[4].color, base);
    EXPECT_EQ(RichText::Parse("<color=\"#e6f944\">7</color>", base, 12).at(0).color, Color::FromRgba8(0xe6, 0xf9, 0x44));

    struct Case {
        const char* text;
        std::size_t visible;
    };
    // A rejected tag is kept character by character, so the expected count is the length of the
    // whole string: "<size=-3>x" gives 9 + 1 = 10.
    const Case literal[] = {
        {"<b>x</b>", 8},           // unknown tags
        {"<color=red>x", 12},      // named colours are not tags here
        {"<color=#12345>x", 15},   // bad hex
        {"<size=-3>x", 10},        // bad size
        {"x</color>", 9},          // nothing to close
        {"1 < 2", 5},              // a lone '<'
    };
    for (const auto& c : literal) EXPECT_EQ(RichText::Parse(c.text, base, 12).size(), c.visible) << c.text;
    // With the last argument false even well-formed tags stay as text: 15 for the opening tag, 1
    // for x and 8 for the closing tag make 24.
    EXPECT_EQ(RichText::Parse("<color=#ff0000>x</color>", base, 12, false).size(), 24u);
}

TEST(FontLibrary, EveryInterfaceScriptHasAFaceWithItsGlyphs) {
    FontLibrary& fonts = Fonts();
    ASSERT_TRUE(fonts.IsReady());
    const char32_t samples[] = {U'A', U'é', U'ł', U'ő', U'Ж', U'ы', U'ệ', U'ữ', U'đ', U'한', U'국', U'ㅎ'};
    for (char32_t cp : samples) {
        int face = fonts.FaceFor(cp);
        // FaceFor answers 0 for a character that no face has, so its result alone proves nothing;
        // Provides confirms that the chosen face really holds the glyph.
        EXPECT_TRUE(fonts.Provides(face, cp)) << static_cast<unsigned>(cp) << " from " << fonts.Face(face).file;
    }
    // Hangul is not in the primary face: it comes from a fallback.
    EXPECT_NE(fonts.FaceFor(U'한'), 0);
    EXPECT_EQ(fonts.FaceFor(U'A'), 0);
    // A character no font has falls back to the primary face (its missing-glyph box).
    EXPECT_EQ(fonts.FaceFor(0x10FFFD), 0);
}

TEST(TextLayout, WrapsToTheBoxWidthAndHonoursLineBreaks) {
    FontLibrary& fonts = Fonts();
    TextSettings s = Plain(20);
    TextLayout wide = TextLayout::Build(fonts, "one two three", s, {1000, 0});
    EXPECT_EQ(wide.LineCount(), 1);
    float oneLine = wide.Size().x;

    const float width = oneLine * 0.7f;  // "one two" fits, "three" does not
    TextLayout wrapped = TextLayout::Build(fonts, "one two three", s, {width, 0});
    ASSERT_EQ(wrapped.LineCount(), 2);
    for (const auto& line : wrapped.Lines()) EXPECT_LE(line.width, width);
    EXPECT_TRUE(wrapped.Fits());
    EXPECT_GT(wrapped.Lines()[1].top, wrapped.Lines()[0].top);

    // The empty line between the two breaks counts too: a, b, an empty line and c make 4.
    EXPECT_EQ(TextLayout::Build(fonts, "a\nb\n\nc", s, {1000, 0}).LineCount(), 4);
    // Without wrapping the width is no reason to break, so the box that gave two lines above now
    // gives one.
    s.wrap = false;
    EXPECT_EQ(TextLayout::Build(fonts, "one two three", s, {width, 0}).LineCount(), 1);

    // A word wider than the box breaks between characters and does not count as fitting.
    s.wrap = true;
    TextLayout broken = TextLayout::Build(fonts, "Mahershalalhashbaz", s, {60, 0});
    EXPECT_GT(broken.LineCount(), 2);
    // Each piece stays within 60, yet Fits is false because a word had to be split. Best fit can
    // therefore tell a clean wrap from a broken word.
    EXPECT_FALSE(broken.Fits());
    for (const auto& line : broken.Lines()) EXPECT_LE(line.width, 60);

    // Korean wraps at its spaces with glyphs from the fallback face.
    TextLayout korean = TextLayout::Build(fonts, "태초에 하나님이 천지를 창조하시니라", s, {150, 0});
    EXPECT_GE(korean.LineCount(), 2);
    EXPECT_TRUE(korean.Fits());
}

// The first character of each line, from the runs the layout made.
std::vector<char32_t> LineStarts(const TextLayout& layout) {
    // Runs are not assumed to come in order from left to right, so the leftmost one of each line
    // is searched for. The start value of 1e9 lets the first run with text win, and a line without
    // such a run keeps 0.
    std::vector<char32_t> starts(layout.LineCount(), 0);
    std::vector<float> left(layout.LineCount(), 1e9f);
    for (const auto& run : layout.Runs()) {
        // Skipping empty runs also keeps the [0] below valid, as it needs at least one decoded
        // character.
        if (run.text.empty() || run.x >= left[run.line]) continue;
        left[run.line] = run.x;
        starts[run.line] = Engine::Render::Utf8::Decode(run.text)[0];
    }
    return starts;
}

TEST(TextLayout, ALineNeverStartsWithAMarkOrClosingPunctuation) {
    FontLibrary& fonts = Fonts();
    TextSettings s = Plain(20);
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<char32_t> never;
    } cases[] = {
        // "Việt" with its tone marks written apart, in a word wider than the box.
        {"Vietnamese marks", "Vie\u0323\u0302tVie\u0323\u0302tVie\u0323\u0302tVie\u0323\u0302tVie\u0323\u0302t", 45, {0x0323, 0x0302}},
        // A Hangul syllable written as its jamo.
        {"Hangul jamo", "\u1112\u1161\u11AB\u1112\u1161\u11AB\u1112\u1161\u11AB\u1112\u1161\u11AB", 30, {0x1161, 0x11AB}},
        {"closing punctuation", "\u5929\u5730\u5929\u5730\u5929\u3002\u5929\u5730\u5929\u5730\u5929\u3002", 0, {0x3002}},
    };
    // The reference is not const because a width of 0 in the table means "measure it here", and
    // the result is written back into the case.
    for (auto& c : cases) {
        // Han text: the box ends right after the fifth character, before its full stop.
        if (c.width == 0) c.width = TextLayout::Build(fonts, "\u5929\u5730\u5929\u5730\u5929", s, {0, 0}).Size().x + 1;
        TextLayout layout = TextLayout::Build(fonts, c.text, s, {c.width, 0});
        // With a single line there would be no break to judge, and the loop below would pass
        // without testing the rule.
        ASSERT_GE(layout.LineCount(), 2) << c.what;
        for (char32_t start : LineStarts(layout))
            for (char32_t never : c.never) EXPECT_NE(start, never) << c.what;
    }
}

TEST(TextLayout, AlignsLinesInTheBox) {
    FontLibrary& fonts = Fonts();
    TextSettings s = Plain(20);
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
    };
    const Case cases[] = {{HorizontalAlign::Left, VerticalAlign::Top},
                          {HorizontalAlign::Center, VerticalAlign::Middle},
                          {HorizontalAlign::Right, VerticalAlign::Bottom}};
    const Vector2 box{300, 200};
    for (const auto& c : cases) {
        s.horizontal = c.h;
        s.vertical = c.v;
        TextLayout layout = TextLayout::Build(fonts, "short\nmuch longer line", s, box);
        ASSERT_EQ(layout.LineCount(), 2);
        for (const auto& line : layout.Lines()) {
            float gap = box.x - line.width;
            float expect = c.h == HorizontalAlign::Left ? 0 : (c.h == HorizontalAlign::Center ? std::round(gap / 2) : std::round(gap));
            EXPECT_FLOAT_EQ(line.x, expect);
        }
        Rect extent = layout.Extent();
        // Vertically the whole block moves as one. A block 51 high in the 200 box starts at
        // round(74.5) = 75 in the middle and at 149 at the bottom.
        const float expectTop = c.v == VerticalAlign::Top ? 0 : (c.v == VerticalAlign::Middle ? std::round((box.y - extent.height) / 2) : box.y - extent.height);
        EXPECT_FLOAT_EQ(extent.Top(), expectTop);
        // Runs sit on whole pixels.
        for (const auto& run : layout.Runs()) EXPECT_FLOAT_EQ(run.x, std::round(run.x));
    }
}

TEST(TextLayout, BestFitShrinksLongTextsOnlyAndNeverBelowTheMinimum) {
    FontLibrary& fonts = Fonts();
    TextSettings s = Plain();
    s.bestFit = true;
    s.bestFitMinSize = 12;
    s.bestFitMaxSize = 40;
    const Vector2 box{200, 80};

    TextLayout shortText = TextLayout::Build(fonts, "Amen", s, box);
    // The result is the maximum of 40 although Plain() asked for 20: with best fit on, the range
    // decides the size and fontSize does not hold it back.
    EXPECT_EQ(shortText.FontSize(), 40);

    TextLayout longText = TextLayout::Build(fonts, Verse, s, {300, 150});
    EXPECT_LT(longText.FontSize(), 40);
    EXPECT_GE(longText.FontSize(), 12);
    EXPECT_TRUE(longText.Fits());
    EXPECT_LE(longText.Size().y, 150);
    // One size up would not fit: the choice is the largest that does.
    TextSettings bigger = s;
    // Best fit must be off here, or the layout would pick its own size again instead of trying the
    // one just above the choice.
    bigger.bestFit = false;
    bigger.fontSize = longText.FontSize() + 1;
    EXPECT_FALSE(TextLayout::Build(fonts, Verse, bigger, {300, 150}).Fits());

    TextLayout impossible = TextLayout::Build(fonts, Verse, s, {40, 20});
    // When even the smallest size does not fit, the search stops at the minimum and the text
    // overflows the box.
    EXPECT_EQ(impossible.FontSize(), 12);
}

TEST(TextLayout, PreferredSizeAndLineSpacing) {
    FontLibrary& fonts = Fonts();
    TextSettings s = Plain(20);
    Vector2 natural = TextLayout::PreferredSize(fonts, Verse, s);
    EXPECT_EQ(natural.x, TextLayout::Build(fonts, Verse, s, {0, 0}).Size().x);
    Vector2 wrapped = TextLayout::PreferredSize(fonts, Verse, s, 200);
    // A wrap width changes the preferred height only; the preferred width is still that of the
    // unwrapped text. A height of more than three times the natural one shows that the verse did
    // wrap.
    EXPECT_EQ(wrapped.x, natural.x);
    EXPECT_GT(wrapped.y, natural.y * 3);

    s.lineSpacing = 2;
    TextLayout spaced = TextLayout::Build(fonts, "a\nb", s, {0, 0});
    s.lineSpacing = 1;
    TextLayout normal = TextLayout::Build(fonts, "a\nb", s, {0, 0});
    // Doubling the spacing doubles the distance between line tops, not the glyph size. The
    // tolerance of 1 leaves room for rounding to whole pixels.
    EXPECT_NEAR(spaced.Lines()[1].top - spaced.Lines()[0].top, 2 * (normal.Lines()[1].top - normal.Lines()[0].top), 1);

    // Malformed UTF-8 and control characters lay out without trouble.
    TextLayout odd = TextLayout::Build(fonts, std::string("ok\xff\xfe\x01 fine\r\n", 12), s, {0, 0});
    // The explicit length of 12 counts bytes, the invalid ones included. The final \r\n is one
    // break and opens an empty second line, whereas an empty string has no line at all.
    EXPECT_EQ(odd.LineCount(), 2);
    EXPECT_EQ(TextLayout::Build(fonts, "", s, {100, 100}).LineCount(), 0);
}

TEST(TextLayout, CharacterBoxesFollowTheDrawnCharacters) {
    FontLibrary& fonts = Fonts();
    TextSettings s = Plain(20);
    TextLayout layout = TextLayout::Build(fonts, "Streak <color=#ff0000><size=40>12</size></color>\n\tok", s, {0, 0});
    auto boxes = layout.CharacterBoxes(fonts);
    std::u32string seen;
    for (const auto& b : boxes) seen.push_back(b.codePoint);
    // Spaces, tabs and line breaks get no box, so indexes count drawn characters only: "Streak" is
    // 0 to 5, the digits are 6 and 7, and "ok" starts at 8.
    EXPECT_EQ(seen, U"Streak12ok");
    const CharacterBox &one = boxes[6], &two = boxes[7];
    EXPECT_GT(one.rect.width, 10);  // digits at 40 px
    EXPECT_NEAR(two.rect.x, one.rect.Right(), 0.5f);
    EXPECT_GT(one.rect.x, boxes[5].rect.Right());  // a space lies between
    // The tab indents the second line by four spaces.
    float space = TextLayout::Build(fonts, "o o", s, {0, 0}).Size().x - TextLayout::Build(fonts, "oo", s, {0, 0}).Size().x;
    // The width of "o o" less that of "oo" leaves just the advance of one space, which is the unit
    // the tab is measured in.
    EXPECT_NEAR(boxes[8].rect.x, 4 * space, 2);
    EXPECT_GT(boxes[8].rect.y, one.rect.y);
}

namespace {
struct TextDrawTest : ::testing::Test {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(320, 200);
    // Must stay below renderer: members are built in order of declaration and destroyed in
    // reverse, so the cache finds a renderer at construction and goes before it. The 3 and 4 are
    // the idle frames and the entries that the eviction test counts on.
    TextCache cache{*renderer, Fonts(), 3, 4};
    void SetUp() override {
        ASSERT_NE(renderer, nullptr);
        renderer->BeginFrame(Color::Black());
    }
};
}  // namespace

TEST_F(TextDrawTest, RichTextColoursReachThePixels) {
    TextSettings s = Plain(40);
    cache.Draw("<color=#ff0000>MMMM</color><color=#0000ff>MMMM</color>", s, {0, 0, 320, 100});
    auto px = renderer->ReadPixels();
    int redLeft = 0, redRight = 0, blueLeft = 0, blueRight = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 320; ++x) {
            Rgba p = PixelAt(px.get(), x, y);
            // The wide thresholds pass over the blended pixels at the glyph edges, which are
            // neither plainly red nor plainly blue.
            bool red = p.r > 200 && p.g < 40 && p.b < 40, blue = p.b > 200 && p.r < 40 && p.g < 40;
            if (red) (x < 160 ? redLeft : redRight) += 1;
            // The two borders differ on purpose: red must end before 160 and blue must not begin
            // before 130, so the change of colour may fall anywhere between them.
            if (blue) (x < 130 ? blueLeft : blueRight) += 1;
        }
    EXPECT_GT(redLeft, 200);
    EXPECT_GT(blueRight, 200);
    EXPECT_EQ(redRight, 0);
    EXPECT_EQ(blueLeft, 0);
}

TEST_F(TextDrawTest, ClippedWrappedTextStaysInsideTheClip) {
    TextSettings s = Plain(18);
    const Rect clip{20, 20, 200, 60};
    renderer->PushClip(clip);
    // The box has no height limit, so the text runs on below the clip. The checks on lineCount and
    // size.y prove that there was something to cut off at y = 80.
    const CachedText& text = cache.Draw(Verse, s, {20, 20, 200, 0});
    renderer->PopClip();
    EXPECT_GT(text.lineCount, 3);
    EXPECT_GT(text.size.y, clip.height);
    auto px = renderer->ReadPixels();
    EXPECT_GT(CountNot(px.get(), 20, 20, 220, 80, 0, 0, 0), 100);
    EXPECT_EQ(CountNot(px.get(), 0, 0, 320, 20, 0, 0, 0), 0);
    EXPECT_EQ(CountNot(px.get(), 0, 80, 320, 200, 0, 0, 0), 0);
    EXPECT_EQ(CountNot(px.get(), 220, 0, 320, 200, 0, 0, 0), 0);
}

TEST_F(TextDrawTest, OutlineAndShadowWidenTheImage) {
    TextSettings s = Plain(30);
    const CachedText& plain = cache.Get("Gem", s, {0, 0});
    Rect plainBounds = plain.image.bounds;
    s.outlineWidth = 3;
    s.shadow = true;
    s.shadowOffset = {4, 5};
    const CachedText& decorated = cache.Get("Gem", s, {0, 0});
    // The outline adds 3 on each side, so 6, and the shadow adds its offset of 4 across and 5
    // down. The left edge moves by the outline's 3 alone, because the shadow falls to the right.
    EXPECT_NEAR(decorated.image.bounds.width, plainBounds.width + 6 + 4, 1);
    EXPECT_NEAR(decorated.image.bounds.height, plainBounds.height + 6 + 5, 1);
    EXPECT_NEAR(decorated.image.bounds.x, plainBounds.x - 3, 0.5f);
}

TEST_F(TextDrawTest, CacheReusesEntriesAndEvictsIdleOnes) {
    TextSettings s = Plain(20);
    const CachedText* first = &cache.Get("Level 1", s, {100, 30});
    EXPECT_EQ(&cache.Get("Level 1", s, {100, 30}), first);
    EXPECT_EQ(cache.Rasterizations(), 1u);
    TextSettings red = s;
    red.color = Color::FromRgba8(255, 0, 0);
    cache.Get("Level 1", red, {100, 30});
    cache.Get("Level 1", s, {120, 30});
    // Colour and box size are part of what identifies an entry: one hit and two new variants make
    // 3 rasterizations.
    EXPECT_EQ(cache.Rasterizations(), 3u);
    EXPECT_EQ(cache.Count(), 3u);

    // Kept while asked for every frame; dropped after 3 idle frames.
    for (int frame = 0; frame < 5; ++frame) {
        // The request has to come before EndFrame to count as use in that frame. The red and the
        // 120-wide entries are not asked for and age out during the five frames.
        cache.Get("Level 1", s, {100, 30});
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Rasterizations(), 3u);

    // Beyond 4 entries the least recently used go.
    for (int i = 0; i < 6; ++i) cache.Get("Item " + std::to_string(i), s, {100, 30});
    cache.EndFrame();
    // The trimming is checked after EndFrame: one old entry and six new ones are cut down to 4.
    // Rasterizations stand at 3 + 6 = 9, and asking for "Item 5" leaves them there because the
    // newest entry survived.
    EXPECT_EQ(cache.Count(), 4u);
    cache.Get("Item 5", s, {100, 30});
    EXPECT_EQ(cache.Rasterizations(), 9u);
}

namespace {
// Keeps the destination of every textured copy.
struct RecordingRenderer : NullRenderer {
    RecordingRenderer() : NullRenderer(200, 200) {}
    std::vector<Rect> copies;
    // Records the rectangle after the transform and any rounding have been applied, which
    // read-back pixels could not show to a fraction.
    void SubmitCopy(const Texture&, const Rect&, const Rect& rect, Color) override { copies.push_back(rect); }
};
}  // namespace

TEST(TextDraw, UnscaledTextLandsOnWholePixels) {
    RecordingRenderer recorder;
    TextCache cache(recorder, Fonts());
    TextSettings s = Plain(24);
    cache.Draw("Amen", s, {5.3f, 10, 0, 0}, Color::White(), Affine2D::Translation({4.8f, 0.2f}));
    cache.Draw("Amen", s, {5.3f, 10, 0, 0}, Color::White(), Affine2D::Scale({1.5f, 1.5f}));
    ASSERT_EQ(recorder.copies.size(), 2u);
    const Rect& bounds = cache.Get("Amen", s, {0, 0}).image.bounds;
    // Rounding comes last, on the sum of position, translation and image offset: 5.3 + 4.8 = 10.1
    // across and 10 + 0.2 = 10.2 down, each plus the bounds.
    EXPECT_EQ(recorder.copies[0].x, std::round(10.1f + bounds.x));
    EXPECT_EQ(recorder.copies[0].y, std::round(10.2f + bounds.y));
    // Scaled text keeps its exact place.
    EXPECT_FLOAT_EQ(recorder.copies[1].x, 1.5f * (5.3f + bounds.x));
}

TEST_F(TextDrawTest, AHugeTextIsCutToItsBoundsBeforeItIsDrawnAndLoggedOnce) {
    // The loop below measures bytes, and a Cyrillic letter takes two in UTF-8, so the title has
    // fewer characters than bytes.
    std::string title;
    while (title.size() < 200 * 1024) title += "Выход Exodus ";  // a 200 KB localized title
    struct Case {
        std::string what;
        bool wrap;
        int fontSize;
        Vector2 box;
        bool centred = false;
    };
    const Case cases[] = {
        {"one line, not wrapped", false, 60, {1000, 120}},
        {"one line, centred", false, 60, {1000, 120}, true},
        {"wrapped in a narrow box", true, 40, {900, 0}},
        {"best fit in a title box, centred", true, 40, {400, 120}, true},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each case counts only its own messages.
        LogCapture log;
        const std::string text = c.what + title;  // each case its own text: a text is reported once
        TextSettings s = Plain(c.fontSize);
        s.wrap = c.wrap;
        // True for the last case alone: the first two do not wrap, and the third has no height to
        // fit into.
        s.bestFit = c.box.y > 0 && c.wrap;
        s.outlineWidth = 3;
        s.shadow = true;
        if (c.centred) {
            s.horizontal = HorizontalAlign::Center;
            s.vertical = VerticalAlign::Middle;
        }
        TextLayout layout = TextLayout::Build(Fonts(), text, s, c.box);
        EXPECT_TRUE(layout.Cut()) << c.what;
        EXPECT_FALSE(layout.Fits()) << c.what;
        std::size_t characters = 0;
        for (const auto& run : layout.Runs()) characters += Utf8::Decode(run.text).size();
        EXPECT_LE(characters, TextLayout::MaxCharacters) << c.what;
        EXPECT_LE(layout.Size().x, TextLayout::MaxSide) << c.what;
        EXPECT_LE(layout.Size().x * layout.Size().y, TextLayout::MaxArea) << c.what;
        // Measured from the left edge of the extent, since a centred text wider than its box
        // starts at a negative x.
        for (const auto& run : layout.Runs()) EXPECT_LE(run.x + run.width, layout.Extent().x + TextLayout::MaxSide) << c.what;
        // What is left is aligned in the box as a text of its size would be, so the box shows it.
        const Rect e = layout.Extent();
        // An overlap test, not containment: a centred text 4000 wide in a box of 1000 runs from
        // -1500 to 2500 and passes, while one pushed wholly to either side fails.
        EXPECT_TRUE(e.x < c.box.x && e.x + e.width > 0) << c.what << ": x " << e.x << " width " << e.width;
        if (c.box.y > 0) EXPECT_TRUE(e.y < c.box.y && e.y + e.height > 0) << c.what << ": y " << e.y << " height " << e.height;
        if (c.centred && c.box.y > 0) EXPECT_NEAR(e.y + e.height / 2, c.box.y / 2, 1) << c.what;

        const CachedText& drawn = cache.Get(text, s, c.box);
        ASSERT_NE(drawn.image.texture, nullptr) << c.what << ": a cut text still draws";
        EXPECT_LE(drawn.image.bounds.width, TextLayout::MaxSide + 16) << c.what;
        // The size is not needed. The call is a further request for the same text after Build and
        // Get, and it must not add a second message.
        TextLayout::PreferredSize(Fonts(), text, s, c.box.x);
        int lines = 0;
        // The comparison yields 0 or 1, so the sum counts the matching messages and leaves other
        // log output aside.
        for (const auto& line : log.lines) lines += line.find("Text too large, drawn cut") != std::string::npos;
        EXPECT_EQ(lines, 1) << c.what;
    }
    // A text within the bounds is laid out whole, without a word.
    LogCapture log;
    TextLayout verse = TextLayout::Build(Fonts(), Verse, Plain(20), {300, 0});
    EXPECT_FALSE(verse.Cut());
    EXPECT_TRUE(log.lines.empty());
}
