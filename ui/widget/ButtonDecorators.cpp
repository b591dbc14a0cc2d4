/*
 * Gives buttons their feedback: a press scale, a tint per state and a click sound. The scale and
 * tint decorators share a base that subscribes to the ButtonController beside them in Awake and
 * passes each state to StateChanged, which replaces the running tweens with new ones. The sound
 * controller stands apart and listens to the engine button's click event directly.
 */
#include "ui/widget/ButtonDecorators.h"

#include "app/audio/AudioController.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI {
using GameFramework::UI::ButtonController;
using State = ButtonController::ButtonState;
using Engine::Tween::Ease;

void ButtonDecorator::Awake() {
    GameFrameworkBehaviour::Awake();
    auto* controller = GetComponent<ButtonController>();
    if (!controller) {
        Engine::Log::Warning(TypeName() + " on " + Owner()->Name() + " needs a ButtonController");
        return;
    }
    subscription = controller->OnStateChanged().Subscribe([this](ButtonController*, State state) { StateChanged(state); });
}

void ButtonDecorator::OnDestroy() {
    // The callback captures `this`, so it must be gone before the decorator is.
    subscription.Unsubscribe();
    GameFrameworkBehaviour::OnDestroy();
}

void ButtonAnimationController::StateChanged(State state) {
    Engine::UI::RectTransform* rect = targetTransform.Get();
    if (!rect) return;
    // A release 0.05 s after the press finds the shrink still running; without the kill, both
    // tweens would write the scale.
    KillTween(tween);
    // Every state but Pressed returns to 1.0, so a target with another resting scale would lose it
    // at the first state change.
    tween = Engine::UI::TweenScale(rect, state == State::Pressed ? 0.9f : 1.0f, 0.1f).SetEase(Ease::InOutSine);
}

void ButtonAnimationController::OnDestroy() {
    // The target can be another node that outlives this one, and the tween would go on scaling it.
    KillTween(tween);
    ButtonDecorator::OnDestroy();
}

// The tweens are left out, so the copy never kills those of the original.
ButtonColorController::ButtonColorController(const ButtonColorController& other)
    : ButtonDecorator(other),
      normalColor(other.normalColor),
      highlightedColor(other.highlightedColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      images(other.images) {}

// Until this runs, the copy's images are the original's, and its button would tint them.
void ButtonColorController::OnCopied(const Engine::CloneMap& map) {
    for (auto& image : images) image = map.Map(image.Get());
}

void ButtonColorController::StateChanged(State state) {
    const Engine::Color color = state == State::Highlighted ? highlightedColor
                                : state == State::Pressed   ? pressedColor
                                : state == State::Disabled  ? disabledColor
                                                            : normalColor;
    for (auto& tween : tweens) KillTween(tween);
    tweens.clear();
    for (auto& image : images)
        if (Engine::UI::Graphic* graphic = image.Get())
            tweens.push_back(Engine::UI::TweenColor(graphic, color, 0.1f).SetEase(Ease::InOutSine));
}

void ButtonColorController::OnDestroy() {
    for (auto& tween : tweens) KillTween(tween);
    ButtonDecorator::OnDestroy();
}

void ButtonSoundController::Awake() {
    GameFrameworkBehaviour::Awake();
    if (auto* button = GetComponent<Engine::UI::Button>())
        subscription = button->OnClick().Subscribe([] {
            if (auto* audio = AudioController::Instance()) audio->PlaySound(SoundType::ButtonClick);
        });
}

using Engine::GameObject;

void ButtonAnimationController::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* decorator = node.AddComponent<ButtonAnimationController>();
    build.Reference(s, "targetTransform", node, [decorator](GameObject& target) {
        decorator->SetTargetTransform(Engine::UI::RectTransform::Of(&target));
    });
}

void ButtonColorController::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* decorator = node.AddComponent<ButtonColorController>();
    decorator->normalColor = s.Colour("normalColor", Engine::Color::White());
    // These fallbacks apply to templates only; a decorator made in code starts with four whites.
    decorator->highlightedColor = s.Colour("highlightedColor", Engine::Color(0.96f, 0.96f, 0.96f, 1));
    decorator->pressedColor = s.Colour("pressedColor", Engine::Color(0.78f, 0.78f, 0.78f, 1));
    decorator->disabledColor = s.Colour("disabledColor", Engine::Color(0.78f, 0.78f, 0.78f, 0.5f));
    std::vector<std::string> paths = s.Strings("images");
    // With no images listed, the node's own graphic is tinted.
    if (paths.empty()) paths.push_back(".");
    GameObject* from = &node;
    // Waits for the whole tree, since a path may name a node not built yet; `paths` is copied
    // because the local is gone by then.
    build.AfterTree([&build, from, paths, decorator] {
        for (const auto& path : paths) {
            auto* graphic = build.Find(*from, path).GetComponent<Engine::UI::Graphic>();
            if (!graphic) build.Fail("buttonColor: node '" + path + "' has no image or text");
            decorator->AddImage(graphic);
        }
    });
}

}  // namespace Orvane::UI
