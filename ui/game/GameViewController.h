#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "ui/game/ItemButton.h"
#include "ui/game/OptionButton.h"
#include "ui/game/Timer.h"
#include "ui/view/PopupViewController.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::Player {
class PlayerManager;
}

namespace Orvane::UI::View {

// The game screen (first form): the question card, four option buttons and the 25-second
// countdown. An answer stops the clock; the next question follows, or the win or failed screen
// a second after the play ends. The clock halts while a popup covers the screen.
class GameViewController : public ViewElementController {
public:
    static constexpr float QuestionTime = 25;
    static constexpr int OptionCount = 4;
    static constexpr int AddTimePrice = 100;
    static constexpr int HintPrice = 120;
    static constexpr int HintAnswerPrice = 200;
    static constexpr float AddTimeSeconds = 20;

    GameViewController() = default;
    GameViewController(const GameViewController& other) : ViewElementController(other) {}

    // Nodes "TextLevel", "QuestionArea", "Timer", "Option0".."Option3" and the item buttons
    // "AddTime", "Hint", "HintAnswer"; handlers "OnClickPause", "OnClickAddTime", "OnClickHint",
    // "OnClickHintAnswer".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickPause();
    // The items: an item held is used first, otherwise its price in gems.
    void OnClickAddTime();
    void OnClickHint();
    void OnClickHintAnswer();
    // Taps the option that holds the answer.
    void HintOptionClick();

    Game::Timer* GetTimer() const { return timer.Get(); }
    Game::OptionButton* GetOption(int index) const {
        return index >= 0 && index < OptionCount ? options[index].Get() : nullptr;
    }

protected:
    void OnInitialize() override;
    void OnEscapeKeyDown() override { OnClickPause(); }
    void OnViewElementActive() override;
    void OnViewElementBackground() override;
    // Keys 1 to 4 pick the options.
    void Update() override;

private:
    void ShowQuestion();
    void UpdateItemCounts();
    // Takes one item held or its price; false when the player has neither.
    bool TryPay(int (Player::PlayerManager::*count)() const, void (Player::PlayerManager::*setCount)(int), int price);
    void QuestionStopHandler(bool right);
    Engine::Routine NextQuestion();
    Engine::Routine EndPlay(bool win);

    std::array<Engine::WeakRef<Game::OptionButton>, OptionCount> options;
    Engine::WeakRef<Engine::UI::Text> textLevel;
    Engine::WeakRef<Game::QuestionAreaBase> questionArea;
    Engine::WeakRef<Game::Timer> timer;
    Engine::WeakRef<Game::ItemButton> addTime, hint, hintAnswer;
    bool questionLive = false;
    Engine::Event<int>::Subscription addTimeCount, hintCount, hintAnswerCount;
    Engine::Event<bool>::Subscription questionStopSubscription, nextSubscription, stopSubscription;
    Engine::Event<>::Subscription timeoutSubscription;
};

// The pause popup: resume (close) or go home; handler "OnClickHome".
class PauseViewController : public PopupViewController {
public:
    PauseViewController() = default;
    PauseViewController(const PauseViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickHome();

protected:
    const char* MainButtonName() const override { return "ButtonResume"; }
};

}  // namespace Orvane::UI::View
