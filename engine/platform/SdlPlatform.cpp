/*
 * Opens the desktop window through SDL, turns SDL events into engine input and application state,
 * and paces the frames. CreateSdlPlatform hands out a platform only after Open has succeeded; from
 * then on a frame is PollEvents, BeginRender, drawing, EndRender. Two pieces of state tie the
 * methods together: area, computed in UpdateDrawArea and used to translate mouse positions, and
 * windowed, the last normal size and position, which both leaving fullscreen and saving on close
 * depend on.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {
// Variants of a key fold into one value, so keypad 1 and the 1 of the main row both give Digit1. A
// key without a case becomes Unknown and is still passed on to Input.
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
        case SDLK_a: return Key::A;
        case SDLK_b: return Key::B;
        case SDLK_c: return Key::C;
        case SDLK_d: return Key::D;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        default: return Key::Unknown;
    }
}

// A variable that exists but holds an empty string counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a display SDL falls back to drivers that draw nowhere; a player would get a game
// running with no window. A driver asked for by name (SDL_VIDEODRIVER) is taken as it is.
bool DisplayAvailable(std::string& error) {
    if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
    error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
}

// Complements DisplayAvailable, which only looks at variables: DISPLAY may be set while no display
// answers, and SDL_Init can then succeed with one of these drivers. A null driver becomes an empty
// name and does not match.
bool DrawsNowhere(const char* driver) {
    std::string name = driver ? driver : "";
    return !Set("SDL_VIDEODRIVER") && (name == "offscreen" || name == "dummy" || name == "evdev");
}

// Some display shows most of the rectangle's top edge (where the title bar is grabbed).
bool OnSomeDisplay(int x, int y, int width) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        int left = std::max(x, bounds.x), right = std::min(x + width, bounds.x + bounds.w);
        // At least 100 pixels of the width, or all of a narrower window, must lie on one display,
        // and the top edge must be 40 pixels or more clear of its bottom. On a 1920x1080 display
        // at 0,0 a window 540 wide passes at x 1820 (1920 - 1820 = 100) but not at 1821, and
        // passes at y 1039 but not at 1040.
        if (right - left >= std::min(width, 100) && y >= bounds.y && y < bounds.y + bounds.h - 40) return true;
    }
    return false;
}
}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform(const WindowSettings& settings, std::string& error) {
    error.clear();
    auto platform = std::make_unique<SdlPlatform>();
    // Open can fail half way, with SDL started or the window already created. Returning here
    // destroys the platform, and its destructor releases whatever had been opened.
    if (!platform->Open(settings, error)) return nullptr;
    return platform;
}

SdlPlatform::SdlPlatform() = default;

bool SdlPlatform::Open(const WindowSettings& windowSettings, std::string& error) {
    settings = windowSettings;
    if (!DisplayAvailable(error)) return false;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display could be opened: ") + SDL_GetError();
        return false;
    }
    // Set only once SDL_Init has succeeded, so that the destructor calls SDL_Quit for the failures
    // below but not for the one above.
    sdlStarted = true;
    if (DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        error = std::string("no display could be opened (only the '") + SDL_GetCurrentVideoDriver() + "' video driver started)";
        return false;
    }

    windowed.width = settings.width;
    windowed.height = settings.height;
    bool fullscreen = false;
    if (!settings.placementFile.empty()) {
        WindowPlacement saved = WindowPlacement::Load(settings.placementFile);
        windowed = saved;
        fullscreen = saved.fullscreen;
        // Testing x alone is enough, because WindowPlacement::TryParse accepts x and y only as a
        // pair. A position on a display that is no longer connected is dropped and the window is
        // centred, while its saved size stays.
        if (saved.x && !OnSomeDisplay(*saved.x, *saved.y, saved.width)) windowed.x = windowed.y = std::nullopt;
    }
    int x = windowed.x ? *windowed.x : SDL_WINDOWPOS_CENTERED;
    int y = windowed.y ? *windowed.y : SDL_WINDOWPOS_CENTERED;
    // Created hidden, so that the icon, the renderer and fullscreen are in place before
    // SDL_ShowWindow lets the player see anything.
    window = SDL_CreateWindow(settings.title.c_str(), x, y, windowed.width, windowed.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        error = std::string("the window cannot open: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window, WindowPlacement::MinSize, WindowPlacement::MinSize);
    if (!settings.icon.empty()) {
        auto icon = Render::ImageDecoder::Decode(std::span<const unsigned char>(settings.icon), "window icon", 256, 256);
        // An icon that cannot be decoded does not stop the window from opening; it only goes
        // without one.
        if (icon) SDL_SetWindowIcon(window, icon.get());
    }
    renderer = Render::SdlRenderer::CreateForWindow(window);
    if (!renderer) {
        error = std::string("nothing can draw into the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    bool vsync = SDL_GetRendererInfo(renderer->Handle(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    Log::Info(std::string("Window: ") + (vsync ? "frames follow the display's vertical sync" : "frames held to 60 a second"));
    if (fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(window);
    UpdateDrawArea();
    // Gives EndRender a starting point for measuring the first frame.
    lastPresent = SDL_GetPerformanceCounter();
    return true;
}

SdlPlatform::~SdlPlatform() {
    // The placement comes first, since IsFullscreen needs a living window to ask. After that the
    // order is fixed by dependence: the renderer goes before the window it draws into, and SDL
    // itself goes last.
    if (window && !settings.placementFile.empty()) CurrentPlacement().Save(settings.placementFile);
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
}

Render::Renderer* SdlPlatform::Renderer() { return renderer.get(); }

bool SdlPlatform::IsFullscreen() const { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN); }

void SdlPlatform::ToggleFullscreen() {
    if (!window) return;
    bool leaving = IsFullscreen();
    // Must happen before the switch, because a fullscreen window reports the size of the display
    // instead of its own.
    if (!leaving) RememberWindowedPlacement();
    if (SDL_SetWindowFullscreen(window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("Fullscreen not switched: ") + SDL_GetError());
        return;
    }
    // Back from fullscreen, the window takes the size and place it had before.
    if (leaving) {
        SDL_SetWindowSize(window, windowed.width, windowed.height);
        // Without a known position only the size is restored, and the window stays where the
        // system puts it.
        if (windowed.x) SDL_SetWindowPosition(window, *windowed.x, *windowed.y);
    }
    renderer->Invalidate();
}

void SdlPlatform::RememberWindowedPlacement() {
    Uint32 flags = SDL_GetWindowFlags(window);
    // In these states the size and position are not the ones the player chose, so the last normal
    // ones are kept. A 540x960 window that is maximized and then closed is saved as 540x960.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    // TryParse refuses a size below MinSize and with it the whole file, so saving one would lose
    // the position and the fullscreen state too.
    if (w < WindowPlacement::MinSize || h < WindowPlacement::MinSize) return;
    windowed.x = x;
    windowed.y = y;
    windowed.width = w;
    windowed.height = h;
}

WindowPlacement SdlPlatform::CurrentPlacement() const {
    // Starts from the remembered values, not from the live window: closing in fullscreen stores
    // the windowed size together with fullscreen set to true, and the next run can go back to that
    // size.
    WindowPlacement placement = windowed;
    placement.fullscreen = IsFullscreen();
    return placement;
}

void SdlPlatform::UpdateDrawArea() {
    int w = 0, h = 0;
    // The renderer's output is measured in pixels, which can outnumber the window's own units on a
    // high-density display.
    SDL_GetRendererOutputSize(renderer->Handle(), &w, &h);
    area = PortraitViewport(w, h);
    renderer->SetViewport(area.x, area.y, area.width, area.height);
}

void SdlPlatform::PollEvents() {
    using UI::EventSystem;
    // Mouse positions come in window units; the UI works in pixels of its drawing area.
    Render::Vector2 scale = renderer ? renderer->PixelScale() : Render::Vector2(1, 1);
    // In a window of 1000x1000 units at scale 2 the output is 2000x2000 pixels and the area is
    // 1125 wide, starting at x 437. A mouse at x 500 then becomes 500 * 2 - 437 = 563. Positions
    // over the bars are not clamped, so they come out negative or beyond the area's size.
    auto pixel = [&](int x, int y) { return Render::Vector2(x * scale.x - area.x, y * scale.y - area.y); };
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
                // The wheel event's x and y are scroll amounts, so the pointer's position has to
                // be asked for separately.
                SDL_GetMouseState(&x, &y);
                // With reversed ("natural") scrolling SDL reports the amounts with the opposite
                // sign; the factor turns them back.
                float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                EventSystem::Queue(EventSystem::Action::Scroll, pixel(x, y),
                                   Render::Vector2(event.wheel.x * flip, event.wheel.y * flip));
                break;
            }
            case SDL_QUIT: Application::Quit(); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: renderer->Invalidate(); break;
            case SDL_KEYDOWN: {
                SDL_Keycode sym = event.key.keysym.sym;
                bool alt = event.key.keysym.mod & KMOD_ALT;
                // The window's own keys never reach the game.
                if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
                    // Holding a key sends repeated key-down events. Only the first one switches,
                    // or the window would flicker in and out of fullscreen, but the repeats are
                    // swallowed as well so that the game does not see them.
                    if (!event.key.repeat) ToggleFullscreen();
                    break;
                }
                if (sym == SDLK_F12) {
                    if (!event.key.repeat) screenshotWanted = true;
                    break;
                }
                // Input gets one press for each time a key goes down, however long it is held.
                if (!event.key.repeat) Input::PressKey(KeyFromSdl(sym));
                break;
            }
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
                    // Minimizing pauses the application as well as taking its focus; merely losing
                    // focus to another window, further down, leaves it running.
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Application::SetPaused(true);
                        Application::SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Application::SetPaused(false);
                        Application::SetFocused(true);
                        renderer->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_MOVED: RememberWindowedPlacement(); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        RememberWindowedPlacement();
                        renderer->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED: renderer->Invalidate(); break;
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

void SdlPlatform::BeginRender() {
    // Refitted on every frame, so a resize or a fullscreen switch is picked up by the next frame
    // drawn.
    UpdateDrawArea();
    renderer->BeginFrame(UI::Screen::ClearColor());
}

bool SdlPlatform::TakeScreenshot() {
    namespace fs = std::filesystem;
    if (settings.screenshotDir.empty()) return false;
    std::error_code ec;
    fs::create_directories(settings.screenshotDir, ec);
    // Takes the lowest free number, so gaps are filled: with screenshot-1.png and screenshot-3.png
    // present, the next picture is screenshot-2.png.
    for (int n = 1; n < 100000; ++n) {
        fs::path file = fs::path(settings.screenshotDir) / ("screenshot-" + std::to_string(n) + ".png");
        if (fs::exists(file, ec)) continue;
        // Written under another name and renamed, so a reader never sees half a picture.
        fs::path part = file;
        part += ".part";
        if (!renderer->SaveScreenshot(part.string())) return false;
        fs::rename(part, file, ec);
        if (ec) {
            Log::Warning("Screenshot not saved: " + file.string() + ": " + ec.message());
            // Removes the finished picture that could not be renamed, so no .part file is left in
            // the folder.
            fs::remove(part, ec);
            return false;
        }
        Log::Info("Screenshot saved: " + file.string());
        return true;
    }
    return false;
}

void SdlPlatform::EndRender() {
    // F12 only sets the flag while events are read. The picture is taken here, when the frame is
    // fully drawn but not yet presented, because SDL does not keep the back buffer's contents
    // after presenting.
    if (screenshotWanted) {
        screenshotWanted = false;
        TakeScreenshot();
    }
    renderer->Present();
    // Vertical sync holds the loop to the display; without it (or when the driver ignores it,
    // or the window is hidden) hold frames to about 60 a second so that no core spins.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frame = frequency / 60;
    Uint64 elapsed = SDL_GetPerformanceCounter() - lastPresent;
    // With a counter of 1000000 ticks a second a frame is 16666 ticks; after 5000 of them the
    // delay is 11666 * 1000 / 1000000 = 11 ms. Waits of a millisecond or less are skipped. Adding
    // on the left side, not subtracting, keeps a late frame from wrapping around the unsigned
    // values.
    if (elapsed + frequency / 1000 < frame) SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000 / frequency));
    // Read again after the delay, so that the wait counts towards this frame and not the next.
    lastPresent = SDL_GetPerformanceCounter();
}

}  // namespace Engine
