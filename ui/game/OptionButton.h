#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/content/Question.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Game {

// One of the four answer buttons: a letter (A: to D: by position), the option's text, and a
// background per state. A tap colours it at once and answers through the game manager.
class OptionButton : public GameFramework::GameFrameworkBehaviour {
public:
    enum class State : int { Normal = 0, Valid = 1, Invalid = 2, Disabled = 3 };

    OptionButton() = default;
    OptionButton(const OptionButton& other);

    void SetOption(int index, std::shared_ptr<Orvane::Game::Option> option);
    // Ignored when unchanged unless forced. Normal flips in; Disabled collapses the button.
    void SetState(State state, bool force = false);
    void UpdateContent();
    // The tap: Valid or Invalid with its sound, then the answer goes to the game manager.
    void OnClick();

    const std::shared_ptr<Orvane::Game::Option>& GetOption() const { return option; }
    State CurrentState() const { return currentState; }
    bool Enable() const { return currentState != State::Disabled; }
    int Index() const { return index; }

    // Scene set-up (the template reader).
    Engine::WeakRef<Engine::UI::Image> background;
    Engine::WeakRef<Engine::UI::Text> textLetter, textOption;
    std::array<std::string, 4> sprites;
    std::array<Engine::Color, 4> backgroundColors{Engine::Color::White(), Engine::Color::White(), Engine::Color::White(),
                                                  Engine::Color::White()};
    std::array<Engine::Color, 2> textColors{Engine::Color(0.2f, 0.16f, 0.08f, 1), Engine::Color(0.5f, 0.5f, 0.5f, 1)};

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Flip(bool collapse);

    State currentState = State::Normal;
    int index = 0;
    std::shared_ptr<Orvane::Game::Option> option;
    Engine::Tween::TweenHandle flip;
    Engine::Event<>::Subscription click;
};

// The question card: the question number, the question text with its blanks shown as lines,
// and "Correct" or "Wrong" once answered.
class QuestionAreaBase : public GameFramework::GameFrameworkBehaviour {
public:
    enum class State : int { Normal = 0, Valid = 1, Invalid = 2 };

    QuestionAreaBase() = default;
    QuestionAreaBase(const QuestionAreaBase& other)
        : GameFrameworkBehaviour(other),
          textIndex(other.textIndex),
          textContent(other.textContent),
          textReference(other.textReference),
          background(other.background),
          sprites(other.sprites) {}

    // Every blank "{n}" becomes "____".
    static std::string Replace(const std::string& text);

    State CurrentState() const { return currentState; }
    void SetCurrentState(State state) { currentState = state; }
    // Shows the current question (Normal) or the result.
    virtual void UpdateUI(bool immediate);

    Engine::WeakRef<Engine::UI::Text> textIndex, textContent, textReference;
    // The card's picture per state (optional).
    Engine::WeakRef<Engine::UI::Image> background;
    std::array<std::string, 3> sprites;

protected:
    void OnCopied(const Engine::CloneMap& map) override;

private:
    State currentState = State::Normal;
};

}  // namespace Orvane::UI::Game
