/*
 * Shows the running game's correct and wrong counts as two numbers with two fill bars.
 * ReadTemplate wires the texts and images, OnInitialize paints the starting counts without
 * animation, and later UpdateUI calls without arguments read the game again and tween the bars.
 * Each bar has its own tween handle, which is stopped before a new fill and on destruction.
 */
#include "ui/game/CorrectCountArea.h"

#include <string>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "core/game/GameManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI::Game {

// Swaps each reference for its counterpart in the clone map, so that a copied area updates its own
// texts and bars and not those of its source.
void CorrectCountArea::OnCopied(const Engine::CloneMap& map) {
    textLeft = map.Map(textLeft.Get());
    textRight = map.Map(textRight.Get());
    imageProgressLeft = map.Map(imageProgressLeft.Get());
    imageProgressRight = map.Map(imageProgressRight.Get());
}

void CorrectCountArea::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    auto* system = SystemManager::GameSystem();
    auto* game = system ? &system->Game() : nullptr;
    // With no game system both counts start at 0, whereas the refresh without arguments leaves the
    // display as it is.
    UpdateUI(game ? game->CorrectCount() : 0, game ? game->WrongCount() : 0, true);
}

void CorrectCountArea::OnDestroy() {
    KillTween(leftFill);
    KillTween(rightFill);
    GameFrameworkBehaviour::OnDestroy();
}

void CorrectCountArea::UpdateUI() {
    auto* system = SystemManager::GameSystem();
    if (auto* game = system ? &system->Game() : nullptr) UpdateUI(game->CorrectCount(), game->WrongCount(), false);
}

void CorrectCountArea::UpdateUI(int correctCount, int wrongCount, bool immediate) {
    if (auto* text = textLeft.Get()) text->SetText(std::to_string(correctCount));
    if (auto* text = textRight.Get()) text->SetText(std::to_string(wrongCount));
    auto fill = [immediate](Engine::WeakRef<Engine::UI::Image>& image, Engine::Tween::TweenHandle& tween, int count) {
        // The old tween is stopped even for an immediate update, since it would otherwise keep
        // moving the bar away from the amount just set.
        KillTween(tween);
        Engine::UI::Image* bar = image.Get();
        if (!bar) return;
        // The cast gives a float division: a count equal to half of FullCount fills 0.5 of the
        // bar. Nothing here clamps larger counts.
        const float amount = static_cast<float>(count) / FullCount;
        if (immediate) bar->SetFillAmount(amount);
        else tween = Engine::UI::TweenFillAmount(bar, amount, 0.25f).SetEase(Engine::Tween::Ease::InOutSine);
    };
    fill(imageProgressLeft, leftFill, correctCount);
    fill(imageProgressRight, rightFill, wrongCount);
}

using Engine::GameObject;

void CorrectCountArea::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* area = node.AddComponent<Game::CorrectCountArea>();
    auto text = [](GameObject& target) { return target.GetComponent<Engine::UI::Text>(); };
    // A bar without an image fails the build, while a missing text is let through and UpdateUI
    // skips it. The lambda keeps a reference to build, which must therefore outlive the callbacks
    // registered below.
    auto bar = [&build](GameObject& target) {
        auto* image = target.GetComponent<Engine::UI::Image>();
        if (!image) build.Fail("correctCountArea: the bar '" + target.Name() + "' has no image");
        return image;
    };
    build.Reference(s, "textLeft", node, [area, text](GameObject& target) { area->textLeft = text(target); });
    build.Reference(s, "textRight", node, [area, text](GameObject& target) { area->textRight = text(target); });
    build.Reference(s, "progressLeft", node, [area, bar](GameObject& target) { area->imageProgressLeft = bar(target); });
    build.Reference(s, "progressRight", node, [area, bar](GameObject& target) { area->imageProgressRight = bar(target); });
}

}  // namespace Orvane::UI::Game
