#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Animation {

// A shine that sweeps over a picture: its rectangle moves from `start` to `end` in `duration`
// seconds, rests `interval` seconds and starts again, for ever, after a first `delay`. An
// optional second shine follows the first, one second behind its arrival.
class ShinyAnimation : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "shinyAnimation" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ShinyAnimation() = default;
    ShinyAnimation(const ShinyAnimation& other)
        : GameFrameworkBehaviour(other), playOnAwake(other.playOnAwake), start(other.start), end(other.end),
          duration(other.duration), interval(other.interval), delay(other.delay), shiny2(other.shiny2) {}

    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    void SetTiming(float durationSeconds, float intervalSeconds, float delaySeconds);
    void SetShiny2(Engine::UI::RectTransform* value) { shiny2 = value; }
    // Stores both positions and puts the shine (and the second one) at `start`.
    void SetStartAndEnd(Engine::Vector2 from, Engine::Vector2 to);
    void Play();
    bool IsPlaying() const { return sequence.IsActive(); }
    // When the second shine sets off, in seconds from the first one's start.
    float Shiny2Start() const { return duration > 1 ? duration - 1 : 0; }

protected:
    void OnInitialize() override;
    void Start() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    bool playOnAwake = true;
    Engine::Vector2 start, end;
    float duration = 1, interval = 2, delay = 0;
    Engine::WeakRef<Engine::UI::RectTransform> shiny2;
    Engine::Tween::SequenceHandle sequence;
};

}  // namespace Orvane::UI::Animation
