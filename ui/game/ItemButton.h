#pragma once

#include <array>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/ui/ButtonController.h"

namespace Orvane::UI::Game {

// An item button of the game screen: "+reward" with a gem, "×count" while items are held,
// otherwise the price with a gem. Its face and colours follow whether it takes taps.
class ItemButton : public GameFramework::GameFrameworkBehaviour {
public:
    ItemButton() = default;
    ItemButton(const ItemButton& other)
        : GameFrameworkBehaviour(other), backgroundSprites(other.backgroundSprites), imageColors(other.imageColors),
          textColors(other.textColors) {}

    int Price() const { return price; }
    void SetPrice(int value) { price = value; UpdateUI(); }
    int Count() const { return count; }
    void SetCount(int value) { count = value; UpdateUI(); }
    int Reward() const { return reward; }
    void SetReward(int value) { reward = value; UpdateUI(); }
    bool Interactable() const;
    void SetInteractable(bool value);
    GameFramework::UI::ButtonController* ButtonController() const { return buttonController.Get(); }
    void UpdateUI();
    void EnableIconColor();
    void DisableIconColor();

    // Template settings, element 0 when the button takes taps, 1 when not.
    std::array<std::string, 2> backgroundSprites;
    std::array<Engine::Color, 2> imageColors{Engine::Color::White(), Engine::Color(0.55f, 0.55f, 0.55f, 1)};
    std::array<Engine::Color, 2> textColors{Engine::Color::White(), Engine::Color(0.8f, 0.8f, 0.8f, 1)};

protected:
    void OnInitialize() override;

private:
    int price = 0;
    int count = 0;
    int reward = 0;
    bool enableIconColor = true;
    Engine::WeakRef<GameFramework::UI::ButtonController> buttonController;
    Engine::WeakRef<Engine::UI::Button> button;
    Engine::WeakRef<Engine::UI::Image> imageBackground, imageIcon, imageGem;
    Engine::WeakRef<Engine::UI::Text> textCount;
    Engine::Event<GameFramework::UI::ButtonController*, GameFramework::UI::ButtonController::ButtonState>::Subscription
        stateSubscription;
};

}  // namespace Orvane::UI::Game
