/*
 * Computes the ease curves in closed form and gives their names as text. Evaluate clamps the
 * elapsed fraction first, so a curve holds its end values outside [0, 1], though the Back curves
 * may return progress beyond that range in between. Both functions are plain switches without
 * shared state, and a new enumerator needs a case in each.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tween {

float Evaluate(Ease ease, float t, float s) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float halfPi = std::numbers::pi_v<float> / 2;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * halfPi);
    case Ease::OutSine: return std::sin(t * halfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad:
        // The halves meet at 0.5; t = 0.75 gives -1 + 2.5 * 0.75 = 0.875.
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
        float u = t - 1;
        return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8 * t * t * t * t;
        float u = t - 1;
        return 1 - 8 * u * u * u * u;
    }
    // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
        float k = s * 1.525f;
        float u = 2 * t;
        if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
        // Maps the second half to [-1, 0], so the curve reaches 1 when u is 0.
        u -= 2;
        return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

const char* ToString(Ease ease) {
    switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    }
    return "?";
}

}  // namespace Engine::Tween
