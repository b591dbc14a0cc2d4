#pragma once

#include <functional>

namespace Engine::Tween {

// Ease curves: map the elapsed fraction t in [0, 1] to the progress of the value.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

// Overshoot of the Back eases: about 10 % past the end value.
inline constexpr float DefaultOvershoot = 1.70158f;

// A custom curve; gets t in [0, 1] and should give 0 at 0 and 1 at 1.
using EaseFunction = std::function<float(float)>;

// Progress for t (clamped to [0, 1]); overshoot applies to the Back eases only.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

const char* ToString(Ease ease);

}  // namespace Engine::Tween
