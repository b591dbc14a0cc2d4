#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/ui/AlphaElement.h"
#include "framework/ui/IVisible.h"

namespace Orvane::UI {

// Fades the opacity of `alphaObject` in and out in 0.25 s; it starts transparent.
class AlphaVisibleController : public GameFramework::GameFrameworkBehaviour, public GameFramework::UI::IVisible {
public:
    // Reads the "alphaVisible" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    AlphaVisibleController() = default;
    AlphaVisibleController(const AlphaVisibleController& other)
        : GameFrameworkBehaviour(other), alphaObject(other.alphaObject) {}

    void SetAlphaObject(Engine::GameObject* object) { alphaObject = object; }

    std::shared_ptr<GameFramework::UI::IAnimation> ShowAnimation() override;
    std::shared_ptr<GameFramework::UI::IAnimation> HideAnimation() override;

protected:
    void OnCopied(const Engine::CloneMap& map) override { alphaObject = map.Map(alphaObject.Get()); }
    void OnInitialize() override;

private:
    std::shared_ptr<GameFramework::UI::IAnimation> Fade(float to);

    Engine::WeakRef<Engine::GameObject> alphaObject;
    std::shared_ptr<GameFramework::UI::AlphaElement> alphaElement;
};

// Fades `targetObject` and scales this object at the same time (0.25 s); both start at zero.
// The scale overshoots on the way in when isOutBack is set.
class AlphaScaleVisibleController : public GameFramework::GameFrameworkBehaviour, public GameFramework::UI::IVisible {
public:
    // Reads the "alphaScaleVisible" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    AlphaScaleVisibleController() = default;
    AlphaScaleVisibleController(const AlphaScaleVisibleController& other)
        : GameFrameworkBehaviour(other), targetObject(other.targetObject), isOutBack(other.isOutBack) {}

    void SetTargetObject(Engine::GameObject* object) { targetObject = object; }
    void SetIsOutBack(bool value) { isOutBack = value; }

    std::shared_ptr<GameFramework::UI::IAnimation> ShowAnimation() override { return Animate(1); }
    std::shared_ptr<GameFramework::UI::IAnimation> HideAnimation() override { return Animate(0); }

protected:
    void OnCopied(const Engine::CloneMap& map) override { targetObject = map.Map(targetObject.Get()); }
    void OnInitialize() override;

private:
    std::shared_ptr<GameFramework::UI::IAnimation> Animate(float to);

    Engine::WeakRef<Engine::GameObject> targetObject;
    bool isOutBack = false;
    std::shared_ptr<GameFramework::UI::AlphaElement> alphaElement;
};

}  // namespace Orvane::UI
