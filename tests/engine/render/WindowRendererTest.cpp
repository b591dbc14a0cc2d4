/*
 * Opens a small window, paints its left half over a background colour and reads both halves back,
 * checking creation, size and drawing of the window renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"

using namespace Engine::Render;
using namespace RenderTest;

// The window backend on SDL's display-less video driver: no accelerated renderer exists
// there, so this also walks the software fallback.
TEST(WindowRenderer, DrawsIntoAWindowAndReadsItBack) {
    // SDL picks its video driver during initialisation, so this has to come first.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = CreateGameWindow("test", 90, 160);
    ASSERT_NE(window, nullptr);
    {
        // The inner scope destroys the renderer before its window goes.
        auto renderer = SdlRenderer::CreateForWindow(window);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->Width(), 90);
        EXPECT_EQ(renderer->Height(), 160);
        EXPECT_EQ(renderer->PixelScale(), Vector2(1, 1));
        renderer->BeginFrame(Color::FromRgba8(0, 0, 64));
        renderer->FillRect({0, 0, 45, 160}, Color::FromRgba8(255, 255, 0));
        // Read before Present, because SDL does not keep the back buffer's contents afterwards.
        auto px = renderer->ReadPixels();
        ASSERT_NE(px, nullptr);
        EXPECT_TRUE(Near(PixelAt(px.get(), 10, 80), 255, 255, 0, 0));
        EXPECT_TRUE(Near(PixelAt(px.get(), 80, 80), 0, 0, 64, 0));
        renderer->Present();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(SdlRenderer::CreateForWindow(nullptr), nullptr);
}
