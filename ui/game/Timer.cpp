/*
 * Runs the countdown as one linear tween of the remaining fraction and draws everything from that
 * value. Each tween step stores timeValue and calls ForceUpdate, which fades the segments and
 * calls ShowNumber when the whole second changes; the tween's completion shows 0 and raises
 * onComplete. A number above 5 rests in currentNumber until the next replaces it, while lower ones
 * fade independently in numberObjects, each with its own sequence.
 */
#include "ui/game/Timer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI::Game {
using Engine::Tween::Ease;

void Timer::OnCopied(const Engine::CloneMap& map) {
    preTextNumber = map.Map(preTextNumber.Get());
    preImageNumber = map.Map(preImageNumber.Get());
    imageLight = map.Map(imageLight.Get());
    imageTime = map.Map(imageTime.Get());
}

void Timer::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    if (Engine::GameObject* segments = imageTime.Get()) {
        for (const auto& child : segments->Children()) {
            auto* group = child->GetComponent<Engine::UI::CanvasGroup>();
            // ForceUpdate fades segments through their groups, so a child without one gets it
            // here. The order of the children is the order of fading.
            if (!group) group = child->AddComponent<Engine::UI::CanvasGroup>();
            imageTimes.emplace_back(group);
        }
    }
    timeValue = 1;
    timeNumber = static_cast<int>(std::lround(totalTime));
    if (auto* light = imageLight.Get()) light->SetActive(!showImageNumber);
    ShowNumber(timeNumber);
}

void Timer::OnDestroy() {
    KillTween(tween);
    for (auto& sequence : sequences) KillTween(sequence);
    GameFrameworkBehaviour::OnDestroy();
}

// Looks where ShowNumber put the current number. Entries in numberObjects outlive their objects
// until Clear, so a non-empty list alone proves nothing.
bool Timer::HasNumberOnScreen() const {
    if (timeNumber <= 5) {
        for (const auto& object : numberObjects)
            if (object) return true;
        return false;
    }
    return currentNumber.IsAlive();
}

// The duration shrinks with the value, which keeps the speed constant: at 0.4 of 25 seconds the
// tween runs for 10.
void Timer::Restart() {
    if (isStop) return;
    KillTween(tween);
    // After Clear the number may be unchanged, and ForceUpdate would then not draw it again, so it
    // is put back here.
    if (!HasNumberOnScreen()) ShowNumber(timeNumber);
    Engine::WeakRef<Timer> self(this);
    tween = Engine::Tween::To([self] { return self ? self->timeValue : 0.0f; },
                              [self](float value) {
                                  if (!self) return;
                                  self->timeValue = value;
                                  self->ForceUpdate();
                              },
                              0.0f, totalTime * timeValue)
                .SetEase(Ease::Linear)
                .OnComplete([self] {
                    if (!self) return;
                    // The state is settled before onComplete is raised, so its listeners find the
                    // timer halted at number 0.
                    self->isStart = false;
                    self->Clear();
                    self->timeNumber = 0;
                    self->ShowNumber(0);
                    self->onComplete.Raise();
                });
    isStart = true;
    for (auto& sequence : sequences) sequence.Play();
}

// Killing the tween leaves timeValue where it was, which is what Restart continues from.
// Pause(false) does not lift an earlier stop.
void Timer::Pause(bool stop) {
    KillTween(tween);
    isStart = false;
    for (auto& sequence : sequences) sequence.Pause();
    if (stop) isStop = true;
}

void Timer::ResetTimer() {
    isStop = false;
    timeValue = 1;
    timeNumber = static_cast<int>(std::lround(totalTime));
}

void Timer::ForceUpdate() {
    const float remaining = totalTime * timeValue;
    // Rounds up, so 4.2 seconds left shows 5. The small margin absorbs float error: 20.00005 gives
    // 20, not 21.
    const int number = static_cast<int>(std::ceil(remaining - 1e-4f));
    if (!imageTimes.empty()) {
        // Each segment covers an equal slice of the time. With 20 seconds and 4 segments a slice
        // is 5; after 7 seconds the first has alpha 0, the second 0.6 and the others 1.
        const float elapsed = totalTime * (1 - timeValue);
        const float slice = totalTime / static_cast<float>(imageTimes.size());
        for (std::size_t i = 0; i < imageTimes.size(); ++i)
            if (auto* group = imageTimes[i].Get())
                group->SetAlpha(1 - std::clamp((elapsed - static_cast<float>(i) * slice) / slice, 0.0f, 1.0f));
    }
    // 0 is shown once, by the completion.
    if (number != timeNumber && number > 0) {
        timeNumber = number;
        ShowNumber(number);
    }
    onTimeChanged.Raise(remaining);
}

void Timer::Clear() {
    // Killing a sequence here does not have to remove its number, as the loop below destroys those
    // still alive.
    for (auto& sequence : sequences) KillTween(sequence);
    sequences.clear();
    for (auto& object : numberObjects)
        if (object) Engine::Destroy(object.Get());
    numberObjects.clear();
    if (currentNumber) Engine::Destroy(currentNumber.Get());
    currentNumber.Reset();
}

// The total must be set before ResetTimer, which derives timeNumber from it, and ResetTimer must
// lift the stop before Restart, which would otherwise return at once.
void Timer::StartOver(float seconds) {
    Clear();
    SetTotalTime(seconds);
    ResetTimer();
    Restart();
    ForceUpdate();
}

void Timer::AddTime(float seconds) {
    Clear();
    // For example, 20 more seconds at 0.4 of 25 would make 1.2, which is capped at 1.
    SetValue(std::min(1.0f, timeValue + seconds / totalTime));
}

void Timer::SetValue(float value) {
    timeValue = std::clamp(value, 0.0f, 1.0f);
    if (isStart) Restart();
}

void Timer::ShowNumber(int number) {
    // A number without a picture falls back to text: with 10 sprites, 9 is a picture and 12 is
    // text.
    const bool picture = showImageNumber && preImageNumber && number >= 0 && number < static_cast<int>(numberSprites.size());
    Engine::GameObject* source = picture ? preImageNumber.Get() : preTextNumber.Get();
    if (source && Owner()) {
        Engine::GameObject* object = Engine::Instantiate(*source, Owner());
        object->SetActive(true);
        auto* rect = Engine::UI::RectTransform::Of(object);
        if (picture) {
            if (auto* image = object->GetComponent<Engine::UI::Image>()) {
                image->SetSpriteName(numberSprites[static_cast<std::size_t>(number)]);
                image->SetNativeSize();
            }
            if (rect) rect->SetLocalScale(0.9f);
        } else if (auto* text = object->GetComponent<Engine::UI::Text>()) {
            text->SetText(std::to_string(number));
        }
        if (currentNumber) Engine::Destroy(currentNumber.Get());
        currentNumber.Reset();
        // These fades last 1.5 seconds while numbers come a second apart, so two can overlap. Text
        // grows to 1.5; a picture shrinks from 0.9 to 0.7.
        if (number <= 5) {
            auto* group = object->GetComponent<Engine::UI::CanvasGroup>();
            if (!group) group = object->AddComponent<Engine::UI::CanvasGroup>();
            Engine::WeakRef<Engine::GameObject> weak(object);
            Engine::Tween::SequenceHandle sequence = Engine::Tween::Sequence();
            sequence.Append(Engine::UI::TweenAlpha(group, 0.0f, 1.5f).SetEase(Ease::InOutSine));
            if (rect) sequence.Join(Engine::UI::TweenScale(rect, picture ? 0.7f : 1.5f, 1.5f).SetEase(Ease::OutSine));
            sequence.OnComplete([weak] {
                if (weak) Engine::Destroy(weak.Get());
            });
            sequences.push_back(sequence);
            numberObjects.emplace_back(object);
        } else {
            currentNumber = object;
        }
    }
    onTimeNumberChanged.Raise(number);
}

using Engine::GameObject;

void Timer::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* timer = node.AddComponent<Game::Timer>();
    timer->SetTotalTime(s.Float("totalTime", 25));
    build.Reference(s, "number", node, [timer](GameObject& target) { timer->SetPreTextNumber(&target); });
    if (s.Has("segments"))
        build.Reference(s, "segments", node, [timer](GameObject& target) { timer->SetImageTime(&target); });
    if (s.Has("imageNumber")) {
        timer->SetShowImageNumber(true);
        timer->SetNumberSprites(s.Strings("numberSprites"));
        build.Reference(s, "imageNumber", node, [timer](GameObject& target) { timer->SetPreImageNumber(&target); });
    }
    if (s.Has("light"))
        build.Reference(s, "light", node, [timer](GameObject& target) { timer->SetImageLight(&target); });
}

}  // namespace Orvane::UI::Game
