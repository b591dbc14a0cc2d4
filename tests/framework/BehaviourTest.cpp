/*
 * Tests the framework's component base classes on a real engine loop: explicit initialisation, the
 * singleton slot, application events, the delayed release of unused assets, and the helpers that
 * stop tweens and sequences. Small component types record what they see during their callbacks,
 * and the tests read those records after stepping frames. Timing checks rely on a fixed step of 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "framework/behaviour/ApplicationController.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/behaviour/SingletonBehaviour.h"

using namespace GameFramework;
using Engine::Application;
using Engine::GameObject;

namespace {

class Behaviour : public EngineTest {};

// Counts the calls of its hook and notes the flag as seen from inside it. The note starts as true,
// so reading false later proves that the hook ran and wrote it.
struct Counted : GameFrameworkBehaviour {
    int initializations = 0;
    bool flagDuringInitialize = true;
    void OnInitialize() override {
        GameFrameworkBehaviour::OnInitialize();
        ++initializations;
        // Read after the base call, so the test also shows that the base hook does not set the
        // flag; Initialize does that once the hook has returned.
        flagDuringInitialize = IsInitialize();
    }
};

// An interface the game fetches components by.
struct IWidget {
    // The virtual destructor makes the type polymorphic, which lets a dynamic_cast get from this
    // interface to the unrelated behaviour base of the same object.
    virtual ~IWidget() = default;
};
struct Widget : Counted, IWidget {};

TEST_F(Behaviour, InitializeRunsOnInitializeOnceAndSetsTheFlagAfter) {
    auto* c = GameObject::Create("a")->AddComponent<Counted>();
    EXPECT_FALSE(c->IsInitialize());
    Application::RunFrames(2);
    EXPECT_EQ(c->initializations, 0) << "the engine never initialises on its own";
    c->Initialize();
    // The second call must do nothing: the count stays at 1.
    c->Initialize();
    EXPECT_EQ(c->initializations, 1);
    EXPECT_FALSE(c->flagDuringInitialize);
    EXPECT_TRUE(c->IsInitialize());

    // A copy starts uninitialised.
    auto* copy = Engine::Instantiate(*c);
    // The source is already initialised at this point, so the flag is shown not to carry over to a
    // copy.
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsInitialize());
}

TEST_F(Behaviour, InitializeObjectInitialisesLiveBehavioursAndPassesOthersThrough) {
    auto* widget = GameObject::Create("w")->AddComponent<Widget>();
    IWidget* asInterface = widget;
    // The static type is the bare interface, yet the behaviour behind it is found and initialised,
    // and the same pointer comes back so calls can be chained.
    EXPECT_EQ(GameFrameworkBehaviour::InitializeObject(asInterface), asInterface);
    EXPECT_EQ(widget->initializations, 1);

    auto* dead = GameObject::Create("d")->AddComponent<Widget>();
    // The weak reference has to be taken while the object is alive; after the destruction below it
    // reads as null.
    Engine::WeakRef<IWidget> deadRef(static_cast<IWidget*>(dead));
    Engine::DestroyImmediate(dead->Owner());
    GameFrameworkBehaviour::InitializeObject(static_cast<IWidget*>(dead));  // memory lives to frame end
    EXPECT_EQ(dead->initializations, 0);
    EXPECT_EQ(GameFrameworkBehaviour::InitializeObject(deadRef).Get(), nullptr);
    EXPECT_EQ(GameFrameworkBehaviour::InitializeObject(static_cast<IWidget*>(nullptr)), nullptr);
    int plain = 3;
    // A pointer to something that is no behaviour is handed back untouched.
    EXPECT_EQ(*GameFrameworkBehaviour::InitializeObject(&plain), 3);
}

struct Manager : SingletonBehaviour<Manager> {
    static inline Manager* seenAtStart = nullptr;
    void Start() override { seenAtStart = Instance(); }
};
struct Early : Engine::Component {
    Manager* seen = nullptr;
    void Start() override { seen = Manager::Instance(); }
};

TEST_F(Behaviour, SingletonRegistersOnWakeAndLaterObjectsReplaceIt) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    // Created before the manager, but its Start waits for the first frame. By then the manager has
    // registered itself in AddComponent, so the order of creation does not matter.
    auto* early = GameObject::Create("early")->AddComponent<Early>();
    auto* first = GameObject::Create("m1")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first) << "registered at wake-up";
    Application::RunFrame();
    EXPECT_EQ(early->seen, first) << "before any object's Start";

    auto* second = GameObject::Create("m2")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), second);
    EXPECT_FALSE(first->IsDestroyed()) << "the earlier one is left alone";
    // Destroying the replaced object must not empty the slot, which now belongs to the second one.
    Engine::DestroyImmediate(first->Owner());
    EXPECT_EQ(Manager::Instance(), second);
    Engine::DestroyImmediate(second->Owner());
    EXPECT_EQ(Manager::Instance(), nullptr) << "a destroyed instance reads as empty";
}

TEST_F(Behaviour, ApplicationControllerTurnsNotificationsIntoEvents) {
    auto* controller = GameObject::Create("ApplicationController")->AddComponent<ApplicationController>();
    EXPECT_EQ(ApplicationController::Instance(), controller);
    // Nothing in the test asks for this: the controller makes itself persistent, which is what
    // lets it outlive the scene unload below.
    EXPECT_TRUE(controller->Owner()->IsPersistent());

    // Read before any listener: later listeners share the same event.
    Engine::Event<>& pause = controller->OnPause();
    // Comparing addresses shows that repeated calls return one event object and not a new one each
    // time.
    EXPECT_EQ(&pause, &controller->OnPause());
    std::vector<std::string> got;
    controller->OnPause().Add([&] { got.push_back("pause"); });
    controller->OnFocus().Add([&] { got.push_back("focus"); });
    controller->OnQuit().Add([&] { got.push_back("quit"); });
    int updates = 0;
    controller->OnUpdate().Add([&] { ++updates; });

    Application::RunFrames(3);
    EXPECT_EQ(updates, 3);
    // Four changes follow, but the list ends up with one "pause" and one "focus", so each event is
    // raised for one direction of its change.
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::SetPaused(false);
    Application::SetFocused(true);
    Engine::Scene::Unload();  // survives scene changes
    EXPECT_EQ(ApplicationController::Instance(), controller);
    // Shutdown is what raises the quit event, so the list is compared after it.
    Application::Shutdown();
    EXPECT_EQ(got, (std::vector<std::string>{"pause", "focus", "quit"}));
}

TEST_F(Behaviour, ClearReleasesUnusedAssetsAfterAFifthOfASecond) {
    auto* controller = GameObject::Create("ApplicationController")->AddComponent<ApplicationController>();
    std::int64_t askedAt = 0;
    auto subscription = Engine::Resources::OnUnloadUnused().Subscribe([&] { askedAt = Engine::Time::FrameCount(); });
    Application::RunFrame();
    controller->Clear();
    // Runs on to frame 21, past the expected 14, so a release that came a little late would show
    // its real frame number.
    Application::RunFrames(20);
    // Started in frame 1: the wait ends in frame 13 (0.2 s later), the release runs one frame on.
    EXPECT_EQ(askedAt, 14);
    EXPECT_EQ(Engine::Routines::Count(), 0u);
}

}  // namespace

#include "engine/tween/TweenManager.h"

namespace {

TEST_F(Behaviour, FrameLoopDrivesTweensAndKillTweenStopsThemWhereTheyAre) {
    float value = 0;
    auto tween = Engine::Tween::TweenManager::Main().To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    // With linear easing, half the time gives half the way: 30 of 60 frames take the value from 0
    // to 5.
    tween.SetEase(Engine::Tween::Ease::Linear);
    Application::RunFrames(30);  // half of its second
    EXPECT_NEAR(value, 5.0f, 0.01f);
    GameFrameworkBehaviour::KillTween(tween);
    EXPECT_FALSE(tween.IsActive());
    // Left alive, the tween would reach 10 within these frames.
    Application::RunFrames(60);
    EXPECT_NEAR(value, 5.0f, 0.01f) << "killed without jumping to the end";

    GameFrameworkBehaviour::KillTween(tween);                          // already dead
    GameFrameworkBehaviour::KillTween(Engine::Tween::TweenHandle{});  // none
}

TEST_F(Behaviour, ResetSequenceKillsTheOldSequenceAndStoresAFreshOne) {
    float value = 0;
    Engine::Tween::SequenceHandle sequence;
    // The handle is still empty here, so the call also has to work with no old sequence to kill.
    auto& first = GameFrameworkBehaviour::ResetSequence(sequence);
    EXPECT_EQ(&first, &sequence);
    EXPECT_TRUE(sequence.IsActive());
    sequence.Append(Engine::Tween::TweenManager::Main().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f));
    // A second handle to the same sequence, needed to ask about it after the reset overwrites the
    // first.
    Engine::Tween::SequenceHandle old = sequence;
    Application::RunFrames(10);
    GameFrameworkBehaviour::ResetSequence(sequence);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    float stopped = value;
    Application::RunFrames(60);
    EXPECT_EQ(value, stopped);
    // Ten of 60 frames had run, so a value below 1 shows that the kill did not jump to the end.
    EXPECT_LT(stopped, 1.0f);
}

}  // namespace
