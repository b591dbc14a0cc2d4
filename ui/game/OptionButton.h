#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/content/Collection.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Game {

// One of the four answer buttons: its letter (A: to D: by place), the option's text, and a
// face per state. A tap colours it at once, sounds, pays 2 gems for a right answer and hands
// the answer to the game manager.
class OptionButton : public GameFramework::GameFrameworkBehaviour {
public:
    enum class State : int { Normal = 0, Valid = 1, Invalid = 2, Disabled = 3 };

    OptionButton() = default;
    OptionButton(const OptionButton& other)
        : GameFrameworkBehaviour(other), sprites(other.sprites), colors(other.colors), textColors(other.textColors) {}

    void SetOption(int index, std::shared_ptr<Orvane::Game::Option> option);
    const std::shared_ptr<Orvane::Game::Option>& GetOption() const { return option; }
    int Index() const { return index; }
    State CurrentState() const { return currentState; }
    void SetState(State state, bool force);
    void UpdateContent();
    void OnClick();
    bool Enable() const { return currentState != State::Disabled; }
    // The best-fit size the option text needs at its template size, and setting one size.
    int GetOptionFontSize() const;
    void SetOptionFontSize(int size);

    // Template settings: a face sprite and a tint per state; text colours enabled, disabled.
    std::array<std::string, 4> sprites;
    std::array<Engine::Color, 4> colors{Engine::Color::White(), Engine::Color::White(), Engine::Color::White(),
                                        Engine::Color::White()};
    std::array<Engine::Color, 2> textColors{Engine::Color::Black(), Engine::Color(0, 0, 0, 0.4f)};

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    Engine::UI::RectTransform* Rect() const;

    State currentState = State::Normal;
    int index = 0;
    int initFontSize = 0;
    std::shared_ptr<Orvane::Game::Option> option;
    Engine::WeakRef<Engine::UI::Image> image;
    Engine::WeakRef<Engine::UI::Button> button;
    Engine::WeakRef<Engine::UI::Text> textLetter, textOption;
    Engine::Tween::TweenHandle flip;
};

}  // namespace Orvane::UI::Game
