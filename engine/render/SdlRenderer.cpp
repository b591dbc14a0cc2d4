/*
 * Records a frame's drawing as commands and hands them to SDL later, in Present or ReadPixels. The
 * Submit methods, ApplyClip and Clear append to `frame`, and Replay sends what lies beyond
 * `replayedCount`. Present then swaps `frame` with `shown`, so that a window's next frame can be
 * compared with the last and skipped when equal. The SDL renderer and its target live in a shared
 * State that is also passed to each texture. With a software renderer, turned pictures can be
 * mapped pixel by pixel in DrawTurned instead of being sent as triangles.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/Log.h"

namespace Engine::Render {

// SDL objects shared with every texture made here, so textures may outlive the renderer.
struct SdlRenderer::State {
    SDL_Renderer* renderer = nullptr;
    // Offscreen only: a 1x1 surface the software renderer is made on, and the width x height
    // pixels drawn into, made when a frame is sent and freed by ReleasePixels.
    SDL_Surface* surface = nullptr;
    SDL_Texture* pixels = nullptr;
    // Set for offscreen targets only; with a window these stay 0 and the size is asked from SDL.
    int width = 0, height = 0;
    // Software only: where turned pictures are mapped before they are copied, grown as needed
    // up to the target's size and freed with the pixels.
    SDL_Texture* turned = nullptr;
    int turnedWidth = 0, turnedHeight = 0;
    bool software = false;
    ~State() {
        // The renderer goes first because an offscreen one was made on `surface`.
        if (renderer) SDL_DestroyRenderer(renderer);  // with its textures, the pixels among them
        if (surface) SDL_FreeSurface(surface);
    }
};

namespace {
SDL_Color ToSdl(Color c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }

bool IsWhole(float v) { return v == std::floor(v); }

void Prepare(SDL_Renderer* renderer) {
    // SDL starts with blending off for its own fills, so without this a translucent rectangle
    // would overwrite what lies below.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}
}  // namespace

// One frame's commands, as SDL will be given them.
struct SdlRenderer::Frame {
    enum class Kind { Clear, Rect, Copy, Geometry, Clip, NoClip, Turned };
    // One struct serves all kinds. Fields a kind does not use keep their defaults, so two commands
    // can be compared field by field without looking at the kind.
    struct Command {
        Kind kind;
        SDL_Color color{};
        SDL_FRect dst{};
        SDL_Rect src{};  // copies; the rectangle of a clip
        SDL_Texture* texture = nullptr;
        // Offsets into the frame's arrays, not pointers, because those arrays move as they grow.
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        // Turned copies: the source in texture pixels (dst holds the rectangle before the
        // transform) and the transform.
        SDL_FRect from{};
        Affine2D transform{};
    };
    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::shared_ptr<const Texture>> textures;  // alive until the frame is replaced
    // False when a texture could not be held (its pointer might be reused): never a repeat.
    bool comparable = true;
    int viewport[4] = {0, 0, 0, 0};

    // The viewport is left as it is: Present writes it before frames are compared.
    void Reset() {
        commands.clear();
        vertices.clear();
        indices.clear();
        textures.clear();
        comparable = true;
    }
    // Drawing happens later than recording, so the frame shares ownership until then; the caller
    // may drop the texture meanwhile. A texture not owned by a shared_ptr cannot be held this way.
    void Hold(const Texture& texture) {
        if (auto held = texture.weak_from_this().lock()) textures.push_back(std::move(held));
        else comparable = false;
    }

    static bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
    static bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
    static bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
    // Compared member by member with exact floats. A NaN differs even from itself, which merely
    // costs a redraw.
    static bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && Same(a.color, b.color) && a.tex_coord.x == b.tex_coord.x &&
               a.tex_coord.y == b.tex_coord.y;
    }
    static bool Same(const Command& a, const Command& b) {
        return a.kind == b.kind && Same(a.color, b.color) && Same(a.dst, b.dst) && Same(a.src, b.src) && a.texture == b.texture &&
               a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
               Same(a.from, b.from) && a.transform == b.transform;
    }
    // The sizes are compared first, which is what lets the loops index both frames with one
    // counter.
    bool Repeats(const Frame& other) const {
        if (!comparable || !other.comparable || commands.size() != other.commands.size() || vertices.size() != other.vertices.size() ||
            indices != other.indices || !std::equal(std::begin(viewport), std::end(viewport), std::begin(other.viewport)))
            return false;
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (!Same(commands[i], other.commands[i])) return false;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            if (!Same(vertices[i], other.vertices[i])) return false;
        return true;
    }
};

SdlRenderer::SdlRenderer(std::shared_ptr<State> state, SDL_Window* window)
    : state(std::move(state)), window(window), frame(std::make_unique<Frame>()), shown(std::make_unique<Frame>()) {
    // `this->` is needed: the parameter of the same name has been moved from.
    Prepare(this->state->renderer);
}

// Defined here because destroying the unique_ptr members needs the complete Frame type.
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync) {
    if (!window) {
        Log::Error("Renderer: no window");
        return nullptr;
    }
    // Asks for linear scaling; SDL reads the hint when a texture is created, so it is set before
    // any is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        Log::Warning(std::string("Renderer: no accelerated renderer (") + SDL_GetError() + "), using software");
        // A window that cannot have an accelerated renderer still gets a software one. Only when
        // both fail is there no renderer.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("Renderer: cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    auto state = std::make_shared<State>();
    state->renderer = renderer;
    SDL_RendererInfo info{};
    // Taken from the renderer SDL really made, since the accelerated request may have fallen back.
    // It decides how textures are created and whether turned pictures can be mapped by hand.
    state->software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    auto result = std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(state), window));
    Log::Info("Renderer: " + result->BackendName() + " " + std::to_string(result->Width()) + "x" + std::to_string(result->Height()));
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    // At the upper bound the pixels take 16384 * 16384 * 4 bytes, which is 1 GiB; they are
    // allocated when the first commands are sent, not here.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("Renderer: bad offscreen size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    auto state = std::make_shared<State>();
    state->width = width;
    state->height = height;
    state->surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (state->surface) state->renderer = SDL_CreateSoftwareRenderer(state->surface);
    if (!state->renderer) {
        Log::Error(std::string("Renderer: cannot make an offscreen target: ") + SDL_GetError());
        return nullptr;
    }
    state->software = true;
    // A null window is what marks the renderer as offscreen in the other methods.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(state), nullptr));
}

int SdlRenderer::Width() const {
    // A viewport takes the place of the whole target: the base class limits clips to this size,
    // and SDL places drawing relative to the viewport's top left corner.
    if (viewportWidth > 0) return viewportWidth;
    if (!window) return state->width;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state->renderer, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    if (viewportHeight > 0) return viewportHeight;
    if (!window) return state->height;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state->renderer, &w, &h);
    return h;
}

void SdlRenderer::SetViewport(int x, int y, int width, int height) {
    // All sizes that mean "no viewport" become the same four zeros, so repeating such a call is
    // seen as no change.
    if (width <= 0 || height <= 0) x = y = width = height = 0;
    if (x == viewportX && y == viewportY && width == viewportWidth && height == viewportHeight) return;
    viewportX = x;
    viewportY = y;
    viewportWidth = width;
    viewportHeight = height;
    // This reaches SDL at once and is not recorded as a command, so commands still waiting will be
    // replayed under the new viewport.
    if (width > 0) {
        SDL_Rect r{x, y, width, height};
        SDL_RenderSetViewport(state->renderer, &r);
    } else {
        SDL_RenderSetViewport(state->renderer, nullptr);
    }
}

Rect SdlRenderer::Viewport() const {
    return {static_cast<float>(viewportX), static_cast<float>(viewportY), static_cast<float>(Width()), static_cast<float>(Height())};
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
    // Without a usable window size there is nothing to divide by, so the scale falls back to 1. A
    // window of 800x600 with an output of 1600x1200 gives {2, 2}.
    if (ww <= 0 || wh <= 0) return {1, 1};
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(state->renderer, &ow, &oh);
    return {static_cast<float>(ow) / ww, static_cast<float>(oh) / wh};
}

SDL_Renderer* SdlRenderer::Handle() const { return state->renderer; }

// Makes the next Present draw even if the frame repeats the last one; that Present clears the flag
// again.
void SdlRenderer::Invalidate() { invalid = true; }

bool SdlRenderer::HoldPixels() {
    // A window has its own target. Offscreen, the pixels stay the render target once made, so
    // later calls have nothing to do.
    if (window || state->pixels) return true;
    state->pixels = SDL_CreateTexture(state->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, state->width, state->height);
    if (!state->pixels || SDL_SetRenderTarget(state->renderer, state->pixels) != 0) {
        Log::Error(std::string("Renderer: cannot make the offscreen pixels: ") + SDL_GetError());
        if (state->pixels) SDL_DestroyTexture(state->pixels);
        // Left null after a failure, so the next call tries again.
        state->pixels = nullptr;
        return false;
    }
    // A new target resets the viewport.
    if (viewportWidth > 0) {
        SDL_Rect r{viewportX, viewportY, viewportWidth, viewportHeight};
        SDL_RenderSetViewport(state->renderer, &r);
    }
    return true;
}

void SdlRenderer::ReleasePixels() {
    if (window || !state->pixels) return;
    // The renderer is pointed away from the texture before the texture is destroyed.
    SDL_SetRenderTarget(state->renderer, nullptr);
    SDL_DestroyTexture(state->pixels);
    state->pixels = nullptr;
    if (state->turned) SDL_DestroyTexture(state->turned);
    state->turned = nullptr;
    // Zero sizes make DrawTurned create a new mapping texture the next time it needs one.
    state->turnedWidth = state->turnedHeight = 0;
}

bool SdlRenderer::HoldsPixels() const { return window || state->pixels; }

void SdlRenderer::Replay() {
    // With nothing to send, no pixels are allocated. If they cannot be made, the commands stay
    // recorded and the count does not move.
    if (replayedCount < frame->commands.size() && !HoldPixels()) return;
    SDL_Renderer* r = state->renderer;
    // The clip in force, so turned pictures map only the pixels that can show.
    std::optional<SDL_Rect> clip;
    // An earlier Replay in the same frame may have sent a part already. The clip in force at its
    // end is found again by walking that part without drawing.
    for (std::size_t i = 0; i < replayedCount; ++i) {
        const Frame::Command& c = frame->commands[i];
        if (c.kind == Frame::Kind::Clip) clip = c.src;
        else if (c.kind == Frame::Kind::NoClip) clip.reset();
    }
    for (; replayedCount < frame->commands.size(); ++replayedCount) {
        const Frame::Command& c = frame->commands[replayedCount];
        switch (c.kind) {
            case Frame::Kind::Clear:
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(r);
                break;
            case Frame::Kind::Rect:
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(r, &c.dst);
                break;
            case Frame::Kind::Copy:
                // Colour and alpha mods are state of the texture, not of the copy, so they are set
                // before each one.
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
                break;
            case Frame::Kind::Geometry:
                if (c.texture) {
                    // The tint of geometry travels in its vertices, so mods left by an earlier
                    // copy of this texture are set back to neutral.
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                }
                // Indices count from the command's own first vertex: with firstVertex 6, index 0
                // means vertices[6]. Without indices SDL takes consecutive triples.
                SDL_RenderGeometry(r, c.texture, frame->vertices.data() + c.firstVertex, c.vertexCount,
                                   c.indexCount ? frame->indices.data() + c.firstIndex : nullptr, c.indexCount);
                break;
            case Frame::Kind::Clip:
                SDL_RenderSetClipRect(r, &c.src);
                clip = c.src;
                break;
            case Frame::Kind::NoClip:
                SDL_RenderSetClipRect(r, nullptr);
                clip.reset();
                break;
            case Frame::Kind::Turned: DrawTurned(*frame, replayedCount, clip ? &*clip : nullptr); break;
        }
    }
}

void SdlRenderer::Present() {
    // The viewport moves the whole picture but is not among the commands, so it is stored with the
    // frame for the comparison.
    frame->viewport[0] = viewportX;
    frame->viewport[1] = viewportY;
    frame->viewport[2] = viewportWidth;
    frame->viewport[3] = viewportHeight;
    // A window keeps showing the last frame: a repeat of it needs no drawing.
    if (window && !invalid && replayedCount == 0 && frame->Repeats(*shown)) {
        // Reached only if no command of this frame was sent. After a ReadPixels the target already
        // holds part of the new frame, and the rest has to follow.
        ++framesRepeated;
    } else {
        Replay();
        SDL_RenderPresent(state->renderer);
        ++framesShown;
        invalid = false;
    }
    // The finished frame becomes the one to compare with, and the older one is emptied for
    // recording, which also lets go of the textures it held.
    std::swap(frame, shown);
    frame->Reset();
    replayedCount = 0;
}

namespace {
// A software texture whose pixels stay readable (streaming ARGB8888), so a turned copy of it
// can be mapped by hand; empty when the surface has no alpha or cannot be converted.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface->format->Amask) return nullptr;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

// Asks the texture itself, because CreateTexture may have fallen back to a kind whose pixels
// cannot be reached.
bool Readable(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0;
    return SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 && format == SDL_PIXELFORMAT_ARGB8888 &&
           access == SDL_TEXTUREACCESS_STREAMING;
}

Uint32 Modulate(Uint32 pixel, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    // Multiplies two bytes as fractions of 255, rounded to nearest: 200 by 128 gives (25600 + 127)
    // / 255 = 100. A factor of 255 returns the value unchanged.
    auto scale = [](Uint32 v, Uint32 by) { return (v * by + 127) / 255; };
    return scale(pixel >> 24, a) << 24 | scale((pixel >> 16) & 0xFF, r) << 16 | scale((pixel >> 8) & 0xFF, g) << 8 | scale(pixel & 0xFF, b);
}
}  // namespace

std::shared_ptr<Texture> SdlRenderer::CreateTexture(SDL_Surface* surface, std::string_view name) {
    if (!surface) return nullptr;
    SDL_Texture* handle = state->software ? ReadableTexture(state->renderer, surface) : nullptr;
    // The path for other renderers, and for software when no readable texture could be made.
    if (!handle) handle = SDL_CreateTextureFromSurface(state->renderer, surface);
    if (!handle) {
        Log::Warning("Texture " + std::string(name) + " not made: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    // The shared state doubles as the owner mark that Owns compares.
    return std::make_shared<Texture>(handle, surface->w, surface->h, state);
}

SurfacePtr SdlRenderer::ReadPixels() {
    int w = Width(), h = Height();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || !HoldPixels()) return {};
    // Sends what has been recorded so far, so the picture is up to date in the middle of a frame.
    // Present later sends only the commands added after this.
    Replay();
    SDL_RenderSetClipRect(state->renderer, nullptr);
    int rc = SDL_RenderReadPixels(state->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    // Later commands of the frame rely on the clip that was in force, so it is set again. An empty
    // one needs no restoring, because draws stay hidden until a PopClip brings back a visible
    // clip.
    if (auto clip = Clip(); clip && !clip->IsEmpty()) {
        SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->width), static_cast<int>(clip->height)};
        SDL_RenderSetClipRect(state->renderer, &r);
    }
    if (rc != 0) {
        Log::Error(std::string("Renderer: read-back failed: ") + SDL_GetError());
        return {};
    }
    return surface;
}

void SdlRenderer::SubmitRect(const Rect& rect, Color color) {
    Frame::Command c{Frame::Kind::Rect};
    c.color = ToSdl(color);
    c.dst = SDL_FRect{rect.x, rect.y, rect.width, rect.height};
    frame->commands.push_back(c);
}

void SdlRenderer::SubmitCopy(const Texture& texture, const Rect& source, const Rect& rect, Color tint) {
    if (!IsWhole(source.x) || !IsWhole(source.y) || !IsWhole(source.width) || !IsWhole(source.height)) {
        // A fractional source (a partial fill) needs float texture coordinates.
        float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
        // SDL_Rect holds whole numbers only, so a source width of 12.5 would shrink to 12. In a
        // texture 100 wide it becomes 0.125 here and keeps its fraction.
        Rect uv{source.x / tw, source.y / th, source.width / tw, source.height / th};
        Vertex v[4] = {{{rect.Left(), rect.Top()}, tint, {uv.Left(), uv.Top()}},
                       {{rect.Right(), rect.Top()}, tint, {uv.Right(), uv.Top()}},
                       {{rect.Right(), rect.Bottom()}, tint, {uv.Right(), uv.Bottom()}},
                       {{rect.Left(), rect.Bottom()}, tint, {uv.Left(), uv.Bottom()}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SubmitGeometry(&texture, v, indices);
        return;
    }
    Frame::Command c{Frame::Kind::Copy};
    c.color = ToSdl(tint);
    c.texture = texture.Handle();
    c.src = SDL_Rect{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width), static_cast<int>(source.height)};
    c.dst = SDL_FRect{rect.x, rect.y, rect.width, rect.height};
    frame->Hold(texture);
    frame->commands.push_back(c);
}

void SdlRenderer::SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    Frame::Command c{Frame::Kind::Geometry};
    c.texture = texture ? texture->Handle() : nullptr;
    // The offsets are taken before the data is appended; they are the sizes of the arrays at this
    // moment.
    c.firstVertex = static_cast<int>(frame->vertices.size());
    c.vertexCount = static_cast<int>(vertices.size());
    c.firstIndex = static_cast<int>(frame->indices.size());
    c.indexCount = static_cast<int>(indices.size());
    // The vertices are copied because the caller's span may be the base class's scratch buffer,
    // which the next draw overwrites.
    for (const Vertex& v : vertices) frame->vertices.push_back(SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    frame->indices.insert(frame->indices.end(), indices.begin(), indices.end());
    if (texture) frame->Hold(*texture);
    frame->commands.push_back(c);
}

void SdlRenderer::SubmitTurnedCopy(const Texture& texture, const Rect& source, const Rect& rect, Color tint, const Affine2D& transform) {
    // The determinant is what DrawTurned divides by. Near zero the transform flattens the picture
    // and has no usable inverse, so it goes to the triangle path; the negated test below sends a
    // NaN there too.
    const float det = transform.a * transform.d - transform.b * transform.c;
    if (!state->software || !Readable(texture.Handle()) || !(std::fabs(det) > 1e-6f)) {
        Renderer::SubmitTurnedCopy(texture, source, rect, tint, transform);
        return;
    }
    Frame::Command c{Frame::Kind::Turned};
    c.color = ToSdl(tint);
    c.texture = texture.Handle();
    // Kept as floats, so a fractional source needs no separate path here.
    c.from = SDL_FRect{source.x, source.y, source.width, source.height};
    c.dst = SDL_FRect{rect.x, rect.y, rect.width, rect.height};
    c.transform = transform;
    frame->Hold(texture);
    frame->commands.push_back(c);
}

// Works backwards: for each target pixel in the picture's bounding box it looks up the texel that
// lands there, writes it into `turned`, and finally copies that area to the target. Going from
// target to source leaves no holes, whatever the angle or scale. It runs from Replay, which
// supplies the clip at that point of the frame.
void SdlRenderer::DrawTurned(const Frame& recorded, std::size_t index, const SDL_Rect* clip) {
    const Frame::Command& c = recorded.commands[index];
    const Affine2D& t = c.transform;
    // The picture's bounding box in target pixels, cut to the target and the clip.
    const Vector2 corners[4] = {t.Apply({c.dst.x, c.dst.y}), t.Apply({c.dst.x + c.dst.w, c.dst.y}),
                                t.Apply({c.dst.x + c.dst.w, c.dst.y + c.dst.h}), t.Apply({c.dst.x, c.dst.y + c.dst.h})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vector2& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Rounded outwards so that pixels the picture only touches are included: 10.2 to 20.7 becomes
    // 10 to 21, a width of 11.
    int x0 = std::max(0, static_cast<int>(std::floor(left))), y0 = std::max(0, static_cast<int>(std::floor(top)));
    int x1 = std::min(Width(), static_cast<int>(std::ceil(right))), y1 = std::min(Height(), static_cast<int>(std::ceil(bottom)));
    if (clip) {
        x0 = std::max(x0, clip->x);
        y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->w);
        y1 = std::min(y1, clip->y + clip->h);
    }
    const int width = x1 - x0, height = y1 - y0;
    // Entirely outside the target or the clip, so there is nothing to map.
    if (width <= 0 || height <= 0) return;
    if (width > state->turnedWidth || height > state->turnedHeight) {
        if (state->turned) SDL_DestroyTexture(state->turned);
        // Each side only grows, so pictures of changing shape do not force a new texture each
        // time: holding 300x100 and needing 200x150 leads to 300x150.
        state->turnedWidth = std::max(width, state->turnedWidth);
        state->turnedHeight = std::max(height, state->turnedHeight);
        state->turned = SDL_CreateTexture(state->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, state->turnedWidth,
                                          state->turnedHeight);
        if (!state->turned) {
            // The old texture is gone as well, so the sizes must not claim that there is room.
            state->turnedWidth = state->turnedHeight = 0;
            Log::Error(std::string("Renderer: no room to turn a picture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(state->turned, SDL_BLENDMODE_BLEND);
    }
    // Target pixel centre p maps to texel s = m * p + o: the inverse transform, then the
    // rectangle onto the source.
    const float det = t.a * t.d - t.b * t.c;
    // The transform maps x to a * x + c * y + tx and y to b * x + d * y + ty; this is its inverse.
    // With a = 0, b = 1, c = -1, d = 0, tx = 100, ty = 0, target point (90, 20) comes from (20,
    // 10).
    const float ia = t.d / det, ib = -t.b / det, ic = -t.c / det, id = t.a / det;
    const float itx = -(ia * t.tx + ic * t.ty), ity = -(ib * t.tx + id * t.ty);
    // Texels per unit of the rectangle: a source 128 wide shown 64 wide gives 2.
    const float sx = c.from.w / c.dst.w, sy = c.from.h / c.dst.h;
    // Scale and offsets are folded into the inverse once, so the loop below needs only additions
    // for each pixel.
    const float ma = ia * sx, mc = ic * sx, mx = (itx - c.dst.x) * sx + c.from.x;
    const float mb = ib * sy, md = id * sy, my = (ity - c.dst.y) * sy + c.from.y;

    void* sourcePixels = nullptr;
    int sourcePitch = 0;
    // The lock is used for reading the stored pixels, which depends on the software renderer;
    // SubmitTurnedCopy records this command only there.
    if (SDL_LockTexture(c.texture, nullptr, &sourcePixels, &sourcePitch) != 0) return;
    void* turnedPixels = nullptr;
    int turnedPitch = 0;
    SDL_Rect area{0, 0, width, height};
    if (SDL_LockTexture(state->turned, &area, &turnedPixels, &turnedPitch) != 0) {
        // The source is already locked here and has to be released before giving up.
        SDL_UnlockTexture(c.texture);
        return;
    }
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(c.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Nearest texels of the source rectangle, the way the triangle path samples.
    const float fromLeft = std::max(0.0f, c.from.x), fromTop = std::max(0.0f, c.from.y);
    const float fromRight = std::min(static_cast<float>(textureWidth), c.from.x + c.from.w);
    const float fromBottom = std::min(static_cast<float>(textureHeight), c.from.y + c.from.h);
    // A white opaque tint changes nothing, so the multiplication can be skipped for each pixel.
    const bool plain = c.color.r == 255 && c.color.g == 255 && c.color.b == 255 && c.color.a == 255;
    for (int row = 0; row < height; ++row) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(turnedPixels) + static_cast<std::ptrdiff_t>(row) * turnedPitch);
        // Samples at pixel centres, hence the half.
        const float py = static_cast<float>(y0 + row) + 0.5f, px = static_cast<float>(x0) + 0.5f;
        // Computed afresh for each row, so rounding errors from the additions along one row do not
        // carry into the next.
        float u = ma * px + mc * py + mx, v = mb * px + md * py + my;
        for (int column = 0; column < width; ++column, u += ma, v += mb) {
            if (!(u >= fromLeft && u < fromRight && v >= fromTop && v < fromBottom)) {
                // Pixels of the box beside the picture must be written too, because the texture
                // still holds what was mapped before. Zero is fully transparent, so they vanish in
                // the blend.
                out[column] = 0;
                continue;
            }
            // The casts cut to the texel that contains the point: u = 5.9 reads column 5. Both
            // values are at least 0 here, so cutting is the same as rounding down.
            const Uint32 texel = *reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(sourcePixels) +
                                                                  static_cast<std::ptrdiff_t>(v) * sourcePitch + static_cast<std::ptrdiff_t>(u) * 4);
            out[column] = plain ? texel : Modulate(texel, c.color.r, c.color.g, c.color.b, c.color.a);
        }
    }
    // Unlocking hands the written pixels to the texture, so it comes before the copy.
    SDL_UnlockTexture(state->turned);
    SDL_UnlockTexture(c.texture);
    SDL_Rect to{x0, y0, width, height};
    // Only the top left area in use is copied, at its own size, so no scaling takes place.
    SDL_RenderCopy(state->renderer, state->turned, &area, &to);
}

void SdlRenderer::ApplyClip(const Rect* clip) {
    Frame::Command c{clip ? Frame::Kind::Clip : Frame::Kind::NoClip};
    // PushClip has rounded the edges to whole pixels already, so the casts lose nothing.
    if (clip) c.src = SDL_Rect{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->width), static_cast<int>(clip->height)};
    frame->commands.push_back(c);
}

void SdlRenderer::Clear(Color color) {
    // A new frame: what the last one left unsent is dropped.
    frame->Reset();
    replayedCount = 0;
    // The reset has just dropped the NoClip that BeginFrame recorded, and SDL keeps its clip from
    // frame to frame, so it is recorded again.
    frame->commands.push_back(Frame::Command{Frame::Kind::NoClip});
    Frame::Command c{Frame::Kind::Clear};
    c.color = ToSdl(color);
    frame->commands.push_back(c);
}

// A texture of another renderer carries another state, and its handle would mean nothing to this
// one.
bool SdlRenderer::Owns(const Texture& texture) const { return texture.Owner() == state.get() && texture.Handle(); }

// Needs SDL's video subsystem started beforehand and returns null on failure. The high-DPI flag is
// why the drawable size may exceed the window size, the ratio PixelScale reports.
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
