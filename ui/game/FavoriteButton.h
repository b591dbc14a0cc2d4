#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Game {

// The star beside the question: adds the question on screen to the favourites book or takes
// it out again; the star shows while it is there.
class FavoriteButton : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "favoriteButton" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    FavoriteButton() = default;
    FavoriteButton(const FavoriteButton& other) : GameFrameworkBehaviour(other), star(other.star), canvasGroup(other.canvasGroup) {}

    void Show();
    void Hide();
    void OnClick();
    void UpdateState();
    bool IsFavorited() const { return isFavorited; }

    Engine::WeakRef<Engine::GameObject> star;
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void Awake() override;

private:
    bool isFavorited = false;
    Engine::Event<>::Subscription click;
};

}  // namespace Orvane::UI::Game
