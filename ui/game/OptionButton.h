#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/content/Question.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "ui/game/FavoriteButton.h"

namespace Orvane::UI::Game {

// One of the four answer buttons: a letter (A: to D: by position), the option's text, and a
// background per state. A tap colours it at once and answers through the game manager.
class OptionButton : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "optionButton" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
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
    // The new theme: text shadows (`shadows`) take the colour of Normal, Valid or Invalid.
    std::array<Engine::Color, 3> shadowColors{Engine::Color(0, 0, 0, 0.5f), Engine::Color(0, 0, 0, 0.5f), Engine::Color(0, 0, 0, 0.5f)};
    std::vector<Engine::WeakRef<Engine::UI::Text>> shadows;
    // Shown once answered: the right mark (check) or the wrong one (cross); hidden otherwise.
    Engine::WeakRef<Engine::UI::Image> mark;
    std::array<std::string, 2> markSprites;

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
    // Reads the "questionArea" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    enum class State : int { Normal = 0, Valid = 1, Invalid = 2 };

    QuestionAreaBase() = default;
    QuestionAreaBase(const QuestionAreaBase& other)
        : GameFrameworkBehaviour(other),
          textIndex(other.textIndex),
          textContent(other.textContent),
          textReference(other.textReference),
          background(other.background),
          favoriteButton(other.favoriteButton),
          sprites(other.sprites),
          questionFontSize(other.questionFontSize),
          resultFontSize(other.resultFontSize) {}

    // Every blank "{n}" becomes "____".
    static std::string Replace(std::string_view text);

    State CurrentState() const { return currentState; }
    void SetCurrentState(State state) { currentState = state; }
    // Sets the question text to `max` if it fits its box at `min` or more; otherwise to `min`,
    // touchable and free to grow past the box (to be scrolled).
    void SetTextContentSize(int max, int min);
    // Shows the current question (Normal) or the result.
    virtual void UpdateUI(bool immediate);
    // The classic card writes "Correct" or "Wrong" over the question; the new one has a badge.
    virtual bool ResultInText() const { return true; }

    Engine::WeakRef<Engine::UI::Text> textIndex, textContent, textReference;
    // The card's picture per state (optional).
    Engine::WeakRef<Engine::UI::Image> background;
    // The star beside the question (optional); shown with a question of a normal level.
    Engine::WeakRef<FavoriteButton> favoriteButton;
    std::array<std::string, 3> sprites;
    // The largest and smallest font size of a question, and of "Correct" or "Wrong" written
    // over it (the template's "questionFontSize", "questionMinFontSize", "resultFontSize" and
    // "resultMinFontSize").
    struct FontSize {
        int largest, smallest;
    };
    FontSize questionFontSize{60, 40};
    FontSize resultFontSize{78, 1};

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    // Writes the current question, its number and reference; false without a question.
    bool ShowQuestion();
    // The star shows beside a question of a normal level, never beside a result.
    void ShowFavorite();

private:
    State currentState = State::Normal;
};

}  // namespace Orvane::UI::Game
