#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ImageMesh.h"
#include "engine/render/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextImage.h"
#include "engine/render/Texture.h"

namespace Engine::Render {

// A vertex of free geometry: position in pixels, colour, texture coordinate 0..1.
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// Immediate-mode drawing into a target of Width() x Height() pixels. Every draw takes an
// optional transform from its own coordinates to target pixels; alpha blending throughout.
// Clip rectangles (in target pixels) nest by intersection and are reset by BeginFrame.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of the target in pixels (on a high-DPI window, the drawable size).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Which backend this is, for logs ("software", "opengl", ...).
    virtual std::string BackendName() const = 0;

    // Clears the target and starts a frame.
    void BeginFrame(Color clear = Color::Black());
    // Shows the frame (a window backend swaps buffers; offscreen keeps the pixels).
    virtual void Present() = 0;

    // A texture made from a surface (which stays the caller's); empty on failure.
    virtual std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, std::string_view name) = 0;
    // A copy of the target's current pixels (ARGB8888); empty on failure.
    virtual SurfacePtr ReadPixels() = 0;
    // Writes the current pixels as PNG; false on failure.
    bool SaveScreenshot(const std::string& path);
    // Frees an offscreen target's pixels until the next frame is sent; their content is lost,
    // which is safe because every frame begins by clearing the whole target.
    virtual void ReleasePixels() {}

    void FillRect(const Rect& rect, Color color, const Affine2D& transform = {});
    // A whole sprite stretched over rect; a sprite without texture fills with tint.
    void DrawImage(const Sprite& sprite, const Rect& rect, Color tint = Color::White(), const Affine2D& transform = {});
    // Part of a texture (source in texture pixels) into rect.
    void DrawTexture(const Texture& texture, const Rect& source, const Rect& rect, Color tint = Color::White(),
                     const Affine2D& transform = {});
    // 9-slice: corners keep their size, edges and centre stretch.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color tint = Color::White(), const Affine2D& transform = {},
                    float borderScale = 1, bool fillCenter = true);
    // Only the filled part of the sprite shows (progress bars, radial timers).
    void DrawFilled(const Sprite& sprite, const Rect& rect, const FillSettings& fill, Color tint = Color::White(),
                    const Affine2D& transform = {});
    // Triangles (three indices each; no indices: consecutive vertex triples); texture may be null.
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices = {},
                      const Affine2D& transform = {});
    // Text laid out for a box whose top left is at boxOrigin (in transform coordinates).
    void DrawText(const TextImage& text, Vector2 boxOrigin, Color tint = Color::White(), const Affine2D& transform = {});

    void PushClip(const Rect& rect);
    void PopClip();
    // The clip in force, empty when drawing is not clipped.
    std::optional<Rect> Clip() const;

    // Backend submissions since BeginFrame.
    int DrawCalls() const { return drawCalls; }

protected:
    // An upright rectangle of colour.
    virtual void SubmitRect(const Rect& rect, Color color) = 0;
    // An upright textured rectangle.
    virtual void SubmitCopy(const Texture& texture, const Rect& source, const Rect& rect, Color tint) = 0;
    // Triangles in target pixels; texture may be null.
    virtual void SubmitGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    // A textured rectangle under a transform that turns, mirrors or shears it; drawn as
    // triangles unless the backend has a faster way.
    virtual void SubmitTurnedCopy(const Texture& texture, const Rect& source, const Rect& rect, Color tint, const Affine2D& transform);
    // A pixel-rounded clip, or none.
    virtual void ApplyClip(const Rect* clip) = 0;
    virtual void Clear(Color color) = 0;
    // Whether a texture may be drawn here.
    virtual bool Owns(const Texture& texture) const = 0;

private:
    bool Hidden() const { return !clips.empty() && clips.back().IsEmpty(); }
    void Count() { ++drawCalls; }
    void TexturedQuad(const Texture& texture, const Rect& source, const Rect& rect, Color tint, const Affine2D& transform);
    void ColoredQuad(const Rect& rect, Color color, const Affine2D& transform);

    std::vector<Rect> clips;
    std::vector<Vertex> scratch;
    int drawCalls = 0;
};

}  // namespace Engine::Render
