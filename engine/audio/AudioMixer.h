#pragma once

#include <string>

namespace Engine {

// The sound device, mixed by SDL_mixer: 44.1 kHz stereo, any number of voices. Runs with
// virtual time (headless runs, tests) use SDL's dummy driver unless SDL_AUDIODRIVER names
// another (the disk driver writes what it plays to SDL_DISKAUDIOFILE). Main thread only.
class AudioMixer {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    // Opens the device on the first call; every call needs one Close. False (with one log
    // line on the first failure) when there is no device: the game then runs silent.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // Counts the opens of the device (1 for the first); any thread may ask.
    static unsigned OpenGeneration();
    // The driver in use ("pulseaudio", "dummy", "disk", ...), empty when closed.
    static std::string DriverName();

    // Holds every sounding voice where it is (the app left the foreground), or lets them go on.
    static void SetPaused(bool paused);

    // Voices [first, first + count) for one source, or -1 when `count` is not positive.
    static int AllocateVoices(int count);
    static void ReleaseVoices(int first, int count);
};

}  // namespace Engine
