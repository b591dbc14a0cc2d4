/*
 * Releases SDL surfaces and textures with their owning objects; a texture's owner reference is
 * dropped only after its handle is destroyed.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

namespace Engine::Render {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Texture::Texture(SDL_Texture* handle, int width, int height, std::shared_ptr<void> owner)
    : handle(handle), width(width), height(height), owner(std::move(owner)) {}

Texture::~Texture() {
    if (handle) SDL_DestroyTexture(handle);
}

}  // namespace Engine::Render
