/*
 * Runs the show and hide state machine and reports each step through one event. Show and Hide both
 * go through Transition, which stops the opposite animation, plays its own and raises the
 * in-between state; the Completed event of the animation then raises the final one. Listeners may
 * delete the element during any of these calls, so the code checks a shared cell, which the
 * destructor sets to null, before it touches members again.
 */
#include "framework/ui/VisibleElement.h"

#include <utility>

namespace GameFramework::UI {

VisibleElement::VisibleElement() : self(std::make_shared<VisibleElement*>(this)) {}

VisibleElement::VisibleElement(std::shared_ptr<IAnimation> showAnimation, std::shared_ptr<IAnimation> hideAnimation)
    : VisibleElement() {
    SetShowElementAnimation(std::move(showAnimation));
    SetHideElemtntAnimation(std::move(hideAnimation));
}

VisibleElement::VisibleElement(IVisible& visible) : VisibleElement(visible.ShowAnimation(), visible.HideAnimation()) {}

VisibleElement::~VisibleElement() { *self = nullptr; }

void VisibleElement::SetShowElementAnimation(std::shared_ptr<IAnimation> animation) {
    // Without this, the replaced animation could still complete and move the element to Shown.
    showSubscription.Unsubscribe();
    showElementAnimation = std::move(animation);
    if (!showElementAnimation) return;
    showSubscription = showElementAnimation->OnStateChanged().Subscribe([this](IAnimation*, AnimationState state) {
        if (state == AnimationState::Completed) ShowCompleted();
    });
}

void VisibleElement::SetHideElemtntAnimation(std::shared_ptr<IAnimation> animation) {
    hideSubscription.Unsubscribe();
    hideElementAnimation = std::move(animation);
    if (!hideElementAnimation) return;
    hideSubscription = hideElementAnimation->OnStateChanged().Subscribe([this](IAnimation*, AnimationState state) {
        if (state == AnimationState::Completed) HideCompleted();
    });
}

void VisibleElement::SetState(VisibleElementState state) {
    // The state is stored before the event, so a listener that reads VisibleState sees the new
    // value.
    visibleState = state;
    onVisibleStateChanged.Raise(this, state);
}

void VisibleElement::ShowCompleted() { SetState(VisibleElementState::Shown); }

void VisibleElement::HideCompleted() {
    // The weak pointer lives on the stack because `self` cannot be read once a listener has
    // deleted the element.
    std::weak_ptr<VisibleElement*> cell = self;
    SetState(VisibleElementState::Hid);
    if (auto alive = cell.lock(); !alive || !*alive) return;
    // The flag is read after Hid has been raised, so a listener can still change it through
    // SetReadyToDestroy.
    if (readyToDestroy) SetState(VisibleElementState::Destroy);
}

void VisibleElement::Show(bool immediate) {
    Transition(hideElementAnimation, showElementAnimation, VisibleElementState::Showing, &VisibleElement::ShowCompleted, immediate);
}

void VisibleElement::Hide(bool immediate) {
    Transition(showElementAnimation, hideElementAnimation, VisibleElementState::Hiding, &VisibleElement::HideCompleted, immediate);
}

void VisibleElement::Transition(std::shared_ptr<IAnimation> stop, std::shared_ptr<IAnimation> play, VisibleElementState state,
                                void (VisibleElement::*completed)(), bool immediate) {
    // The animations are held here for the call: a listener may drop this element.
    std::weak_ptr<VisibleElement*> cell = self;
    auto gone = [&cell] {
        auto alive = cell.lock();
        return !alive || !*alive;
    };
    if (stop) stop->Stop();
    if (gone()) return;
    if (play) play->Play();
    if (gone()) return;
    // This comes before completion, so even an immediate Show reports Showing and then Shown.
    SetState(state);
    if (gone()) return;
    if (!play)
        (this->*completed)();
    else if (immediate)
        play->Complete();
}

void VisibleElement::Destroy(bool immediate) {
    // Set before Hide, which can finish within the call. Show does not clear it, so a later Hide
    // still ends in Destroy.
    readyToDestroy = true;
    Hide(immediate);
}

}  // namespace GameFramework::UI
