#pragma once

#include <array>
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/ui/ButtonController.h"

namespace Orvane::UI::Game {

// An item of the game screen: shows the reward ("+n", with a gem), the items held ("×n"), or
// the price in gems; greyed while it cannot be pressed.
class ItemButton : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "itemButton" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ItemButton() = default;
    ItemButton(const ItemButton& other);

    int Price() const { return price; }
    void SetPrice(int value) { price = value; UpdateUI(); }
    int Count() const { return count; }
    void SetCount(int value) { count = value; UpdateUI(); }
    int Reward() const { return reward; }
    void SetReward(int value) { reward = value; UpdateUI(); }
    GameFramework::UI::ButtonController* ButtonController() const { return buttonController.Get(); }

    // Redraws (only while active).
    void UpdateUI();
    void EnableIconColor();
    void DisableIconColor();

    Engine::WeakRef<Engine::UI::Image> imageBackground, imageIcon, imageGem;
    Engine::WeakRef<Engine::UI::Text> textCount;
    // Element 0 while the button can be pressed, 1 while not.
    std::array<std::string, 2> backgroundSprites;
    std::array<Engine::Color, 2> imageColors{Engine::Color::White(), Engine::Color(0.6f, 0.6f, 0.6f, 1)};
    std::array<Engine::Color, 2> textColors{Engine::Color::White(), Engine::Color(0.8f, 0.8f, 0.8f, 1)};

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void Awake() override;

private:
    int price = 0;
    int count = 0;
    int reward = 0;
    bool enableIconColor = true;
    Engine::WeakRef<GameFramework::UI::ButtonController> buttonController;
    Engine::Event<GameFramework::UI::ButtonController*, GameFramework::UI::ButtonController::ButtonState>::Subscription
        stateSubscription;
};

}  // namespace Orvane::UI::Game
