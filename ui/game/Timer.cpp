#include "ui/game/Timer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI::Game {
namespace {
using Engine::Tween::Ease;
}

void Timer::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    imageTimes.clear();
    if (Engine::GameObject* segments = imageTime.Get())
        for (const auto& child : segments->Children())
            if (auto* image = child->GetComponent<Engine::UI::Image>()) imageTimes.emplace_back(image);
    timeValue = 1;
    timeNumber = static_cast<int>(std::lround(totalTime));
    ShowNumber(timeNumber);
    ForceUpdate();
}

void Timer::SetValue(float value) {
    timeValue = std::clamp(value, 0.0f, 1.0f);
}

int Timer::CurrentNumber() const {
    // The smallest whole number not below the remaining time (a hair of float error aside).
    return static_cast<int>(std::ceil(totalTime * timeValue - 1e-4f));
}

void Timer::Restart() {
    if (isStop) return;
    const bool shown = timeNumber <= 5 ? !numberObjects.empty() : static_cast<bool>(currentNumber);
    if (!shown) ShowNumber(timeNumber);
    isStart = true;
    for (auto& sequence : sequences)
        if (sequence.IsActive()) sequence.Play();
}

void Timer::Pause(bool stop) {
    isStart = false;
    if (stop) isStop = true;
    for (auto& sequence : sequences)
        if (sequence.IsActive()) sequence.Pause();
}

void Timer::ResetTimer() {
    isStop = false;
    timeValue = 1;
    timeNumber = static_cast<int>(std::lround(totalTime));
}

void Timer::AddTime(float seconds) {
    Clear();
    SetTime(std::min(totalTime, Time() + seconds));
}

void Timer::Clear() {
    for (auto& sequence : sequences) KillTween(sequence);
    sequences.clear();
    for (auto& object : numberObjects)
        if (object) Engine::Destroy(object.Get());
    numberObjects.clear();
    if (currentNumber) Engine::Destroy(currentNumber.Get());
    currentNumber = {};
}

void Timer::Update() {
    GameFrameworkBehaviour::Update();
    if (!isStart) return;
    timeValue = std::max(0.0f, timeValue - Engine::Time::DeltaTime() / totalTime);
    if (timeValue <= 0) {
        isStart = false;
        ForceUpdate();
        Clear();
        timeNumber = 0;
        ShowNumber(0);
        onComplete.Raise();
        return;
    }
    ForceUpdate();
}

void Timer::ForceUpdate() {
    const float elapsed = totalTime * (1 - timeValue);
    const int count = static_cast<int>(imageTimes.size());
    for (int i = 0; i < count; ++i) {
        auto* image = imageTimes[i].Get();
        if (!image) continue;
        const float step = totalTime / count;
        image->SetAlpha(1 - std::clamp((elapsed - i * step) / step, 0.0f, 1.0f));
    }
    if (auto* ring = fill.Get()) ring->SetFillAmount(timeValue);
    const int n = CurrentNumber();
    if (n != timeNumber && timeValue > 0) {
        timeNumber = n;
        ShowNumber(n);
    }
    if (isStart) onTimeChanged.Raise(totalTime * timeValue);
}

void Timer::ShowNumber(int number) {
    Engine::UI::Text* pattern = preTextNumber.Get();
    if (!pattern) {
        onTimeNumberChanged.Raise(number);
        return;
    }
    Engine::UI::Text* text = Engine::Instantiate(*pattern, pattern->Owner()->Parent());
    if (!text) return;
    text->Owner()->SetActive(true);
    text->SetText(std::to_string(number));
    if (currentNumber) Engine::Destroy(currentNumber.Get());
    currentNumber = {};
    if (number <= 5) {
        Engine::GameObject* object = text->Owner();
        numberObjects.emplace_back(object);
        Engine::Tween::SequenceHandle sequence = Engine::Tween::Sequence();
        sequence.Append(Engine::UI::TweenAlpha(text, 0, 1.5f).SetEase(Ease::InOutSine));
        sequence.Join(Engine::UI::TweenScale(Engine::UI::RectTransform::Of(object), 1.5f, 1.5f).SetEase(Ease::OutSine));
        Engine::WeakRef<Engine::GameObject> weak(object);
        sequence.OnComplete([weak] {
            if (weak) Engine::Destroy(weak.Get());
        });
        if (!isStart) sequence.Pause();
        sequences.push_back(sequence);
        // Finished fades leave the list.
        sequences.erase(std::remove_if(sequences.begin(), sequences.end(), [](const auto& s) { return !s.IsActive(); }),
                        sequences.end());
        numberObjects.erase(std::remove_if(numberObjects.begin(), numberObjects.end(), [](const auto& o) { return !o; }),
                            numberObjects.end());
    } else {
        currentNumber = Engine::WeakRef<Engine::GameObject>(text->Owner());
    }
    onTimeNumberChanged.Raise(number);
}

void Timer::OnDestroy() {
    for (auto& sequence : sequences) KillTween(sequence);
    sequences.clear();
    GameFrameworkBehaviour::OnDestroy();
}

}  // namespace Orvane::UI::Game
