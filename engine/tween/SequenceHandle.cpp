/*
 * Forwards chained building calls to the sequence core behind the handle. Build finds that core
 * and runs the given lambda on it, and the bool results of the core are dropped, so a refused part
 * does not break the chain.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/SequenceCore.h"

namespace Engine::Tween {

// An empty result is passed on; SequenceCore::Accept refuses it with a warning.
std::shared_ptr<Detail::TweenCore> SequenceHandle::CoreOf(const TweenHandle& handle) { return handle.Alive(); }

template <class F>
SequenceHandle& SequenceHandle::Build(F&& build) {
    auto p = Alive();
    // The check must precede the cast, since a handle can be constructed from any TweenCore. With
    // no live sequence the call does nothing.
    if (p && p->IsSequence()) build(static_cast<Detail::SequenceCore&>(*p));
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    return Build([&](Detail::SequenceCore& s) { s.Append(CoreOf(tween)); });
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    return Build([&](Detail::SequenceCore& s) { s.Join(CoreOf(tween)); });
}

SequenceHandle& SequenceHandle::Prepend(const TweenHandle& tween) {
    return Build([&](Detail::SequenceCore& s) { s.Prepend(CoreOf(tween)); });
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    return Build([&](Detail::SequenceCore& s) { s.Insert(time, CoreOf(tween)); });
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    return Build([&](Detail::SequenceCore& s) { s.AppendInterval(seconds); });
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    return Build([&](Detail::SequenceCore& s) { s.PrependInterval(seconds); });
}

SequenceHandle& SequenceHandle::AppendCallback(Callback callback) {
    // The lambda runs at most once, so it may move the callback out of the captured parameter.
    return Build([&](Detail::SequenceCore& s) { s.AppendCallback(std::move(callback)); });
}

SequenceHandle& SequenceHandle::InsertCallback(float time, Callback callback) {
    return Build([&](Detail::SequenceCore& s) { s.InsertCallback(time, std::move(callback)); });
}

}  // namespace Engine::Tween
