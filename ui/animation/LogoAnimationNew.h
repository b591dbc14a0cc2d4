#pragma once

#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "ui/animation/ShinyAnimation.h"

namespace Orvane::UI::Animation {

// The new theme's logo: its light fades in behind it and a shine starts sweeping over it.
class LogoAnimationNew : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "logoAnimationNew" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    LogoAnimationNew() = default;
    LogoAnimationNew(const LogoAnimationNew& other)
        : GameFrameworkBehaviour(other), playOnAwake(other.playOnAwake), imageLight(other.imageLight), shinyAnimation(other.shinyAnimation) {}

    static constexpr float lightFadeDuration = 0.5f;

    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    void Play();

protected:
    void OnInitialize() override;
    void Start() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    bool playOnAwake = true;
    Engine::WeakRef<Engine::UI::Image> imageLight;
    Engine::WeakRef<ShinyAnimation> shinyAnimation;
    Engine::Tween::TweenHandle tween;
};

}  // namespace Orvane::UI::Animation
