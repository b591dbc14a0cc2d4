#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <mutex>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    if (!AudioMixer::IsOpen()) return nullptr;
    const auto bytes = Resources::LoadBytes(resourcePath);
    if (!bytes) {
        Log::Warning("Sound clip " + std::string(resourcePath) + " is missing; it stays silent");
        return nullptr;
    }
    return Decode(bytes->data(), bytes->size(), resourcePath);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const void* bytes, std::size_t size, std::string_view name) {
    if (!AudioMixer::IsOpen()) return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (size > 0 && size <= static_cast<std::size_t>(INT32_MAX)) {
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size))) {
            // SDL_mixer's loaders share state unguarded (its decoders open on the first load,
            // and side-by-side loads were seen to fail now and then): one load at a time. Clips
            // still decode on workers, the music first.
            static std::mutex loading;
            std::lock_guard lock(loading);
            chunk = Mix_LoadWAV_RW(rw, 1);
        }
    }
    if (!chunk || chunk->alen == 0) {
        Log::Warning("Sound clip " + std::string(name) + " cannot be decoded (" +
                     (chunk ? std::string("no samples") : std::string(Mix_GetError())) + "); it stays silent");
        if (chunk) Mix_FreeChunk(chunk);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(chunk, std::string(name)));
}

AudioClip::~AudioClip() { Mix_FreeChunk(chunk); }

double AudioClip::LengthSeconds() const {
    constexpr int bytesPerFrame = AudioMixer::Channels * 2;
    return static_cast<double>(chunk->alen) / bytesPerFrame / AudioMixer::Frequency;
}

}  // namespace Engine
