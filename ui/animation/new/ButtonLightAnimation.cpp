/*
 * Makes a light pulse by scaling one target and fading another in step, in an endless sequence.
 * ReadTemplate looks the two targets up once the node tree is built, and Start or Play runs the
 * pulse. The handle kept in the component lets a replay or OnDestroy stop it.
 */
#include "ui/animation/new/ButtonLightAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Animation::New {
using Engine::Tween::Ease;

void ButtonLightAnimation::OnCopied(const Engine::CloneMap& map) {
    scaleTarget = map.Map(scaleTarget.Get());
    alphaTarget = map.Map(alphaTarget.Get());
}

void ButtonLightAnimation::Start() {
    if (playOnAwake) Play();
}

void ButtonLightAnimation::OnDestroy() { GameFramework::GameFrameworkBehaviour::KillTween(sequence); }

void ButtonLightAnimation::Play() {
    auto* rect = scaleTarget.Get();
    auto* group = alphaTarget.Get();
    // Both targets are needed, since the pulse drives them together; with either one gone nothing
    // starts.
    if (!rect || !group) return;
    // The loop ends on these same values, so it repeats without a jump, and a replay in mid-pulse
    // starts from the low point.
    rect->SetLocalScale(1.0f);
    group->SetAlpha(minAlpha);
    auto& s = GameFramework::GameFrameworkBehaviour::ResetSequence(sequence);
    // Append begins a half and Join runs the fade beside it, so one breath lasts two halves of
    // 0.75 seconds, 1.5 in all.
    s.Append(Engine::UI::TweenScale(rect, maxScale, halfPeriod).SetEase(Ease::InOutSine));
    s.Join(Engine::UI::TweenAlpha(group, 1.0f, halfPeriod).SetEase(Ease::InOutSine));
    s.Append(Engine::UI::TweenScale(rect, 1.0f, halfPeriod).SetEase(Ease::InOutSine));
    s.Join(Engine::UI::TweenAlpha(group, minAlpha, halfPeriod).SetEase(Ease::InOutSine));
    s.SetLoops(-1);
}

void ButtonLightAnimation::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* light = node.AddComponent<ButtonLightAnimation>();
    light->SetPlayOnAwake(s.Bool("playOnAwake", true));
    const std::string scalePath = s.String("scaleTarget", "."), alphaPath = s.String("alphaTarget", ".");
    Engine::GameObject* self = &node;
    // The lambda runs after this method has returned, so it holds its own copies of the paths.
    build.AfterTree([light, self, &build, scalePath, alphaPath] {
        auto* rect = Engine::UI::RectTransform::Of(&build.Find(*self, scalePath));
        auto* group = build.Find(*self, alphaPath).GetComponent<Engine::UI::CanvasGroup>();
        if (!group) build.Fail("buttonLightNew: its alphaTarget needs a canvasGroup");
        light->SetTargets(rect, group);
    });
}

}  // namespace Orvane::UI::Animation::New
