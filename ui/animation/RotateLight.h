#pragma once

#include "engine/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/TemplateReader.h"

namespace Orvane::UI::Animation {

// Turns its picture round and round: a full turn every `duration` seconds, anticlockwise, or
// clockwise when `back` is set, at an even speed and never reversing.
class RotateLight : public Engine::Component {
public:
    // Reads the "rotateLight" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    RotateLight() = default;
    RotateLight(const RotateLight& other)
        : Component(other), playOnAwake(other.playOnAwake), back(other.back), duration(other.duration) {}

    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    void SetBack(bool value) { back = value; }
    void SetDuration(float seconds) { duration = seconds > 0 ? seconds : 1; }
    void Play();
    bool IsPlaying() const { return tween.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool playOnAwake = true;
    bool back = false;
    float duration = 10;
    Engine::Tween::TweenHandle tween;
};

}  // namespace Orvane::UI::Animation
