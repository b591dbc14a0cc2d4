/*
 * Tests the chain from a tween up to a view: an animation turns tween callbacks into states, a
 * visible element turns animation states into showing and hiding, and a controller turns those
 * into input and touch switches. Time moves by Advance, which steps the tween manager by hand, so
 * a fade of 0.25 s is over after Advance(0.3f). Most tests subscribe to state changes in SetUp and
 * compare the recorded list, since the order of the announcements matters as much as the final
 * state. The wrappers for alpha and interactability are tested apart, on a plain struct and on a
 * component that gets destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/ui/AlphaElement.h"
#include "framework/ui/InteractableElement.h"
#include "framework/ui/TweenAnimation.h"
#include "framework/ui/VisibleElement.h"

namespace {
using namespace GameFramework::UI;
using ::UiTest::Advance;

// Animates a float from 0 to 1 over 0.5 s. The ease is linear, so the expected value at any moment
// can be worked out from the elapsed time.
class TweenAnimationTest : public ::UiTest::UiTest {
protected:
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        // The animation gets a factory and not a finished tween, so it can build a new one after
        // the old one is dead. The counter shows how often that happens.
        animation = std::make_shared<TweenAnimation>([this] {
            ++builds;
            // The start is read through the getter and not given as a number, so a new tween sets
            // out from wherever the value stands.
            return Engine::Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.5f)
                .SetEase(Engine::Tween::Ease::Linear);
        });
        subscription = animation->OnStateChanged().Subscribe(
            [this](IAnimation*, AnimationState state) { states.push_back(state); });
    }

    float value = 0;
    int builds = 0;
    std::shared_ptr<TweenAnimation> animation;
    std::vector<AnimationState> states;
    Engine::Event<IAnimation*, AnimationState>::Subscription subscription;
};

TEST_F(TweenAnimationTest, PlaysToCompletionThroughTheTweenCallbacks) {
    EXPECT_EQ(animation->State(), AnimationState::Stopped);
    animation->Play();
    Advance(0.25f);
    EXPECT_EQ(animation->State(), AnimationState::Playing);
    // After 0.25 s of 0.5 s the value should be 0.5. One frame moves it by (1/60)/0.5, about
    // 0.033, so the tolerance of 0.05 allows for one frame more or less.
    EXPECT_NEAR(value, 0.5f, 0.05f);
    Advance(0.3f);
    EXPECT_EQ(animation->State(), AnimationState::Stopped);
    EXPECT_FLOAT_EQ(value, 1);
    // The finished tween is dropped by the library, which reports it killed.
    EXPECT_EQ(states, (std::vector{AnimationState::Playing, AnimationState::Completed, AnimationState::Stopped}));
}

TEST_F(TweenAnimationTest, PauseAndResumeReportEachRealChangeOnce) {
    animation->Play();
    Advance(0.1f);
    animation->Pause();
    // The second call changes nothing and must not be announced; the list below holds a single
    // Paused.
    animation->Pause();
    const float paused = value;
    Advance(0.2f);
    EXPECT_FLOAT_EQ(value, paused);
    animation->TogglePause();
    Advance(0.1f);
    EXPECT_GT(value, paused);
    EXPECT_EQ(states, (std::vector{AnimationState::Playing, AnimationState::Paused, AnimationState::Playing}));
}

TEST_F(TweenAnimationTest, CompleteJumpsToTheEnd) {
    animation->Play();
    Advance(0.1f);
    animation->Complete();
    EXPECT_FLOAT_EQ(value, 1);
    // Jumping to the end announces the same three states as playing to the end does.
    EXPECT_EQ(states, (std::vector{AnimationState::Playing, AnimationState::Completed, AnimationState::Stopped}));
}

TEST_F(TweenAnimationTest, StopKillsWhereItStandsAndAReplayStartsFromTheCurrentValue) {
    animation->Play();
    Advance(0.25f);
    animation->Stop();
    const float stopped = value;
    EXPECT_EQ(animation->State(), AnimationState::Stopped);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, stopped);
    // A dead tween is built anew: it runs from where the value stands, over the whole duration.
    animation->Play();
    // One tween for the first Play and one for the replay, since Stop killed the first.
    EXPECT_EQ(builds, 2);
    Advance(0.25f);
    // The replay covers the remaining distance in the full 0.5 s. Stopped at about 0.5, it is half
    // way through the rest after 0.25 s, so near 0.75.
    EXPECT_NEAR(value, stopped + (1 - stopped) * 0.5f, 0.05f);
    Advance(0.3f);
    // Completed stands last but one, because the dropped tween is then reported as Stopped. The
    // size is at least 2 here, as both plays have been announced.
    EXPECT_EQ(states[states.size() - 2], AnimationState::Completed);
}

TEST_F(TweenAnimationTest, RewindReturnsToTheStart) {
    animation->Play();
    Advance(0.25f);
    // Unlike Stop, which keeps the value where it stands, Rewind puts it back to the start.
    animation->Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(animation->State(), AnimationState::Stopped);
    animation->Restart();
    Advance(0.6f);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(states[states.size() - 2], AnimationState::Completed);
}

TEST_F(TweenAnimationTest, ATweenOutlivingItsAnimationRunsOnSafely) {
    animation->Play();
    subscription.Unsubscribe();
    // The fixture held the only owner kept by the test. The tween goes on to 1 because its getter
    // and setter use the fixture's value and not the animation, and its callbacks must cope with
    // the animation being gone.
    animation.reset();
    Advance(0.6f);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST(TweenAnimation, WithoutFactoryEveryOperationIsHarmless) {
    // With no factory there is nothing to build, so Play leaves the state at Stopped and the other
    // calls have no tween to act on.
    TweenAnimation animation(nullptr);
    animation.Play();
    animation.Complete();
    animation.Stop();
    EXPECT_EQ(animation.State(), AnimationState::Stopped);
}

// A visible element over two fades of one value.
class VisibleElementTest : public ::UiTest::UiTest {
protected:
    // Each call gives an animation of its own over the same alpha. No ease is set, so the tests
    // compare end values or the direction of movement and not exact values on the way.
    std::shared_ptr<IAnimation> Fade(float to) {
        return std::make_shared<TweenAnimation>(
            [this, to] { return Engine::Tween::To([this] { return alpha; }, [this](float v) { alpha = v; }, to, 0.25f); });
    }
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        // The show animation comes first, the hide animation second.
        element = std::make_unique<VisibleElement>(Fade(1), Fade(0));
        subscription = element->OnVisibleStateChanged().Subscribe(
            [this](IVisibleElement*, VisibleElementState state) { states.push_back(state); });
    }

    float alpha = 0;
    std::unique_ptr<VisibleElement> element;
    std::vector<VisibleElementState> states;
    Engine::Event<IVisibleElement*, VisibleElementState>::Subscription subscription;
};

TEST_F(VisibleElementTest, ShowsAndHidesThroughItsAnimations) {
    element->Show(false);
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Showing);
    Advance(0.3f);
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Shown);
    EXPECT_FLOAT_EQ(alpha, 1);
    element->Hide(false);
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Hiding);
    Advance(0.3f);
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Hid);
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_EQ(states, (std::vector{VisibleElementState::Showing, VisibleElementState::Shown,
                                   VisibleElementState::Hiding, VisibleElementState::Hid}));
}

TEST_F(VisibleElementTest, ImmediateShowAndHideFinishWithinTheCall) {
    element->Show(true);
    // No Advance lies between call and check: with true, the end state and the end value must be
    // there when the call returns.
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Shown);
    EXPECT_FLOAT_EQ(alpha, 1);
    element->Hide(true);
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Hid);
    EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(VisibleElementTest, ImmediateDestroyEndsInDestroyWithinTheCall) {
    element->Show(true);
    element->Destroy(true);
    EXPECT_TRUE(element->ReadyToDestroy());
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Destroy);
    EXPECT_EQ(states.back(), VisibleElementState::Destroy);
    // Destroying goes by way of hiding, so Hid is announced just before Destroy even when
    // everything happens within one call.
    EXPECT_EQ(states[states.size() - 2], VisibleElementState::Hid);
}

TEST_F(VisibleElementTest, HideWhileShowingStopsTheShowAnimationAndNeverReachesShown) {
    element->Show(false);
    Advance(0.1f);
    const float reached = alpha;
    element->Hide(false);
    // Long enough for both fades to end. A show animation left running would have finished by now
    // and put Shown into the list.
    Advance(0.5f);
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Hid);
    EXPECT_EQ(states, (std::vector{VisibleElementState::Showing, VisibleElementState::Hiding, VisibleElementState::Hid}));
    // Shows that the fade in had really begun, so that Hide had something to interrupt.
    EXPECT_GT(reached, 0);
    EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(VisibleElementTest, ShowWhileHidingTurnsBackFromWhereTheFadeStands) {
    element->Show(true);
    element->Hide(false);
    // Breaks off the hiding after 0.1 s of 0.25 s, so Show has to take over from a partly faded
    // value.
    Advance(0.1f);
    element->Show(false);
    Advance(0.5f);
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Shown);
    EXPECT_FLOAT_EQ(alpha, 1);
}

TEST_F(VisibleElementTest, EveryAssignmentIsAnnouncedEvenWithoutChange) {
    element->Show(true);
    // Already shown, yet the element goes through Showing and Shown once more and announces both.
    element->Show(true);
    EXPECT_EQ(states, (std::vector{VisibleElementState::Showing, VisibleElementState::Shown,
                                   VisibleElementState::Showing, VisibleElementState::Shown}));
}

TEST_F(VisibleElementTest, ReplacingAnAnimationListensToTheNewOneOnly) {
    std::shared_ptr<IAnimation> old = element->ShowElementAnimation();
    element->SetShowElementAnimation(Fade(0.5f));
    // The replaced animation still works by itself and moves alpha, but the element must have let
    // go of it: none of its states may reach the list.
    old->Play();
    Advance(0.3f);
    EXPECT_TRUE(states.empty());
    element->Show(false);
    Advance(0.3f);
    EXPECT_EQ(element->VisibleState(), VisibleElementState::Shown);
}

TEST(VisibleElement, WithoutAnimationsEveryChangeIsAtOnce) {
    VisibleElement element;
    // Even without asking for an immediate change, the element must not wait for an animation it
    // does not have.
    element.Show(false);
    EXPECT_EQ(element.VisibleState(), VisibleElementState::Shown);
    element.Destroy(false);
    EXPECT_EQ(element.VisibleState(), VisibleElementState::Destroy);
}

// Its setters store without comparing, so leaving out repeated values is up to the elements that
// wrap it.
struct Flags : IAlpha, IInteractable {
    float alpha = 1;
    bool interactable = true;
    float Alpha() const override { return alpha; }
    void SetAlpha(float v) override { alpha = v; }
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool v) override { interactable = v; }
};

TEST(AlphaAndInteractableElement, AnnounceOnlyRealChanges) {
    Flags flags;
    AlphaElement alpha(&flags);
    InteractableElement interactable(&flags);
    std::vector<float> alphas;
    std::vector<bool> switches;
    auto a = alpha.OnAlphaChanged().Subscribe([&](IAlphaElement*, float v) { alphas.push_back(v); });
    auto i = interactable.OnInteractableChanged().Subscribe([&](IInteractableElement*, bool v) { switches.push_back(v); });
    // Equal to the starting value, hence no announcement; of the five calls, just the two that
    // change something are recorded.
    alpha.SetAlpha(1);
    alpha.SetAlpha(0.5f);
    interactable.SetInteractable(true);
    interactable.SetInteractable(false);
    interactable.SetInteractable(false);
    EXPECT_EQ(alphas, std::vector<float>{0.5f});
    EXPECT_EQ(switches, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(flags.alpha, 0.5f);
    EXPECT_FALSE(flags.interactable);
}

TEST(AlphaAndInteractableElement, AWrappedComponentThatIsDestroyedReadsAsEmpty) {
    Engine::GameObject* object = Engine::GameObject::Create("Group");
    auto* group = object->AddComponent<::UiTest::FakeGroup>();
    AlphaElement alpha(group);
    EXPECT_FLOAT_EQ(alpha.Alpha(), 1);
    Engine::DestroyImmediate(object);
    // Writing after the destruction must do no harm. The following read gives 0, neither the old 1
    // nor the 0.2 just written, so the element has to notice that its target is gone.
    alpha.SetAlpha(0.2f);
    EXPECT_FLOAT_EQ(alpha.Alpha(), 0);
}

// The element controller's reaction to its states.
class UIElementControllerTest : public ::UiTest::UiTest {
protected:
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        // MakeView initialises the view at once, so the journal already holds an entry when a test
        // begins.
        view = ::UiTest::MakeView("Panel", GameFramework::UI::View::ViewElementType::Cover, &journal);
        group = view->GetComponent<::UiTest::FakeGroup>();
    }
    std::vector<std::string> journal;
    ::UiTest::JournalView* view = nullptr;
    ::UiTest::FakeGroup* group = nullptr;
};

TEST_F(UIElementControllerTest, StartsClosedForInputAndTouches) {
    // Both switches of a new FakeGroup are on, so finding them off shows that the initialisation
    // closed them. Just the input switch leaves a journal entry, as JournalView has no hook for
    // touches.
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->raycast);
    EXPECT_EQ(journal, std::vector<std::string>{"Panel:Disable"});
}

TEST_F(UIElementControllerTest, BlocksTouchesWhileShowingAndTakesInputOnlyOnceShown) {
    view->VisibleElement()->Show(false);
    // Touches are caught from the start of showing to the end of hiding, so nothing behind the
    // view is hit during a fade. Input is narrower: on once shown, off as soon as hiding starts.
    EXPECT_TRUE(group->raycast);
    EXPECT_FALSE(group->interactable);
    Advance(0.3f);
    EXPECT_TRUE(group->interactable);
    view->VisibleElement()->Hide(false);
    EXPECT_FALSE(group->interactable);
    EXPECT_TRUE(group->raycast);
    Advance(0.3f);
    EXPECT_FALSE(group->raycast);
    // (Each hook notes itself after the base reaction, which switches the input first.)
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel:Disable", "Panel:Showing", "Panel:Enable", "Panel:Shown",
                                                 "Panel:Disable", "Panel:Hiding", "Panel:Hid"}));
}

TEST_F(UIElementControllerTest, DestroyRemovesTheWholeObjectOnceHidden) {
    // A weak reference lets the test ask for the object after it has been removed, which a plain
    // pointer would not.
    Engine::WeakRef<Engine::GameObject> object(view->Owner());
    view->VisibleElement()->Show(true);
    view->VisibleElement()->Destroy(false);
    Advance(0.1f);
    // After 0.1 s the fade of 0.25 s is still running, so the object must not have been destroyed
    // yet.
    EXPECT_FALSE(object->IsDestroyed());
    Advance(0.2f);
    EXPECT_EQ(journal.back(), "Panel:Destroy");
    // The destroy hook has run, but the object is checked as gone only after the queue of pending
    // destructions has been worked off.
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(UIElementControllerTest, ControllerWithoutObjectsHasNoElements) {
    Engine::GameObject* object = Engine::GameObject::Create("Bare");
    // No visible or interactable object is set, so the elements that depend on them stay null. The
    // view element exists all the same and passes the missing visible element on as null.
    auto* bare = object->AddComponent<::UiTest::JournalView>();
    bare->Initialize();
    EXPECT_EQ(bare->VisibleElement(), nullptr);
    EXPECT_EQ(bare->InteractableElement(), nullptr);
    EXPECT_EQ(bare->RaycastElement(), nullptr);
    // Has to be an ASSERT, as the next line dereferences the pointer.
    ASSERT_NE(bare->ViewElement(), nullptr);
    EXPECT_EQ(bare->ViewElement()->VisibleElement(), nullptr);
}

TEST_F(UIElementControllerTest, TheVisibleObjectIsInitialisedFirst) {
    // MakeView calls Initialize on the view alone, so this count comes from the view initialising
    // its visible object; it must be exactly 1, neither left out nor repeated.
    EXPECT_EQ(view->GetComponent<::UiTest::FadeVisible>()->initializations, 1);
}

}  // namespace
