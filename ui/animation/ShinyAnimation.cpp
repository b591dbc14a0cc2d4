/*
 * Sweeps one or two rectangles from a start to an end position in an endless sequence.
 * Initialization puts them at the start, and Play builds the sequence from the stored timing. The
 * sequence handle is kept so that a replay or OnDestroy can stop it.
 */
#include "ui/animation/ShinyAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI::Animation {
using Engine::Tween::Ease;

void ShinyAnimation::OnCopied(const Engine::CloneMap& map) { shiny2 = map.Map(shiny2.Get()); }

// Values that are not above zero, NaN included, fall back to a duration of 1 and to no interval or
// delay, so Play gets usable times.
void ShinyAnimation::SetTiming(float durationSeconds, float intervalSeconds, float delaySeconds) {
    duration = durationSeconds > 0 ? durationSeconds : 1;
    interval = intervalSeconds > 0 ? intervalSeconds : 0;
    delay = delaySeconds > 0 ? delaySeconds : 0;
}

void ShinyAnimation::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    SetStartAndEnd(start, end);
}

void ShinyAnimation::Start() {
    if (playOnAwake) Play();
}

void ShinyAnimation::OnDestroy() {
    KillTween(sequence);
    GameFrameworkBehaviour::OnDestroy();
}

void ShinyAnimation::SetStartAndEnd(Engine::Vector2 from, Engine::Vector2 to) {
    start = from;
    end = to;
    if (auto* rect = Engine::UI::RectTransform::Of(Owner())) rect->SetAnchoredPosition(start);
    if (auto* second = shiny2.Get()) second->SetAnchoredPosition(start);
}

void ShinyAnimation::Play() {
    // The tweens name only their end, so OnInitialize must have placed both rectangles at the
    // start before they are built.
    Initialize();
    auto* rect = Engine::UI::RectTransform::Of(Owner());
    if (!rect) return;
    auto& s = ResetSequence(sequence);
    // With a duration of 1.5 and an interval of 2, the first shine moves from 0 to 1.5 seconds and
    // the second, inserted at 0.5, arrives at 2.
    s.Append(Engine::UI::TweenAnchoredPosition(rect, end, duration).SetEase(Ease::InOutSine));
    s.AppendInterval(interval);
    if (auto* second = shiny2.Get())
        s.Insert(Shiny2Start(), Engine::UI::TweenAnchoredPosition(second, end, duration).SetEase(Ease::InOutSine));
    s.SetLoops(-1);
    s.SetDelay(delay);
}

void ShinyAnimation::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* shine = node.AddComponent<ShinyAnimation>();
    shine->SetPlayOnAwake(s.Bool("playOnAwake", true));
    // Only the fields are set here; OnInitialize applies the position to the rectangles later.
    shine->start = s.Vec2("start", {});
    shine->end = s.Vec2("end", {});
    const float duration = s.Float("duration", 1);
    if (!(duration > 0)) s.Fail("duration", "must be above 0 seconds");
    shine->SetTiming(duration, s.Float("interval", 2), s.Float("delay", 0));
    if (s.Has("shiny2"))
        build.Reference(s, "shiny2", node, [shine](Engine::GameObject& t) { shine->SetShiny2(Engine::UI::RectTransform::Of(&t)); });
}

}  // namespace Orvane::UI::Animation
