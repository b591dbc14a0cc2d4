#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <string>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {
Key KeyFromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_F1: return Key::F1;
        case SDLK_1:
        case SDLK_KP_1: return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2: return Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3: return Key::Digit3;
        case SDLK_4:
        case SDLK_KP_4: return Key::Digit4;
        default: return Key::Unknown;
    }
}
}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform(const WindowSettings& settings) {
    auto platform = std::make_unique<SdlPlatform>();
    if (!platform->Open(settings)) return nullptr;
    return platform;
}

SdlPlatform::SdlPlatform() = default;

bool SdlPlatform::Open(const WindowSettings& settings) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
    sdlStarted = true;
    window = Render::CreateGameWindow(settings.title, settings.width, settings.height);
    if (!window) return false;
    renderer = Render::SdlRenderer::CreateForWindow(window);
    if (!renderer) return false;
    lastPresent = SDL_GetPerformanceCounter();
    return true;
}

SdlPlatform::~SdlPlatform() {
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
}

Render::Renderer* SdlPlatform::Renderer() { return renderer.get(); }

void SdlPlatform::PollEvents() {
    using UI::EventSystem;
    // Mouse positions come in window units; the UI works in drawable pixels.
    Render::Vector2 scale = renderer ? renderer->PixelScale() : Render::Vector2(1, 1);
    auto pixel = [&](int x, int y) { return Render::Vector2(x * scale.x, y * scale.y); };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) EventSystem::Queue(EventSystem::Action::Down, pixel(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) EventSystem::Queue(EventSystem::Action::Up, pixel(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: EventSystem::Queue(EventSystem::Action::Move, pixel(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                EventSystem::Queue(EventSystem::Action::Scroll, pixel(x, y),
                                   Render::Vector2(event.wheel.x * flip, event.wheel.y * flip));
                break;
            }
            case SDL_QUIT: Application::Quit(); break;
            case SDL_KEYDOWN:
                if (!event.key.repeat) Input::PressKey(KeyFromSdl(event.key.keysym.sym));
                break;
            case SDL_KEYUP: Input::ReleaseKey(KeyFromSdl(event.key.keysym.sym)); break;
            case SDL_APP_WILLENTERBACKGROUND:
                Application::SetPaused(true);
                Application::SetFocused(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Application::SetPaused(false);
                Application::SetFocused(true);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Application::SetPaused(true);
                        Application::SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Application::SetPaused(false);
                        Application::SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_LEAVE: EventSystem::Queue(EventSystem::Action::Leave, {}); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

void SdlPlatform::BeginRender() { renderer->BeginFrame(UI::Screen::ClearColor()); }

void SdlPlatform::EndRender() {
    renderer->Present();
    // Without vertical sync the loop would spin: hold frames to about 60 a second.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frame = frequency / 60;
    Uint64 elapsed = SDL_GetPerformanceCounter() - lastPresent;
    if (elapsed + frequency / 1000 < frame) SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000 / frequency));
    lastPresent = SDL_GetPerformanceCounter();
}

}  // namespace Engine
