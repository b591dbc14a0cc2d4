#pragma once

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Home {

// The home screen's daily challenge button: its picture, lock, text colours and light follow
// whether the challenge is unlocked and whether today's challenge still waits.
class DailyChallengeButton : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "dailyChallengeButton" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);

    DailyChallengeButton() = default;
    DailyChallengeButton(const DailyChallengeButton& other) = default;

    // Sprite 0 and no lock when unlocked, sprite 1 and the lock when locked; the light only
    // while unlocked and `todayWaiting`.
    void Refresh(bool unlocked, bool todayWaiting);
    bool LightShown() const;

protected:
    void OnCopied(const Engine::CloneMap& map) override;

private:
    Engine::WeakRef<Engine::UI::Image> image;
    Engine::WeakRef<Engine::UI::Text> text;
    Engine::WeakRef<Engine::GameObject> lock;
    Engine::WeakRef<Engine::GameObject> light;
    std::array<std::string, 2> sprites;
    std::array<Engine::Color, 2> textColors{Engine::Color::White(), Engine::Color::White()};
    std::array<Engine::Color, 2> shadowColors{Engine::Color(0, 0, 0, 0.5f), Engine::Color(0, 0, 0, 0.5f)};
};

}  // namespace Orvane::UI::Home
