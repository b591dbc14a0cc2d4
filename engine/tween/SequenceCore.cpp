/*
 * Builds a timeline of parts and moves them as its own time changes. Building checks each part,
 * turns its delay and length into fixed times and keeps the items sorted by start. Playing enters
 * at RenderLocal, which eases the time; Walk cuts the way there into stops, and Step brings the
 * parts to each stop. The cursor, fromPending and active carry the state between walks, so that a
 * callback may jump the root in the middle of one. A false result from Walk or Step means that
 * this happened, or that the root was killed, and callers must stop at once.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine::Tween::Detail {

namespace {
bool ValidTime(double t, const char* what) {
    if (std::isfinite(t) && t >= 0) return true;
    Log::Warning(std::string("Tween: sequence ") + what + " needs a time of 0 or more; ignored.");
    return false;
}
}  // namespace

// Linear lets RenderLocal skip the easing and its rounding to float.
SequenceCore::SequenceCore(TweenManager* manager) : TweenCore(manager) { ease = Ease::Linear; }

SequenceCore::~SequenceCore() = default;

bool SequenceCore::CanTakeParts() const {
    if (killed) return false;
    if (started) {
        Log::Warning("Tween: a sequence that has started takes no more parts.");
        return false;
    }
    if (parent) {
        Log::Warning("Tween: a sequence inside another sequence takes no more parts.");
        return false;
    }
    return true;
}

// Checks everything before the caller changes the timeline. Longer cycles cannot form either: once
// A is inside B, CanTakeParts refuses B as a part of A.
bool SequenceCore::Accept(const std::shared_ptr<TweenCore>& tween) {
    if (!CanTakeParts()) return false;
    if (!tween || tween->killed) {
        Log::Warning("Tween: a dead tween cannot join a sequence.");
        return false;
    }
    if (tween.get() == this) {
        Log::Warning("Tween: a sequence cannot hold itself.");
        return false;
    }
    if (tween->parent) {
        Log::Warning("Tween: the tween is already in a sequence.");
        return false;
    }
    if (tween->manager != manager) {
        Log::Warning("Tween: the tween belongs to another manager.");
        return false;
    }
    if (tween->started || tween->elapsedDelay > 0) {
        Log::Warning("Tween: a tween that has started cannot join a sequence.");
        return false;
    }
    // An endless part would have an infinite end time and make the timeline infinite too.
    if (tween->loops < 0) {
        Log::Warning("Tween: endless loops inside a sequence run once.");
        tween->loops = 1;
    }
    return true;
}

void SequenceCore::Place(Item item) {
    // upper_bound puts a new part after those with the same start: a part at 2 joining starts 0,
    // 2, 3 lands before the 3.
    auto at = std::upper_bound(items.begin(), items.end(), item.start,
                               [](double t, const Item& other) { return t < other.start; });
    duration = std::max(duration, item.end);
    items.insert(at, std::move(item));
}

void SequenceCore::Shift(double by) {
    for (auto& item : items) {
        item.start += by;
        item.startup += by;
        item.end += by;
    }
    duration += by;
    // Keeps Join aligned with the part added last, which has just moved as well.
    lastInsert += by;
}

bool SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
    if (!ValidTime(time, "insert") || !Accept(tween)) return false;
    tween->parent = this;
    Item item;
    item.start = time;
    // The delay becomes timeline time: inserted at 2 with delay 0.5, length 1 and 2 loops, a part
    // has startup 2.5 and end 4.5.
    item.startup = time + tween->delay;
    item.end = item.startup + tween->TotalDuration();
    item.tween = tween;
    lastInsert = time;
    Place(std::move(item));
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastInsert, tween); }

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!Accept(tween)) return false;
    // Accept has run by now, so a refused tween shifts nothing and endless loops are already cut
    // to 1, which keeps this sum finite. Insert checks again and places the part in the gap.
    Shift(tween->delay + tween->TotalDuration());
    return Insert(0, tween);
}

bool SequenceCore::AppendInterval(double interval) {
    if (!ValidTime(interval, "interval") || !CanTakeParts()) return false;
    // Taken before the timeline grows, so a following Join starts together with the interval.
    lastInsert = duration;
    duration += interval;
    return true;
}

bool SequenceCore::PrependInterval(double interval) {
    if (!ValidTime(interval, "interval") || !CanTakeParts()) return false;
    Shift(interval);
    return true;
}

bool SequenceCore::AppendCallback(Callback callback) { return InsertCallback(duration, std::move(callback)); }

bool SequenceCore::InsertCallback(double time, Callback callback) {
    if (!ValidTime(time, "callback") || !CanTakeParts()) return false;
    if (!callback) return false;
    Item item;
    // A callback has no length but still extends the timeline when it lies past the end.
    // lastInsert stays as it was, so Join ignores callbacks.
    item.start = item.startup = item.end = time;
    item.callback = std::make_unique<Callback>(std::move(callback));
    Place(std::move(item));
    return true;
}

bool SequenceCore::RenderLocal(double from, double to, bool forward, bool fire) {
    double target = 0;
    if (duration > 0) {
        const bool eased = customEase || ease != Ease::Linear;
        // The walk starts from the cursor, the time the parts really show, not from `from`. An
        // overshooting ease is cut to the timeline by the clamp below.
        target = eased ? duration * EasedFraction(to / duration) : to;
        target = std::clamp(target, 0.0, duration);
    }
    return Walk(target, forward, fire);
}

bool SequenceCore::Walk(double to, bool forward, bool fire) {
    TweenCore* root = Root();
    const std::uint32_t gen = root->generation;
    if (active.valid) {
        // A callback jumped out of a step. When both walks fire, the rest of that step runs first,
        // beginning at the item after the one that jumped; otherwise only the cursor moves to the
        // step's time.
        const ActiveStep interrupted = active;
        active.valid = false;
        if (fire && interrupted.fire &&
            !Step(interrupted.prev, interrupted.s, interrupted.inclusive, interrupted.forward, true, root, gen,
                  interrupted.next)) {
            return false;
        }
        cursor = interrupted.s;
        fromPending = !(fire && interrupted.fire);
    }
    const double from = cursor;
    if (to != from) forward = to > from;
    // A step excludes its starting time, so a callback at 0 would be missed on the first walk. The
    // flag asks for one extra step that includes it.
    const bool includeFrom = fire && fromPending;
    // A silent walk leaves the callbacks at its destination pending, so they can fire when play
    // resumes from there.
    fromPending = !fire;

    // Stop at every start, end and callback between here and there, in time order.
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    breakpoints.clear();
    for (const auto& item : items) {
        for (double t : {item.startup, item.end}) {
            // Only times strictly inside count, as the destination is added last. From 0 to 2 with
            // tweens at 0 to 1 and 1 to 2, the stops are 1 and 2.
            if (t > lo && t < hi) breakpoints.push_back(t);
        }
    }
    if (forward) {
        std::sort(breakpoints.begin(), breakpoints.end());
    } else {
        std::sort(breakpoints.begin(), breakpoints.end(), std::greater<double>());
    }
    breakpoints.erase(std::unique(breakpoints.begin(), breakpoints.end()), breakpoints.end());
    breakpoints.push_back(to);

    if (forward && includeFrom && !Step(from, from, true, true, fire, root, gen)) return false;
    double prev = from;
    // By index: a callback that jumps the root re-enters here and we stop right after.
    for (std::size_t i = 0; i < breakpoints.size(); ++i) {
        const double s = breakpoints[i];
        if (!Step(prev, s, false, forward, fire, root, gen)) return false;
        prev = s;
        // Updated per stop, so a walk that is cut short leaves the cursor at the last finished
        // one.
        cursor = s;
    }
    cursor = to;
    return true;
}

// Brings the parts to time s in item order, or in reverse when going back. `first` skips items an
// interrupted step has already handled.
bool SequenceCore::Step(double prev, double s, bool inclusive, bool forward, bool fire, TweenCore* root,
                        std::uint32_t gen, std::size_t first) {
    const std::size_t n = items.size();
    for (std::size_t k = first; k < n; ++k) {
        // Recorded before anything can run a callback; k + 1 lets a nested walk resume behind this
        // item.
        active = {true, prev, s, inclusive, forward, fire, k + 1};
        Item& item = items[forward ? k : n - 1 - k];
        if (item.callback) {
            if (!fire) continue;
            const double c = item.start;
            // Half-open ranges fire a callback once per pass: with stops 1 and 2, one at 1 fires
            // on reaching 1 and not again on the way to 2.
            const bool hit = forward ? ((c > prev || (inclusive && c == prev)) && c <= s) : (c < prev && c >= s);
            if (!hit) continue;
            (*item.callback)();
            if (root->killed || root->generation != gen) return false;
            continue;
        }
        TweenCore& t = *item.tween;
        if (t.killed) continue;
        if (forward) {
            if (!t.started) {
                // The tween takes its start values only after its delay, when earlier parts have
                // already moved.
                if (s < item.startup) continue;
                t.Start();
                if (fire && !t.Fire(TweenEvent::Start)) return false;
            }
        } else if (!t.started) {
            continue;
        }
        // Going back, a part without length counts as undone once the timeline is at its time.
        const bool atEnd = (forward || t.duration > 0) ? s >= item.end : s > item.end;
        std::int64_t loop = 0;
        double pos = 0;
        if (atEnd) {
            // Uses the exact total rather than s minus startup, so rounding cannot leave the part
            // short of its end.
            t.Split(t.TotalDuration(), loop, pos);
        } else {
            t.Split(std::max(0.0, s - item.startup), loop, pos);
        }
        // Skips parts already in place. A part without length has no telling position, so its
        // complete flag decides; one still inside MoveTo is moved regardless, as its render may be
        // unfinished.
        const bool there = t.duration > 0 ? (t.loopIndex == loop && t.position == pos) : (t.complete == atEnd);
        if (there && t.moving == 0) continue;
        if (!t.MoveTo(loop, pos, !atEnd, fire, fire)) return false;
    }
    active.valid = false;
    return true;
}

void SequenceCore::OnKilled() {
    // Nested sequences pass the kill on through their own OnKilled.
    for (auto& item : items) {
        if (item.tween) item.tween->MarkKilled();
    }
}

}  // namespace Engine::Tween::Detail
