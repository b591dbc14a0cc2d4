#pragma once

#include <string>
#include <vector>

namespace OrvaneTools::Sound {

// Mono samples in [-1, 1] at SampleRate.
using Samples = std::vector<float>;

inline constexpr int SampleRate = 22050;

struct Recipe {
    std::string name;  // file name without extension
    bool loops;        // the music: its end joins its start
    Samples (*make)();
};

// Every clip of the game and the music loop, in the order of the game's sound types, the
// music last.
const std::vector<Recipe>& Recipes();

}  // namespace OrvaneTools::Sound
