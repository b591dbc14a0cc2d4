/*
 * Loads the sound effects and the music through the engine and checks the decoded samples against
 * limits on length, loudness, fade-out and loop seam. The fixture sets the resource root and opens
 * the mixer before each test, since the tests read samples in the mixer's own format, and undoes
 * both afterwards. Both tests work on the left channel that Left extracts. File sizes are read
 * from the source tree instead, so they count the compressed bytes.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace {

namespace fs = std::filesystem;
using Engine::AudioClip;
using Engine::AudioMixer;

const fs::path kAudio = fs::path(ORVANE_SOURCE_DIR) / "resources/Orvane/Audio";

// The clips as the mixer holds them: 16-bit stereo at the device rate.
class SoundClipsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::ClearRoots();
        Engine::Resources::AddRoot(ORVANE_SOURCE_DIR "/resources");
        ASSERT_TRUE(AudioMixer::Open());
    }
    void TearDown() override {
        AudioMixer::Close();
        Engine::Resources::ClearRoots();
        EngineTest::TearDown();
    }
    // The left channel of a decoded clip.
    static std::vector<int> Left(const AudioClip& clip) {
        const Mix_Chunk* chunk = clip.Chunk();
        // alen counts bytes, and a stereo frame of two 16-bit samples takes 4, so 400 bytes give
        // 100 left samples.
        std::vector<int> left(chunk->alen / 4);
        for (std::size_t i = 0; i < left.size(); ++i) {
            std::int16_t s;
            // The left sample is the first half of each frame; the right one, at offset 2, is
            // skipped. memcpy reads it from the byte buffer without alignment or aliasing trouble.
            std::memcpy(&s, chunk->abuf + i * 4, sizeof s);
            left[i] = s;
        }
        return left;
    }
};

TEST_F(SoundClipsTest, EveryClipIsShortSoftAndSmall) {
    const char* effects[] = {"ButtonClick", "OptionRight", "OptionMistake", "LevelComplete", "ItemHint", "LevelProgress",
                             "LevelUp",     "ViewEnter",   "ViewQuit",      "AddGem",        "Countdown"};
    std::uintmax_t bytes = 0;
    for (const char* name : effects) {
        const auto clip = AudioClip::Load(std::string("Orvane/Audio/") + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->LengthSeconds(), 0.03) << name;
        EXPECT_LT(clip->LengthSeconds(), 2.0) << name;
        int peak = 0;
        const auto left = Left(*clip);
        for (int s : left) peak = std::max(peak, std::abs(s));
        EXPECT_LT(peak, 20000) << name << " is soft";
        EXPECT_GT(peak, 3000) << name << " is heard";
        // It fades out rather than stopping dead.
        EXPECT_LT(std::abs(left.back()), 600) << name;
        bytes += fs::file_size(kAudio / (std::string(name) + ".ogg"));
    }
    bytes += fs::file_size(kAudio / "Music.ogg");
    EXPECT_LT(bytes, 400u * 1024) << "the sounds stay small";
    logged.clear();
}

TEST_F(SoundClipsTest, TheMusicLoopJoinsWithoutAClick) {
    const auto music = AudioClip::Load("Orvane/Audio/Music");
    ASSERT_TRUE(music);
    EXPECT_GT(music->LengthSeconds(), 8.0);
    const auto left = Left(*music);
    // The step across the seam is like the steps just before and after it.
    constexpr std::size_t near = 200;
    int localStep = 0;
    for (std::size_t i = 1; i < near; ++i) {
        localStep = std::max(localStep, std::abs(left[i] - left[i - 1]));
        // Counts back from the end: i = 1 compares the last two samples, i = 199 those at size -
        // 199 and size - 200.
        localStep = std::max(localStep, std::abs(left[left.size() - i] - left[left.size() - i - 1]));
    }
    const int seam = std::abs(left.front() - left.back());
    // The allowance scales with the music around the seam: neighbouring steps of up to 150 permit
    // a jump of 300.
    EXPECT_LE(seam, 2 * localStep) << "seam " << seam << ", steps near it up to " << localStep;
    EXPECT_GT(std::abs(left.front()) + std::abs(left[left.size() / 2]), 0) << "the loop is not silence";
}

}  // namespace
