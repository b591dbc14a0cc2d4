/*
 * Keeps shared ownership of tweens in two lists and moves them forward frame by frame. The factory
 * calls build a core, put it in pending and hand back a weak handle. The next Update moves pending
 * into tweens, advances the live top-level ones and lets go of those killed or taken over by a
 * sequence. A kill leaves the entry in its list until then, so each walk over the lists has to
 * skip killed cores, and also cores with a parent, which their sequence drives.
 */
#include "engine/tween/TweenManager.h"

#include "engine/Log.h"
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace Engine::Tween {

TweenManager::TweenManager() = default;

// Tweens still alive are dropped without reports.
TweenManager::~TweenManager() = default;

// Built on the first call and shared by all later ones, as a function-local static.
TweenManager& TweenManager::Main() {
    static TweenManager manager;
    return manager;
}

// Negative, infinite and NaN lengths become 0. RenderLocal then divides by nothing and picks the
// start or the end from the direction of travel.
float TweenManager::Length(float duration) { return std::isfinite(duration) && duration > 0 ? duration : 0; }

// The factories pass null when they cannot build a tween, which keeps the warning in one place.
// The caller gets an empty handle, so chained setters still work and do nothing.
TweenHandle TweenManager::Register(std::shared_ptr<Detail::TweenCore> core) {
    if (!core) {
        Log::Warning("Tween: a tween needs a setter (and a lerp for its type); none made.");
        return TweenHandle();
    }
    // The default is copied now: a later SetDefaultEase does not reach tweens already made, while
    // SetEase on the returned handle overrides it.
    if (!core->IsSequence()) core->ease = defaultEase;
    // Taken before the move below, which leaves core empty.
    std::weak_ptr<Detail::TweenCore> weak = core;
    pending.push_back(std::move(core));
    return TweenHandle(std::move(weak));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // A nested run would append to tweens and erase from it while the outer loop is still walking
    // it by index and holding a raw pointer.
    if (updating) {
        Log::Warning("Tween: Update called from inside a tween update; ignored.");
        return;
    }
    updating = true;
    // Collects the references to let go, so that no core is destroyed while the lists are being
    // changed.
    std::vector<std::shared_ptr<Detail::TweenCore>> dead;
    for (auto& t : pending) {
        // A tween may be killed or added to a sequence before its first update. It then never
        // enters tweens, and only the manager's reference to it is given up.
        if (t->killed || t->parent) {
            dead.push_back(std::move(t));
        } else {
            tweens.push_back(std::move(t));
        }
    }
    pending.clear();

    // By index: callbacks may make tweens (they go to pending) but never shrink the list.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::TweenCore* t = tweens[i].get();
        // Checked at each step because a callback of an earlier tween in this same pass may have
        // killed this one or put it in a sequence.
        if (t->killed || t->parent) continue;
        t->Advance(t->ignoreTimeScale ? unscaledDt : scaledDt);
    }

    // Stable, so the survivors keep their order and go on being updated in the order they were
    // made. Tweens that died during the pass above leave in this same call.
    auto keep = std::stable_partition(tweens.begin(), tweens.end(),
                                      [](const auto& t) { return !t->killed && !t->parent; });
    std::move(keep, tweens.end(), std::back_inserter(dead));
    tweens.erase(keep, tweens.end());
    // Cleared before the drop: by now both lists are whole again, so code run by the destructors
    // finds them in order.
    updating = false;
    // Dropped last: what their callbacks hold may run code that reaches the manager.
    dead.clear();
}

// Only the setter is required here: ToValue gives an empty handle without one, whereas a missing
// getter makes ValueTween start from T{}.
TweenHandle TweenManager::To(Getter<float> getter, Setter<float> setter, float end, float duration) {
    return ToValue<float>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle TweenManager::To(Getter<int> getter, Setter<int> setter, int end, float duration) {
    return ToValue<int>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle TweenManager::To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float duration) {
    return ToValue<Vector2>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle TweenManager::To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float duration) {
    return ToValue<Vector3>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle TweenManager::To(Getter<Color> getter, Setter<Color> setter, Color end, float duration) {
    return ToValue<Color>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle TweenManager::Value(float from, float to, float duration, Setter<float> onValue) {
    if (!onValue) return Register(nullptr);
    // The getter returns the captured constant, so the start does not depend on when the tween
    // begins. With SetRelative, from 2 and to 3 it ends at 5.
    return ToValue<float>([from] { return from; }, std::move(onValue), to, duration);
}

TweenHandle TweenManager::Path(Getter<Vector2> getter, Setter<Vector2> setter, BezierPath<Vector2> path,
                               float duration) {
    // RenderLocal calls the setter without a test, and calling an empty std::function throws, so
    // the tween is refused here.
    if (!setter) return Register(nullptr);
    return Register(std::make_shared<Detail::PathTween<Vector2>>(this, std::move(getter), std::move(setter),
                                                                 std::move(path), Length(duration)));
}

TweenHandle TweenManager::Path(Getter<Vector3> getter, Setter<Vector3> setter, BezierPath<Vector3> path,
                               float duration) {
    if (!setter) return Register(nullptr);
    return Register(std::make_shared<Detail::PathTween<Vector3>>(this, std::move(getter), std::move(setter),
                                                                 std::move(path), Length(duration)));
}

TweenHandle TweenManager::Shake(Getter<Vector2> getter, Setter<Vector2> setter, float duration, float strength,
                                int vibrato, float randomness, bool fadeOut) {
    if (!setter) return Register(nullptr);
    // strength is passed on as given; vibrato and randomness are brought into range by the
    // ShakeTween constructor.
    return Register(std::make_shared<Detail::ShakeTween<Vector2>>(this, std::move(getter), std::move(setter),
                                                                  Length(duration), strength, vibrato, randomness,
                                                                  fadeOut));
}

TweenHandle TweenManager::Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, float strength,
                                int vibrato, float randomness, bool fadeOut) {
    if (!setter) return Register(nullptr);
    return Register(std::make_shared<Detail::ShakeTween<Vector3>>(this, std::move(getter), std::move(setter),
                                                                  Length(duration), strength, vibrato, randomness,
                                                                  fadeOut));
}

SequenceHandle TweenManager::Sequence() {
    auto core = std::make_shared<Detail::SequenceCore>(this);
    std::weak_ptr<Detail::TweenCore> weak = core;
    // Goes round Register, so the default ease is not applied. The sequence still waits in pending
    // like any other tween.
    pending.push_back(std::move(core));
    return SequenceHandle(std::move(weak));
}

// Tests top-level tweens first and looks inside a sequence only if the sequence itself does not
// match. A matching sequence therefore counts as one kill, whatever it holds. The size is read
// again at each step, so tweens made by callbacks during the walk are tested as well.
template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int killed = 0;
    // By index and raw pointer: callbacks run here may make tweens, growing the lists.
    for (auto* list : {&tweens, &pending}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            Detail::TweenCore* t = (*list)[i].get();
            // A tween just added to a sequence can still sit in these lists. Skipping it here
            // means it is reached through its sequence and not counted twice.
            if (t->killed || t->parent) continue;
            if (match(*t)) {
                t->Kill(complete);
                ++killed;
                continue;
            }
            if (t->IsSequence()) {
                static_cast<Detail::SequenceCore*>(t)->ForEachNested([&](Detail::TweenCore& nested) {
                    if (!nested.killed && match(nested)) {
                        // complete has no effect on a nested match: it is marked where it stands
                        // and its sequence goes on.
                        nested.MarkKilled();
                        ++killed;
                    }
                });
            }
        }
    }
    return killed;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    // Tweens without an id hold an empty one, so an empty search would otherwise match all of
    // them.
    if (id.empty()) return 0;
    return KillWhere([id](const Detail::TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Null is the target of a tween that was never given one, so it must not count as a match.
    if (!target) return 0;
    return KillWhere([target](const Detail::TweenCore& t) { return t.target == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
    // Matches every live top-level entry, so the nested search is never entered and each sequence
    // adds one to the result.
    return KillWhere([](const Detail::TweenCore&) { return true; }, complete);
}

// Looks at pending too, so a tween made a moment ago counts before its first update. Paused tweens
// count as well, since only killed ones are left out.
bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    for (const auto* list : {&tweens, &pending}) {
        for (const auto& t : *list) {
            if (t->killed || t->parent) continue;
            if (t->target == target) return true;
            if (t->IsSequence()) {
                bool found = false;
                static_cast<Detail::SequenceCore&>(*t).ForEachNested([&](Detail::TweenCore& nested) {
                    // The visitor returns nothing and cannot end the walk, so found holds on to an
                    // earlier hit.
                    found = found || (!nested.killed && nested.target == target);
                });
                if (found) return true;
            }
        }
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto* list : {&tweens, &pending}) {
        for (const auto& t : *list) {
            // Killed and adopted entries can remain listed until the next Update, so the list
            // sizes alone would count too many.
            if (!t->killed && !t->parent) ++n;
        }
    }
    return n;
}

}  // namespace Engine::Tween
