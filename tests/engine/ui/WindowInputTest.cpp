#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "../render/RenderTestSupport.h"
#include "UiFixture.h"
#include "engine/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A window on SDL's display-less video driver, attached as the app's platform and screen until
// the test ends.
class WindowInput : public UiEngineTest {
protected:
    Platform* OpenWindow(int width, int height) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowSettings settings;
        settings.title = "test";
        settings.width = width;
        settings.height = height;
        platform = CreateSdlPlatform(settings);
        if (platform) {
            Application::SetPlatform(platform.get());
            Screen::Attach(platform->Renderer());
        }
        return platform.get();
    }

    void TearDown() override {
        Application::SetPlatform(nullptr);
        Screen::Attach(nullptr);
        platform.reset();
        UiEngineTest::TearDown();
    }

    std::unique_ptr<Platform> platform;
};

void PushButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// The window backend on SDL's display-less video driver: mouse events reach buttons, and the
// window's frame can be saved as a screenshot.
TEST_F(WindowInput, MouseClicksReachButtonsAndTheWindowFrameCanBeSaved) {
    ASSERT_NE(OpenWindow(180, 320), nullptr);
    Screen::InstallRenderHook();
    EventSystem::Install();

    auto* root = RectTransform::Create("Canvas");
    root->Owner()->AddComponent<CanvasScaler>();
    root->Owner()->AddComponent<Canvas>();
    // 1080 x 1920 units on a 180 x 320 window: one pixel is six units.
    auto* image = Box("Play", root, {600, 240}, {0, -480}, Color::FromRgba8(240, 120, 40));
    int clicks = 0;
    image->Owner()->AddComponent<Button>()->OnClick().Add([&] { ++clicks; });

    PushButton(SDL_MOUSEBUTTONDOWN, 90, 160);  // the middle: above the button
    PushButton(SDL_MOUSEBUTTONUP, 90, 160);
    Application::RunFrame();
    EXPECT_EQ(clicks, 0);
    PushButton(SDL_MOUSEBUTTONDOWN, 90, 240);
    PushButton(SDL_MOUSEBUTTONUP, 92, 242);
    Application::RunFrame();
    EXPECT_EQ(clicks, 1);

    // Number keys pick options; they have script names too.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_3;
    SDL_PushEvent(&key);
    Application::RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Digit3));
    EXPECT_EQ(Input::KeyFromName("4"), Key::Digit4);

    auto dir = RenderTest::TempDir("ui-window");
    std::string file = (dir / "window.png").string();
    ASSERT_TRUE(Screen::SaveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 200u);
    auto pixels = platform->Renderer()->ReadPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(pixels.get(), 90, 240), 240, 120, 40));

}

// A window wider than the portrait layout: the UI keeps its shape in the middle (bars at the
// sides), clicks are read in its pixels, and a frame that repeats the last one is not drawn again.
TEST_F(WindowInput, AWideWindowKeepsThePortraitLayoutBetweenBarsAndDrawsOnlyChangedFrames) {
    ASSERT_NE(OpenWindow(640, 320), nullptr);
    auto* sdl = static_cast<SdlPlatform*>(platform.get());
    Screen::InstallRenderHook();
    EventSystem::Install();

    auto* root = RectTransform::Create("Canvas");
    root->Owner()->AddComponent<CanvasScaler>();
    root->Owner()->AddComponent<Canvas>();
    auto* image = Box("Play", root, {600, 240}, {0, 0}, Color::FromRgba8(240, 120, 40));
    int clicks = 0;
    image->Owner()->AddComponent<Button>()->OnClick().Add([&] { ++clicks; });
    Application::RunFrame();
    EXPECT_EQ(sdl->DrawArea(), (Viewport{230, 0, 180, 320}));
    EXPECT_EQ(Screen::Size(), Vector2(180, 320));

    PushButton(SDL_MOUSEBUTTONDOWN, 100, 160);  // in the left bar
    PushButton(SDL_MOUSEBUTTONUP, 100, 160);
    Application::RunFrame();
    EXPECT_EQ(clicks, 0);
    PushButton(SDL_MOUSEBUTTONDOWN, 320, 160);  // the window's middle is the layout's middle
    PushButton(SDL_MOUSEBUTTONUP, 320, 160);
    Application::RunFrame();
    EXPECT_EQ(clicks, 1);

    auto* renderer = static_cast<Render::SdlRenderer*>(platform->Renderer());
    long long shown = renderer->FramesShown(), repeated = renderer->FramesRepeated();
    Application::RunFrames(3);
    EXPECT_EQ(renderer->FramesShown(), shown);
    EXPECT_EQ(renderer->FramesRepeated(), repeated + 3);
    image->SetColor(Color::FromRgba8(40, 120, 240));
    Application::RunFrame();
    EXPECT_EQ(renderer->FramesShown(), shown + 1) << "a changed frame is drawn";
    renderer->Invalidate();
    Application::RunFrame();
    EXPECT_EQ(renderer->FramesShown(), shown + 2) << "after an exposure the same frame is drawn again";
    auto pixels = renderer->ReadPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 180);

    // Fullscreen and back: the window returns to its size, which is what is kept.
    sdl->ToggleFullscreen();
    EXPECT_TRUE(sdl->IsFullscreen());
    EXPECT_TRUE(sdl->CurrentPlacement().fullscreen);
    Application::RunFrame();
    sdl->ToggleFullscreen();
    Application::RunFrame();
    EXPECT_FALSE(sdl->IsFullscreen());
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl->Window(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 320);
    EXPECT_EQ(sdl->CurrentPlacement().width, 640);
    EXPECT_FALSE(sdl->CurrentPlacement().fullscreen);
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(pixels.get(), 90, 160), 40, 120, 240));

}

}  // namespace
