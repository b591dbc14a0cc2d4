#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Game {

// The question countdown: a ring (`fill`, a filled image) and segments (the children of
// `imageTime`) that empty as time runs, and the number of whole seconds left. Numbers 6 and
// above stay; 5 and below each fade out as the next one comes.
class Timer : public GameFramework::GameFrameworkBehaviour {
public:
    Timer() = default;
    Timer(const Timer& other)
        : GameFrameworkBehaviour(other), totalTime(other.totalTime), ShowImageNumber(other.ShowImageNumber) {}

    float TotalTime() const { return totalTime; }
    void SetTotalTime(float value) { totalTime = value > 0 ? value : 1; }
    // Fraction of TotalTime that remains (0..1).
    float Value() const { return timeValue; }
    void SetValue(float value);
    // Remaining seconds.
    float Time() const { return totalTime * timeValue; }
    void SetTime(float seconds) { SetValue(seconds / totalTime); }
    bool IsStart() const { return isStart; }
    bool IsStop() const { return isStop; }
    int TimeNumber() const { return timeNumber; }

    // Starts or continues the countdown from Value (nothing while stopped for good).
    void Restart();
    // Halts the countdown; with isStop it stays halted until ResetTimer.
    void Pause(bool isStop);
    // Full time again, the stop cleared.
    void ResetTimer();
    // Redraws the ring, the segments and the number from Value.
    void ForceUpdate();
    // Removes every number shown.
    void Clear();
    // Raises the remaining time by `seconds`, capped at TotalTime.
    void AddTime(float seconds);

    Engine::Event<int>& OnTimeNumberChanged() { return onTimeNumberChanged; }
    Engine::Event<float>& OnTimeChanged() { return onTimeChanged; }
    Engine::Event<>& OnComplete() { return onComplete; }

    // Template wiring: the number template (an inactive text node), the ring, the segments.
    Engine::WeakRef<Engine::UI::Text> preTextNumber;
    Engine::WeakRef<Engine::UI::Image> fill;
    Engine::WeakRef<Engine::GameObject> imageTime;
    bool ShowImageNumber = false;

protected:
    void OnInitialize() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowNumber(int number);
    int CurrentNumber() const;

    float totalTime = 25;
    float timeValue = 1;
    bool isStart = false;
    bool isStop = false;
    int timeNumber = 25;
    std::vector<Engine::WeakRef<Engine::UI::Image>> imageTimes;
    Engine::WeakRef<Engine::GameObject> currentNumber;
    std::vector<Engine::WeakRef<Engine::GameObject>> numberObjects;
    std::vector<Engine::Tween::TweenHandle> sequences;
    Engine::Event<int> onTimeNumberChanged;
    Engine::Event<float> onTimeChanged;
    Engine::Event<> onComplete;
};

}  // namespace Orvane::UI::Game
