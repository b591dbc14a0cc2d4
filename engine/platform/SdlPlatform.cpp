#include "engine/platform/SdlPlatform.h"

#include <string>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace Engine {
namespace {
SdlPlatform* current = nullptr;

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
        default: return Key::Unknown;
    }
}
}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform(const WindowSettings& settings) {
    auto platform = std::make_unique<SdlPlatform>();
    if (!platform->Open(settings)) return nullptr;
    return platform;
}

SdlPlatform* SdlPlatform::Current() { return current; }

bool SdlPlatform::Open(const WindowSettings& settings) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("The window cannot open: ") + SDL_GetError());
        SDL_Quit();
        return false;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_Quit();
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    lastPresent = SDL_GetPerformanceCounter();
    current = this;
    return true;
}

SdlPlatform::~SdlPlatform() {
    if (current == this) current = nullptr;
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (window || renderer) SDL_Quit();
}

void SdlPlatform::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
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
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

void SdlPlatform::BeginRender() {
    SDL_SetRenderDrawColor(renderer, 18, 20, 28, 255);
    SDL_RenderClear(renderer);
}

void SdlPlatform::EndRender() {
    SDL_RenderPresent(renderer);
    if (vsync) return;
    // No vertical sync: hold the frame to about 60 per second.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frame = frequency / 60;
    Uint64 elapsed = SDL_GetPerformanceCounter() - lastPresent;
    if (elapsed < frame) SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000 / frequency));
    lastPresent = SDL_GetPerformanceCounter();
}

}  // namespace Engine
