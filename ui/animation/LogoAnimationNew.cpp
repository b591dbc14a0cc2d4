/*
 * Fades a light in behind a logo and starts a shine sweeping over it. ReadTemplate attaches the
 * component and resolves its two references, and initialization hides the light. Start, or a
 * direct call to Play, then sets both effects going.
 */
#include "ui/animation/LogoAnimationNew.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI::Animation {
using Engine::Tween::Ease;

// The copy constructor takes over the source's references, so they are swapped here for the
// clone's own nodes; without this, Play on a clone would animate the source's light and shine.
void LogoAnimationNew::OnCopied(const Engine::CloneMap& map) {
    imageLight = map.Map(imageLight.Get());
    shinyAnimation = map.Map(shinyAnimation.Get());
}

void LogoAnimationNew::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    InitializeObject(shinyAnimation.Get());
    // White at zero alpha keeps the light hidden and gives Play's fade to 1 its starting point.
    if (auto* light = imageLight.Get()) light->SetColor({1, 1, 1, 0});
}

void LogoAnimationNew::Start() {
    if (playOnAwake) Play();
}

void LogoAnimationNew::OnDestroy() {
    KillTween(tween);
    GameFrameworkBehaviour::OnDestroy();
}

void LogoAnimationNew::Play() {
    Initialize();
    KillTween(tween);
    if (auto* light = imageLight.Get()) tween = Engine::UI::TweenAlpha(light, 1.0f, lightFadeDuration).SetEase(Ease::InOutSine);
    if (auto* shine = shinyAnimation.Get()) shine->Play();
}

void LogoAnimationNew::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* logo = node.AddComponent<LogoAnimationNew>();
    logo->SetPlayOnAwake(s.Bool("playOnAwake", true));
    build.Reference(s, "imageLight", node, [logo, &build](Engine::GameObject& t) {
        logo->imageLight = t.GetComponent<Engine::UI::Image>();
        if (!logo->imageLight) build.Fail("logoAnimationNew: its imageLight needs an image");
    });
    build.Reference(s, "shinyAnimation", node, [logo, &build](Engine::GameObject& t) {
        logo->shinyAnimation = t.GetComponent<ShinyAnimation>();
        if (!logo->shinyAnimation) build.Fail("logoAnimationNew: its shinyAnimation node needs a shinyAnimation");
    });
}

}  // namespace Orvane::UI::Animation
