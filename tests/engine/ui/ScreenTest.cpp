/*
 * Draws whole screens into an offscreen target and judges them by their pixels and by what was
 * logged. A test attaches a target, builds a canvas, begins a frame, calls Screen::DrawUI and
 * reads the pixels back; the screenshot tests leave the drawing and writing to
 * Screen::SaveScreenshot. Pixel rows run down while canvas y runs up, so a negative canvas offset
 * is a larger pixel y. Sprite tests write their art into a temporary folder and register it as a
 * resource root first.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "../render/RenderTestSupport.h"
#include "UiFixture.h"
#include "engine/Resources.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class ScreenDraw : public UiEngineTest {
protected:
    // The roots point at folders made by single tests, and being global they would otherwise carry
    // over into the next one.
    void TearDown() override {
        UiEngineTest::TearDown();
        Resources::ClearRoots();
    }

    // The sample screen: a background, a panel with a sliced border, a title, a half-full bar
    // and a turned badge, on a 1080 x 1920 reference canvas.
    void BuildSample() {
        auto* root = RectTransform::Create("Canvas");
        root->Owner()->AddComponent<CanvasScaler>();
        root->Owner()->AddComponent<Canvas>();
        // Anchors from 0 to 1 with no extra size make it exactly as large as the canvas.
        auto* background = Node("Background", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        background->Owner()->AddComponent<Image>()->SetColor(Color::FromRgba8(40, 60, 120));
        auto* panel = Box("Panel", root, {900, 600}, {0, 200}, Color::FromRgba8(245, 240, 230));
        // Stretched across the panel's top edge: 900 - 60 = 840 wide, 160 high and 30 below the
        // top. At a quarter scale that is a band from pixel row 122.5 to 162.5, which the glyph
        // search in the screenshot test scans.
        auto* title = Node("Title", panel->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {-60, 160}, {0, -30});
        auto* text = title->Owner()->AddComponent<Text>();
        text->SetText("Level <color=#D04020>1</color>");
        text->SetFontSize(96);
        text->SetAlignment(Render::HorizontalAlign::Center, Render::VerticalAlign::Middle);
        text->SetColor(Color::FromRgba8(30, 30, 40));
        bar = Box("Bar", panel->GetRectTransform(), {700, 60}, {0, -150}, Color::FromRgba8(60, 180, 90));
        bar->SetType(ImageType::Filled);
        bar->SetFillMethod(Render::FillMethod::Horizontal);
        bar->SetFillOrigin(Render::FillOrigin::Left);
        bar->SetFillAmount(0.5f);
        auto* badge = Box("Badge", root, {200, 200}, {300, -500}, Color::FromRgba8(250, 200, 40));
        badge->GetRectTransform()->SetLocalRotation(45);
        auto* timer = Box("Timer", root, {240, 240}, {-300, -500}, Color::FromRgba8(230, 80, 80));
        timer->SetType(ImageType::Filled);
        timer->SetFillMethod(Render::FillMethod::Radial360);
        timer->SetFillOrigin(Render::FillOrigin::Top);
        timer->SetFillAmount(0.7f);
        auto* banner = Node("Banner", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 80});
        auto* words = banner->Owner()->AddComponent<Text>();
        words->SetText("Well done!");
        words->SetFontSize(110);
        words->SetColor(Color::White());
        words->SetOutline(6, Color::FromRgba8(120, 40, 20));
        words->SetShadow(true, {8, -8}, Color(0, 0, 0, 0.6f));
        words->SetAlignment(Render::HorizontalAlign::Center, Render::VerticalAlign::Middle);
        banner->SetLocalRotation(-4);
    }

    Image* bar = nullptr;
};

TEST_F(ScreenDraw, AHeadlessScreenshotIsARealPicture) {
    AttachOffscreen(270, 480);  // a quarter of the reference
    BuildSample();
    auto dir = RenderTest::TempDir("ui-shot");
    std::string file = (dir / "sample.png").string();
    ASSERT_TRUE(Screen::SaveScreenshot(file));

    Render::SurfacePtr file8(IMG_Load(file.c_str()));
    ASSERT_TRUE(file8) << IMG_GetError();
    // The decoder may return other pixel layouts, so the picture is brought to one fixed format
    // before pixels are read from it.
    Render::SurfacePtr loaded(SDL_ConvertSurfaceFormat(file8.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_TRUE(loaded);
    SDL_Surface* s = loaded.get();
    ASSERT_EQ(s->w, 270);
    ASSERT_EQ(s->h, 480);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < s->h; y += 3)
        for (int x = 0; x < s->w; x += 3) {
            auto p = RenderTest::PixelAt(s, x, y);
            // Packs the three channels into one number so that the set counts distinct colours.
            // Alpha is left out.
            colours.insert((p.r << 16) | (p.g << 8) | p.b);
        }
    EXPECT_GT(colours.size(), 6u) << "not a uniform picture";
    // Background in a corner, the panel around its centre, the bar filled on its left half
    // only, and the badge turned so its corner reaches straight down.
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(s, 5, 5), 40, 60, 120));
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(s, 135, 200), 245, 240, 230));
    // The panel's centre is at pixel (135, 190) and the bar lies 150 / 4 = 37.5 below it, from x
    // 47.5 to 222.5. Half filled from the left, it ends at x 135, so 95 shows the bar and 175 the
    // panel behind it.
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(s, 135 - 40, 240 - 50 + 37), 60, 180, 90));
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(s, 135 + 40, 240 - 50 + 37), 245, 240, 230));
    // The badge's centre is at (210, 365) and its side is 50 pixels. Turned by 45 degrees it
    // reaches 35.4 straight down, so 30 below is still inside. The next point, 24 off on both
    // axes, would lie in an unturned badge but is outside the turned one.
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(s, 135 + 75, 240 + 125 + 30), 250, 200, 40)) << "badge corner";
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(s, 135 + 75 + 24, 240 + 125 + 24), 40, 60, 120)) << "beside the turned badge";
    // The title: dark and red glyph pixels in its band.
    int dark = 0, red = 0;
    for (int y = 123; y < 162; ++y)
        for (int x = 20; x < 250; ++x) {
            auto p = RenderTest::PixelAt(s, x, y);
            // The wide tolerance of 40 lets softened glyph edges count as dark.
            if (RenderTest::Near(p, 30, 30, 40, 40)) ++dark;
            // The tagged digit is #D04020, or 208, 64, 32, which passes all three limits; the pale
            // panel fails on green and blue.
            if (p.r > 150 && p.g < 110 && p.b < 80) ++red;
        }
    EXPECT_GT(dark, 40);
    EXPECT_GT(red, 10);
}

// Two different failures: with no renderer attached nothing is drawn at all, while with a
// NullRenderer attached it is the writing that fails. Each has its own log line.
TEST_F(ScreenDraw, WithoutAPixelTargetAScreenshotFailsWithAReason) {
    BuildSample();
    auto dir = RenderTest::TempDir("ui-noshot");
    EXPECT_FALSE(Screen::SaveScreenshot((dir / "none.png").string()));
    EXPECT_TRUE(Logged("nothing is drawn"));
    Render::NullRenderer null(100, 100);
    Screen::Attach(&null);
    EXPECT_FALSE(Screen::SaveScreenshot((dir / "null.png").string()));
    EXPECT_TRUE(Logged("could not write"));
    // The renderer is a local variable, so it must be detached before it goes out of scope and
    // leaves Screen with a dangling pointer.
    Screen::Attach(nullptr);
}

TEST_F(ScreenDraw, TextsAreRasterisedAtTheCanvasScaleAndBestFitPicksAReadableSize) {
    // Half the 1080 x 1920 reference, so one canvas unit is half a pixel.
    AttachOffscreen(540, 960);
    auto* root = RectTransform::Create("Canvas");
    root->Owner()->AddComponent<CanvasScaler>();
    root->Owner()->AddComponent<Canvas>();
    auto* rt = Node("Label", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 120});
    auto* text = rt->Owner()->AddComponent<Text>();
    text->SetText("In the beginning God created the heaven and the earth.");
    text->SetBestFit(true, 30, 120);
    int chosen = text->DrawnFontSize();
    EXPECT_GE(chosen, 30);
    // Staying below the upper bound shows that the sentence really had to be shrunk to fit its
    // box.
    EXPECT_LT(chosen, 120);
    Vector2 wanted = text->PreferredSize(800);
    EXPECT_GT(wanted.y, 0);

    auto& renderer = *Screen::Renderer();
    renderer.BeginFrame(Color::White());
    Screen::DrawUI();
    auto pixels = renderer.ReadPixels();
    // 800 x 120 canvas units are 400 x 60 pixels around the centre.
    int ink = RenderTest::CountNot(pixels.get(), 70, 450, 470, 510, 255, 255, 255);
    EXPECT_GT(ink, 300);
    // The box starts at row 450, so this area stops 10 rows short of it and must be untouched.
    EXPECT_EQ(RenderTest::CountNot(pixels.get(), 0, 0, 540, 440, 255, 255, 255), 0) << "nothing drawn above the box";
}

TEST_F(ScreenDraw, NamedSpritesLoadFromResourcesAndBadNamesDrawNothing) {
    auto dir = RenderTest::TempDir("ui-sprites");
    std::filesystem::create_directories(dir / "Art");
    std::ofstream(dir / "Art" / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                           << R"(<rect width="10" height="10" fill="#ff0000"/></svg>)";
    Resources::ClearRoots();
    Resources::AddRoot(dir.string());
    auto& renderer = AttachOffscreen(100, 100);
    auto* canvas = MakeCanvas({100, 100});
    // The dot covers the left half of the canvas, x 0 to 50; the other two share the right half,
    // so one black pixel there shows that neither drew, not even as a plain coloured box.
    auto* dot = Box("Dot", canvas, {50, 50}, {-25, 0});
    dot->SetSpriteName("Art/dot.svg");
    auto* missing = Box("Missing", canvas, {50, 50}, {25, 0});
    missing->SetSpriteName("Art/none.png");
    auto* climbing = Box("Climbing", canvas, {50, 50}, {25, 0});
    // Refused because the path climbs out of the root. It gets a different log line from a file
    // that is merely not there.
    climbing->SetSpriteName("../secret.png");

    renderer.BeginFrame(Color::Black());
    Screen::DrawUI();
    auto pixels = renderer.ReadPixels();
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(pixels.get(), 25, 50), 255, 0, 0));
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(pixels.get(), 75, 50), 0, 0, 0));
    EXPECT_TRUE(Logged("Art/none.png"));
    EXPECT_TRUE(Logged("not a resource path"));
    // The native size is the one the SVG declares, not the 50 x 50 it is drawn at.
    EXPECT_EQ(dot->NativeSize(), Vector2(10, 10));
}

TEST_F(ScreenDraw, ASpriteDeclaringAHugeSizeIsRefusedWithOneLineAndTheScreenDrawsWithoutIt) {
    auto dir = RenderTest::TempDir("ui-huge");
    std::filesystem::create_directories(dir / "Art");
    std::ofstream(dir / "Art" / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                           << R"(<rect width="10" height="10" fill="#ff0000"/></svg>)";
    // Only the declared size is huge; the file itself is a few short lines, so the refusal has to
    // rest on the declaration.
    std::ofstream(dir / "Art" / "Huge.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000">)"
                                            << R"(<rect width="30000" height="30000" fill="#00ff00"/></svg>)";
    Resources::ClearRoots();
    Resources::AddRoot(dir.string());
    auto& renderer = AttachOffscreen(100, 100);
    auto* canvas = MakeCanvas({100, 100});
    // Two images of different types name the same file, so the refusal is tested for both ways of
    // drawing it.
    auto* sliced = Box("Sliced", canvas, {50, 50}, {25, 0});
    sliced->SetSpriteName("Art/Huge.svg");
    sliced->SetType(ImageType::Sliced);
    auto* simple = Box("Simple", canvas, {50, 50}, {25, 0});
    simple->SetSpriteName("Art/Huge.svg");
    auto* dot = Box("Dot", canvas, {50, 50}, {-25, 0});
    dot->SetSpriteName("Art/dot.svg");

    // At 80 the box spans x 35 to 115, so it still leaves the dot's test pixel at x 25 uncovered.
    for (float size : {50.0f, 80.0f}) {  // a new draw size asks again
        simple->GetRectTransform()->SetSizeDelta({size, size});
        renderer.BeginFrame(Color::Black());
        Screen::DrawUI();
    }
    auto pixels = renderer.ReadPixels();
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(pixels.get(), 25, 50), 255, 0, 0));
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(pixels.get(), 75, 50), 0, 0, 0)) << "the refused sprite draws nothing";
    int lines = 0;
    for (const auto& line : logged) lines += line.find("Huge.svg") != std::string::npos;
    // Two images over two frames ask for the file, yet it is reported once, so a refusal has to be
    // remembered per file rather than per request.
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Logged("Image rejected: Art/Huge.svg: declared size 30000x30000 is beyond the limit"));
    EXPECT_EQ(sliced->NativeSize(), Vector2());
}

TEST_F(ScreenDraw, SlicedAtlasSpritesKeepTheirCornersAndBadTransformsDrawNothing) {
    auto dir = RenderTest::TempDir("ui-atlas");
    std::filesystem::create_directories(dir / "Art");
    // A 30 x 30 frame: a red border 10 pixels wide around a green centre.
    auto frame = RenderTest::MakeSurface(30, 30, [](int x, int y) {
        bool border = x < 10 || y < 10 || x >= 20 || y >= 20;
        return border ? RenderTest::Rgba{255, 0, 0, 255} : RenderTest::Rgba{0, 255, 0, 255};
    });
    ASSERT_TRUE(Render::ImageDecoder::SavePng(frame.get(), (dir / "Art" / "Atlas.png").string().c_str()));
    // The description lies beside the picture under the same base name. It defines the sprite that
    // the part after # selects below, along with the border widths used for slicing.
    std::ofstream(dir / "Art" / "Atlas.json") << R"({"sprites": {"frame": {"rect": [0, 0, 30, 30], "border": [10, 10, 10, 10]}}})";
    Resources::ClearRoots();
    Resources::AddRoot(dir.string());

    auto& renderer = AttachOffscreen(200, 100);
    auto* canvas = MakeCanvas({200, 100});
    auto* sliced = Box("Sliced", canvas, {100, 100}, {-50, 0});
    sliced->SetSpriteName("Art/Atlas.png#frame");
    sliced->SetType(ImageType::Sliced);
    // Same sprite and size as the sliced image but with the default type, so the two differ only
    // in how the border is treated.
    auto* stretched = Box("Stretched", canvas, {100, 100}, {50, 0});
    stretched->SetSpriteName("Art/Atlas.png#frame");
    auto* broken = Box("Broken", canvas, {50, 50});
    // A position that is not a number must spoil neither the rest of the frame nor the hit test.
    broken->GetRectTransform()->SetAnchoredPosition({std::nanf(""), 0});

    renderer.BeginFrame(Color::Black());
    Screen::DrawUI();
    auto pixels = renderer.ReadPixels();
    auto at = [&](int x, int y) { return RenderTest::PixelAt(pixels.get(), x, y); };
    EXPECT_TRUE(RenderTest::Near(at(5, 50), 255, 0, 0));
    EXPECT_TRUE(RenderTest::Near(at(14, 50), 0, 255, 0)) << "sliced: the border stays 10 pixels wide";
    EXPECT_TRUE(RenderTest::Near(at(50, 50), 0, 255, 0));
    EXPECT_TRUE(RenderTest::Near(at(95, 50), 255, 0, 0));
    // Both images are probed 14 pixels in from their left edge. Here the sprite is scaled by 100 /
    // 30, so its border is 33.3 pixels wide and still red at 14, where the sliced one is already
    // green.
    EXPECT_TRUE(RenderTest::Near(at(114, 50), 255, 0, 0)) << "simple: the border stretches with the image";
    EXPECT_TRUE(RenderTest::Near(at(150, 50), 0, 255, 0));
    // The broken box was created last and without its bad offset would cover x 75 to 125, so it
    // would have taken this hit.
    EXPECT_EQ(CanvasSystem::Raycast({100, 50})->Owner()->Name(), "Stretched") << "a broken node takes no hits";
}

}  // namespace
