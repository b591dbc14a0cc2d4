#pragma once

// The tween library in one include: value types, eases, handles, the manager, and
// shortcuts that make tweens on the main manager (the one the frame loop updates).

#include "engine/tween/BezierPath.h"
#include "engine/tween/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Vector2.h"
#include "engine/tween/Vector3.h"

#include <utility>

namespace Engine::Tween {

// Same arguments as the TweenManager calls of the same names.
template <class... Args>
TweenHandle To(Args&&... args) {
    return TweenManager::Main().To(std::forward<Args>(args)...);
}

template <class T, class... Args>
TweenHandle ToValue(Args&&... args) {
    return TweenManager::Main().ToValue<T>(std::forward<Args>(args)...);
}

template <class... Args>
TweenHandle Value(Args&&... args) {
    return TweenManager::Main().Value(std::forward<Args>(args)...);
}

template <class... Args>
TweenHandle Path(Args&&... args) {
    return TweenManager::Main().Path(std::forward<Args>(args)...);
}

template <class... Args>
TweenHandle Shake(Args&&... args) {
    return TweenManager::Main().Shake(std::forward<Args>(args)...);
}

inline SequenceHandle Sequence() { return TweenManager::Main().Sequence(); }

inline int Kill(std::string_view id, bool complete = false) { return TweenManager::Main().Kill(id, complete); }

inline int KillTarget(const void* target, bool complete = false) {
    return TweenManager::Main().KillTarget(target, complete);
}

}  // namespace Engine::Tween
