#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/ui/ButtonController.h"

namespace Orvane::UI {

// Base of the decorators: listens to the ButtonController on the same object once awake.
class ButtonDecorator : public GameFramework::GameFrameworkBehaviour {
public:
    ButtonDecorator() = default;
    ButtonDecorator(const ButtonDecorator& other) : GameFrameworkBehaviour(other) {}

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void StateChanged(GameFramework::UI::ButtonController::ButtonState state) = 0;

private:
    Engine::Event<GameFramework::UI::ButtonController*, GameFramework::UI::ButtonController::ButtonState>::Subscription
        subscription;
};

// Shrinks `targetTransform` to 0.9 while pressed (0.1 s each way).
class ButtonAnimationController : public ButtonDecorator {
public:
    // Reads the "buttonAnimation" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ButtonAnimationController() = default;
    ButtonAnimationController(const ButtonAnimationController& other)
        : ButtonDecorator(other), targetTransform(other.targetTransform) {}

    void SetTargetTransform(Engine::UI::RectTransform* rect) { targetTransform = rect; }

protected:
    void OnCopied(const Engine::CloneMap& map) override { targetTransform = map.Map(targetTransform.Get()); }
    void StateChanged(GameFramework::UI::ButtonController::ButtonState state) override;
    void OnDestroy() override;

private:
    Engine::WeakRef<Engine::UI::RectTransform> targetTransform;
    Engine::Tween::TweenHandle tween;
};

// Tints `images` with the colour of the button's state (0.1 s).
class ButtonColorController : public ButtonDecorator {
public:
    // Reads the "buttonColor" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ButtonColorController() = default;
    ButtonColorController(const ButtonColorController& other);

    void AddImage(Engine::UI::Graphic* image) { images.emplace_back(image); }
    Engine::Color normalColor = Engine::Color::White();
    Engine::Color highlightedColor = Engine::Color::White();
    Engine::Color pressedColor = Engine::Color::White();
    Engine::Color disabledColor = Engine::Color::White();

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void StateChanged(GameFramework::UI::ButtonController::ButtonState state) override;
    void OnDestroy() override;

private:
    std::vector<Engine::WeakRef<Engine::UI::Graphic>> images;
    std::vector<Engine::Tween::TweenHandle> tweens;
};

// Plays the click sound when the engine button on its object is clicked.
class ButtonSoundController : public GameFramework::GameFrameworkBehaviour {
public:
    ButtonSoundController() = default;
    ButtonSoundController(const ButtonSoundController& other) : GameFrameworkBehaviour(other) {}

protected:
    void Awake() override;

private:
    Engine::Event<>::Subscription subscription;
};

}  // namespace Orvane::UI
