/*
 * Draws into offscreen targets and reads the pixels back to check fills, clips, slicing, turned
 * pictures, textures, screenshots and the release of pixels. Most tests share a fixture that opens
 * a black 200x120 frame; they draw, call Pixels once and then sample points or count pixels that
 * differ from a colour. NullRenderer is checked by its counters, as it submits the same kinds of
 * drawing without producing pixels. The last tests use larger or paired renderers to check the
 * path for turned pictures.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

using namespace Engine::Render;
using namespace RenderTest;

namespace {
// SetUp begins the frame, so tests draw at once. If the renderer could not be made, the fatal
// assertion there keeps the test body from running with a null pointer.
struct OffscreenTest : ::testing::Test {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(200, 120);
    void SetUp() override {
        ASSERT_NE(renderer, nullptr);
        renderer->BeginFrame(Color::Black());
    }
    SurfacePtr Pixels() { return renderer->ReadPixels(); }
    std::shared_ptr<Texture> Solid(int w, int h, Rgba c) {
        auto s = MakeSurface(w, h, [&](int, int) { return c; });
        return renderer->CreateTexture(s.get(), "solid");
    }
};
}  // namespace

TEST_F(OffscreenTest, FilledRectCoversExactlyItsPixelsAndBlendsAlpha) {
    renderer->FillRect({10, 10, 40, 30}, Color::FromRgba8(255, 0, 0));
    renderer->FillRect({100, 10, 40, 30}, Color(1, 1, 1, 0.5f));
    auto px = Pixels();
    EXPECT_EQ(renderer->Width(), 200);
    EXPECT_TRUE(Near(PixelAt(px.get(), 10, 10), 255, 0, 0, 0));
    // The far edges are exclusive: x 10 with width 40 ends at pixel 49, and y 10 with height 30 at
    // 39. The samples on both sides of the border catch a shift by one pixel.
    EXPECT_TRUE(Near(PixelAt(px.get(), 49, 39), 255, 0, 0, 0));
    EXPECT_TRUE(Near(PixelAt(px.get(), 50, 39), 0, 0, 0, 0));
    EXPECT_TRUE(Near(PixelAt(px.get(), 9, 10), 0, 0, 0, 0));
    // Half-transparent white over black gives about 128 in each channel.
    EXPECT_TRUE(Near(PixelAt(px.get(), 120, 20), 128, 128, 128, 2));
}

TEST_F(OffscreenTest, NestedClipsIntersectAndPopRestores) {
    renderer->PushClip({20, 20, 100, 60});
    renderer->PushClip({60, 0, 100, 100});
    // The outer clip spans x 20 to 120 and y 20 to 80, the inner one x 60 to 160 and y 0 to 100.
    // They share x 60 to 120 and y 20 to 80, which is 60 by 60.
    EXPECT_EQ(*renderer->Clip(), Rect(60, 20, 60, 60));
    renderer->FillRect({0, 0, 200, 120}, Color::FromRgba8(0, 255, 0));
    renderer->PopClip();
    renderer->FillRect({0, 100, 200, 20}, Color::FromRgba8(0, 0, 255));  // outside the outer clip
    renderer->PopClip();
    // After the last pop there is no clip at all, which is not the same as an empty one.
    EXPECT_FALSE(renderer->Clip().has_value());
    renderer->FillRect({0, 110, 10, 10}, Color::FromRgba8(255, 0, 0));
    auto px = Pixels();
    EXPECT_EQ(CountNot(px.get(), 60, 20, 120, 80, 0, 255, 0), 0);
    // Only the inner clip's pixels turned green; the blue rect fell outside the outer clip.
    int drawn = CountNot(px.get(), 0, 0, 200, 110, 0, 0, 0);
    // Counting stops at y 110, above the red square, but takes in rows 100 to 109, where a blue
    // rect drawn past the clip would raise the number.
    EXPECT_EQ(drawn, 60 * 60);
    EXPECT_TRUE(Near(PixelAt(px.get(), 5, 115), 255, 0, 0, 0));
}

TEST_F(OffscreenTest, DisjointClipsDrawNothing) {
    renderer->PushClip({0, 0, 50, 50});
    renderer->PushClip({100, 60, 50, 50});
    // Clips without overlap leave an empty rect in force. If this were taken for no clip, the
    // whole target would be drawn.
    EXPECT_TRUE(renderer->Clip()->IsEmpty());
    renderer->FillRect({0, 0, 200, 120}, Color::White());
    // A radial fill is drawn as a polygon and not as a rectangle, so the empty clip is tried with
    // it as well.
    renderer->DrawFilled(Sprite(), {0, 0, 200, 120}, {FillMethod::Radial360, FillOrigin::Top, 0.5f}, Color::White());
    renderer->PopClip();
    renderer->PopClip();
    auto px = Pixels();
    EXPECT_EQ(CountNot(px.get(), 0, 0, 200, 120, 0, 0, 0), 0);
    // Draws that cannot show anything are dropped before they are counted.
    EXPECT_EQ(renderer->DrawCalls(), 0);
}

TEST_F(OffscreenTest, SlicedImageKeepsCornerColoursAndStretchesTheMiddle) {
    // 12x12 source, 4 px borders: corners red, edges green, centre blue.
    auto surface = MakeSurface(12, 12, [](int x, int y) {
        // True in the outer 4 px across and down: both together make a corner, one alone an edge,
        // neither the centre.
        bool ex = x < 4 || x >= 8, ey = y < 4 || y >= 8;
        if (ex && ey) return Rgba{255, 0, 0, 255};
        if (ex || ey) return Rgba{0, 255, 0, 255};
        return Rgba{0, 0, 255, 255};
    });
    Sprite sprite = Sprite::FromTexture(renderer->CreateTexture(surface.get(), "slice"), {4, 4, 4, 4});
    renderer->DrawSliced(sprite, {10, 10, 160, 80});
    auto px = Pixels();
    EXPECT_TRUE(Near(PixelAt(px.get(), 11, 11), 255, 0, 0, 20));    // top left corner
    EXPECT_TRUE(Near(PixelAt(px.get(), 168, 88), 255, 0, 0, 20));   // bottom right corner
    EXPECT_TRUE(Near(PixelAt(px.get(), 90, 11), 0, 255, 0, 20));    // top edge
    EXPECT_TRUE(Near(PixelAt(px.get(), 11, 50), 0, 255, 0, 20));    // left edge
    EXPECT_TRUE(Near(PixelAt(px.get(), 90, 50), 0, 0, 255, 20));    // stretched centre
    // If the whole picture were stretched, a corner would be 160 * 4 / 12 = 53 px wide and this
    // point red.
    EXPECT_TRUE(Near(PixelAt(px.get(), 20, 20), 0, 0, 255, 20));    // corners stay 4 px
}

// Scaled to fractions of a pixel, from a picture whose borders fall between texels (a drawing
// rasterized at another size), the nine pieces still meet: no background shows between them.
TEST_F(OffscreenTest, ASlicedImageScaledToFractionsLeavesNoSeams) {
    auto surface = MakeSurface(12, 12, [](int, int) { return Rgba{255, 255, 255, 255}; });
    // Uneven fractional borders make the cuts fall inside texels.
    Sprite sprite = Sprite::FromTexture(renderer->CreateTexture(surface.get(), "slice"), {4.4f, 3.7f, 4.3f, 3.6f});
    const Affine2D scaled = Affine2D::Translation({3.3f, 2.7f}) * Affine2D::Scale({0.85f, 0.85f});
    renderer->DrawSliced(sprite, {10.4f, 10.6f, 150.3f, 90.1f}, Color::White(), scaled, 1.3f, true);
    auto px = Pixels();
    // Inside the drawn rectangle, one pixel in from its edges.
    EXPECT_EQ(CountNot(px.get(), 14, 14, 129, 77, 255, 255, 255), 0);
}

TEST_F(OffscreenTest, RadialFillAtAQuarterShowsOneQuadrant) {
    auto white = Solid(8, 8, {255, 255, 255, 255});
    renderer->DrawFilled(Sprite::FromTexture(white), {0, 0, 100, 100}, {FillMethod::Radial360, FillOrigin::Top, 0.25f, true},
                         Color::FromRgba8(255, 200, 0));
    auto px = Pixels();
    EXPECT_TRUE(Near(PixelAt(px.get(), 75, 25), 255, 200, 0));  // top right
    EXPECT_TRUE(Near(PixelAt(px.get(), 25, 25), 0, 0, 0));      // top left
    EXPECT_TRUE(Near(PixelAt(px.get(), 75, 75), 0, 0, 0));      // bottom right
    EXPECT_TRUE(Near(PixelAt(px.get(), 25, 75), 0, 0, 0));      // bottom left
    int lit = CountNot(px.get(), 0, 0, 100, 100, 0, 0, 0);
    // A quarter of 100 by 100 is 2500 pixels; the tolerance leaves room for how the edges of the
    // polygon are rounded.
    EXPECT_NEAR(lit, 2500, 150);
}

TEST_F(OffscreenTest, HorizontalFillAndTintAndRotation) {
    auto white = Solid(10, 10, {255, 255, 255, 255});
    Sprite sprite = Sprite::FromTexture(white);
    renderer->DrawFilled(sprite, {0, 0, 100, 20}, {FillMethod::Horizontal, FillOrigin::Right, 0.3f}, Color::FromRgba8(0, 0, 255));
    // A wide bar turned a quarter about its centre stands upright.
    Rect bar{100, 50, 80, 10};
    // The bar's centre is (140, 55). After the quarter turn it is 10 wide and 80 high, covering x
    // 135 to 145 and y 15 to 95.
    renderer->DrawImage(sprite, bar, Color::FromRgba8(255, 0, 0), Affine2D::RotationAbout(bar.Center(), 90));
    auto px = Pixels();
    // Filling 0.3 from the right lights x 70 to 100, so x 80 is blue and x 60 stays black.
    EXPECT_TRUE(Near(PixelAt(px.get(), 80, 10), 0, 0, 255));
    EXPECT_TRUE(Near(PixelAt(px.get(), 60, 10), 0, 0, 0));
    EXPECT_TRUE(Near(PixelAt(px.get(), 140, 25), 255, 0, 0));  // upright bar spans y 15..95
    EXPECT_TRUE(Near(PixelAt(px.get(), 140, 90), 255, 0, 0));
    EXPECT_TRUE(Near(PixelAt(px.get(), 110, 55), 0, 0, 0));    // where the flat bar would have been
}

TEST_F(OffscreenTest, GeometryUsesVertexColoursAndRejectsBadIndices) {
    Color red = Color::FromRgba8(255, 0, 0), blue = Color::FromRgba8(0, 0, 255);
    Vertex quad[4] = {{{0, 0}, red, {}}, {{100, 0}, blue, {}}, {{100, 100}, blue, {}}, {{0, 100}, red, {}}};
    // Two triangles share the diagonal from corner 0 to corner 2 and together cover the square.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer->DrawGeometry(nullptr, quad, indices);
    LogCapture log;
    // Only four vertices exist, so index 7 would read past the end of the array. The whole call is
    // refused, including the indices that are valid.
    const int bad[3] = {0, 1, 7};
    renderer->DrawGeometry(nullptr, quad, bad, Affine2D::Translation({100, 0}));
    EXPECT_TRUE(log.Has("out of range"));
    auto px = Pixels();
    Rgba left = PixelAt(px.get(), 5, 50), right = PixelAt(px.get(), 95, 50);
    // Colours blend from red on the left to blue on the right, so close to either side one of them
    // clearly leads.
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 50);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 50);
    // The refused triangle was moved 100 px to the right, away from the good square, so anything
    // drawn of it would show up here.
    EXPECT_EQ(CountNot(px.get(), 100, 0, 200, 100, 0, 0, 0), 0);
}

TEST_F(OffscreenTest, TexturesOfAnotherRendererAreRefusedAndMayOutliveTheirRenderer) {
    auto other = SdlRenderer::CreateOffscreen(10, 10);
    // The temporary surface lives until the end of this statement, long enough for the texture to
    // be made from it.
    auto foreign = other->CreateTexture(MakeSurface(4, 4, [](int, int) { return Rgba{255, 255, 255, 255}; }).get(), "foreign");
    other.reset();  // the texture keeps its SDL renderer alive
    LogCapture log;
    renderer->DrawImage(Sprite::FromTexture(foreign), {0, 0, 50, 50});
    EXPECT_TRUE(log.Has("another renderer"));
    auto px = Pixels();
    EXPECT_EQ(CountNot(px.get(), 0, 0, 50, 50, 0, 0, 0), 0);
    // The last owner lets go after its own renderer object is gone; this must release the SDL
    // objects without touching that renderer.
    foreign.reset();
}

TEST_F(OffscreenTest, ScreenshotWritesAPngThatReadsBackTheSamePixels) {
    renderer->FillRect({0, 0, 100, 120}, Color::FromRgba8(10, 200, 30));
    auto dir = TempDir("shot");
    auto file = (dir / "frame.png").string();
    // Only the left half was filled, so the file must bring back green at x 50 and the black of
    // the cleared frame at x 150.
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    std::FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<unsigned char> bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    auto image = ImageDecoder::Decode(bytes, "frame.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 200);
    EXPECT_EQ(image->h, 120);
    EXPECT_TRUE(Near(PixelAt(image.get(), 50, 60), 10, 200, 30, 0));
    EXPECT_TRUE(Near(PixelAt(image.get(), 150, 60), 0, 0, 0, 0));
    LogCapture log;
    // The folder in this path does not exist, so the write must fail with a false result and a log
    // line.
    EXPECT_FALSE(renderer->SaveScreenshot((dir / "no-such-dir" / "x.png").string()));
    EXPECT_TRUE(log.Has("Could not write PNG"));
    std::filesystem::remove_all(dir);
}

// The pixels exist only from a frame sent until they are released; a released target draws
// its next frame whole, in the viewport that was set.
TEST_F(OffscreenTest, PixelsExistOnlyFromAFrameSentUntilReleased) {
    // SetUp has already begun a frame, yet no pixels are held: clearing alone does not create
    // them. The size is known all the same.
    EXPECT_FALSE(renderer->HoldsPixels());
    EXPECT_EQ(renderer->Width(), 200);
    EXPECT_EQ(renderer->Height(), 120);
    renderer->FillRect({0, 0, 200, 120}, Color::FromRgba8(200, 0, 0));
    // Reading the pixels sends the frame, and from then on the target holds them.
    auto first = Pixels();
    EXPECT_TRUE(renderer->HoldsPixels());
    EXPECT_TRUE(Near(PixelAt(first.get(), 150, 100), 200, 0, 0, 0));

    renderer->ReleasePixels();
    EXPECT_FALSE(renderer->HoldsPixels());
    // Set while no pixels are held, so the viewport has to be remembered until the next frame
    // creates them again.
    renderer->SetViewport(100, 0, 100, 120);
    renderer->BeginFrame(Color::Black());
    renderer->FillRect({0, 0, 20, 20}, Color::FromRgba8(0, 0, 255));
    auto second = Pixels();
    ASSERT_NE(second, nullptr);
    // Drawing and reading both count from the corner of the viewport, so the square is found at
    // (5, 5) and not at x 105. The black at (30, 30) shows that the red of the first frame is
    // gone.
    EXPECT_TRUE(Near(PixelAt(second.get(), 5, 5), 0, 0, 255, 0));
    EXPECT_TRUE(Near(PixelAt(second.get(), 30, 30), 0, 0, 0, 0));
    EXPECT_EQ(renderer->Width(), 100);
}

TEST(NullRenderer, CountsWhatWouldBeDrawnAndHonoursClips) {
    NullRenderer null(100, 100);
    auto surface = MakeSurface(12, 12, [](int, int) { return Rgba{255, 255, 255, 255}; });
    Sprite sprite = Sprite::FromTexture(null.CreateTexture(surface.get(), "s"), {4, 4, 4, 4});
    EXPECT_EQ(sprite.texture->Width(), 12);
    null.BeginFrame();
    null.DrawSliced(sprite, {0, 0, 50, 50});
    null.FillRect({0, 0, 10, 10}, Color::White());
    // A turned picture cannot be a plain rectangle copy, so it counts as geometry.
    null.DrawImage(sprite, {0, 0, 10, 10}, Color::White(), Affine2D::Rotation(30));
    null.PushClip({200, 200, 10, 10});  // off the target: nothing below counts
    null.FillRect({0, 0, 10, 10}, Color::White());
    null.PopClip();
    // The sliced sprite gives nine copies, one per piece. With one rect and one turned picture
    // that makes 11 draw calls, and the fill under the off-target clip adds nothing.
    EXPECT_EQ(null.Submitted().copies, 9);
    EXPECT_EQ(null.Submitted().rects, 1);
    EXPECT_EQ(null.Submitted().geometry, 1);
    EXPECT_EQ(null.DrawCalls(), 11);
    LogCapture log;
    EXPECT_FALSE(null.SaveScreenshot("unused.png"));
    // Its textures are not the SDL renderer's.
    auto sdl = SdlRenderer::CreateOffscreen(10, 10);
    sdl->BeginFrame();
    // The sprite's texture was made by the null renderer, so SDL has nothing it could draw and the
    // call is refused.
    sdl->DrawImage(sprite, {0, 0, 10, 10});
    EXPECT_EQ(sdl->DrawCalls(), 0);
}

// A screen-sized turned picture once came out as a stretched smear on the software backend.
TEST(TurnedPicture, ALargePictureTurnedHalfRoundKeepsItsHalvesInPlace) {
    auto renderer = SdlRenderer::CreateOffscreen(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    renderer->BeginFrame(Color::Black());
    // Red fills the left 552 columns and blue the right 552, so the two halves meet exactly at the
    // centre of the turn.
    auto surface = MakeSurface(1104, 1104, [](int x, int) { return x < 552 ? Rgba{255, 0, 0, 128} : Rgba{0, 0, 255, 128}; });
    Sprite sprite = Sprite::FromTexture(renderer->CreateTexture(surface.get(), "halves"));
    // Reaches 10 px past both sides of the 1080 wide target. Its centre is (540, 950), so after
    // half a turn it covers the same area with the halves swapped.
    const Rect rect{-10, 400, 1100, 1100};
    renderer->DrawImage(sprite, rect, Color::White(), Affine2D::RotationAbout(rect.Center(), 180));
    auto px = renderer->ReadPixels();
    // Half see-through (blended), turned half round: the red left half lies on the right and the blue one on the left.
    for (int y : {450, 950, 1450}) {
        // Alpha 128 over black leaves about 128 of the colour. The samples lie near the outer
        // edges and 40 px either side of the seam at x 540, in rows near the top, middle and
        // bottom, so a stretched or shifted picture would miss at least one colour.
        EXPECT_TRUE(Near(PixelAt(px.get(), 100, y), 0, 0, 128, 24)) << y;
        EXPECT_TRUE(Near(PixelAt(px.get(), 500, y), 0, 0, 128, 24)) << y;
        EXPECT_TRUE(Near(PixelAt(px.get(), 580, y), 128, 0, 0, 24)) << y;
        EXPECT_TRUE(Near(PixelAt(px.get(), 1000, y), 128, 0, 0, 24)) << y;
    }
    EXPECT_TRUE(Near(PixelAt(px.get(), 540, 300), 0, 0, 0)) << "nothing outside the picture";
}

// The software backend maps turned pictures itself; a picture without alpha still goes through
// triangles, so the two must agree pixel for pixel away from the edges.
TEST(TurnedPicture, MappedPicturesMatchTheTrianglePathUnderEveryTransform) {
    // Four different colours split the 80x60 picture at x 40 and y 30, so a mirrored or wrongly
    // turned result cannot pass for the right one.
    auto quadrants = [](int x, int y) {
        return x < 40 ? (y < 30 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255}) : (y < 30 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 0, 255});
    };
    auto withAlpha = MakeSurface(80, 60, quadrants);
    // The same colours in a format without alpha: this copy takes the triangle path and serves as
    // the reference.
    SurfacePtr withoutAlpha(SDL_ConvertSurfaceFormat(withAlpha.get(), SDL_PIXELFORMAT_RGB888, 0));
    ASSERT_NE(withoutAlpha, nullptr);
    const Rect rect{50, 60, 100, 80};
    struct Case {
        const char* name;
        Affine2D transform;
        Color tint;
        bool clipped;
    };
    // The mirrored case maps x to 200 - x, so the rect from 50 to 150 lands on itself with left
    // and right exchanged.
    const Case cases[] = {
        {"turned a little", Affine2D::RotationAbout(rect.Center(), 30), Color::White(), false},
        {"turned and tinted", Affine2D::RotationAbout(rect.Center(), -115), Color(1, 0.5f, 0.25f, 0.6f), false},
        {"mirrored", Affine2D{-1, 0, 0, 1, 200, 0}, Color::White(), false},
        {"sheared and clipped", Affine2D{1, 0.2f, 0.4f, 1, -20, 0}, Color::White(), true},
        {"half off the target", Affine2D::RotationAbout({0, 0}, 20), Color::White(), false},
    };
    for (const Case& c : cases) {
        SurfacePtr drawn[2];
        for (int i = 0; i < 2; ++i) {
            // Each drawing gets a renderer of its own with the same size and background, so the
            // texture's format is the only difference between the two results.
            auto renderer = SdlRenderer::CreateOffscreen(200, 200);
            ASSERT_NE(renderer, nullptr);
            renderer->BeginFrame(Color::FromRgba8(20, 20, 20));
            Sprite sprite = Sprite::FromTexture(renderer->CreateTexture(i == 0 ? withAlpha.get() : withoutAlpha.get(), "quadrants"));
            if (c.clipped) renderer->PushClip({60, 70, 70, 50});
            renderer->DrawImage(sprite, rect, c.tint, c.transform);
            if (c.clipped) renderer->PopClip();
            drawn[i] = renderer->ReadPixels();
            ASSERT_NE(drawn[i], nullptr);
        }
        int lit = 0, differing = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                Rgba a = PixelAt(drawn[0].get(), x, y), b = PixelAt(drawn[1].get(), x, y);
                // Counts the pixels the reference drew, taken as those that differ from the grey
                // background.
                if (!Near(b, 20, 20, 20, 2)) ++lit;
                if (!Near(a, b.r, b.g, b.b, 12)) ++differing;
            }
        // Two blank results would agree perfectly, so the reference must have drawn something.
        EXPECT_GT(lit, 500) << c.name;
        // Only pixels on the picture's edges and the quadrant seams may round differently.
        EXPECT_LT(differing, lit / 12) << c.name << ": " << differing << " of " << lit;
        // The clip starts at x 60, so x 55 must still show the background.
        if (c.clipped) EXPECT_TRUE(Near(PixelAt(drawn[0].get(), 55, 100), 20, 20, 20)) << "the clip holds";
    }
}
