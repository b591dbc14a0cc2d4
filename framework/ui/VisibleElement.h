#pragma once

#include <memory>

#include "engine/Event.h"
#include "framework/ui/IAnimation.h"
#include "framework/ui/IVisible.h"
#include "framework/ui/IVisibleElement.h"

namespace GameFramework::UI {

// Shows and hides through a show and a hide animation: Hid -> Showing -> Shown -> Hiding ->
// Hid, ending in Destroy when hidden after Destroy(). Show and Hide interrupt each other.
// A missing animation counts as one that completes at once.
class VisibleElement final : public IVisibleElement {
public:
    VisibleElement();
    VisibleElement(std::shared_ptr<IAnimation> showAnimation, std::shared_ptr<IAnimation> hideAnimation);
    // Takes the two animations of `visible`.
    explicit VisibleElement(IVisible& visible);
    ~VisibleElement() override;
    VisibleElement(const VisibleElement&) = delete;
    VisibleElement& operator=(const VisibleElement&) = delete;

    const std::shared_ptr<IAnimation>& ShowElementAnimation() const { return showElementAnimation; }
    void SetShowElementAnimation(std::shared_ptr<IAnimation> animation);
    const std::shared_ptr<IAnimation>& HideElemtntAnimation() const { return hideElementAnimation; }
    void SetHideElemtntAnimation(std::shared_ptr<IAnimation> animation);

    VisibleElementState VisibleState() const override { return visibleState; }
    bool ReadyToDestroy() const override { return readyToDestroy; }
    void SetReadyToDestroy(bool value) override { readyToDestroy = value; }
    EventHandlerEvent<IVisibleElement*, VisibleElementState>& OnVisibleStateChanged() override {
        return onVisibleStateChanged;
    }

    void Show(bool immediate) override;
    void Hide(bool immediate) override;
    void Destroy(bool immediate) override;

private:
    using Subscription = EventHandlerEvent<IAnimation*, AnimationState>::Subscription;

    void SetState(VisibleElementState state);
    void ShowCompleted();
    void HideCompleted();
    // Stops one animation, plays the other and enters `state`; without an animation to play
    // the transition completes at once.
    void Transition(std::shared_ptr<IAnimation> stop, std::shared_ptr<IAnimation> play, VisibleElementState state,
                    void (VisibleElement::*completed)(), bool immediate);

    VisibleElementState visibleState = VisibleElementState::Hid;
    std::shared_ptr<IAnimation> showElementAnimation;
    std::shared_ptr<IAnimation> hideElementAnimation;
    Subscription showSubscription;
    Subscription hideSubscription;
    bool readyToDestroy = false;
    EventHandlerEvent<IVisibleElement*, VisibleElementState> onVisibleStateChanged;
    std::shared_ptr<VisibleElement*> self;
};

}  // namespace GameFramework::UI
