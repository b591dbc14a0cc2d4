#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/ProgressBar.h"
#include "ui/view/PopupViewController.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The game screen (first form): the question, its Bible reference, four options and the
// 25-second timer. A tapped option is coloured at once and answered; the next question
// follows, or the win or failed screen a second after the play ends.
class GameViewController : public ViewElementController {
public:
    static constexpr float QuestionTime = 25;
    static constexpr int OptionCount = 4;

    GameViewController() = default;
    GameViewController(const GameViewController& other) : ViewElementController(other) {}

    // Nodes "TextLevel", "TextQuestion", "TextReference", "Option0".."Option3" (each an image
    // with a button and a child "Text"), "Timer" (a progress bar) and "TextTimer"; handlers
    // "OnClickOption0".."OnClickOption3" and "OnClickPause".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickOption(int index);
    void OnClickPause();

    // Seconds left on the timer.
    float RemainingTime() const { return remainingTime; }

protected:
    void OnInitialize() override;
    void Update() override;
    void OnEscapeKeyDown() override { OnClickPause(); }

private:
    struct OptionNode {
        Engine::WeakRef<Engine::UI::Button> button;
        Engine::WeakRef<Engine::UI::Image> image;
        Engine::WeakRef<Engine::UI::Text> text;
    };

    void ShowQuestion();
    void SetTimerText();
    Engine::Routine NextQuestion();
    Engine::Routine EndPlay(bool win);

    std::array<OptionNode, OptionCount> options;
    Engine::WeakRef<Engine::UI::Text> textLevel, textQuestion, textReference, textTimer;
    Engine::WeakRef<GameFramework::UI::ProgressBar> timer;
    float remainingTime = QuestionTime;
    bool timerRunning = false;
    bool answered = false;
    Engine::Event<bool>::Subscription nextSubscription, stopSubscription;
};

// The pause popup: resume (close) or go home; handler "OnClickHome".
class PauseViewController : public PopupViewController {
public:
    PauseViewController() = default;
    PauseViewController(const PauseViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickHome();
};

}  // namespace Orvane::UI::View
