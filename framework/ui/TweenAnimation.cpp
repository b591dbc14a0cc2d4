/*
 * Drives a tween that is built on demand and turns its callbacks into animation states. The
 * operations other than Stop go through GetTween, which reuses an active tween or asks the factory
 * for a new one. Callbacks reach the animation through a shared cell that the destructor empties.
 */
#include "framework/ui/TweenAnimation.h"

#include <utility>

#include "engine/Log.h"

namespace GameFramework::UI {

TweenAnimation::TweenAnimation(CreateTween tweenCreate)
    : tweenCreate(std::move(tweenCreate)), self(std::make_shared<TweenAnimation*>(this)) {
    if (!this->tweenCreate) Engine::Log::Error("TweenAnimation made without a tween factory");
}

// Emptied rather than just released, because a running callback may still hold a lock on the cell.
TweenAnimation::~TweenAnimation() { *self = nullptr; }

Engine::Tween::TweenHandle& TweenAnimation::GetTween() {
    if (tween.IsActive() || !tweenCreate) return tween;
    tween = tweenCreate();
    if (!tween.IsActive()) return tween;
    // Rewound before the callbacks are attached, so this step reports no state.
    tween.Rewind(true);
    std::weak_ptr<TweenAnimation*> cell = self;
    auto report = [cell](AnimationState state) {
        return [cell, state] {
            if (auto alive = cell.lock(); alive && *alive) (*alive)->SetState(state);
        };
    };
    tween.OnPlay(report(AnimationState::Playing))
        .OnPause(report(AnimationState::Paused))
        .OnRewind(report(AnimationState::Stopped))
        .OnComplete(report(AnimationState::Completed))
        .OnKill(report(AnimationState::Stopped));
    return tween;
}

void TweenAnimation::SetState(AnimationState state) {
    if (animationState == state) return;
    animationState = state;
    onStateChanged.Raise(this, state);
}

void TweenAnimation::Restart() { GetTween().Restart(true); }

void TweenAnimation::Play() { GetTween().Play(); }

void TweenAnimation::Pause() { GetTween().Pause(); }

void TweenAnimation::TogglePause() { GetTween().TogglePause(); }

void TweenAnimation::Rewind() { GetTween().Rewind(true); }

void TweenAnimation::Complete() {
    std::weak_ptr<TweenAnimation*> cell = self;
    GetTween().Complete();
    if (auto alive = cell.lock(); !alive || !*alive) return;  // a callback destroyed this animation
    // Steps in when completing left the state at Playing or Paused. A Stopped reported by a kill
    // is kept.
    if (animationState == AnimationState::Playing || animationState == AnimationState::Paused)
        SetState(AnimationState::Completed);
}

void TweenAnimation::Stop() {
    // Uses the handle directly, since GetTween would build a tween just to kill it.
    if (tween.IsActive()) tween.Kill(false);
}

}  // namespace GameFramework::UI
