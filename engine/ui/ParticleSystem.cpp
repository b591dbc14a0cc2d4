/*
 * Simulates and draws a node's particles, and builds the component from a screen template. Each
 * frame Update passes a time step to Simulate, which ages and moves the live particles, drops the
 * expired ones and then has EmitOver work out what the elapsed part of the cycle owes. EmitOver
 * hands the counts to Emit, which adds particles up to maxParticles. Draw only reads the
 * particles, turning age into size and colour, and loads a named sprite when the renderer
 * generation has changed. Emission progress is held in cycleTime and rateEmitted, which have to be
 * reset together at each new cycle.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenTemplate.h"

namespace Engine::UI {
namespace {
constexpr float Radians = 3.14159265358979f / 180.0f;
}

// An empty or reversed range gives min without calling Random, so fixed values leave a seeded
// sequence untouched.
float RandomRange::Draw() const {
    if (max <= min) return min;
    return Random::Range(min, max);
}

// Copies the settings only: playing, cycleTime, rateEmitted, the particles and spriteGeneration
// keep their defaults, so a copy starts idle and empty. A new setting must be added to this list
// by hand.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Graphic(other),
      duration(other.duration),
      looping(other.looping),
      playOnAwake(other.playOnAwake),
      useUnscaledTime(other.useUnscaledTime),
      maxParticles(other.maxParticles),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      emissionRate(other.emissionRate),
      bursts(other.bursts),
      angle(other.angle),
      spread(other.spread),
      radius(other.radius),
      gravity(other.gravity),
      sizeStart(other.sizeStart),
      sizeEnd(other.sizeEnd),
      colorStart(other.colorStart),
      colorEnd(other.colorEnd),
      sprite(other.sprite),
      spriteName(other.spriteName) {}

void ParticleSystem::SetSpriteName(std::string value) {
    spriteName = std::move(value);
    // Generation 0 makes the next Draw load the new name.
    spriteGeneration = 0;
}

void ParticleSystem::Play() {
    // A second call while playing must not restart the cycle, or its bursts would fire again.
    if (playing) return;
    playing = true;
    cycleTime = 0;
    rateEmitted = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        Particle p;
        // The floor keeps the division by lifetime in Draw away from zero.
        p.lifetime = std::max(0.001f, startLifetime.Draw());
        float speed = startSpeed.Draw();
        p.size = std::max(0.0f, startSize.Draw());
        // The cone is centred on angle: angle 90 with spread 30 gives 75 to 105 degrees.
        float direction = (angle + (spread > 0 ? Random::Range(-spread * 0.5f, spread * 0.5f) : 0.0f)) * Radians;
        p.velocity = Vector2(std::cos(direction), std::sin(direction)) * speed;
        if (radius > 0) {
            float around = Random::Range(0.0f, 360.0f) * Radians;
            // The square root spreads particles evenly over the disc's area; a plain draw would
            // crowd the centre. A draw of 0.25 lands at half the radius, which encloses a quarter
            // of the area.
            float distance = radius * std::sqrt(Random::Value());
            p.position = Vector2(std::cos(around), std::sin(around)) * distance;
        }
        particles.push_back(p);
    }
}

void ParticleSystem::EmitOver(double from, double to) {
    // The interval is half-open, so a burst on the boundary between two steps fires once, in the
    // later step.
    for (const auto& burst : bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    // The rate's count comes from the cycle time, so frame lengths do not change the total.
    auto due = static_cast<long long>(std::floor(emissionRate * to + 1e-4));
    // At rate 10, reaching 0.25 s makes 2 due, and reaching 0.3 s makes 3, so one more is emitted.
    // The small addend above absorbs rounding just below a whole number.
    if (due > rateEmitted) {
        Emit(static_cast<int>(due - rateEmitted));
        // Counts what was due even if Emit hit the limit, so no backlog bursts out later.
        rateEmitted = due;
    }
}

void ParticleSystem::Simulate(float dt) {
    // Written this way, the test rejects NaN as well as zero and negative steps.
    if (!(dt > 0)) return;
    for (auto& p : particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing) return;
    double from = cycleTime, to = cycleTime + dt;
    // A step over many cycles (a long pause) emits only the last one.
    if (looping && to >= 2 * duration) {
        // With duration 5 and to = 23, to becomes 8: the loop below emits one full cycle, then the
        // first 3 seconds of the next.
        from = 0;
        to = duration + std::fmod(to, duration);
        rateEmitted = 0;
    }
    while (to >= duration) {
        EmitOver(from, duration);
        if (!looping) {
            playing = false;
            cycleTime = duration;
            return;
        }
        // The remainder carries over, so cycles do not drift: 5.2 with duration 5 continues at
        // 0.2.
        to -= duration;
        from = 0;
        rateEmitted = 0;
    }
    EmitOver(from, to);
    cycleTime = to;
}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Draw(DrawContext& context) {
    RectTransform* rt = GetRectTransform();
    if (!rt || particles.empty()) return;
    Affine2D toWorld = rt->LocalToWorld();
    Vector3 scale = rt->LossyScale();
    float unit = std::abs(scale.x);
    // A named sprite loads once per renderer (textures belong to the renderer that made them).
    if (!spriteName.empty() && spriteGeneration != Screen::Generation()) {
        // Recorded before the attempt, so a failed load is not retried every frame.
        spriteGeneration = Screen::Generation();
        sprite = {};
        // Loads for the largest size a particle can reach at the current scale: max 20,
        // multipliers 1 and 2 and unit 1.5 ask for 60.
        float largest = startSize.max * std::max(sizeStart, sizeEnd) * unit;
        float side = std::ceil(std::max(1.0f, largest));
        Render::Sprite loaded;
        if (Screen::TryLoadSprite(spriteName, {side, side}, loaded)) sprite = loaded;
    }
    Color tint = GetColor();
    for (const auto& p : particles) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float side = p.size * (sizeStart + (sizeEnd - sizeStart) * t) * unit;
        Color color = tint * Color::Lerp(colorStart, colorEnd, t);
        color.a *= context.alpha;
        if (!(side > 0) || !(color.a > 0)) continue;
        // Only the centre goes through the node's transform, so images stay upright when the node
        // rotates.
        Vector2 pixel = context.ToPixels(toWorld.Apply(p.position));
        context.renderer.DrawImage(sprite, {pixel.x - side * 0.5f, pixel.y - side * 0.5f, side, side}, color);
    }
}

namespace {
using Settings = TemplateSettings;

// A missing key gives the fallback and a single number a fixed range: 3 becomes {3, 3}. A reversed
// pair falls through to the error.
RandomRange ReadRange(Settings& s, std::string_view key, RandomRange fallback) {
    const auto& v = s.Raw(key);
    if (v.is_null()) return fallback;
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        float a = v[0].get<float>(), b = v[1].get<float>();
        if (a <= b) return {a, b};
    }
    s.Fail(std::string(key), "must be a number or [min, max] with min <= max");
}
}  // namespace

void ParticleSystem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* particles = node.AddComponent<ParticleSystem>();
    ReadGraphicTemplate(s, *particles, Color::White());
    // Comes after the shared graphic settings so that it has the last word.
    particles->SetRaycastTarget(false);
    if (s.Has("sprite")) particles->SetSpriteName(s.String("sprite"));
    // Current values serve as fallbacks here, which keeps these defaults in the class alone.
    particles->SetDuration(s.Float("duration", particles->Duration()));
    particles->SetLooping(s.Bool("looping", true));
    particles->SetPlayOnAwake(s.Bool("playOnAwake", true));
    particles->SetUseUnscaledTime(s.Bool("useUnscaledTime", false));
    particles->SetMaxParticles(s.Int("maxParticles", particles->MaxParticles()));
    particles->SetStartLifetime(ReadRange(s, "startLifetime", particles->StartLifetime()));
    particles->SetStartSpeed(ReadRange(s, "startSpeed", particles->StartSpeed()));
    particles->SetStartSize(ReadRange(s, "startSize", particles->StartSize()));
    particles->SetEmissionRate(s.Float("emissionRate", particles->EmissionRate()));
    std::vector<ParticleSystem::Burst> bursts;
    const auto& list = s.Raw("bursts");
    if (!list.is_null()) {
        if (!list.is_array()) s.Fail("bursts", "must be an array of {\"time\", \"count\"}");
        for (const auto& item : list) {
            // Requiring exactly two keys rejects misspelt or extra ones, and checking the count as
            // long long comes before narrowing it to int.
            bool ok = item.is_object() && item.size() == 2 && item.contains("time") && item["time"].is_number() &&
                      item.contains("count") && item["count"].is_number_integer() && item["count"].get<long long>() >= 0 &&
                      item["count"].get<long long>() <= 100000;
            if (!ok) s.Fail("bursts", "must be an array of {\"time\": seconds, \"count\": 0..100000}");
            bursts.push_back({item["time"].get<float>(), item["count"].get<int>()});
        }
    }
    particles->SetBursts(std::move(bursts));
    particles->SetAngle(s.Float("angle", particles->Angle()));
    particles->SetSpread(s.Float("spread", particles->Spread()));
    particles->SetRadius(s.Float("radius", particles->Radius()));
    particles->SetGravity(s.Vec2("gravity", particles->Gravity()));
    particles->SetSizeOverLifetime(s.Float("startSizeMultiplier", 1), s.Float("endSizeMultiplier", 1));
    particles->SetColorOverLifetime(s.Colour("startColor", Color::White()), s.Colour("endColor", Color::White()));
}

}  // namespace Engine::UI
