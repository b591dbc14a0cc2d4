/*
 * Follows images from raw bytes to textures: decoding SVG and PNG, refusing damaged or oversized
 * input, reading named sprites from an atlas, and caching what was loaded. Inputs are built in
 * memory as strings, or written by the program itself for the PNG round trip. Most refusals are
 * checked twice, by the empty result and by the line caught in a LogCapture, which therefore has
 * to exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RenderTestSupport.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureCache.h"

using namespace Engine::Render;
using namespace RenderTest;

namespace {
// The span only points into the string, so the string must live as long as the span is used.
std::span<const std::byte> Bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

// The circle touches the edges of its 10x10 drawing, so its middle is solid red and its corners
// stay transparent.
const std::string Circle =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><circle cx='5' cy='5' r='5' fill='#ff0000'/></svg>";
}  // namespace

TEST(ImageDecoder, SvgIsRasterisedAtTheRequestedSize) {
    auto sized = ImageDecoder::Decode(Bytes(Circle), "circle.svg", 64, 64);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->w, 64);
    EXPECT_EQ(sized->h, 64);
    // At 64x64 the circle has radius 32 about (32, 32). Pixel (1, 1) is some 43 px from the
    // centre, so it must be fully transparent.
    EXPECT_TRUE(Near(PixelAt(sized.get(), 32, 32), 255, 0, 0, 0));
    EXPECT_EQ(PixelAt(sized.get(), 1, 1).a, 0);
    auto natural = ImageDecoder::Decode(Bytes(Circle), "circle.svg");
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->w, 10);
}

TEST(ImageDecoder, PngRoundTripsThroughTheDecoder) {
    auto dir = TempDir("png");
    auto file = (dir / "a.png").string();
    // Each pixel's colour follows from its position, so swapped axes or channels would show: (2,
    // 1) is red 200, green 200, blue 50. Column 0 is transparent to prove that alpha is written
    // and read.
    auto surface = MakeSurface(3, 2, [](int x, int y) { return Rgba{x * 100, y * 200, 50, x == 0 ? 0 : 255}; });
    ASSERT_TRUE(ImageDecoder::SavePng(surface.get(), file.c_str()));
    std::FILE* f = std::fopen(file.c_str(), "rb");
    std::vector<unsigned char> bytes;
    // The variable is an int because EOF must differ from the byte 0xFF; a char could end the loop
    // early.
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    auto image = ImageDecoder::Decode(bytes, "a.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->format->format, SDL_PIXELFORMAT_ARGB8888);
    Rgba p = PixelAt(image.get(), 2, 1);
    EXPECT_EQ(p.r, 200);
    EXPECT_EQ(p.g, 200);
    EXPECT_EQ(PixelAt(image.get(), 0, 0).a, 0);
    std::filesystem::remove_all(dir);
}

TEST(ImageDecoder, DamagedBytesAreRejectedWithALogLine) {
    LogCapture log;
    // The explicit length 16 keeps the zero bytes; without it the string would end after the
    // 8-byte signature.
    const std::string cases[] = {"", "not an image at all", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "<svg"};
    for (const auto& bytes : cases) EXPECT_EQ(ImageDecoder::Decode(Bytes(bytes), "bad.png"), nullptr) << bytes.size();
    EXPECT_TRUE(log.Has("Image rejected: bad.png"));
}

// A PNG's signature and IHDR chunk declaring w x h, and nothing after it.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    // The length is given because the text contains zero bytes.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // PNG stores numbers with the highest byte first: 30000 is 0x7530 and becomes 00 00 75 30.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// Puts an XML declaration and a comment before the root element, so every drawing built here also
// needs the size reader to step over them.
std::string Svg(const std::string& rootAttributes, const std::string& body = "<rect width='10' height='10' fill='#00ff00'/>") {
    return "<?xml version='1.0'?>\n<!-- drawn by hand -->\n<svg xmlns='http://www.w3.org/2000/svg' " + rootAttributes + ">" +
           body + "</svg>";
}

TEST(ImageDecoder, ImagesDeclaringMoreThanTheLimitAreRefusedBeforeAnythingIsDecoded) {
    struct Case {
        const char* what;
        std::string bytes;
        // Zero means that no size is asked for on that side.
        int askWidth = 0, askHeight = 0;
    };
    // Each picture passes 8192 on at least one side. At 96 px an inch, 100in is 9600 px. The 1 by
    // 8000 drawing would itself fit, but asked at 100 wide its height grows to 800000.
    const Case cases[] = {
        {"sliced SVG at its own size", Svg("width='30000' height='30000'")},
        {"SVG sized by its viewBox", Svg("viewBox='0 0 30000 40'")},
        {"SVG in inches", Svg("width='100in' height='1in'")},
        {"SVG with an overflowing number", Svg("width='1e999' height='10'")},
        {"SVG asked at one side keeps a huge aspect", Svg("width='1' height='8000'"), 100, 0},
        {"PNG header", PngHeader(30000, 30000)},
        {"PNG header past 2^31", PngHeader(0xFFFFFFFFu, 1)},
    };
    for (const Case& c : cases) {
        // A new capture for each case lets the count below prove one log line per refused image.
        LogCapture log;
        EXPECT_EQ(ImageDecoder::Decode(Bytes(c.bytes), "huge", c.askWidth, c.askHeight), nullptr) << c.what;
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find("Image rejected: huge: "), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("beyond the limit of 8192"), std::string::npos) << log.lines[0];
    }
}

TEST(ImageDecoder, TheRootSvgDeclaresTheSizeAndNestedDrawingsCannotEnlargeIt) {
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;
    };
    // Fractions round up: 11.2px gives 12, and 7.5pt is 7.5 * 96 / 72 = 10. A percentage has
    // nothing to relate to, so that side comes from the viewBox while the other keeps its own
    // value.
    const Case cases[] = {
        {"width and height", Svg("width='12' height='7'"), 12, 7},
        {"fractions round up, px and pt", Svg("width='11.2px' height='7.5pt'"), 12, 10},
        {"viewBox only", Svg("viewBox='0,0 20 30'"), 20, 30},
        {"a relative width falls back to the viewBox", Svg("width='100%' height='16' viewBox='0 0 24 24'"), 24, 16},
        {"a nested drawing declaring 30000", Svg("width='16' height='16'", "<svg width='30000' height='30000'><rect width='5' height='5'/></svg>"), 16, 16},
        {"a doctype before the root", "<!DOCTYPE svg [<!ENTITY e 'x'>]><svg width='9' height='8'></svg>", 9, 8},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(ImageDecoder::TryReadDeclaredSize(Bytes(c.bytes), w, h, error)) << c.what << ": " << error;
        EXPECT_EQ(w, c.width) << c.what;
        EXPECT_EQ(h, c.height) << c.what;
        // The decoded picture must have the size declared beforehand; if the two disagreed, a
        // limit checked on the declared size would not hold for the real one.
        auto image = ImageDecoder::Decode(Bytes(c.bytes), c.what);
        ASSERT_NE(image, nullptr) << c.what;
        EXPECT_EQ(image->w, c.width) << c.what;
        EXPECT_EQ(image->h, c.height) << c.what;
    }
    const std::string refused[] = {Svg(""), Svg("width='10'"), "<svg width='10' height='10'", "<html><svg width='1' height='1'/></html>",
                                   "GIF89a\x01\0\x01\0"};
    for (const auto& bytes : refused) {
        // Both start at 1, so the zero checked below shows that a failed read resets its output.
        int w = 1, h = 1;
        std::string error;
        EXPECT_FALSE(ImageDecoder::TryReadDeclaredSize(Bytes(bytes), w, h, error)) << bytes;
        EXPECT_EQ(w, 0);
        EXPECT_FALSE(error.empty());
    }
    // A size asked beyond the limit is refused too, whatever the drawing declares.
    LogCapture log;
    EXPECT_EQ(ImageDecoder::Decode(Bytes(Circle), "circle.svg", 9000, 10), nullptr);
    EXPECT_TRUE(log.Has("size asked 9000x10 is beyond the limit"));
}

TEST(SpriteAtlas, ReadsNamedRectsAndSkipsBadEntries) {
    auto renderer = SdlRenderer::CreateOffscreen(4, 4);
    auto surface = MakeSurface(64, 32, [](int, int) { return Rgba{255, 255, 255, 255}; });
    auto texture = renderer->CreateTexture(surface.get(), "atlas");
    LogCapture log;
    SpriteAtlas atlas;
    // Parsing succeeds although three entries are bad: each is skipped with a log line and the
    // good ones stay. The outside sprite ends at 40 + 32 = 72 in a texture 64 wide, and the thick
    // one has borders of 6 + 6 = 12 in a rect of 10.
    ASSERT_TRUE(SpriteAtlas::TryParse(R"({"sprites": {
        "gem": {"rect": [0, 0, 32, 32], "border": [4, 5, 6, 7]},
        "star": {"rect": [32, 0, 32, 16]},
        "outside": {"rect": [40, 0, 32, 32]},
        "broken": {"rect": [0, 0]},
        "thick": {"rect": [0, 0, 10, 10], "border": [6, 0, 6, 0]}}})",
                                      texture, "Icons", atlas));
    EXPECT_EQ(atlas.Count(), 2u);
    Sprite gem;
    ASSERT_TRUE(atlas.TryGetSprite("gem", gem));
    EXPECT_EQ(gem.rect, Rect(0, 0, 32, 32));
    EXPECT_EQ(gem.border, (Insets{4, 5, 6, 7}));
    EXPECT_EQ(gem.texture, texture);
    Sprite missing;
    // Filled in beforehand to show that a failed lookup clears the sprite instead of leaving old
    // values in it.
    missing.rect = {1, 1, 1, 1};
    EXPECT_FALSE(atlas.TryGetSprite("outside", missing));
    EXPECT_EQ(missing.texture, nullptr);
    EXPECT_TRUE(missing.rect.IsEmpty());
    EXPECT_TRUE(log.Has("sprite outside lies outside the texture"));
    EXPECT_TRUE(log.Has("sprite broken has no rect"));
    EXPECT_TRUE(log.Has("sprite thick has a bad border"));

    EXPECT_FALSE(SpriteAtlas::TryParse("{ nope", texture, "Icons", atlas));
    EXPECT_FALSE(SpriteAtlas::TryParse(R"({"sprites": []})", texture, "Icons", atlas));
    // The atlas held two sprites before these calls, so a failed parse empties it.
    EXPECT_EQ(atlas.Count(), 0u);
}

TEST(TextureCache, LoadsOnceByKeyAndRemembersFailures) {
    auto renderer = SdlRenderer::CreateOffscreen(4, 4);
    TextureCache cache(*renderer);
    int fetches = 0;
    // Counts its calls, which is how the test tells a cached texture from one loaded again.
    auto fetch = [&]() -> std::optional<std::vector<unsigned char>> {
        ++fetches;
        return std::vector<unsigned char>(Circle.begin(), Circle.end());
    };
    auto first = cache.GetOrLoad("Icons/Circle", fetch, 32, 32);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 32);
    EXPECT_EQ(cache.GetOrLoad("Icons/Circle", fetch, 32, 32), first);
    EXPECT_EQ(fetches, 1);
    // Another SVG size is another texture.
    EXPECT_EQ(cache.GetOrLoad("Icons/Circle", fetch, 16, 16)->Width(), 16);
    EXPECT_EQ(fetches, 2);

    LogCapture log;
    int badFetches = 0;
    auto bad = [&]() -> std::optional<std::vector<unsigned char>> {
        ++badFetches;
        // Three bytes that are no image: the fetch succeeds and the decoding fails, unlike the
        // missing image below, whose fetch returns an empty optional.
        return std::vector<unsigned char>{1, 2, 3};
    };
    EXPECT_EQ(cache.GetOrLoad("Icons/Bad", bad), nullptr);
    EXPECT_EQ(cache.GetOrLoad("Icons/Bad", bad), nullptr);
    EXPECT_EQ(badFetches, 1);
    EXPECT_EQ(cache.GetOrLoad("Icons/Missing", [] { return std::optional<std::vector<unsigned char>>(); }), nullptr);
    EXPECT_TRUE(log.Has("Image not found: Icons/Missing"));
    // A refused image stays refused at every size, and is logged once.
    EXPECT_EQ(cache.GetOrLoad("Icons/Bad", bad, 32, 32), nullptr);
    EXPECT_EQ(badFetches, 1);
    // Remove forgets the remembered failure, so the next request fetches the bytes again.
    cache.Remove("Icons/Bad");
    cache.GetOrLoad("Icons/Bad", bad);
    EXPECT_EQ(badFetches, 2);
}
