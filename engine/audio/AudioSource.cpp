/*
 * Plays clips on a run of mixer channels that the constructor takes and the destructor gives back.
 * Play and PlayOneShot both end in Start, which numbers the starts so that PickVoice can find the
 * oldest voice when none is free.
 */
#include "engine/audio/AudioSource.h"

#include <SDL2/SDL_mixer.h>

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioSource::AudioSource(int voices)
    : firstVoice(AudioMixer::AllocateVoices(voices < 1 ? 1 : voices)),
      voiceCount(voices < 1 ? 1 : voices),
      startedAt(voiceCount, 0) {}

AudioSource::~AudioSource() { AudioMixer::ReleaseVoices(firstVoice, voiceCount); }

void AudioSource::SetMute(bool value) {
    mute = value;
    if (!AudioMixer::IsOpen()) return;
    for (int v = 0; v < voiceCount; ++v) Mix_Volume(firstVoice + v, mute ? 0 : MIX_MAX_VOLUME);
}

void AudioSource::Play() {
    playing = true;
    if (clip) Start(0, *clip, loop);
}

void AudioSource::Stop() {
    playing = false;
    if (AudioMixer::IsOpen())
        for (int v = 0; v < voiceCount; ++v) Mix_HaltChannel(firstVoice + v);
}

bool AudioSource::IsPlaying() const {
    // Nothing clears the flag when a clip runs out, so a clip that does not loop is judged by its
    // channel.
    if (loop || !AudioMixer::IsOpen()) return playing;
    return Mix_Playing(firstVoice) != 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot) {
    if (!oneShot) return;
    Start(PickVoice(), *oneShot, false);
}

int AudioSource::PlayingVoices() const {
    if (!AudioMixer::IsOpen()) return 0;
    int count = 0;
    for (int v = 0; v < voiceCount; ++v) count += Mix_Playing(firstVoice + v) != 0;
    return count;
}

int AudioSource::PickVoice() const {
    // Voice 0 belongs to Play when the source loops.
    const int from = loop && voiceCount > 1 ? 1 : 0;
    int oldest = from;
    for (int v = from; v < voiceCount; ++v) {
        if (!AudioMixer::IsOpen() || Mix_Playing(firstVoice + v) == 0) return v;
        // With start numbers 7, 4 and 9, all sounding, voice 1 is cut off and reused.
        if (startedAt[v] < startedAt[oldest]) oldest = v;
    }
    return oldest;
}

void AudioSource::Start(int voice, const AudioClip& played, bool looping) {
    startedAt[voice] = ++starts;
    if (!AudioMixer::IsOpen()) return;
    const int channel = firstVoice + voice;
    // A channel keeps its volume between clips and owners, so it is set again at each start.
    Mix_Volume(channel, mute ? 0 : MIX_MAX_VOLUME);
    Mix_PlayChannel(channel, played.Chunk(), looping ? -1 : 0);
}

}  // namespace Engine
