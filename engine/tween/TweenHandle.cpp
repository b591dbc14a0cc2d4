/*
 * Answers queries and passes on settings and controls for a tween that the handle does not own.
 * Each call goes through Alive(), which turns the weak reference into a shared one, and falls back
 * to false, 0 or no action when that gives null. Queries read the core's fields, setters write
 * them, and the controls call into the core. Delay and loops have one more gate: a tween with a
 * parent refuses them with a warning.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Tween {

// The killed check is needed because a killed core stays in the manager's list, and so can still
// be locked, until the next Update. The shared pointer returned keeps the core in existence for
// the whole call, even if a callback drops the owner's reference.
std::shared_ptr<Detail::TweenCore> TweenHandle::Alive() const {
    auto p = core.lock();
    if (!p || p->killed) return nullptr;
    return p;
}

bool TweenHandle::IsActive() const { return Alive() != nullptr; }

bool TweenHandle::IsPlaying() const {
    auto p = Alive();
    if (!p || p->complete) return false;
    // A nested tween's own flag is not consulted: the root decides whether time runs for it.
    return p->parent ? p->Root()->playing : p->playing;
}

bool TweenHandle::IsComplete() const {
    auto p = Alive();
    return p && p->complete;
}

bool TweenHandle::IsNested() const {
    auto p = Alive();
    return p && p->parent;
}

float TweenHandle::Duration(bool includeLoops) const {
    auto p = Alive();
    if (!p) return 0;
    return static_cast<float>(includeLoops ? p->TotalDuration() : p->duration);
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto p = Alive();
    if (!p) return 0;
    // With a duration of 2, loopIndex 1 and position 0.5 this gives 2.5 with loops and 0.5
    // without.
    return static_cast<float>(includeLoops ? p->FullPosition() : p->position);
}

float TweenHandle::Delay() const {
    auto p = Alive();
    return p ? p->delay : 0;
}

int TweenHandle::Loops() const {
    auto p = Alive();
    return p ? p->loops : 0;
}

int TweenHandle::CompletedLoops() const {
    auto p = Alive();
    if (!p) return 0;
    // Answered from the setting, so the result does not depend on where loopIndex stands once the
    // tween is complete.
    if (p->complete) return p->loops;
    // loopIndex has 64 bits and an endless tween keeps counting, so it is capped before the
    // narrowing cast.
    return static_cast<int>(std::min<std::int64_t>(p->loopIndex, std::numeric_limits<int>::max()));
}

namespace {
bool TimingFixed(const Detail::TweenCore& t) {
    if (!t.parent) return false;
    Log::Warning("Tween: delay and loops of a tween in a sequence are fixed when it is added.");
    return true;
}
}  // namespace

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Negative, infinite and NaN delays all become 0. TimingFixed runs only for a live tween, so a
    // dead handle logs nothing.
    if (auto p = Alive(); p && !TimingFixed(*p)) p->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
    if (auto p = Alive()) {
        p->ease = ease;
        p->overshoot = overshoot;
        // Drops a curve set through the other overload, which itself leaves ease and overshoot
        // untouched.
        p->customEase = nullptr;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(EaseFunction curve) {
    if (auto p = Alive()) p->customEase = std::move(curve);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto p = Alive(); p && !TimingFixed(*p)) {
        // Any negative count means endless and 0 becomes 1: -5 is stored as -1, 0 as 1, 3 as 3.
        p->loops = loops < 0 ? -1 : std::max(loops, 1);
        // A running tween keeps the loops it has already begun.
        if (p->started && p->loops >= 0) {
            // With loopIndex 4, asking for 2 loops stores 5, so the position never lies in a loop
            // beyond the count.
            p->loops = static_cast<int>(std::max<std::int64_t>(p->loops, p->loopIndex + 1));
        }
        p->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (auto p = Alive()) p->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (auto p = Alive()) p->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

TweenHandle& TweenHandle::SetTimeScale(float scale) {
    // Negative and non-finite scales are stored as 0, so this setter cannot make time run
    // backwards.
    if (auto p = Alive()) p->timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto p = Alive()) p->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
    if (auto p = Alive()) p->id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
    if (auto p = Alive()) p->target = target;
    return *this;
}

TweenHandle& TweenHandle::On(TweenEvent event, Callback callback) {
    if (auto p = Alive()) p->AddListener(event, std::move(callback));
    return *this;
}

void TweenHandle::Play() {
    if (auto p = Alive()) p->Play();
}

void TweenHandle::Pause() {
    if (auto p = Alive()) p->Pause();
}

void TweenHandle::TogglePause() {
    if (auto p = Alive()) {
        // Tests the raw flag and not IsPlaying(), which is also false for a complete tween.
        if (p->playing) {
            p->Pause();
        } else {
            p->Play();
        }
    }
}

void TweenHandle::Restart(bool includeDelay) {
    if (auto p = Alive()) p->Restart(includeDelay);
}

void TweenHandle::Rewind(bool includeDelay) {
    if (auto p = Alive()) p->Rewind(includeDelay);
}

void TweenHandle::Complete(bool withCallbacks) {
    if (auto p = Alive()) p->Complete(withCallbacks);
}

void TweenHandle::Kill(bool complete) {
    if (auto p = Alive()) p->Kill(complete);
}

}  // namespace Engine::Tween
