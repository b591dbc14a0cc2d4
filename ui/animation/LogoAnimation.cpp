/*
 * Animates the logo's parts with one tween slot per part: 0 to 3 for the lights, hand and flash,
 * and from 4 on for the stars. Play clears all slots and starts a half-length move that brings
 * each part to one end of its range; when that completes, an endless back-and-forth loop takes
 * over the same slot. Destruction kills whatever the slots hold.
 */
#include "ui/animation/LogoAnimation.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Animation {
using Engine::Tween::Ease;
using Engine::Tween::LoopType;

// Points the copied references at the clone's own parts; otherwise the copy would move the
// source's logo.
void LogoAnimation::OnCopied(const Engine::CloneMap& map) {
    lightLeft = map.Map(lightLeft.Get());
    lightRight = map.Map(lightRight.Get());
    hand = map.Map(hand.Get());
    flash = map.Map(flash.Get());
    for (auto& star : stars) star = map.Map(star.Get());
}

void LogoAnimation::Start() {
    if (playOnAwake) Play();
}

void LogoAnimation::OnDestroy() { KillAll(); }

void LogoAnimation::KillAll() {
    for (const auto& tween : tweens) GameFramework::GameFrameworkBehaviour::KillTween(tween);
    tweens.clear();
}

int LogoAnimation::RunningCount() const {
    int count = 0;
    for (const auto& tween : tweens) count += tween.IsActive() ? 1 : 0;
    return count;
}

// Each part has a slot: its first move, then the endless loop that replaces it.
void LogoAnimation::SwingPart(std::size_t slot, Engine::UI::RectTransform* part, Swing swing) {
    // A part the logo lacks leaves its slot without a tween.
    if (!part) return;
    Engine::WeakRef<LogoAnimation> self(this);
    Engine::WeakRef<Engine::UI::RectTransform> target(part);
    // Note the sign: the first end is -fromAngle. The left light goes to -5 degrees in 2 s, then
    // swings to 15 and back at 4 s each way; the hand, with fromAngle -10, goes to +10 in 0.5 s,
    // then swings between +10 and -5.
    tweens[slot] = Engine::UI::TweenRotation(part, -swing.fromAngle, swing.seconds / 2).SetEase(Ease::InOutSine).OnComplete([self, target, slot, swing] {
        if (!self || !target) return;
        // The loop replaces the finished first move in its slot, so KillAll can still reach it.
        self->tweens[slot] = Engine::UI::TweenRotation(target.Get(), swing.toAngle, swing.seconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    });
}

void LogoAnimation::PulsePart(std::size_t slot, Engine::UI::RectTransform* part, Pulse pulse) {
    if (!part) return;
    Engine::WeakRef<LogoAnimation> self(this);
    Engine::WeakRef<Engine::UI::RectTransform> target(part);
    // The flash shrinks to 0.9 in 1 s, then runs between 0.9 and 1.1 at 2 s each way.
    tweens[slot] = Engine::UI::TweenScale(part, pulse.from, pulse.seconds / 2).SetEase(Ease::InOutSine).OnComplete([self, target, slot, pulse] {
        if (!self || !target) return;
        self->tweens[slot] = Engine::UI::TweenScale(target.Get(), pulse.to, pulse.seconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    });
}

void LogoAnimation::Play() {
    KillAll();
    // Sized before the first part starts, because the parts write to their slots by index.
    tweens.resize(4 + stars.size());
    SwingPart(0, lightLeft.Get(), lightLeftSwing);
    SwingPart(1, lightRight.Get(), lightRightSwing);
    SwingPart(2, hand.Get(), handSwing);
    PulsePart(3, flash.Get(), flashPulse);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Separate draws keep the order of the random numbers fixed, which function arguments
        // would not. Three draws of 0.5 give 1.5 s each way between 0.6 and 1.15.
        const float r1 = Engine::Random::Value(), r2 = Engine::Random::Value(), r3 = Engine::Random::Value();
        PulsePart(4 + i, stars[i].Get(), StarPulse(r1, r2, r3));
    }
}

void LogoAnimation::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* logo = node.AddComponent<LogoAnimation>();
    logo->SetPlayOnAwake(s.Bool("playOnAwake", true));
    auto part = [&](const char* key, Engine::WeakRef<Engine::UI::RectTransform>& field) {
        // A key the template omits leaves the field empty, and Play then skips that part.
        if (s.Has(key)) build.Reference(s, key, node, [&field](Engine::GameObject& t) { field = Engine::UI::RectTransform::Of(&t); });
    };
    part("lightLeft", logo->lightLeft);
    part("lightRight", logo->lightRight);
    part("hand", logo->hand);
    part("flash", logo->flash);
    const std::vector<std::string> stars = s.Has("stars") ? s.Strings("stars") : std::vector<std::string>{};
    // Sized up front so that each deferred callback can fill its own index, keeping the template's
    // order. The paths are looked up only once the tree is complete.
    logo->stars.resize(stars.size());
    Engine::GameObject* self = &node;
    for (std::size_t i = 0; i < stars.size(); ++i)
        build.AfterTree([logo, self, &build, i, path = stars[i]] { logo->stars[i] = Engine::UI::RectTransform::Of(&build.Find(*self, path)); });
}

}  // namespace Orvane::UI::Animation
