/*
 * Runs an endless scale and fade on the target's canvas group. Awake records the size, Start
 * begins playing if asked to, and a callback on each sequence update derives the width from the
 * scale of that moment. Playing again restarts from the recorded size.
 */
#include "ui/animation/ButtonLightAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Animation {
using Engine::Tween::Ease;

namespace {
Engine::UI::RectTransform* RectOf(Engine::UI::CanvasGroup* group) { return group ? Engine::UI::RectTransform::Of(group->Owner()) : nullptr; }
}  // namespace

void ButtonLightAnimation::OnCopied(const Engine::CloneMap& map) { target = map.Map(target.Get()); }

// Solves width * scale = origin.x + (scale - 1) * origin.y. A 200 by 100 light at 1.2 gets 220 /
// 1.2 = 183.3, drawn as 220 by 120: 20 more each way. A scale of zero or less cannot be divided by
// and returns the plain width.
float ButtonLightAnimation::WidthAt(Engine::Vector2 origin, float scale) {
    if (scale <= 0) return origin.x;
    return ((scale - 1) * origin.y + origin.x) / scale;
}

void ButtonLightAnimation::Awake() {
    if (auto* rect = RectOf(target.Get())) originSize = rect->SizeDelta();
}

void ButtonLightAnimation::Start() {
    if (playOnAwake) Play();
}

void ButtonLightAnimation::OnDestroy() { GameFramework::GameFrameworkBehaviour::KillTween(sequence); }

void ButtonLightAnimation::Play() {
    auto* group = target.Get();
    auto* rect = RectOf(group);
    if (!rect) return;
    // A restart in mid-swell must not begin from the stretched size.
    rect->SetSizeDelta(originSize);
    rect->SetLocalScale(1.0f);
    group->SetAlpha(1);
    auto& s = GameFramework::GameFrameworkBehaviour::ResetSequence(sequence);
    // Append starts a new step and Join runs beside it, so each scale move has its fade and a full
    // cycle lasts 1.5 s.
    s.Append(Engine::UI::TweenScale(rect, maxScale, halfPeriod).SetEase(Ease::InOutSine));
    s.Join(Engine::UI::TweenAlpha(group, minAlpha, halfPeriod).SetEase(Ease::InOutSine));
    s.Append(Engine::UI::TweenScale(rect, 1.0f, halfPeriod).SetEase(Ease::InOutSine));
    s.Join(Engine::UI::TweenAlpha(group, 1.0f, halfPeriod).SetEase(Ease::InOutSine));
    s.SetLoops(-1);
    // The loop has no end of its own, so the callback holds a weak reference and checks the light
    // as well.
    Engine::WeakRef<ButtonLightAnimation> self(this);
    s.OnUpdate([self] {
        if (!self) return;
        auto* light = RectOf(self->target.Get());
        if (!light) return;
        light->SetSizeDelta({WidthAt(self->originSize, light->LocalScale().x), self->originSize.y});
    });
}

void ButtonLightAnimation::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* light = node.AddComponent<ButtonLightAnimation>();
    light->SetPlayOnAwake(s.Bool("playOnAwake", true));
    build.Reference(s, "target", node, [light, &build](Engine::GameObject& t) {
        auto* group = t.GetComponent<Engine::UI::CanvasGroup>();
        if (!group) build.Fail("buttonLight: its target needs a canvasGroup");
        light->SetTarget(group);
    });
}

}  // namespace Orvane::UI::Animation
