/*
 * Guards one-time set-up with a flag and replaces or stops tweens through their handles.
 */
#include "framework/behaviour/GameFrameworkBehaviour.h"

#include "engine/tween/TweenManager.h"

namespace GameFramework {

void GameFrameworkBehaviour::Initialize() {
    if (isInitialize) return;
    OnInitialize();
    // An OnInitialize that throws leaves the flag false, so a later call tries again.
    isInitialize = true;
}

Engine::Tween::SequenceHandle& GameFrameworkBehaviour::ResetSequence(Engine::Tween::SequenceHandle& sequence) {
    KillTween(sequence);
    sequence = Engine::Tween::TweenManager::Main().Sequence();
    return sequence;
}

void GameFrameworkBehaviour::KillTween(const Engine::Tween::TweenHandle& tween) {
    if (!tween.IsActive()) return;
    // The parameter is const, so Kill goes through a copied handle.
    Engine::Tween::TweenHandle copy = tween;
    copy.Kill(false);
}

}  // namespace GameFramework
