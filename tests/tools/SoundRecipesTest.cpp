#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/sound-synth/Recipes.h"

namespace {

using OrvaneTools::Sound::Recipes;
using OrvaneTools::Sound::SampleRate;

// The synthesised sounds before encoding: effects begin and end at rest and stay soft; the
// loop's last sample leads into its first as any two neighbours do.
TEST(SoundRecipesTest, EffectsStartAndEndAtRestAndTheLoopHasNoSeam) {
    ASSERT_EQ(Recipes().size(), 12u) << "eleven effects and the music";
    for (const auto& recipe : Recipes()) {
        const auto samples = recipe.make();
        ASSERT_GT(samples.size(), static_cast<std::size_t>(SampleRate / 50)) << recipe.name;
        float peak = 0, largestStep = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::fabs(samples[i]));
            if (i > 0) largestStep = std::max(largestStep, std::fabs(samples[i] - samples[i - 1]));
        }
        EXPECT_LE(peak, 0.5f) << recipe.name;
        EXPECT_GT(peak, 0.1f) << recipe.name;
        if (recipe.loops) {
            EXPECT_LE(std::fabs(samples.front() - samples.back()), largestStep) << recipe.name;
            EXPECT_GE(samples.size(), static_cast<std::size_t>(8 * SampleRate)) << recipe.name;
        } else {
            EXPECT_LT(std::fabs(samples.front()), 0.01f) << recipe.name;
            EXPECT_LT(std::fabs(samples.back()), 0.01f) << recipe.name;
            EXPECT_LT(samples.size(), static_cast<std::size_t>(2 * SampleRate)) << recipe.name;
        }
    }
}

}  // namespace
