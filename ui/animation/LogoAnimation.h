#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"

namespace Orvane::UI::Animation {

// The first theme's logo comes alive: its two lights sway, the hand rocks, the flash and
// every star pulse, each at its own pace, for ever. Parts the logo lacks are left out.
class LogoAnimation : public Engine::Component {
public:
    // Reads the "logoAnimation" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    LogoAnimation() = default;
    LogoAnimation(const LogoAnimation& other)
        : Component(other), playOnAwake(other.playOnAwake), lightLeft(other.lightLeft), lightRight(other.lightRight),
          hand(other.hand), flash(other.flash), stars(other.stars) {}

    // A part that turns from -fromAngle to +toAngle degrees and back, `seconds` each way.
    struct Swing {
        float seconds, fromAngle, toAngle;
    };
    // A part that scales between `from` and `to`, `seconds` each way.
    struct Pulse {
        float seconds, from, to;
    };
    static constexpr Swing lightLeftSwing{4, 5, 15};
    static constexpr Swing lightRightSwing{5, -10, -10};
    static constexpr Swing handSwing{1, -10, -5};
    static constexpr Pulse flashPulse{2, 0.9f, 1.1f};
    // A star's pulse from three uniform numbers in [0, 1].
    static Pulse StarPulse(float r1, float r2, float r3) { return {1 + r1, 0.5f + 0.2f * r2, 1.1f + 0.1f * r3}; }

    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    void Play();
    // Tweens running now (one per animated part).
    int RunningCount() const;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    void SwingPart(std::size_t slot, Engine::UI::RectTransform* part, Swing swing);
    void PulsePart(std::size_t slot, Engine::UI::RectTransform* part, Pulse pulse);
    void KillAll();

    bool playOnAwake = true;
    Engine::WeakRef<Engine::UI::RectTransform> lightLeft, lightRight, hand, flash;
    std::vector<Engine::WeakRef<Engine::UI::RectTransform>> stars;
    std::vector<Engine::Tween::TweenHandle> tweens;
};

}  // namespace Orvane::UI::Animation
