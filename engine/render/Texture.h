#pragma once

#include <memory>

struct SDL_Surface;
struct SDL_Texture;

namespace Engine::Render {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
// An owned SDL surface.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A GPU (or software) texture made by a Renderer. It keeps its renderer's SDL state alive,
// so it may outlive the Renderer object that made it; drawing it elsewhere is refused.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(SDL_Texture* handle, int width, int height, std::shared_ptr<void> owner);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Handle() const { return handle; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Identifies the SDL renderer the texture belongs to.
    const void* Owner() const { return owner.get(); }

private:
    SDL_Texture* handle;
    int width;
    int height;
    std::shared_ptr<void> owner;
};

}  // namespace Engine::Render
