/*
 * Keeps the playback state of one tween and turns time and control calls into moves along its
 * loops. Advance works out the new loop and position from the frame time, while Complete, Restart
 * and Rewind pick theirs directly; MoveTo then renders through RenderLocal, fires the events and
 * may kill the tween. Restart, Rewind, Complete and MarkKilled raise generation. Code that runs
 * callbacks compares the root's generation before and after, and a false result tells callers to
 * leave the state alone, because a callback has already changed it.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Tween::Detail {

namespace {
// One update renders at most this many loops one by one; loops beyond are skipped
// (their callbacks with them) so a tiny loop and a long frame cannot stall the game.
constexpr std::int64_t MaxLoopPasses = 100;

std::uint32_t Bit(TweenEvent event) { return 1u << static_cast<unsigned>(event); }
}  // namespace

TweenCore::TweenCore(TweenManager* manager) : manager(manager) {}

TweenCore::~TweenCore() = default;

void TweenCore::AddListener(TweenEvent event, Callback callback) {
    if (!callback) return;
    listeners.push_back({event, std::make_unique<Callback>(std::move(callback))});
    // The mask lets Fire return at once for events nobody listens to.
    listenerMask |= Bit(event);
}

bool TweenCore::Fire(TweenEvent event) {
    if (!(listenerMask & Bit(event))) return true;
    TweenCore* root = Root();
    const std::uint32_t gen = root->generation;
    // Kill events fire with the flag already set, so only a change during this call counts.
    const bool wasKilled = root->killed;
    const std::size_t count = listeners.size();  // listeners added meanwhile wait for the next report
    for (std::size_t i = 0; i < count; ++i) {
        if (listeners[i].event != event) continue;
        // The callback lives on the heap, so this pointer stays good when a listener adds another
        // and the vector grows.
        Callback* callback = listeners[i].callback.get();
        (*callback)();
        // Kill cannot be interrupted: the remaining Kill listeners still run.
        if (event == TweenEvent::Kill) continue;
        if (root->killed != wasKilled || root->generation != gen) return false;
    }
    return true;
}

TweenCore* TweenCore::Root() {
    TweenCore* t = this;
    while (t->parent) t = t->parent;
    return t;
}

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

float TweenCore::EasedFraction(double fraction) const {
    const float t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    if (customEase) return customEase(t);
    return Evaluate(ease, t, overshoot);
}

double TweenCore::Local(std::int64_t loop, double pos) const {
    // Odd yoyo loops run backwards: with length 2, position 0.5 in loop 1 shows local time 1.5.
    return (loopType == LoopType::Yoyo && (loop & 1)) ? duration - pos : pos;
}

// Splits time since the start into loop and position. With length 2, a time of 5 gives loop 2,
// position 1 when there are 4 loops, but loop 1, position 2 when there are only 2, because the end
// stays in the last loop.
void TweenCore::Split(double full, std::int64_t& loop, double& pos) const {
    if (!(full > 0)) {
        loop = 0;
        pos = 0;
        return;
    }
    if (loops >= 0 && full >= TotalDuration()) {
        loop = std::max(loops - 1, 0);
        pos = duration;
        return;
    }
    const double q = std::floor(full / duration);
    // The cap keeps the conversion to a 64-bit integer in range.
    loop = static_cast<std::int64_t>(std::min(q, 1e15));
    pos = std::clamp(full - q * duration, 0.0, duration);
}

void TweenCore::Start() {
    if (started) return;
    started = true;
    Startup();
}

// Moves from the stored loop and position to L1 and p1. fireOwn controls this tween's events and
// fireInner the callbacks inside RenderLocal; `backward` matters only for a tween without length,
// as otherwise the positions give the direction.
bool TweenCore::MoveTo(std::int64_t L1, double p1, bool backward, bool fireOwn, bool fireInner) {
    struct Moving {
        int& count;
        explicit Moving(int& c) : count(c) { ++count; }
        // The destructor lowers the count on the early returns too; SequenceCore::Step relies on
        // it to spot a move under way.
        ~Moving() { --count; }
    } guard(moving);
    TweenCore* root = Root();
    const std::uint32_t gen = root->generation;
    auto changed = [&] { return root->killed || root->generation != gen; };
    const bool wasComplete = complete;
    std::int64_t steps = 0;

    if (duration <= 0) {
        // No length: forward runs the remaining loops at once, backward shows the start.
        if (backward) {
            if (!RenderLocal(0, 0, false, fireInner)) return false;
            loopIndex = 0;
            position = 0;
            complete = false;
        } else {
            if (complete) return true;
            // With 3 loops and none done, this renders 3 passes and later reports 3 steps. Endless
            // loops get a single pass per call, since they have no last one.
            const std::int64_t passes = loops < 0 ? 1 : std::max<std::int64_t>(loops - loopIndex, 1);
            for (std::int64_t i = 0; i < passes && i < MaxLoopPasses; ++i) {
                if (!RenderLocal(0, 0, true, fireInner)) return false;
            }
            steps = passes;
            if (loops >= 0) {
                loopIndex = std::max(loops, 1);
                complete = true;
            }
        }
    } else {
        std::int64_t L0 = loopIndex;
        double p0 = position;
        const bool forward = L1 > L0 || (L1 == L0 && p1 >= p0);
        const bool willComplete = loops >= 0 && L1 >= loops - 1 && p1 >= duration;
        // Counts loop ends passed, plus the final one: from the start of loop 0 to the end of loop
        // 1, the last, makes 2.
        if (forward) steps = (L1 - L0) + (willComplete && !wasComplete ? 1 : 0);

        auto render = [&](double from, double to, bool fire) {
            // The direction follows local time, so an odd yoyo loop renders backwards while the
            // tween plays forward.
            return RenderLocal(from, to, to >= from, fire);
        };
        if (!fireInner) {
            // Without inner callbacks nothing between matters, so one jump is enough.
            if (!render(Local(L0, p0), Local(L1, p1), false)) return false;
        } else if (forward) {
            if (L1 - L0 > MaxLoopPasses) {
                // Too many loops to play singly: jump silently to the start of the target loop and
                // play only that one.
                if (!render(Local(L0, p0), Local(L1, 0), false)) return false;
                L0 = L1;
                p0 = 0;
            }
            while (L0 < L1) {
                if (!render(Local(L0, p0), Local(L0, duration), true)) return false;
                ++L0;
                p0 = 0;
                // Stored after each loop, so a jump made by a callback in the next one sets out
                // from the right loop.
                loopIndex = L0;
                position = 0;
                // Silently puts the content back to its start before the next pass. Yoyo needs no
                // reset, because its next loop begins where this one ended.
                if (loopType == LoopType::Restart && !render(duration, 0, false)) return false;
            }
            if (!render(Local(L0, p0), Local(L1, p1), true)) return false;
        } else {
            if (L0 - L1 > MaxLoopPasses) {
                if (!render(Local(L0, p0), Local(L1, duration), false)) return false;
                L0 = L1;
                p0 = duration;
            }
            // Mirror of the forward case: finish each loop at its start, then enter the one before
            // at its end.
            while (L0 > L1) {
                if (!render(Local(L0, p0), Local(L0, 0), true)) return false;
                --L0;
                p0 = duration;
                loopIndex = L0;
                position = duration;
                if (loopType == LoopType::Restart && !render(0, duration, false)) return false;
            }
            if (!render(Local(L0, p0), Local(L1, p1), true)) return false;
        }
        loopIndex = L1;
        position = p1;
        complete = willComplete;
    }

    // A part inside a sequence is driven by its parent, so only a root stops here, and it does so
    // before its listeners run.
    if (complete && !parent) playing = false;
    if (fireOwn) {
        if (!Fire(TweenEvent::Update)) return false;
        for (std::int64_t i = 0; i < steps && i < MaxLoopPasses; ++i) {
            if (!Fire(TweenEvent::StepComplete)) return false;
        }
        if (complete && !wasComplete && !Fire(TweenEvent::Complete)) return false;
    }
    if (changed()) return false;
    // Parts are spared, since their sequence may still loop or rewind them.
    if (complete && !wasComplete && !parent && autoKill) {
        Kill(false);
        return false;
    }
    return true;
}

void TweenCore::Advance(float dt) {
    if (killed || parent || !playing || complete) return;
    // A negative or non-finite frame time counts as 0, but the tween can still start and render.
    double step = std::isfinite(dt) && dt > 0 ? static_cast<double>(dt) * timeScale : 0.0;
    if (elapsedDelay < delay) {
        elapsedDelay += static_cast<float>(step);
        if (elapsedDelay < delay) return;
        // Time beyond the delay is not lost: delay 0.5, 0.4 elapsed and a step of 0.3 leave 0.2 to
        // play.
        step = elapsedDelay - delay;
        elapsedDelay = delay;
    }
    if (!started) {
        Start();
        if (!Fire(TweenEvent::Start)) return;
    }
    if (playPending) {
        // Cleared before firing, so Play is reported once, after the delay has passed.
        playPending = false;
        if (!Fire(TweenEvent::Play)) return;
    }
    std::int64_t loop = loopIndex;
    double pos = position;
    if (duration > 0) {
        pos += step;
        if (pos >= duration) {
            const double passed = std::floor(pos / duration);
            // With length 2, position 1.5 plus a step of 3 makes 4.5, which is 2 loops on at 0.5.
            loop += static_cast<std::int64_t>(std::min(passed, 1e15));
            pos = std::clamp(pos - passed * duration, 0.0, duration);
        }
        if (loops >= 0 && loop >= loops) {
            loop = loops - 1;
            pos = duration;
        }
    }
    MoveTo(loop, pos, false, true, true);
}

void TweenCore::Play() {
    if (killed || parent || complete || playing) return;
    playing = true;
    if (elapsedDelay >= delay) {
        playPending = false;
        Fire(TweenEvent::Play);
    } else {
        playPending = true;
    }
}

void TweenCore::Pause() {
    if (killed || parent || !playing) return;
    playing = false;
    playPending = false;
    Fire(TweenEvent::Pause);
}

// Goes back silently and plays again. `started` stays set, so start values are not taken anew and
// Start does not fire a second time.
void TweenCore::Restart(bool includeDelay) {
    if (killed || parent) return;
    // Raised first, so a Fire or MoveTo that is running further up the stack stops when control
    // returns to it.
    ++generation;
    if (started && !MoveTo(0, 0, true, false, false)) return;
    loopIndex = 0;
    position = 0;
    complete = false;
    elapsedDelay = includeDelay ? 0 : delay;
    const bool wasPlaying = playing;
    playing = true;
    // Play is reported only on a change from stopped to playing.
    if (wasPlaying) return;
    if (elapsedDelay >= delay) {
        playPending = false;
        Fire(TweenEvent::Play);
    } else {
        playPending = true;
    }
}

// Like Restart, but leaves the tween stopped and reports Rewind, even if it had never started.
void TweenCore::Rewind(bool includeDelay) {
    if (killed || parent) return;
    ++generation;
    if (started && !MoveTo(0, 0, true, false, false)) return;
    loopIndex = 0;
    position = 0;
    complete = false;
    playing = false;
    playPending = false;
    elapsedDelay = includeDelay ? 0 : delay;
    Fire(TweenEvent::Rewind);
}

void TweenCore::Complete(bool withCallbacks) {
    // Endless tweens have no end to jump to.
    if (killed || parent || complete || loops < 0) return;
    ++generation;
    elapsedDelay = delay;
    playPending = false;
    if (!started) {
        Start();
        if (!Fire(TweenEvent::Start)) return;
    }
    std::int64_t loop = 0;
    double pos = 0;
    Split(TotalDuration(), loop, pos);
    // withCallbacks governs only the inner callbacks; this tween's own events fire either way.
    MoveTo(loop, pos, false, true, withCallbacks);
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !parent) {
        Complete(true);
        // Completing may already have killed the tween through autoKill.
        if (killed) return;
    }
    MarkKilled();
}

void TweenCore::MarkKilled() {
    if (killed) return;
    // Set before the listeners run, so a Kill call from one of them returns at once. OnKilled
    // follows after them, so a sequence's parts are killed after its own listeners have been told.
    killed = true;
    ++generation;
    playing = false;
    Fire(TweenEvent::Kill);
    OnKilled();
}

}  // namespace Engine::Tween::Detail
