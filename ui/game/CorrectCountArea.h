#pragma once

#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Game {

// The daily challenge's right and wrong counts, each with a bar that is full at ten.
class CorrectCountArea : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "correctCountArea" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    static constexpr float FullCount = 10;

    CorrectCountArea() = default;
    CorrectCountArea(const CorrectCountArea& other)
        : GameFrameworkBehaviour(other),
          textLeft(other.textLeft),
          textRight(other.textRight),
          imageProgressLeft(other.imageProgressLeft),
          imageProgressRight(other.imageProgressRight) {}

    // From the current play's counts, animated.
    void UpdateUI();
    void UpdateUI(int correctCount, int wrongCount, bool immediate);

    Engine::WeakRef<Engine::UI::Text> textLeft, textRight;
    Engine::WeakRef<Engine::UI::Image> imageProgressLeft, imageProgressRight;

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void OnInitialize() override;
    void OnDestroy() override;

private:
    Engine::Tween::TweenHandle leftFill, rightFill;
};

}  // namespace Orvane::UI::Game
