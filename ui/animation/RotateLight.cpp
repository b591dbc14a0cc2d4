/*
 * Spins a rectangle endlessly with one looping tween, started by Start or Play and ended by
 * OnDestroy.
 */
#include "ui/animation/RotateLight.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Animation {
using Engine::Tween::Ease;

void RotateLight::Start() {
    if (playOnAwake) Play();
}

void RotateLight::OnDestroy() { GameFramework::GameFrameworkBehaviour::KillTween(tween); }

// The turn is relative, so it begins at the current angle, and a loop restarts after a whole 360
// degrees, where the jump back cannot be seen. At the default 10 seconds that is 36 degrees a
// second.
void RotateLight::Play() {
    // Two endless tweens on one rectangle would fight over its angle, so the old one goes first.
    GameFramework::GameFrameworkBehaviour::KillTween(tween);
    auto* rect = Engine::UI::RectTransform::Of(Owner());
    if (!rect) return;
    // Positive angles turn anticlockwise.
    tween = Engine::UI::TweenRotation(rect, back ? -360.0f : 360.0f, duration)
                .SetRelative()
                .SetEase(Ease::Linear)
                .SetLoops(-1, Engine::Tween::LoopType::Restart);
}

void RotateLight::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    auto* light = node.AddComponent<RotateLight>();
    light->SetPlayOnAwake(s.Bool("playOnAwake", true));
    light->SetBack(s.Bool("back", false));
    const float duration = s.Float("duration", 10);
    // Written as a negation so that NaN is refused too.
    if (!(duration > 0)) s.Fail("duration", "must be above 0 seconds");
    light->SetDuration(duration);
}

}  // namespace Orvane::UI::Animation
