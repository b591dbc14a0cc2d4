#include <gtest/gtest.h>

#include <string>

#include "RenderTestSupport.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureCache.h"

using namespace Engine::Render;
using namespace RenderTest;

namespace {
std::span<const std::byte> Bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

const std::string Circle =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><circle cx='5' cy='5' r='5' fill='#ff0000'/></svg>";
}  // namespace

TEST(ImageDecoder, SvgIsRasterisedAtTheRequestedSize) {
    auto sized = ImageDecoder::Decode(Bytes(Circle), "circle.svg", 64, 64);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->w, 64);
    EXPECT_EQ(sized->h, 64);
    EXPECT_TRUE(Near(PixelAt(sized.get(), 32, 32), 255, 0, 0, 0));
    EXPECT_EQ(PixelAt(sized.get(), 1, 1).a, 0);
    auto natural = ImageDecoder::Decode(Bytes(Circle), "circle.svg");
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->w, 10);
}

TEST(ImageDecoder, PngRoundTripsThroughTheDecoder) {
    auto dir = TempDir("png");
    auto file = (dir / "a.png").string();
    auto surface = MakeSurface(3, 2, [](int x, int y) { return Rgba{x * 100, y * 200, 50, x == 0 ? 0 : 255}; });
    ASSERT_TRUE(ImageDecoder::SavePng(surface.get(), file.c_str()));
    std::FILE* f = std::fopen(file.c_str(), "rb");
    std::vector<unsigned char> bytes;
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
    const std::string cases[] = {"", "not an image at all", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "<svg"};
    for (const auto& bytes : cases) EXPECT_EQ(ImageDecoder::Decode(Bytes(bytes), "bad.png"), nullptr) << bytes.size();
    EXPECT_TRUE(log.Has("Image rejected: bad.png"));
}

TEST(SpriteAtlas, ReadsNamedRectsAndSkipsBadEntries) {
    auto renderer = SdlRenderer::CreateOffscreen(4, 4);
    auto surface = MakeSurface(64, 32, [](int, int) { return Rgba{255, 255, 255, 255}; });
    auto texture = renderer->CreateTexture(surface.get(), "atlas");
    LogCapture log;
    SpriteAtlas atlas;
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
    missing.rect = {1, 1, 1, 1};
    EXPECT_FALSE(atlas.TryGetSprite("outside", missing));
    EXPECT_EQ(missing.texture, nullptr);
    EXPECT_TRUE(missing.rect.IsEmpty());
    EXPECT_TRUE(log.Has("sprite outside lies outside the texture"));
    EXPECT_TRUE(log.Has("sprite broken has no rect"));
    EXPECT_TRUE(log.Has("sprite thick has a bad border"));

    EXPECT_FALSE(SpriteAtlas::TryParse("{ nope", texture, "Icons", atlas));
    EXPECT_FALSE(SpriteAtlas::TryParse(R"({"sprites": []})", texture, "Icons", atlas));
    EXPECT_EQ(atlas.Count(), 0u);
}

TEST(TextureCache, LoadsOnceByKeyAndRemembersFailures) {
    auto renderer = SdlRenderer::CreateOffscreen(4, 4);
    TextureCache cache(*renderer);
    int fetches = 0;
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
        return std::vector<unsigned char>{1, 2, 3};
    };
    EXPECT_EQ(cache.GetOrLoad("Icons/Bad", bad), nullptr);
    EXPECT_EQ(cache.GetOrLoad("Icons/Bad", bad), nullptr);
    EXPECT_EQ(badFetches, 1);
    EXPECT_EQ(cache.GetOrLoad("Icons/Missing", [] { return std::optional<std::vector<unsigned char>>(); }), nullptr);
    EXPECT_TRUE(log.Has("Image not found: Icons/Missing"));
    cache.Remove("Icons/Bad");
    cache.GetOrLoad("Icons/Bad", bad);
    EXPECT_EQ(badFetches, 2);
}
