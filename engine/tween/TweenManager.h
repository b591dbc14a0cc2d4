#pragma once

#include "engine/tween/BezierPath.h"
#include "engine/tween/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"
#include "engine/tween/Vector2.h"
#include "engine/tween/Vector3.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine::Tween {

// Owns and runs tweens. The frame loop calls Update once per frame; tweens made since
// the last update (also those made in callbacks during one) start moving at the next.
// Killing and making tweens from callbacks is safe: the dead are dropped between updates.
// A new tween plays at once (after its delay) with the default ease; a sequence uses
// a linear ease. Main thread only.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the game's frame loop updates.
    static TweenManager& Main();

    // scaledDt drives ordinary tweens, unscaledDt those set to ignore the time scale.
    void Update(float scaledDt, float unscaledDt);

    // Drives a value from what getter gives when the tween starts to end.
    TweenHandle To(Getter<float> getter, Setter<float> setter, float end, float duration);
    TweenHandle To(Getter<int> getter, Setter<int> setter, int end, float duration);
    TweenHandle To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float duration);
    TweenHandle To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float duration);
    TweenHandle To(Getter<Color> getter, Setter<Color> setter, Color end, float duration);
    // Any value type: with a lerp, or one Lerp(a, b, t) finds for it (a type with
    // neither makes no tween).
    template <class T>
    TweenHandle ToValue(Getter<T> getter, Setter<T> setter, T end, float duration, LerpFunction<T> lerp = {});
    // A value of its own from `from` to `to`, handed to onValue on every update.
    TweenHandle Value(float from, float to, float duration, Setter<float> onValue);
    // Along a Bézier path that begins at the value when the tween starts.
    TweenHandle Path(Getter<Vector2> getter, Setter<Vector2> setter, BezierPath<Vector2> path, float duration);
    TweenHandle Path(Getter<Vector3> getter, Setter<Vector3> setter, BezierPath<Vector3> path, float duration);
    // Shakes the value in its x/y plane and brings it back (see ShakeTween).
    TweenHandle Shake(Getter<Vector2> getter, Setter<Vector2> setter, float duration, float strength,
                      int vibrato = 10, float randomness = 90, bool fadeOut = true);
    TweenHandle Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, float strength,
                      int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // An empty sequence.
    SequenceHandle Sequence();

    // Kill matching tweens (nested ones too; those stop moving, their sequence goes on).
    // Return how many were killed.
    int Kill(std::string_view id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Whether a live tween (nested or not) has this target.
    bool IsTweening(const void* target) const;
    // Live top-level tweens and sequences.
    int ActiveCount() const;

    Ease DefaultEase() const { return defaultEase; }
    void SetDefaultEase(Ease ease) { defaultEase = ease; }

private:
    TweenHandle Register(std::shared_ptr<Detail::TweenCore> core);
    template <class Match>
    int KillWhere(Match match, bool complete);
    static float Length(float duration);

    std::vector<std::shared_ptr<Detail::TweenCore>> tweens;
    std::vector<std::shared_ptr<Detail::TweenCore>> pending;  // made since the last update
    bool updating = false;
    Ease defaultEase = Ease::OutQuad;
};

template <class T>
TweenHandle TweenManager::ToValue(Getter<T> getter, Setter<T> setter, T end, float duration, LerpFunction<T> lerp) {
    if (!setter) return Register(nullptr);
    if constexpr (!Interpolable<T>) {
        if (!lerp) return Register(nullptr);
    }
    return Register(std::make_shared<Detail::ValueTween<T>>(this, std::move(getter), std::move(setter), end,
                                                            Length(duration), std::move(lerp)));
}

}  // namespace Engine::Tween
