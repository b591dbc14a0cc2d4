#pragma once

#include "engine/tween/TweenHandle.h"

namespace Engine::Tween {

// A handle to a sequence: a timeline that drives the tweens placed in it. Parts can be
// added until the sequence starts (its first update) or is itself placed in another
// sequence; a tween placed in a sequence leaves its manager's own list.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Detail::TweenCore> core) : TweenHandle(std::move(core)) {}

    // At the end of the timeline.
    SequenceHandle& Append(const TweenHandle& tween);
    // At the same time as the part added last (a tween or an interval).
    SequenceHandle& Join(const TweenHandle& tween);
    // At the start, moving everything else later.
    SequenceHandle& Prepend(const TweenHandle& tween);
    // At the given time; the timeline grows when the tween ends beyond it.
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(Callback callback);
    SequenceHandle& InsertCallback(float time, Callback callback);

private:
    static std::shared_ptr<Detail::TweenCore> CoreOf(const TweenHandle& handle);
    template <class F>
    SequenceHandle& Build(F&& build);
};

}  // namespace Engine::Tween
