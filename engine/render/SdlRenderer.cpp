#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/Log.h"

namespace Engine::Render {

// SDL objects shared with every texture made here, so textures may outlive the renderer.
struct SdlRenderer::State {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* target = nullptr;  // offscreen only
    ~State() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }
};

namespace {
SDL_Color ToSdl(Color c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }

bool IsWhole(float v) { return v == std::floor(v); }

void Prepare(SDL_Renderer* renderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}
}  // namespace

SdlRenderer::SdlRenderer(std::shared_ptr<State> state, SDL_Window* window) : state(std::move(state)), window(window) {
    Prepare(this->state->renderer);
}

SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync) {
    if (!window) {
        Log::Error("Renderer: no window");
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        Log::Warning(std::string("Renderer: no accelerated renderer (") + SDL_GetError() + "), using software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("Renderer: cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    auto state = std::make_shared<State>();
    state->renderer = renderer;
    auto result = std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(state), window));
    Log::Info("Renderer: " + result->BackendName() + " " + std::to_string(result->Width()) + "x" + std::to_string(result->Height()));
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("Renderer: bad offscreen size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    auto state = std::make_shared<State>();
    state->target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (state->target) state->renderer = SDL_CreateSoftwareRenderer(state->target);
    if (!state->renderer) {
        Log::Error(std::string("Renderer: cannot make an offscreen target: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(state), nullptr));
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state->renderer, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state->renderer, &w, &h);
    return h;
}

std::string SdlRenderer::BackendName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(state->renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

bool SdlRenderer::IsSoftware() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(state->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Vector2 SdlRenderer::PixelScale() const {
    if (!window) return {1, 1};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {1, 1};
    return {static_cast<float>(Width()) / ww, static_cast<float>(Height()) / wh};
}

SDL_Renderer* SdlRenderer::Handle() const { return state->renderer; }

void SdlRenderer::Present() { SDL_RenderPresent(state->renderer); }

std::shared_ptr<Texture> SdlRenderer::CreateTexture(SDL_Surface* surface, std::string_view name) {
    if (!surface) return nullptr;
    SDL_Texture* handle = SDL_CreateTextureFromSurface(state->renderer, surface);
    if (!handle) {
        Log::Warning("Texture " + std::string(name) + " not made: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(handle, surface->w, surface->h, state);
}

SurfacePtr SdlRenderer::ReadPixels() {
    int w = Width(), h = Height();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return {};
    SDL_RenderSetClipRect(state->renderer, nullptr);
    int rc = SDL_RenderReadPixels(state->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    if (auto clip = Clip(); clip && !clip->IsEmpty()) ApplyClip(&*clip);
    if (rc != 0) {
        Log::Error(std::string("Renderer: read-back failed: ") + SDL_GetError());
        return {};
    }
    return surface;
}

void SdlRenderer::SubmitRect(const Rect& rect, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(state->renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(state->renderer, &r);
}

void SdlRenderer::SubmitCopy(const Texture& texture, const Rect& source, const Rect& rect, Color tint) {
    if (!IsWhole(source.x) || !IsWhole(source.y) || !IsWhole(source.width) || !IsWhole(source.height)) {
        // A fractional source (a partial fill) needs float texture coordinates.
        float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
        Rect uv{source.x / tw, source.y / th, source.width / tw, source.height / th};
        Vertex v[4] = {{{rect.Left(), rect.Top()}, tint, {uv.Left(), uv.Top()}},
                       {{rect.Right(), rect.Top()}, tint, {uv.Right(), uv.Top()}},
                       {{rect.Right(), rect.Bottom()}, tint, {uv.Right(), uv.Bottom()}},
                       {{rect.Left(), rect.Bottom()}, tint, {uv.Left(), uv.Bottom()}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SubmitGeometry(&texture, v, indices);
        return;
    }
    SDL_Color c = ToSdl(tint);
    SDL_Texture* handle = texture.Handle();
    SDL_SetTextureColorMod(handle, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(handle, c.a);
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width), static_cast<int>(source.height)};
    SDL_FRect dst{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderCopyF(state->renderer, handle, &src, &dst);
}

void SdlRenderer::SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    static_assert(sizeof(SDL_Vertex) == 20);
    vertexBuffer.resize(vertices.size() * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(vertexBuffer.data());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        out[i] = SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_Texture* handle = texture ? texture->Handle() : nullptr;
    if (handle) {
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
    }
    SDL_RenderGeometry(state->renderer, handle, out, static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::ApplyClip(const Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(state->renderer, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->width), static_cast<int>(clip->height)};
    SDL_RenderSetClipRect(state->renderer, &r);
}

void SdlRenderer::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(state->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(state->renderer);
}

bool SdlRenderer::Owns(const Texture& texture) const { return texture.Owner() == state.get() && texture.Handle(); }

SDL_Window* CreateGameWindow(const std::string& title, int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        Log::Error("Window: the video subsystem is not initialised");
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Log::Error(std::string("Window: ") + SDL_GetError());
    return window;
}

}  // namespace Engine::Render
