/*
 * Opens and closes the one SDL_mixer device by reference count, and hands out runs of adjacent
 * mixer channels, called voices, to sources. Everything works on one shared MixerState. The voice
 * table outlives the device: voices can be taken while it is closed, and Open sizes SDL_mixer's
 * channels from the table. An Open that fails still counts and still needs its Close.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {
namespace {
struct MixerState {
    int openCount = 0;
    bool open = false;
    bool failureLogged = false;
    std::vector<bool> voices;  // taken voices
    std::atomic<unsigned> generation{0};
};

MixerState& State() {
    static MixerState state;
    return state;
}

constexpr int ChunkSamples = 1024;
// Nobody listens to a virtual-time device; a short buffer lets closing it return in a few
// milliseconds instead of waiting out two long ones.
constexpr int VirtualChunkSamples = 128;
}  // namespace

bool AudioMixer::Open() {
    auto& s = State();
    // The count rises before anything is tried, so a nested call only reports the state: after a
    // failed first Open, a second one returns false without trying the device again.
    if (s.openCount++ > 0) return s.open;
    // Virtual time means no listener: a device that needs no hardware. SDL_AUDIODRIVER in
    // the environment wins over this hint.
    if (Time::IsVirtual()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    else SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (!s.failureLogged) Log::Warning(std::string("Sound is off: no audio driver (") + SDL_GetError() + ")");
        s.failureLogged = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, Channels, Time::IsVirtual() ? VirtualChunkSamples : ChunkSamples, nullptr, 0) != 0) {
        if (!s.failureLogged) Log::Warning(std::string("Sound is off: the audio device cannot open (") + Mix_GetError() + ")");
        s.failureLogged = true;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(static_cast<int>(s.voices.size()));
    s.open = true;
    // Raised after the device is ready; the release pairs with the acquire in OpenGeneration.
    s.generation.fetch_add(1, std::memory_order_release);
    return true;
}

void AudioMixer::Close() {
    auto& s = State();
    if (s.openCount == 0 || --s.openCount > 0) return;
    // A failed Open has already undone its own steps.
    if (!s.open) return;
    s.open = false;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::IsOpen() { return State().open; }

unsigned AudioMixer::OpenGeneration() { return State().generation.load(std::memory_order_acquire); }

std::string AudioMixer::DriverName() {
    if (!State().open) return {};
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

void AudioMixer::SetPaused(bool paused) {
    if (!State().open) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int AudioMixer::AllocateVoices(int count) {
    if (count <= 0) return -1;
    auto& voices = State().voices;
    int run = 0;
    for (int i = 0; i < static_cast<int>(voices.size()); ++i) {
        // Length of the free run that ends at i. With voices taken, free, free and a count of 2,
        // run reaches 2 at i = 2 and the result is 1.
        run = voices[i] ? 0 : run + 1;
        if (run == count) {
            for (int v = i - count + 1; v <= i; ++v) voices[v] = true;
            return i - count + 1;
        }
    }
    // Grow by what the free run at the end lacks.
    const int first = static_cast<int>(voices.size()) - run;
    // With 4 voices of which only the last is free, run is 1 and first is 3; a count of 3 grows
    // the table to 6.
    voices.resize(first + count, false);
    for (int v = first; v < first + count; ++v) voices[v] = true;
    if (State().open) Mix_AllocateChannels(static_cast<int>(voices.size()));
    return first;
}

void AudioMixer::ReleaseVoices(int first, int count) {
    auto& voices = State().voices;
    // A first of -1, AllocateVoices's refusal, ends the loop at once.
    for (int v = first; v >= 0 && v < first + count && v < static_cast<int>(voices.size()); ++v) {
        if (State().open) Mix_HaltChannel(v);
        voices[v] = false;
    }
}

}  // namespace Engine
