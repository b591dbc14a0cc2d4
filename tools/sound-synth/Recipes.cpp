#include "tools/sound-synth/Recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace OrvaneTools::Sound {
namespace {

constexpr double Pi = 3.14159265358979323846;

// Equal-tempered pitch of a MIDI note (69 = A4 = 440 Hz).
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

int Frames(double seconds) { return static_cast<int>(std::lround(seconds * SampleRate)); }

// A struck tone: a short linear attack, then an exponential fall with `decay` seconds per
// e-fold; soft overtones give it warmth. Added into `out` from `start`, wrapping round the
// end when `wrap` is set (a loop), else cut at the end.
void AddBell(Samples& out, double start, double freq, double length, double gain, double decay, bool wrap = false,
             double overtone = 0.25) {
    const int first = Frames(start);
    const int count = Frames(length);
    const int attack = Frames(0.006);
    const int release = Frames(0.02);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double env = std::exp(-t / decay);
        if (i < attack) env *= static_cast<double>(i) / attack;
        if (i > count - release) env *= static_cast<double>(count - i) / release;
        const double phase = 2 * Pi * freq * t;
        const double value = std::sin(phase) + overtone * std::sin(2 * phase) + overtone * 0.2 * std::sin(3 * phase);
        int at = first + i;
        if (wrap) at %= static_cast<int>(out.size());
        else if (at >= static_cast<int>(out.size())) break;
        out[at] += static_cast<float>(gain * env * value);
    }
}

// A tone gliding from `from` to `to` Hz under a raised-cosine envelope.
void AddGlide(Samples& out, double start, double length, double from, double to, double gain) {
    const int first = Frames(start);
    const int count = Frames(length);
    double phase = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double x = static_cast<double>(i) / count;
        const double freq = from * std::pow(to / from, x);
        phase += 2 * Pi * freq / SampleRate;
        const double env = 0.5 - 0.5 * std::cos(2 * Pi * x);
        out[first + i] += static_cast<float>(gain * env * (std::sin(phase) + 0.15 * std::sin(2 * phase)));
    }
}

// Soft filtered noise under a raised-cosine envelope (the air of a swish).
void AddBreath(Samples& out, double start, double length, double gain, std::uint32_t seed) {
    const int first = Frames(start);
    const int count = Frames(length);
    std::uint32_t state = seed;
    double low = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / (1u << 24) * 2 - 1;
        low += 0.08 * (white - low);
        const double x = static_cast<double>(i) / count;
        out[first + i] += static_cast<float>(gain * (0.5 - 0.5 * std::cos(2 * Pi * x)) * low);
    }
}

// Scales the clip so its loudest sample reaches `peak`.
Samples Normalised(Samples samples, double peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest > 0)
        for (float& s : samples) s = static_cast<float>(s * peak / loudest);
    return samples;
}

// An effect's last touch: a short fade to rest (no click where a tone is cut) and its level.
Samples Finished(Samples samples, double peak) {
    const int fade = std::min<int>(Frames(0.012), static_cast<int>(samples.size()));
    for (int i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    return Normalised(std::move(samples), peak);
}

Samples Silence(double seconds) { return Samples(Frames(seconds), 0.0f); }

// Effects peak well below full scale: they sit over the music without startling.
constexpr double EffectPeak = 0.45;

Samples ButtonClick() {
    Samples out = Silence(0.07);
    AddBell(out, 0, Note(84), 0.07, 1.0, 0.018, false, 0.1);  // C6, a soft tap
    AddBell(out, 0, Note(96), 0.03, 0.25, 0.008, false, 0.0);
    return Finished(out, EffectPeak * 0.8);
}

Samples OptionRight() {
    Samples out = Silence(0.6);
    AddBell(out, 0.0, Note(79), 0.6, 1.0, 0.18);   // G5
    AddBell(out, 0.09, Note(84), 0.5, 1.0, 0.22);  // C6
    AddBell(out, 0.09, Note(88), 0.5, 0.45, 0.2);  // E6 over it
    return Finished(out, EffectPeak);
}

Samples OptionMistake() {
    Samples out = Silence(0.55);
    AddBell(out, 0.0, Note(64), 0.55, 1.0, 0.16, false, 0.4);   // E4
    AddBell(out, 0.14, Note(60), 0.41, 1.0, 0.16, false, 0.4);  // C4, down a third
    return Finished(out, EffectPeak * 0.85);
}

Samples LevelComplete() {
    Samples out = Silence(1.5);
    const int notes[] = {72, 76, 79, 84};  // C major, up to C6
    for (int i = 0; i < 4; ++i) AddBell(out, i * 0.11, Note(notes[i]), 1.5 - i * 0.11, 1.0, 0.35);
    AddBell(out, 0.44, Note(88), 1.0, 0.5, 0.4);  // E6 shimmer on top
    return Finished(out, EffectPeak);
}

Samples ItemHint() {
    Samples out = Silence(0.45);
    AddGlide(out, 0, 0.2, Note(79), Note(91), 0.6);
    const int sparkle[] = {91, 95, 98};
    for (int i = 0; i < 3; ++i) AddBell(out, 0.12 + i * 0.06, Note(sparkle[i]), 0.45 - 0.12 - i * 0.06, 0.5, 0.08, false, 0.0);
    return Finished(out, EffectPeak * 0.85);
}

Samples LevelProgress() {
    Samples out = Silence(0.5);
    AddBell(out, 0.0, Note(74), 0.5, 1.0, 0.15);   // D5
    AddBell(out, 0.08, Note(79), 0.42, 0.9, 0.18); // G5
    return Finished(out, EffectPeak * 0.85);
}

Samples LevelUp() {
    Samples out = Silence(1.1);
    const int run[] = {67, 71, 74, 79, 83};  // G major, rising
    for (int i = 0; i < 5; ++i) AddBell(out, i * 0.08, Note(run[i]), 1.1 - i * 0.08, 1.0, 0.25);
    return Finished(out, EffectPeak);
}

Samples ViewEnter() {
    Samples out = Silence(0.2);
    AddGlide(out, 0, 0.2, Note(67), Note(79), 0.7);
    AddBreath(out, 0, 0.2, 0.5, 11);
    return Finished(out, EffectPeak * 0.55);
}

Samples ViewQuit() {
    Samples out = Silence(0.2);
    AddGlide(out, 0, 0.2, Note(79), Note(67), 0.7);
    AddBreath(out, 0, 0.2, 0.5, 23);
    return Finished(out, EffectPeak * 0.55);
}

Samples AddGem() {
    Samples out = Silence(0.3);
    AddBell(out, 0, Note(88), 0.3, 1.0, 0.07, false, 0.05);     // E6
    AddBell(out, 0.035, Note(95), 0.26, 0.7, 0.06, false, 0.0); // B6
    return Finished(out, EffectPeak * 0.7);
}

Samples Countdown() {
    Samples out = Silence(0.12);
    AddBell(out, 0, Note(81), 0.12, 1.0, 0.03, false, 0.5);  // A5, a wooden tick
    return Finished(out, EffectPeak * 0.75);
}

// Sixteen seconds of a slow C - Am - F - G progression: a soft pad holds each chord and a
// music-box line picks its notes. Everything is written round the loop, so the last sample
// leads into the first.
Samples Music() {
    constexpr double bar = 4.0;
    Samples out = Silence(4 * bar);
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int size = static_cast<int>(out.size());
    for (int c = 0; c < 4; ++c) {
        // The pad: each chord swells in and out over a bar and a half, overlapping its
        // neighbours; a slow shimmer keeps it alive.
        const int first = Frames((c - 0.25) * bar);
        const int count = Frames(1.5 * bar);
        for (int i = 0; i < count; ++i) {
            const double x = static_cast<double>(i) / count;
            const double env = std::pow(std::sin(Pi * x), 2);
            const double t = static_cast<double>(first + i) / SampleRate;
            double value = 0;
            for (int note : chords[c]) {
                const double f = Note(note);
                value += std::sin(2 * Pi * f * t) + 0.2 * std::sin(2 * Pi * 2 * f * t + 0.3);
            }
            value *= 1 + 0.08 * std::sin(2 * Pi * 0.25 * t);
            out[((first + i) % size + size) % size] += static_cast<float>(0.18 * env * value);
        }
        // The line: root, fifth, tenth, fifth over the bar, an octave up.
        const int line[4] = {chords[c][0] + 12, chords[c][2] + 12, chords[c][1] + 24, chords[c][2] + 12};
        for (int n = 0; n < 4; ++n) AddBell(out, c * bar + n * bar / 4, Note(line[n]), 2.5, 0.32, 0.6, true, 0.15);
    }
    return Normalised(out, 0.32);
}

}  // namespace

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"ButtonClick", false, ButtonClick}, {"OptionRight", false, OptionRight},
        {"OptionMistake", false, OptionMistake}, {"LevelComplete", false, LevelComplete},
        {"ItemHint", false, ItemHint},       {"LevelProgress", false, LevelProgress},
        {"LevelUp", false, LevelUp},         {"ViewEnter", false, ViewEnter},
        {"ViewQuit", false, ViewQuit},       {"AddGem", false, AddGem},
        {"Countdown", false, Countdown},     {"Music", true, Music},
    };
    return recipes;
}

}  // namespace OrvaneTools::Sound
