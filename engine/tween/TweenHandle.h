#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <memory>
#include <string>

namespace Engine::Tween {

class SequenceHandle;
class TweenManager;

// A weak handle to a tween or sequence owned by its manager. The tween lives until it
// completes (and is killed automatically) or is killed, whoever holds handles; once it
// is dead every query gives its empty answer and every operation does nothing.
// Setters return the handle so calls can be chained.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Detail::TweenCore> core) : core(std::move(core)) {}

    // Alive: neither killed nor dropped after completing.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Inside a sequence, which drives it; its own controls are ignored.
    bool IsNested() const;
    // One loop (includeLoops false) or all loops; infinity for endless loops; delay excluded.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    // Settings. Delay and loops of a tween in a sequence are fixed once it is added.
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease, float overshoot = DefaultOvershoot);
    TweenHandle& SetEase(EaseFunction curve);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetAutoKill(bool autoKill);
    // true: runs on real time, ignoring the game's time scale.
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    TweenHandle& SetTimeScale(float scale);
    // The end value is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    TweenHandle& SetId(std::string id);
    TweenHandle& SetTarget(const void* target);

    // Listeners; each call adds one, and they run in the order added.
    TweenHandle& OnPlay(Callback callback) { return On(TweenEvent::Play, std::move(callback)); }
    TweenHandle& OnPause(Callback callback) { return On(TweenEvent::Pause, std::move(callback)); }
    TweenHandle& OnRewind(Callback callback) { return On(TweenEvent::Rewind, std::move(callback)); }
    TweenHandle& OnComplete(Callback callback) { return On(TweenEvent::Complete, std::move(callback)); }
    TweenHandle& OnKill(Callback callback) { return On(TweenEvent::Kill, std::move(callback)); }
    TweenHandle& OnUpdate(Callback callback) { return On(TweenEvent::Update, std::move(callback)); }
    TweenHandle& OnStart(Callback callback) { return On(TweenEvent::Start, std::move(callback)); }
    TweenHandle& OnStepComplete(Callback callback) { return On(TweenEvent::StepComplete, std::move(callback)); }
    TweenHandle& On(TweenEvent event, Callback callback);

    // Controls (top-level tweens only).
    void Play();
    void Pause();
    void TogglePause();
    // From the start again, start values as first taken.
    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind(bool includeDelay = true);
    // Jumps to the end values and reports completion; nothing for endless loops.
    // withCallbacks false skips the callbacks inside a sequence passed on the way.
    void Complete(bool withCallbacks = true);
    // Kills without completing (values stay where they are) unless complete is set.
    void Kill(bool complete = false);

    // Forgets the tween (does not kill it).
    void Reset() { core.reset(); }
    bool operator==(const TweenHandle& other) const {
        return !core.owner_before(other.core) && !other.core.owner_before(core);
    }

protected:
    friend class SequenceHandle;
    friend class TweenManager;
    std::shared_ptr<Detail::TweenCore> Alive() const;
    std::weak_ptr<Detail::TweenCore> core;
};

}  // namespace Engine::Tween
