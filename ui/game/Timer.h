#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Game {

// The question countdown: a value running from 1 to 0 over TotalTime seconds, shown as whole
// seconds (numbers of 5 and below fade out as they come) and as segments that fade one after
// another.
class Timer : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "timer" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    Timer() = default;
    // A copy keeps its settings and references (mapped into the copied tree).
    Timer(const Timer& other)
        : GameFrameworkBehaviour(other),
          totalTime(other.totalTime),
          showImageNumber(other.showImageNumber),
          numberSprites(other.numberSprites),
          preTextNumber(other.preTextNumber),
          preImageNumber(other.preImageNumber),
          imageLight(other.imageLight),
          imageTime(other.imageTime) {}

    float TotalTime() const { return totalTime; }
    void SetTotalTime(float seconds) { totalTime = seconds > 0 ? seconds : 1; }
    // An inactive text node copied for every number shown; the parent of the segments.
    void SetPreTextNumber(Engine::GameObject* node) { preTextNumber = node; }
    void SetImageTime(Engine::GameObject* node) { imageTime = node; }
    // Numbers as pictures: an inactive image node copied for each, with the picture of number
    // n at index n of `sprites`. The light shows only with text numbers.
    void SetPreImageNumber(Engine::GameObject* node) { preImageNumber = node; }
    void SetNumberSprites(std::vector<std::string> sprites) { numberSprites = std::move(sprites); }
    void SetImageLight(Engine::GameObject* node) { imageLight = node; }
    bool ShowImageNumber() const { return showImageNumber; }
    void SetShowImageNumber(bool value) { showImageNumber = value; }

    // Starts or continues from the current value (not while stopped for good).
    void Restart();
    // Halts; with isStop it stays halted until ResetTimer.
    void Pause(bool isStop);
    // Clears the stop and fills the timer again.
    void ResetTimer();
    // Redraws from the current value.
    void ForceUpdate();
    // Removes every number shown.
    void Clear();
    // A new countdown of `seconds`: clears the numbers, fills the timer again, starts it and
    // redraws it.
    void StartOver(float seconds);
    // More time, capped at TotalTime.
    void AddTime(float seconds);

    // Fraction of TotalTime that remains, 0..1; a write while running continues from there.
    float Value() const { return timeValue; }
    void SetValue(float value);
    // Remaining seconds.
    float Time() const { return totalTime * timeValue; }
    void SetTime(float seconds) { SetValue(seconds / totalTime); }
    bool IsStart() const { return isStart; }
    // The number shown.
    int TimeNumber() const { return timeNumber; }

    Engine::Event<int>& OnTimeNumberChanged() { return onTimeNumberChanged; }
    Engine::Event<float>& OnTimeChanged() { return onTimeChanged; }
    Engine::Event<>& OnComplete() { return onComplete; }

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void ShowNumber(int number);
    bool HasNumberOnScreen() const;

    float totalTime = 25;
    bool showImageNumber = false;
    std::vector<std::string> numberSprites;
    Engine::WeakRef<Engine::GameObject> preTextNumber, preImageNumber, imageLight;
    Engine::WeakRef<Engine::GameObject> imageTime;
    std::vector<Engine::WeakRef<Engine::UI::CanvasGroup>> imageTimes;
    std::vector<Engine::Tween::SequenceHandle> sequences;
    std::vector<Engine::WeakRef<Engine::GameObject>> numberObjects;
    Engine::WeakRef<Engine::GameObject> currentNumber;
    Engine::Tween::TweenHandle tween;
    float timeValue = 1;
    int timeNumber = 25;
    bool isStart = false;
    bool isStop = false;
    Engine::Event<int> onTimeNumberChanged;
    Engine::Event<float> onTimeChanged;
    Engine::Event<> onComplete;
};

}  // namespace Orvane::UI::Game
