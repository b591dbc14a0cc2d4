#pragma once

#include <array>
#include <string>

#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Game {

class BibleSourceButton;

// The card that asks the question: its number ("1/3"), its text with blanks drawn as lines,
// and after an answer "Correct" or "Wrong" on a face of that state. Turns over on a change.
class QuestionArea : public GameFramework::GameFrameworkBehaviour {
public:
    enum class State : int { Normal = 0, Valid = 1, Invalid = 2 };

    QuestionArea() = default;
    QuestionArea(const QuestionArea& other) : GameFrameworkBehaviour(other), sprites(other.sprites), colors(other.colors) {}

    State CurrentState() const { return currentState; }
    void SetCurrentState(State state) { currentState = state; }
    BibleSourceButton* GetBibleSourceButton() const { return bibleSourceButton.Get(); }
    void UpdateUI(bool immediate);

    // Every blank "{n}" becomes "____".
    static std::string Replace(const std::string& text);

    // Template settings: a face and a tint per state.
    std::array<std::string, 3> sprites;
    std::array<Engine::Color, 3> colors{Engine::Color::White(), Engine::Color::White(), Engine::Color::White()};

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void Redraw();
    void SetTextContentSize(int max, int min);

    State currentState = State::Normal;
    Engine::WeakRef<Engine::UI::Image> image;
    Engine::WeakRef<Engine::UI::Text> textIndex, textContent, textReference;
    Engine::WeakRef<BibleSourceButton> bibleSourceButton;
    Engine::Tween::TweenHandle flip;
};

}  // namespace Orvane::UI::Game
