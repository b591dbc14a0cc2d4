/*
 * Takes only the size from a surface, never its pixels, and answers a null surface with null.
 */
#include "engine/render/NullRenderer.h"

#include <SDL2/SDL.h>

namespace Engine::Render {

std::shared_ptr<Texture> NullRenderer::CreateTexture(SDL_Surface* surface, std::string_view) {
    if (!surface) return nullptr;
    return std::make_shared<Texture>(nullptr, surface->w, surface->h, token);
}

}  // namespace Engine::Render
