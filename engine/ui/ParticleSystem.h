#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::UI {

// A value drawn uniformly between min and max for each new particle.
struct RandomRange {
    float min = 0;
    float max = 0;
    float Draw() const;
};

// Sprites emitted from a node's pivot that fly, fall, grow or shrink and fade over their life.
// Emission is continuous (rate per second of the cycle) and in bursts at set times of the
// cycle; every random draw comes from Engine::Random, so a seeded run repeats exactly.
// Particles live in the node's space (they move with it), y up, in canvas units.
class ParticleSystem : public Graphic {
public:
    // Reads the "particles" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    ParticleSystem() { SetRaycastTarget(false); }
    ParticleSystem(const ParticleSystem& other);

    // Cycle length in seconds; a looping system starts a new cycle after it.
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value > 0.001f ? value : 0.001f; }
    bool Looping() const { return looping; }
    void SetLooping(bool value) { looping = value; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    // Advance with unscaled time (screens shown while the game is paused).
    bool UseUnscaledTime() const { return useUnscaledTime; }
    void SetUseUnscaledTime(bool value) { useUnscaledTime = value; }
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int value) { maxParticles = value < 0 ? 0 : (value > ParticleLimit ? ParticleLimit : value); }
    static constexpr int ParticleLimit = 100000;

    RandomRange StartLifetime() const { return startLifetime; }
    void SetStartLifetime(RandomRange value) { startLifetime = value; }
    RandomRange StartSpeed() const { return startSpeed; }
    void SetStartSpeed(RandomRange value) { startSpeed = value; }
    RandomRange StartSize() const { return startSize; }
    void SetStartSize(RandomRange value) { startSize = value; }

    // Particles per second while emitting.
    float EmissionRate() const { return emissionRate; }
    void SetEmissionRate(float value) { emissionRate = value > 0 ? (value < 1e6f ? value : 1e6f) : 0; }
    const std::vector<Burst>& Bursts() const { return bursts; }
    void SetBursts(std::vector<Burst> value) { bursts = std::move(value); }

    // Direction of emission (degrees, 0 = right, 90 = up) and the full width of the cone.
    float Angle() const { return angle; }
    void SetAngle(float value) { angle = value; }
    float Spread() const { return spread; }
    void SetSpread(float value) { spread = value; }
    // Particles start anywhere within this distance of the pivot.
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value < 0 ? 0 : value; }
    // Acceleration, units per second squared (y up: a fall is negative y).
    Vector2 Gravity() const { return gravity; }
    void SetGravity(Vector2 value) { gravity = value; }

    // Size multiplier and colour (multiplied with the tint) from birth to death.
    float StartSizeMultiplier() const { return sizeStart; }
    float EndSizeMultiplier() const { return sizeEnd; }
    void SetSizeOverLifetime(float start, float end) { sizeStart = start; sizeEnd = end; }
    Color StartColor() const { return colorStart; }
    Color EndColor() const { return colorEnd; }
    void SetColorOverLifetime(Color start, Color end) { colorStart = start; colorEnd = end; }

    // The sprite each particle draws; a sprite by resource name is loaded when first drawn.
    const Render::Sprite& Sprite() const { return sprite; }
    void SetSprite(Render::Sprite value) { sprite = std::move(value); }
    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string value);

    // Starts (or resumes) emitting from the start of a cycle.
    void Play();
    // Stops emitting; with clear, the live particles go too, otherwise they live out.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    // Emits `count` particles now (within the particle limit).
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds into the current cycle.
    double CycleTime() const { return cycleTime; }

    // Advances by `dt` seconds: ages and moves the particles, removes the dead, then emits.
    void Simulate(float dt);

    bool Raycast(Vector2) const override { return false; }
    void Draw(DrawContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Emission over the part [from, to) of a cycle.
    void EmitOver(double from, double to);

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    RandomRange startLifetime{1, 1};
    RandomRange startSpeed{100, 100};
    RandomRange startSize{20, 20};
    float emissionRate = 10;
    std::vector<Burst> bursts;
    float angle = 90;
    float spread = 0;
    float radius = 0;
    Vector2 gravity;
    float sizeStart = 1;
    float sizeEnd = 1;
    Color colorStart = Color::White();
    Color colorEnd = Color::White();
    Render::Sprite sprite;
    std::string spriteName;
    // The renderer generation the named sprite was loaded for (0: not yet).
    unsigned spriteGeneration = 0;

    bool playing = false;
    double cycleTime = 0;
    // Particles the rate has produced in this cycle.
    long long rateEmitted = 0;
    std::vector<Particle> particles;
};

}  // namespace Engine::UI
