#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// A player of clips on voices of its own: Play runs its clip on the first voice (looping when
// Loop is set); PlayOneShot runs a clip once on a free voice (or the one that started first),
// over whatever plays. Mute silences its voices at once and keeps them running, so unmuting
// brings the sound back where it is. Without an open mixer nothing sounds, but IsPlaying still
// tells whether Play was asked for. Main thread only.
class AudioSource {
public:
    explicit AudioSource(int voices = 1);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetLoop(bool value) { loop = value; }
    bool Loop() const { return loop; }
    bool Mute() const { return mute; }
    void SetMute(bool value);

    void Play();
    void Stop();
    // A looping source plays from Play until Stop; otherwise while its first voice sounds.
    bool IsPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot);
    // Voices of this source that sound now (0 without an open mixer).
    int PlayingVoices() const;

private:
    int PickVoice() const;
    void Start(int voice, const AudioClip& played, bool looping);

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playing = false;
    int firstVoice;
    int voiceCount;
    std::uint64_t starts = 0;
    std::vector<std::uint64_t> startedAt;  // per voice: the start count when it last began
};

}  // namespace Engine
