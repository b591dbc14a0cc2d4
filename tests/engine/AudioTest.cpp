/*
 * Tests audio from clip loading to the samples a device receives. The fixture puts a per-test
 * temporary directory ahead of the packaged resources, so a test can drop its own clip files
 * there. Record sends one clip through SDL's disk driver and reads the raw output back, which lets
 * loudness be checked as numbers. The other tests open the mixer themselves and check voice
 * counts, play state and logged lines. A driver is chosen through environment variables before the
 * mixer opens, and TearDown undoes both.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

namespace fs = std::filesystem;
using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioSource;

// The packaged clips over SDL's dummy driver (virtual time), or another driver the test names.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and test name keep test processes running side by side out of each
        // other's files.
        dir = fs::temp_directory_path() / ("orvane-audio-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left behind under the same name would feed old clips or device output into
        // this run.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Engine::Resources::ClearRoots();
        Engine::Resources::AddRoot(dir.string());
        Engine::Resources::AddRoot(ORVANE_SOURCE_DIR "/resources");
    }
    // Close is repeated until the mixer reports closed, so a test that stops early or opens it
    // more than once leaves nothing open. The driver variables go too, or the next test would open
    // this one's driver.
    void TearDown() override {
        while (AudioMixer::IsOpen()) AudioMixer::Close();
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        Engine::Resources::ClearRoots();
        fs::remove_all(dir);
        EngineTest::TearDown();
    }

    // Plays `clip` on a source through the disk driver and returns the 16-bit samples the
    // device was sent.
    std::vector<std::int16_t> Record(const char* clip, bool muted) {
        // SDL reads both variables when the audio device is opened, so they have to be set before
        // Open.
        const fs::path file = dir / "device.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        EXPECT_TRUE(AudioMixer::Open());
        EXPECT_EQ(AudioMixer::DriverName(), "disk");
        {
            // The inner block destroys the source before the mixer is closed below.
            AudioSource source(2);
            source.SetMute(muted);
            auto loaded = AudioClip::Load(clip);
            EXPECT_TRUE(loaded) << clip;
            source.PlayOneShot(loaded);
            // The disk driver takes samples at the device's pace.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            // Polls until the voice ends. The three-second deadline keeps a voice that never ends
            // from hanging the test.
            while (source.PlayingVoices() > 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // A voice can end before its last samples have been written, so the device gets a
            // little longer.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Closing comes before reading, so that the driver has finished with the file.
        AudioMixer::Close();
        std::ifstream in(file, std::ios::binary);
        std::vector<std::int16_t> samples;
        // Samples are read whole in native byte order; a single leftover byte at the end fails the
        // read and is dropped.
        std::int16_t sample;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
        return samples;
    }

    fs::path dir;
};

TEST_F(AudioTest, APlayedClipReachesTheDeviceAndAMutedOneStaysSilent) {
    const struct {
        bool muted;
        bool audible;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        const auto samples = Record("Orvane/Audio/OptionRight", c.muted);
        // Checked for the muted case as well: an empty recording would also have a peak of 0 and
        // prove nothing.
        ASSERT_GT(samples.size(), 1000u) << "the device ran";
        int peak = 0;
        // Widening to int first matters for -32768, whose absolute value 32768 does not fit in 16
        // bits.
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (c.audible) {
            EXPECT_GT(peak, 2000) << "the clip is heard";
            // The bounds are on a 16-bit scale with a maximum of 32767, so 24000 is about 73
            // percent of full level.
            EXPECT_LT(peak, 24000) << "and it is soft";
        } else {
            EXPECT_EQ(peak, 0);
        }
    }
}

TEST_F(AudioTest, MissingOrDamagedClipsLogOneLineAndLoadNothing) {
    ASSERT_TRUE(AudioMixer::Open());
    EXPECT_EQ(AudioMixer::DriverName(), "dummy");
    // Both streams are temporaries, closed at the end of their statement, so the files are
    // complete on disk before Load looks for them.
    std::ofstream(dir / "Broken.ogg", std::ios::binary) << "OggS but not really a stream";
    std::ofstream(dir / "Empty.wav", std::ios::binary);
    for (const char* path : {"Missing", "Broken", "Empty"}) {
        // Cleared on each pass, so the count of one below belongs to this path alone.
        logged.clear();
        EXPECT_FALSE(AudioClip::Load(path)) << path;
        ASSERT_EQ(logged.size(), 1u) << path;
        EXPECT_NE(logged[0].find(path), std::string::npos) << logged[0];
    }
    // Playing nothing is harmless.
    AudioSource source;
    source.PlayOneShot(nullptr);
    source.Play();
    EXPECT_EQ(source.PlayingVoices(), 0);
}

TEST_F(AudioTest, OneShotsOverlapAndTheOldestMakesWayWhenAllVoicesSound) {
    ASSERT_TRUE(AudioMixer::Open());
    auto clip = AudioClip::Load("Orvane/Audio/LevelComplete");
    ASSERT_TRUE(clip);
    AudioSource effects(3);
    for (int played = 1; played <= 4; ++played) {
        effects.PlayOneShot(clip);
        // The expected counts are 1, 2, 3 and 3: the fourth clip takes over a voice instead of
        // adding one.
        EXPECT_EQ(effects.PlayingVoices(), std::min(played, 3));
    }
    // A looping source keeps its first voice for the loop.
    AudioSource music(1);
    music.SetLoop(true);
    music.SetClip(AudioClip::Load("Orvane/Audio/Music"));
    // Setting a clip does not start it; only Play does.
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.PlayingVoices(), 1);
    music.SetMute(true);
    EXPECT_EQ(music.PlayingVoices(), 1) << "muting keeps it running";
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceSourcesStillTrackWhatWasAsked) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The unknown driver name makes opening fail, which logs the single line counted here and
    // again after the clip load.
    EXPECT_FALSE(AudioMixer::Open());
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_FALSE(AudioClip::Load("Orvane/Audio/ButtonClick"));
    EXPECT_EQ(logged.size(), 1u) << "no line per clip once the device is known to be missing";
    AudioSource music;
    music.SetLoop(true);
    music.Play();
    // No clip is set and no device exists, yet the source reports playing because Play was called
    // on a loop.
    EXPECT_TRUE(music.IsPlaying());
    AudioMixer::Close();
}

}  // namespace
