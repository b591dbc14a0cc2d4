/*
 * Builds the animations that show and hide a screen element by fading it, or by fading and scaling
 * it together. Initialisation wraps the target's opacity in a shared AlphaElement and zeroes it; a
 * show or hide request then returns a TweenAnimation holding a factory that makes the tweens.
 * Factories and tweens reach their targets only through weak references, so an animation may
 * outlive its controller. OnInitialize must run before an animation is requested, because the weak
 * reference is taken from alphaElement at that moment.
 */
#include "ui/widget/AlphaVisibleController.h"

#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/ui/TweenAnimation.h"

namespace Orvane::UI {
namespace {
using Engine::Tween::Ease;
using GameFramework::UI::TweenAnimation;

constexpr float Duration = 0.25f;

// The IAlpha on `object` (initialised first), wrapped; empty when there is none.
std::shared_ptr<GameFramework::UI::AlphaElement> WrapAlpha(Engine::GameObject* object, const char* who) {
    auto* alpha = object ? GameFramework::GameFrameworkBehaviour::InitializeObject(object->GetComponent<GameFramework::UI::IAlpha>())
                         : nullptr;
    if (!alpha) {
        Engine::Log::Warning(std::string(who) + ": no opacity to fade on " + (object ? object->Name() : "(none)"));
        return nullptr;
    }
    auto element = std::make_shared<GameFramework::UI::AlphaElement>(alpha);
    element->SetAlpha(0);
    return element;
}

// The start value comes from the getter, so a hide requested at opacity 0.6 runs from 0.6 to 0 and
// still takes the full Duration. Once the element is gone, the getter gives 0 and the setter does
// nothing.
Engine::Tween::TweenHandle FadeTween(const std::weak_ptr<GameFramework::UI::AlphaElement>& weak, float to) {
    return Engine::Tween::To(
               [weak] {
                   auto alpha = weak.lock();
                   return alpha ? alpha->Alpha() : 0.0f;
               },
               [weak](float v) {
                   if (auto alpha = weak.lock()) alpha->SetAlpha(v);
               },
               to, Duration)
        .SetEase(Ease::InOutSine);
}

}  // namespace

void AlphaVisibleController::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    // Stays null when the object has no opacity; Fade still returns an animation then, but it
    // changes nothing.
    alphaElement = WrapAlpha(alphaObject.Get(), "AlphaVisibleController");
}

std::shared_ptr<GameFramework::UI::IAnimation> AlphaVisibleController::ShowAnimation() { return Fade(1); }
std::shared_ptr<GameFramework::UI::IAnimation> AlphaVisibleController::HideAnimation() { return Fade(0); }

std::shared_ptr<GameFramework::UI::IAnimation> AlphaVisibleController::Fade(float to) {
    std::weak_ptr<GameFramework::UI::AlphaElement> weak = alphaElement;
    return std::make_shared<TweenAnimation>([weak, to] { return FadeTween(weak, to); });
}

void AlphaScaleVisibleController::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    alphaElement = WrapAlpha(targetObject.Get(), "AlphaScaleVisibleController");
    if (auto* rect = Engine::UI::RectTransform::Of(targetObject.Get())) rect->SetLocalScale(0.0f);
}

std::shared_ptr<GameFramework::UI::IAnimation> AlphaScaleVisibleController::Animate(float to) {
    std::weak_ptr<GameFramework::UI::AlphaElement> weak = alphaElement;
    Engine::WeakRef<Engine::UI::RectTransform> rect(Engine::UI::RectTransform::Of(Owner()));
    // Copied so that the factory need not touch the controller; a later SetIsOutBack affects only
    // animations requested after it.
    const bool outBack = isOutBack;
    return std::make_shared<TweenAnimation>([weak, rect, to, outBack] {
        Engine::Tween::SequenceHandle sequence = Engine::Tween::Sequence();
        sequence.Append(FadeTween(weak, to));
        // Join starts the scale with the fade, so the pair lasts 0.25 s rather than 0.5 s. OutBack
        // is kept for growing: on the way to 0 its overshoot would take the scale below zero and
        // mirror the element.
        sequence.Join(Engine::Tween::To(
                          [rect] { return rect ? rect->LocalScale() : Engine::Vector3(); },
                          [rect](Engine::Vector3 v) {
                              if (rect) rect->SetLocalScale(v);
                          },
                          Engine::Vector3(to, to, to), Duration)
                          .SetEase(outBack && to > 0 ? Ease::OutBack : Ease::InOutSine));
        return Engine::Tween::TweenHandle(sequence);
    });
}

using Engine::GameObject;

void AlphaVisibleController::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* visible = node.AddComponent<AlphaVisibleController>();
    // Only stores the target. It has to be set before OnInitialize, which wraps it once.
    build.Reference(s, "alphaObject", node, [visible](GameObject& target) { visible->SetAlphaObject(&target); });
}

void AlphaScaleVisibleController::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* visible = node.AddComponent<AlphaScaleVisibleController>();
    visible->SetIsOutBack(s.Bool("isOutBack", false));
    build.Reference(s, "targetObject", node, [visible](GameObject& target) { visible->SetTargetObject(&target); });
}

}  // namespace Orvane::UI
