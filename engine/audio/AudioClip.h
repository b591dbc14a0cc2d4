#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace Engine {

// A sound decoded into the mixer's format (OGG Vorbis or WAV), ready to play.
class AudioClip {
public:
    // Loads and decodes a packaged resource. Empty when the mixer is closed (silently: the
    // mixer has said why) or when the resource is missing or cannot be decoded (one log line).
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // The same from bytes in memory; `name` goes into the log line.
    static std::shared_ptr<AudioClip> Decode(const void* bytes, std::size_t size, std::string_view name);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    double LengthSeconds() const;
    Mix_Chunk* Chunk() const { return chunk; }

private:
    AudioClip(Mix_Chunk* chunk, std::string name) : chunk(chunk), name(std::move(name)) {}
    Mix_Chunk* chunk;
    std::string name;
};

}  // namespace Engine
