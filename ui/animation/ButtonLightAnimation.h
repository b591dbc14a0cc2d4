#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplateReader.h"

namespace Orvane::UI::Animation {

// The light behind an important button (first theme): it swells to 1.2 while fading to half
// and back, for ever. Its width is set so that it grows by as much sideways as upwards.
class ButtonLightAnimation : public Engine::Component {
public:
    // Reads the "buttonLight" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ButtonLightAnimation() = default;
    ButtonLightAnimation(const ButtonLightAnimation& other)
        : Component(other), playOnAwake(other.playOnAwake), target(other.target) {}

    static constexpr float maxScale = 1.2f;
    static constexpr float minAlpha = 0.5f;
    static constexpr float halfPeriod = 0.75f;

    void SetTarget(Engine::UI::CanvasGroup* value) { target = value; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    void Play();
    bool IsPlaying() const { return sequence.IsActive(); }
    Engine::Vector2 OriginSize() const { return originSize; }
    // The light's width in its own units at `scale`, for a light of `origin` size.
    static float WidthAt(Engine::Vector2 origin, float scale);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    bool playOnAwake = true;
    Engine::WeakRef<Engine::UI::CanvasGroup> target;
    Engine::Vector2 originSize;
    Engine::Tween::SequenceHandle sequence;
};

}  // namespace Orvane::UI::Animation
