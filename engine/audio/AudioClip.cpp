#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>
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
            // SDL_mixer opens its decoders on the first load after the device opens, unguarded:
            // that load runs alone, later ones may run side by side on several threads.
            static std::mutex firstLoad;
            static std::atomic<unsigned> decodersOpenFor{0};
            const unsigned device = AudioMixer::OpenGeneration();
            bool loaded = false;
            if (decodersOpenFor.load(std::memory_order_acquire) != device) {
                std::lock_guard lock(firstLoad);
                if (decodersOpenFor.load(std::memory_order_relaxed) != device) {
                    chunk = Mix_LoadWAV_RW(rw, 1);
                    decodersOpenFor.store(device, std::memory_order_release);
                    loaded = true;
                }
            }
            if (!loaded) chunk = Mix_LoadWAV_RW(rw, 1);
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
