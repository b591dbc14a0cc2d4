/*
 * Supplies the UI tests with a clock they move by hand and with views whose reactions can be read
 * back as text. MakeView puts a switchable group, a fade over that group and a view controller on
 * one object and initialises it. Showing or hiding that view then runs the fade, which moves on
 * with Advance, and the hooks write to a journal that the test owns. Several views can share one
 * journal, which makes the order between them visible.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/ui/IAlpha.h"
#include "framework/ui/IInteractable.h"
#include "framework/ui/IRaycast.h"
#include "framework/ui/IVisible.h"
#include "framework/ui/TweenAnimation.h"
#include "framework/ui/view/ViewElementController.h"

namespace UiTest {

// Moves the tweens on by `seconds` in frames of 1/60 s.
inline void Advance(float seconds) {
    const float step = 1.0f / 60.0f;
    // Adding up 1/60 in floats can end just short of the target, and the small margin keeps that
    // from adding a frame: 0.25 s gives 15 steps and 0.3 s gives 18. Times between two frames are
    // rounded up to a whole step.
    for (float t = 0; t < seconds - 1e-5f; t += step) Engine::Tween::TweenManager::Main().Update(step, step);
}

// An engine test that also clears the tweens and can move them on by hand.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Tween::TweenManager::Main().KillAll();
        // An update of zero length gives the manager a pass after KillAll without moving time on.
        Engine::Tween::TweenManager::Main().Update(0, 0);
    }
    void TearDown() override {
        // The tweens go before the base fixture is torn down, while the objects and members they
        // write to still exist.
        Engine::Tween::TweenManager::Main().KillAll();
        Engine::Tween::TweenManager::Main().Update(0, 0);
        EngineTest::TearDown();
    }
};

// An opacity and an input switch on one object, like a canvas group.
struct FakeGroup : Engine::Component, GameFramework::UI::IAlpha, GameFramework::UI::IInteractable, GameFramework::UI::IRaycast {
    // All three values start open, so a test can tell when a controller has closed them.
    float alpha = 1;
    bool interactable = true;
    bool raycast = true;
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override { interactable = value; }
    bool Raycast() const override { return raycast; }
    void SetRaycast(bool value) override { raycast = value; }
};

// Fades the FakeGroup of its object in and out in 0.25 s.
struct FadeVisible : GameFramework::GameFrameworkBehaviour, GameFramework::UI::IVisible {
    int initializations = 0;
    FakeGroup* Group() const { return GetComponent<FakeGroup>(); }
    std::shared_ptr<GameFramework::UI::IAnimation> ShowAnimation() override { return Fade(1); }
    std::shared_ptr<GameFramework::UI::IAnimation> HideAnimation() override { return Fade(0); }
    void OnInitialize() override {
        GameFrameworkBehaviour::OnInitialize();
        ++initializations;
    }

private:
    std::shared_ptr<GameFramework::UI::IAnimation> Fade(float to) {
        // A tween can outlive the object it fades, so the lambdas hold a weak reference. Once the
        // group is gone, the getter gives 0 and the setter does nothing.
        Engine::WeakRef<FakeGroup> group(Group());
        return std::make_shared<GameFramework::UI::TweenAnimation>([group, to] {
            return Engine::Tween::To([group] { return group ? group->alpha : 0.0f; },
                                     [group](float v) {
                                         if (group) group->alpha = v;
                                     },
                                     to, 0.25f);
        });
    }
};

struct Settings : GameFramework::UI::View::IViewElementSettings {
    GameFramework::UI::View::ViewElementType type;
    explicit Settings(GameFramework::UI::View::ViewElementType type) : type(type) {}
    // Sets real views apart from the root of the view stack, whose settings report empty.
    bool IsEmpty() const override { return false; }
    GameFramework::UI::View::ViewElementType ViewElementType() const override { return type; }
};

// A view whose hooks are written to a shared journal as "<name>:<hook>".
struct JournalView : GameFramework::UI::View::ViewElementController {
    std::shared_ptr<Settings> settings;
    std::vector<std::string>* journal = nullptr;

    std::shared_ptr<GameFramework::UI::View::IViewElementSettings> ViewElementSettings() const override {
        return settings;
    }
    void Note(const std::string& hook) {
        // Without a journal the hooks still run but write nothing, as for a view that a test adds
        // by hand.
        if (journal) journal->push_back(Owner()->Name() + ":" + hook);
    }
    void OnVisibleShowing() override {
        // The base reacts first, so what it sets off is noted earlier: Enable comes before Shown,
        // and Disable before Hiding.
        ViewElementController::OnVisibleShowing();
        Note("Showing");
    }
    void OnVisibleShown() override {
        ViewElementController::OnVisibleShown();
        Note("Shown");
    }
    void OnVisibleHiding() override {
        ViewElementController::OnVisibleHiding();
        Note("Hiding");
    }
    void OnVisibleHid() override {
        ViewElementController::OnVisibleHid();
        Note("Hid");
    }
    void OnVisibleElementDestroy() override {
        // Noted before the base reaction, the other way round from the other visible hooks, so the
        // name is read from the owner before the base acts on the destruction.
        Note("Destroy");
        ViewElementController::OnVisibleElementDestroy();
    }
    // These four hooks just take a note and do not call the base.
    void OnInteractableEnable() override { Note("Enable"); }
    void OnInteractableDisable() override { Note("Disable"); }
    void OnViewElementActive() override { Note("Active"); }
    void OnViewElementBackground() override { Note("Background"); }
};

// A scene object carrying a fading, switchable view.
inline JournalView* MakeView(const std::string& name, GameFramework::UI::View::ViewElementType type,
                             std::vector<std::string>* journal) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<FakeGroup>();
    object->AddComponent<FadeVisible>();
    auto* view = object->AddComponent<JournalView>();
    view->settings = std::make_shared<Settings>(type);
    view->journal = journal;
    // One object serves as both: FadeVisible supplies its animations and FakeGroup its switches.
    view->SetVisibleObject(object);
    view->SetInteractableObject(object);
    // Has to come last, after the settings, the journal and both objects are in place; the
    // initialisation already writes a Disable entry.
    view->Initialize();
    return view;
}

}  // namespace UiTest
