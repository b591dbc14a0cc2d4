#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "framework/ui/IAnimation.h"

namespace GameFramework::UI {

// An animation over a tween that a factory builds when needed: the tween is built on the
// first operation, and again once the previous one has finished (completed or killed), so a
// replay starts from the element's current values. The state follows the tween's callbacks.
class TweenAnimation final : public IAnimation {
public:
    using CreateTween = std::function<Engine::Tween::TweenHandle()>;

    explicit TweenAnimation(CreateTween tweenCreate);
    ~TweenAnimation() override;
    TweenAnimation(const TweenAnimation&) = delete;
    TweenAnimation& operator=(const TweenAnimation&) = delete;

    const CreateTween& TweenCreate() const { return tweenCreate; }
    // The current tween (may be dead).
    const Engine::Tween::TweenHandle& Tween() const { return tween; }

    AnimationState State() const override { return animationState; }
    EventHandlerEvent<IAnimation*, AnimationState>& OnStateChanged() override { return onStateChanged; }

    void Restart() override;
    void Play() override;
    void Pause() override;
    void TogglePause() override;
    void Rewind() override;
    void Complete() override;
    void Stop() override;

private:
    Engine::Tween::TweenHandle& GetTween();
    void SetState(AnimationState state);

    CreateTween tweenCreate;
    Engine::Tween::TweenHandle tween;
    AnimationState animationState = AnimationState::Stopped;
    EventHandlerEvent<IAnimation*, AnimationState> onStateChanged;
    // Callbacks of tweens that outlive this animation find it gone.
    std::shared_ptr<TweenAnimation*> self;
};

}  // namespace GameFramework::UI
