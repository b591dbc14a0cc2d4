/*
 * Checks particle emission, motion and drawing by counting live particles, reading their state and
 * counting pixels. Time moves in two ways: RunFrames lets the application update the system, with
 * 60 frames to a second, while Simulate steps it by hand after play-on-awake is turned off.
 * Drawing tests use Emit to get one motionless particle of known size, so the lit pixels can be
 * worked out exactly. The random seed is fixed in SetUp, so runs repeat.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "../render/RenderTestSupport.h"
#include "UiTestSupport.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
class ParticleTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Random::Seed(7);
        particles = Sized("Sparks", nullptr, {10, 10})->Owner()->AddComponent<ParticleSystem>();
        // Just under a second, so at 10 particles a second the oldest dies between two emissions
        // and not right on one, where rounding could tip the count.
        particles->SetStartLifetime({0.95f, 0.95f});
    }
    ParticleSystem* particles = nullptr;
};
}  // namespace

TEST_F(ParticleTest, RateFillsUpToRateTimesLifetimeAndHoldsThere) {
    particles->SetEmissionRate(10);
    // Started on its first frame; emission follows the cycle's clock.
    Application::RunFrames(30);
    // Half a second at 10 a second.
    EXPECT_EQ(particles->ParticleCount(), 5);
    Application::RunFrames(90);
    EXPECT_EQ(particles->ParticleCount(), 10);
    Application::RunFrames(600);
    EXPECT_EQ(particles->ParticleCount(), 10);
    EXPECT_TRUE(particles->IsPlaying());

    // Stopped: no more come and the live ones die out.
    particles->Stop();
    // One second outlasts the lifetime of 0.95, so even the youngest particle is gone.
    Application::RunFrames(60);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticleTest, EmissionDoesNotDependOnFrameLength) {
    particles->SetPlayOnAwake(false);
    particles->SetEmissionRate(7);
    // Lifetime and duration are far longer than the 1.5 seconds simulated, so no particle dies and
    // no cycle ends to blur the count.
    particles->SetStartLifetime({10, 10});
    particles->SetDuration(100);
    particles->Play();
    particles->Simulate(1.5f);
    int once = particles->ParticleCount();
    // Clears the live particles as well, so the second count starts from zero.
    particles->Stop(true);
    particles->Play();
    for (int i = 0; i < 90; ++i) particles->Simulate(1.0f / 60);
    // 7 * 1.5 = 10.5, and only whole particles come out.
    EXPECT_EQ(once, 10);
    EXPECT_EQ(particles->ParticleCount(), once);
}

TEST_F(ParticleTest, BurstsFireOncePerCycleWithinTheLimit) {
    particles->SetEmissionRate(0);
    particles->SetBursts({{0, 25}, {0.5f, 10}});
    // A quarter of a second is 15 frames, so each burst dies out before the next one. The checks
    // fall at frames 1, 21, 41 and 66: after the first burst, after its death, after the burst at
    // 0.5 seconds, and after the next cycle's burst at 1 second.
    particles->SetStartLifetime({0.25f, 0.25f});
    particles->SetDuration(1);
    Application::RunFrames(1);
    EXPECT_EQ(particles->ParticleCount(), 25);
    Application::RunFrames(20);
    EXPECT_EQ(particles->ParticleCount(), 0);
    Application::RunFrames(20);
    EXPECT_EQ(particles->ParticleCount(), 10);
    // Looping: the next cycle bursts again.
    Application::RunFrames(25);
    EXPECT_EQ(particles->ParticleCount(), 25);

    particles->Stop(true);
    particles->SetLooping(false);
    particles->SetMaxParticles(30);
    particles->SetBursts({{0, 100}});
    particles->Play();
    Application::RunFrames(1);
    // The burst of 100 is cut off at the limit of 30.
    EXPECT_EQ(particles->ParticleCount(), 30);
    // Runs past the one-second cycle, which no longer repeats, and past the particles' lifetime.
    Application::RunFrames(60);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticleTest, SeededRunsRepeatExactly) {
    // Resets and seeds before building a new system, so each run draws the same random numbers
    // from the start. It uses its own p and not the fixture's particles.
    auto run = [&](std::uint64_t seed) {
        Application::Reset();
        Random::Seed(seed);
        auto* p = Sized("Sparks", nullptr, {10, 10})->Owner()->AddComponent<ParticleSystem>();
        // Wide ranges here and below make the state depend on the random draws; with fixed values
        // different seeds could give equal results.
        p->SetStartLifetime({0.5f, 2});
        p->SetStartSpeed({50, 300});
        p->SetStartSize({4, 16});
        p->SetSpread(120);
        p->SetRadius(30);
        p->SetEmissionRate(40);
        p->SetGravity({0, -500});
        Application::RunFrames(90);
        std::vector<float> state;
        for (const auto& particle : p->Particles())
            state.insert(state.end(), {particle.position.x, particle.position.y, particle.lifetime, particle.size});
        return state;
    };
    auto first = run(11);
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

TEST_F(ParticleTest, GravityBendsTheFlight) {
    particles->SetPlayOnAwake(false);
    particles->SetStartSpeed({0, 0});
    particles->SetStartLifetime({5, 5});
    particles->SetGravity({0, -100});
    particles->Emit(1);
    for (int i = 0; i < 60; ++i) particles->Simulate(1.0f / 60);
    const auto& p = particles->Particles().at(0);
    EXPECT_NEAR(p.velocity.y, -100, 0.01f);
    // The exact fall is 100 / 2 = 50. Stepping in sixtieths can be off by about 0.83, for instance
    // 50.83 if speed is updated before position, hence the tolerance of 1.
    EXPECT_NEAR(p.position.y, -50, 1);
    EXPECT_NEAR(p.position.x, 0, 1e-4);
}

TEST_F(ParticleTest, DrawnAsSpritesInTheCanvasPassAndClippedByMasks) {
    auto* canvas = MakeCanvas({200, 200})->Owner();
    auto* mask = Sized("Mask", canvas, {200, 200});
    auto* emitter = Sized("Emitter", mask->Owner(), {10, 10});
    emitter->SetAnchoredPosition({-40, 0});
    auto* drawn = emitter->Owner()->AddComponent<ParticleSystem>();
    drawn->SetPlayOnAwake(false);
    drawn->SetStartSpeed({0, 0});
    drawn->SetStartSize({20, 20});
    drawn->SetColor(Color(0, 1, 0));
    drawn->Emit(1);

    auto& renderer = AttachOffscreen(200, 200);
    // Each call clears to black first, so every pixel that is not black belongs to the particle.
    auto draw = [&] {
        renderer.BeginFrame(Color::Black());
        Screen::DrawUI();
        return renderer.ReadPixels();
    };
    auto pixels = draw();
    // A 20 x 20 square centred on the emitter's pivot (60, 100).
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(pixels.get(), 60, 100), 0, 255, 0));
    EXPECT_EQ(RenderTest::CountNot(pixels.get(), 0, 0, 200, 200, 0, 0, 0), 400);

    // Shrunk to nothing and faded out over its life: half-way it is half the size and half seen.
    drawn->SetSizeOverLifetime(1, 0);
    drawn->SetColorOverLifetime(Color::White(), Color(1, 1, 1, 0));
    drawn->Simulate(drawn->Particles()[0].lifetime / 2);
    pixels = draw();
    // Half of 20 x 20 is 10 x 10, or 100 pixels.
    EXPECT_EQ(RenderTest::CountNot(pixels.get(), 0, 0, 200, 200, 0, 0, 0), 100);
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(pixels.get(), 60, 100), 0, 128, 0));

    // A mask whose left edge runs through the particle cuts it in half.
    mask->SetSizeDelta({120, 200});
    mask->Owner()->AddComponent<RectMask>();
    emitter->SetAnchoredPosition({-60, 0});
    pixels = draw();
    EXPECT_EQ(RenderTest::CountNot(pixels.get(), 0, 0, 200, 200, 0, 0, 0), 50);
}

TEST_F(ParticleTest, ANamedSpriteDrawsEveryParticle) {
    auto dir = RenderTest::TempDir("particle-sprites");
    std::filesystem::create_directories(dir / "Art");
    std::ofstream(dir / "Art" / "spark.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                             << R"(<rect width="8" height="8" fill="#0000ff"/></svg>)";
    // The resource roots are shared by the whole process, so they are saved here and put back at
    // the end. The checks between do not abort the test, so a failed one still reaches the
    // clean-up.
    auto saved = Resources::Roots();
    Resources::ClearRoots();
    Resources::AddRoot(dir.string());

    auto& renderer = AttachOffscreen(100, 100);
    auto* canvas = MakeCanvas({100, 100});
    auto* drawn = Sized("Sparks", canvas->Owner(), {10, 10})->Owner()->AddComponent<ParticleSystem>();
    drawn->SetPlayOnAwake(false);
    drawn->SetStartSpeed({0, 0});
    drawn->SetStartSize({16, 16});
    drawn->SetSpriteName("Art/spark.svg");
    drawn->Emit(1);
    renderer.BeginFrame(Color::Black());
    Screen::DrawUI();
    auto pixels = renderer.ReadPixels();
    EXPECT_TRUE(RenderTest::Near(RenderTest::PixelAt(pixels.get(), 50, 50), 0, 0, 255));
    // The 8 x 8 image is stretched to the particle's size of 16 x 16.
    EXPECT_EQ(RenderTest::CountNot(pixels.get(), 0, 0, 100, 100, 0, 0, 0), 16 * 16);

    Resources::ClearRoots();
    for (const auto& r : saved) Resources::AddRoot(r);
    std::filesystem::remove_all(dir);
}

TEST_F(ParticleTest, ALongStepEmitsOnlyItsLastCycleAndLimitsHold) {
    particles->SetPlayOnAwake(false);
    particles->SetEmissionRate(0);
    particles->SetBursts({{0.5f, 5}});
    particles->SetStartLifetime({100, 100});
    particles->SetDuration(1);
    particles->Play();
    // The step spans 100000 cycles of one second. With a lifetime of 100 seconds, bursts from
    // about the last hundred cycles would still be alive if each were emitted, around 500
    // particles instead of 5.
    particles->Simulate(100000);
    EXPECT_EQ(particles->ParticleCount(), 5);

    // Out-of-range settings are clamped, not refused: the getter returns the limit.
    particles->SetMaxParticles(1 << 30);
    EXPECT_EQ(particles->MaxParticles(), ParticleSystem::ParticleLimit);
    particles->SetEmissionRate(1e30f);
    EXPECT_LE(particles->EmissionRate(), 1e6f);
}
