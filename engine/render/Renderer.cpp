/*
 * Turns drawing calls into backend submissions: upright rectangles, upright copies and triangles
 * in target pixels. The draws choose the upright form when the transform is axis aligned and
 * triangles otherwise, and a texture's owner is checked before it reaches the backend. The clip
 * stack is shared by all of them: while its top is empty, draws are dropped here without a
 * submission. BeginFrame has to open each frame, because it resets both the clip stack and the
 * draw count.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/render/ImageDecoder.h"

namespace Engine::Render {
namespace {
// Clip edges snap to whole pixels, the way the backends apply them.
Rect PixelRect(const Rect& r) {
    // The edges are rounded, not the size, so rectangles that share an edge still share it
    // afterwards. Left 0.4 and width 10.2 give edges 0 and 11, so width 11.
    float l = std::round(r.Left()), t = std::round(r.Top());
    float w = std::max(0.0f, std::round(r.Right()) - l), h = std::max(0.0f, std::round(r.Bottom()) - t);
    return {l, t, w, h};
}

// Appends two triangles as six plain vertices, so no indices are needed. The transform is applied
// here, and `out` is not cleared, which lets callers gather many quads into one batch.
void QuadVertices(std::vector<Vertex>& out, const Rect& rect, const Rect& uv, Color color, const Affine2D& t) {
    const Vector2 corners[4] = {{rect.Left(), rect.Top()}, {rect.Right(), rect.Top()}, {rect.Right(), rect.Bottom()}, {rect.Left(), rect.Bottom()}};
    const Vector2 uvs[4] = {{uv.Left(), uv.Top()}, {uv.Right(), uv.Top()}, {uv.Right(), uv.Bottom()}, {uv.Left(), uv.Bottom()}};
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({t.Apply(corners[i]), color, uvs[i]});
}

// The software backend maps textures wrongly onto large turned triangles: a turned picture is
// drawn as tiles of at most this many pixels a side.
constexpr float MaxTurnedTile = 256;

void TiledQuadVertices(std::vector<Vertex>& out, const Rect& rect, const Rect& uv, Color color, const Affine2D& t) {
    // Tiles are counted on the rectangle's own size, before the transform: 600x300 gives 3 columns
    // and 2 rows of 200x150, 36 vertices in one submission.
    const int columns = std::max(1, static_cast<int>(std::ceil(rect.width / MaxTurnedTile)));
    const int rows = std::max(1, static_cast<int>(std::ceil(rect.height / MaxTurnedTile)));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Both the rectangle and its texture part are cut at the same fractions, so the tiles
            // together show the same picture as one quad would.
            const float x0 = static_cast<float>(column) / columns, x1 = static_cast<float>(column + 1) / columns;
            const float y0 = static_cast<float>(row) / rows, y1 = static_cast<float>(row + 1) / rows;
            const Rect piece{rect.x + rect.width * x0, rect.y + rect.height * y0, rect.width * (x1 - x0), rect.height * (y1 - y0)};
            const Rect pieceUv{uv.x + uv.width * x0, uv.y + uv.height * y0, uv.width * (x1 - x0), uv.height * (y1 - y0)};
            QuadVertices(out, piece, pieceUv, color, t);
        }
}

// Turns texels into 0..1 coordinates: in a 256x128 texture, {64, 32, 128, 64} becomes {0.25, 0.25,
// 0.5, 0.5}. The texture's sides must not be zero.
Rect UvRect(const Texture& texture, const Rect& source) {
    float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    return {source.x / w, source.y / h, source.width / w, source.height / h};
}
}  // namespace

void Renderer::BeginFrame(Color clear) {
    clips.clear();
    // Clips left pushed by the previous frame are dropped on both sides, here and in the backend.
    ApplyClip(nullptr);
    Clear(clear);
    drawCalls = 0;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    SurfacePtr pixels = ReadPixels();
    if (!pixels) {
        Log::Error("Screenshot failed: the target could not be read");
        return false;
    }
    return ImageDecoder::SavePng(pixels.get(), path.c_str());
}

void Renderer::ColoredQuad(const Rect& rect, Color color, const Affine2D& transform) {
    // Written as a negated comparison so that a NaN alpha is rejected too; `color.a <= 0` would
    // let it through.
    if (Hidden() || rect.IsEmpty() || !(color.a > 0)) return;
    Count();
    if (transform.IsAxisAligned()) {
        SubmitRect(transform.ApplyAxisAligned(rect), color);
        return;
    }
    scratch.clear();
    QuadVertices(scratch, rect, {}, color, transform);
    SubmitGeometry(nullptr, scratch, {});
}

void Renderer::TexturedQuad(const Texture& texture, const Rect& source, const Rect& rect, Color tint, const Affine2D& transform) {
    if (Hidden() || rect.IsEmpty() || source.IsEmpty() || !(tint.a > 0)) return;
    Count();
    if (transform.IsAxisAligned()) {
        SubmitCopy(texture, source, transform.ApplyAxisAligned(rect), tint);
        return;
    }
    SubmitTurnedCopy(texture, source, rect, tint, transform);
}

void Renderer::SubmitTurnedCopy(const Texture& texture, const Rect& source, const Rect& rect, Color tint, const Affine2D& transform) {
    // `scratch` is reused to save allocations, so its vertices last only until the next draw that
    // fills it. A backend that needs them later has to copy them inside SubmitGeometry.
    scratch.clear();
    TiledQuadVertices(scratch, rect, UvRect(texture, source), tint, transform);
    SubmitGeometry(&texture, scratch, {});
}

void Renderer::FillRect(const Rect& rect, Color color, const Affine2D& transform) { ColoredQuad(rect, color, transform); }

void Renderer::DrawImage(const Sprite& sprite, const Rect& rect, Color tint, const Affine2D& transform) {
    if (!sprite.texture) {
        ColoredQuad(rect, tint, transform);
        return;
    }
    DrawTexture(*sprite.texture, sprite.rect, rect, tint, transform);
}

void Renderer::DrawTexture(const Texture& texture, const Rect& source, const Rect& rect, Color tint, const Affine2D& transform) {
    if (!Owns(texture)) {
        Log::Warning("Texture of another renderer not drawn");
        return;
    }
    TexturedQuad(texture, source, rect, tint, transform);
}

void Renderer::DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, const Affine2D& transform, float borderScale,
                          bool fillCenter) {
    // With no border there is nothing to slice: the sprite is drawn whole, or not at all when the
    // centre is left out.
    if (!sprite.texture || sprite.border.IsZero()) {
        if (fillCenter) DrawImage(sprite, rect, tint, transform);
        return;
    }
    if (!Owns(*sprite.texture)) {
        Log::Warning("Texture of another renderer not drawn");
        return;
    }
    if (Hidden() || !(tint.a > 0)) return;
    auto pieces = ImageMesh::Sliced(sprite.rect, sprite.border, rect, borderScale, fillCenter);
    if (transform.IsAxisAligned()) {
        // Whole-pixel edges shared by neighbouring pieces: placed at fractions, each piece rounds
        // its own way and a hairline of what lies below shows between them.
        for (const auto& piece : pieces) {
            const Rect r = transform.ApplyAxisAligned(piece.destination);
            // Both edges are rounded and the width taken from them. Pieces covering 0..10.4 and
            // 10.4..20 become 0..10 and 10..20. The transform is already applied, so TexturedQuad
            // gets an identity, and each piece it submits counts as a draw call of its own.
            const float x0 = std::round(r.x), y0 = std::round(r.y);
            const float x1 = std::round(r.x + r.width), y1 = std::round(r.y + r.height);
            TexturedQuad(*sprite.texture, piece.source, {x0, y0, x1 - x0, y1 - y0}, tint, Affine2D{});
        }
        return;
    }
    // Turned: one batch of triangles keeps the seams closed.
    std::vector<Vertex> vertices;
    for (const auto& piece : pieces) QuadVertices(vertices, piece.destination, UvRect(*sprite.texture, piece.source), tint, transform);
    if (vertices.empty()) return;
    Count();
    SubmitGeometry(sprite.texture.get(), vertices, {});
}

void Renderer::DrawFilled(const Sprite& sprite, const Rect& rect, const FillSettings& fill, Color tint, const Affine2D& transform) {
    if (sprite.texture && !Owns(*sprite.texture)) {
        Log::Warning("Texture of another renderer not drawn");
        return;
    }
    // Without a texture a unit source stands in so that LinearFill can run; only the destination
    // it returns is used then.
    const Rect source = sprite.texture ? sprite.rect : Rect{0, 0, 1, 1};
    if (fill.method != FillMethod::Radial360) {
        QuadPiece piece = ImageMesh::LinearFill(source, rect, fill);
        if (sprite.texture) TexturedQuad(*sprite.texture, piece.source, piece.destination, tint, transform);
        else ColoredQuad(piece.destination, tint, transform);
        return;
    }
    if (Hidden() || rect.IsEmpty() || !(tint.a > 0)) return;
    // A full circle is the whole picture, so the plain quad replaces the triangle fan.
    if (fill.amount >= 1) {
        DrawImage(sprite, rect, tint, transform);
        return;
    }
    // The outline is in unit coordinates of the rectangle. Fewer than three points enclose no
    // area.
    auto outline = ImageMesh::RadialFill(fill);
    if (outline.size() < 3) return;
    Rect uv = sprite.texture ? UvRect(*sprite.texture, source) : Rect{};
    std::vector<Vertex> vertices;
    auto at = [&](Vector2 unit) {
        // The same unit point gives position and texture coordinate. In the rectangle {100, 50,
        // 40, 20}, (0.5, 0.25) lies at (120, 55) before the transform.
        Vector2 p{rect.x + rect.width * unit.x, rect.y + rect.height * unit.y};
        return Vertex{transform.Apply(p), tint, {uv.x + uv.width * unit.x, uv.y + uv.height * unit.y}};
    };
    // A fan around the first point: n points make n - 2 triangles, so 5 points give 3 triangles
    // and 9 vertices.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        vertices.push_back(at(outline[0]));
        vertices.push_back(at(outline[i]));
        vertices.push_back(at(outline[i + 1]));
    }
    Count();
    SubmitGeometry(sprite.texture.get(), vertices, {});
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            const Affine2D& transform) {
    if (Hidden() || vertices.empty()) return;
    if (texture && !Owns(*texture)) {
        Log::Warning("Texture of another renderer not drawn");
        return;
    }
    // Backends get the indices unchecked, so one index out of range drops the whole geometry
    // before it is counted or submitted.
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            Log::Warning("Geometry with an index out of range not drawn");
            return;
        }
    }
    Count();
    // An identity passes the caller's vertices on without a copy. Otherwise they are moved in
    // `scratch`, in the same order, so the indices still fit.
    if (transform == Affine2D::Identity()) {
        SubmitGeometry(texture, vertices, indices);
        return;
    }
    scratch.assign(vertices.begin(), vertices.end());
    for (auto& v : scratch) v.position = transform.Apply(v.position);
    SubmitGeometry(texture, scratch, indices);
}

void Renderer::DrawText(const TextImage& text, Vector2 boxOrigin, Color tint, const Affine2D& transform) {
    if (!text.texture) return;
    const Texture& texture = *text.texture;
    const Rect source{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    Rect rect{boxOrigin.x + text.bounds.x, boxOrigin.y + text.bounds.y, text.bounds.width, text.bounds.height};
    // The translation is folded into the rectangle before rounding, and the draw then goes without
    // a transform. Box x 10, bounds x 0.3 and tx 5.4 add up to 15.7 and land on 16.
    if (transform.a == 1 && transform.d == 1 && transform.b == 0 && transform.c == 0) {
        // Unscaled text lands on whole pixels so its glyphs stay sharp.
        rect.x = std::round(rect.x + transform.tx);
        rect.y = std::round(rect.y + transform.ty);
        DrawTexture(texture, source, rect, tint);
        return;
    }
    DrawTexture(texture, source, rect, tint, transform);
}

void Renderer::PushClip(const Rect& rect) {
    Rect clip = PixelRect(rect);
    if (!clips.empty()) clip = clips.back().Intersect(clip);
    clip = clip.Intersect({0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
    // An empty clip is pushed as well, so that PushClip and PopClip stay paired. It is not sent to
    // the backend, because Hidden() drops the draws under it.
    clips.push_back(clip);
    if (!clip.IsEmpty()) ApplyClip(&clip);
}

void Renderer::PopClip() {
    if (clips.empty()) {
        Log::Warning("PopClip without PushClip");
        return;
    }
    clips.pop_back();
    // The backend may still hold the clip just popped, so the one below is sent again. If that one
    // is empty, nothing can draw until a further pop.
    if (clips.empty()) ApplyClip(nullptr);
    else if (!clips.back().IsEmpty()) ApplyClip(&clips.back());
}

std::optional<Rect> Renderer::Clip() const {
    if (clips.empty()) return std::nullopt;
    return clips.back();
}

}  // namespace Engine::Render
