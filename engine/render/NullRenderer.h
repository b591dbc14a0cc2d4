#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace Engine::Render {

// Draws nothing: for headless runs that need no pixels. Textures keep only their size;
// submissions are counted. Screenshots fail (use the offscreen SdlRenderer for those).
class NullRenderer : public Renderer {
public:
    NullRenderer(int width, int height) : width(width), height(height) {}

    int Width() const override { return width; }
    int Height() const override { return height; }
    std::string BackendName() const override { return "null"; }
    void Present() override {}
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, std::string_view name) override;
    SurfacePtr ReadPixels() override { return {}; }

    struct Counts {
        int rects = 0;
        int copies = 0;
        int geometry = 0;
        int vertices = 0;
    };
    // Submissions since construction.
    const Counts& Submitted() const { return counts; }

protected:
    void SubmitRect(const Rect&, Color) override { ++counts.rects; }
    void SubmitCopy(const Texture&, const Rect&, const Rect&, Color) override { ++counts.copies; }
    void SubmitGeometry(const Texture*, std::span<const Vertex> v, std::span<const int>) override {
        ++counts.geometry;
        counts.vertices += static_cast<int>(v.size());
    }
    void ApplyClip(const Rect*) override {}
    void Clear(Color) override {}
    bool Owns(const Texture& texture) const override { return texture.Owner() == token.get(); }

private:
    int width;
    int height;
    Counts counts;
    std::shared_ptr<int> token = std::make_shared<int>(0);
};

}  // namespace Engine::Render
