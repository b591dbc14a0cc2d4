// What sound costs the game: decoding the packaged clips at start-up and starting an effect.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/BuildInfo.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

const char* const kClips[] = {"ButtonClick", "OptionRight", "OptionMistake", "LevelComplete", "ItemHint", "LevelProgress",
                              "LevelUp",     "ViewEnter",   "ViewQuit",      "AddGem",        "Countdown",  "Music"};

// SDL's dummy driver: the mixer's work without a sound card.
struct Mixer {
    Mixer() {
        Engine::Time::SetVirtual(true);
        Engine::Resources::ClearRoots();
        Engine::Resources::AddRoot(std::string(Engine::BuildInfo::SourceDir) + "/resources");
        Engine::AudioMixer::Open();
    }
    ~Mixer() { Engine::AudioMixer::Close(); }
};

// All twelve files, read and decoded to the device format, as the audio controller does at start-up.
void BM_DecodeAllClips(benchmark::State& state) {
    Mixer mixer;
    for (auto _ : state) {
        for (const char* name : kClips) {
            auto clip = Engine::AudioClip::Load(std::string("Orvane/Audio/") + name);
            benchmark::DoNotOptimize(clip);
        }
    }
}
BENCHMARK(BM_DecodeAllClips)->Unit(benchmark::kMillisecond);

// One effect started on a source of eight voices, as a button click does.
void BM_PlayOneShot(benchmark::State& state) {
    Mixer mixer;
    auto clip = Engine::AudioClip::Load("Orvane/Audio/ButtonClick");
    Engine::AudioSource effects(8);
    for (auto _ : state) effects.PlayOneShot(clip);
}
BENCHMARK(BM_PlayOneShot);

}  // namespace
