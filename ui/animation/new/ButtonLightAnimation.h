#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"

namespace Orvane::UI::Animation::New {

// The light behind an important button (new theme): it breathes from half to full opacity
// while growing by a twentieth, and back, for ever.
class ButtonLightAnimation : public Engine::Component {
public:
    // Reads the "buttonLightNew" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ButtonLightAnimation() = default;
    ButtonLightAnimation(const ButtonLightAnimation& other)
        : Component(other), playOnAwake(other.playOnAwake), scaleTarget(other.scaleTarget), alphaTarget(other.alphaTarget) {}

    static constexpr float maxScale = 1.05f;
    static constexpr float minAlpha = 0.5f;
    static constexpr float halfPeriod = 0.75f;

    void SetTargets(Engine::UI::RectTransform* scale, Engine::UI::CanvasGroup* alpha) {
        scaleTarget = scale;
        alphaTarget = alpha;
    }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    void Play();
    bool IsPlaying() const { return sequence.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    bool playOnAwake = true;
    Engine::WeakRef<Engine::UI::RectTransform> scaleTarget;
    Engine::WeakRef<Engine::UI::CanvasGroup> alphaTarget;
    Engine::Tween::SequenceHandle sequence;
};

}  // namespace Orvane::UI::Animation::New
