/*
 * Pins down the order of component notifications and the rules of the object tree: activation,
 * destruction, copying, lookup, reparenting and scene unload. Recorder components write each
 * notification to one shared list, and a test alternates between an action and Take, which hands
 * over what that action caused. Exact list comparisons therefore catch extra, lost and misordered
 * calls alike. Some notifications come inside the action itself, others only when RunFrame is
 * called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using namespace Engine;

namespace {
// Shared by all recorders, so entries from different objects keep their relative order.
std::vector<std::string> calls;

// Writes every notification it gets to `calls` as "tag:Name".
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag(std::move(tag)) {}
    std::string tag;

protected:
    void Awake() override { calls.push_back(tag + ":Awake"); }
    void OnEnable() override { calls.push_back(tag + ":OnEnable"); }
    void Start() override { calls.push_back(tag + ":Start"); }
    void Update() override { calls.push_back(tag + ":Update"); }
    void LateUpdate() override { calls.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ":OnDestroy"); }
    void OnApplicationPause(bool paused) override { calls.push_back(tag + (paused ? ":Pause" : ":Resume")); }
    void OnApplicationFocus(bool focused) override { calls.push_back(tag + (focused ? ":Focus" : ":Blur")); }
    void OnApplicationQuit() override { calls.push_back(tag + ":Quit"); }
};

class ObjectTree : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base SetUp, so anything its reset might notify is not charged to the
        // test.
        calls.clear();
    }
    // Returns the list and leaves an empty one, so each check covers just the calls since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(ObjectTree, LifecycleRunsAwakeStartUpdateInOrderAndStartOnce) {
    auto* object = GameObject::Create("a");
    object->AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent when the object is live; Start waits for the
    // first frame.
    EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable"}));

    Application::RunFrame();
    EXPECT_EQ(Take(), (Calls{"a:Start", "a:Update", "a:LateUpdate"}));
    Application::RunFrame();
    EXPECT_EQ(Take(), (Calls{"a:Update", "a:LateUpdate"}));

    WeakRef<GameObject> handle(object);
    Destroy(object);
    EXPECT_TRUE(handle.IsAlive()) << "Destroy waits for the end of the frame";
    Application::RunFrame();
    // The object still gets its updates in the frame after Destroy and is torn down at the end of
    // it.
    EXPECT_EQ(Take(), (Calls{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(ObjectTree, InactiveObjectsWakeOnFirstActivationOnly) {
    auto* parent = GameObject::Create("parent");
    // Turned off before the child exists, so the recorder is never live while it is being added.
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>("c");
    Application::RunFrame();
    EXPECT_TRUE(Take().empty()) << "nothing wakes under an inactive parent";

    parent->SetActive(true);
    // Activating the parent wakes the child at once, without a frame in between.
    EXPECT_EQ(Take(), (Calls{"c:Awake", "c:OnEnable"}));
    Application::RunFrame();
    EXPECT_EQ(Take(), (Calls{"c:Start", "c:Update", "c:LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c:OnDisable"}));
    Application::RunFrame();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    Application::RunFrame();
    EXPECT_EQ(Take(), (Calls{"c:OnEnable", "c:Update", "c:LateUpdate"})) << "no second Awake or Start";
}

TEST_F(ObjectTree, DestroyNotifiesChildrenFirstAndKillsEveryHandle) {
    auto* root = GameObject::Create("root");
    root->AddComponent<Recorder>("root");
    auto* child = GameObject::Create("child", root);
    child->AddComponent<Recorder>("child");
    auto* grandchild = GameObject::Create("grandchild", child);
    auto* last = grandchild->AddComponent<Recorder>("grandchild");
    auto* sleeping = GameObject::Create("sleeping", root);
    // Deactivated before its recorder is added, so that component never gets Awake and is expected
    // to be missing from the destroy list.
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>("sleeping");
    WeakRef<GameObject> childRef(child);
    WeakRef<Recorder> lastRef(last);
    Take();

    DestroyImmediate(root);
    Calls got = Take();
    // Live recorders also log OnDisable on the way down, so only the OnDestroy entries are kept
    // for comparing order.
    Calls destroys;
    for (const auto& c : got)
        if (c.ends_with(":OnDestroy")) destroys.push_back(c);
    EXPECT_EQ(destroys, (Calls{"grandchild:OnDestroy", "child:OnDestroy", "root:OnDestroy"}))
        << "a component that never woke gets no OnDestroy";
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_FALSE(lastRef.IsAlive());
    EXPECT_EQ(Scene::LiveComponentCount(), 0u);
    Application::RunFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ObjectTree, ComponentDestroyingItsOwnObjectInUpdateIsSafe) {
    // Destroys its own object and then writes to a member, which works only while the component's
    // memory outlives the call.
    struct SelfDestroyer : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            DestroyImmediate(Owner());
            ++updates;  // the memory stays until the frame ends
        }
    };
    auto* object = GameObject::Create("x");
    auto* c = object->AddComponent<SelfDestroyer>();
    // A second object after the first shows that the frame's walk over components carries on when
    // one removes itself.
    GameObject::Create("y")->AddComponent<Recorder>("y");
    Take();
    WeakRef<SelfDestroyer> ref(c);
    Application::RunFrame();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(Take(), (Calls{"y:Start", "y:Update", "y:LateUpdate"}));
    Application::RunFrame();
    EXPECT_EQ(Take(), (Calls{"y:Update", "y:LateUpdate"}));
}

// A copyable component with a reference into its own tree and one outside it.
struct Linked : Component {
    int value = 0;
    GameObject* target = nullptr;
    GameObject* outside = nullptr;
    int awakes = 0;
    void Awake() override { ++awakes; }
    // A fresh copy still holds the original's pointers. Map turns a pointer to an object inside
    // the copied tree into its counterpart and returns one from outside unchanged, so target moves
    // to the copy and outside stays.
    void OnCopied(const CloneMap& map) override {
        target = map.Map(target);
        outside = map.Map(outside);
    }
};

// The unique_ptr member removes the implicit copy constructor, which makes this component
// impossible to duplicate.
struct NotCopyable : Component {
    std::unique_ptr<int> data = std::make_unique<int>(1);
};

TEST_F(ObjectTree, InstantiateCopiesATemplateTreeWithItsComponents) {
    auto outside = GameObject::Create("outside");
    // The returned pointer owns the template tree, so title and linked are valid only as long as
    // prefab lives.
    auto prefab = GameObject::CreateTemplate("Panel");
    auto* title = GameObject::Create("Title", prefab.get());
    title->SetActive(false);
    auto* linked = prefab->AddComponent<Linked>();
    linked->value = 7;
    linked->target = title;
    linked->outside = outside;
    title->AddComponent<Recorder>("title");
    prefab->AddComponent<NotCopyable>();
    EXPECT_EQ(linked->awakes, 0) << "templates never wake";
    EXPECT_FALSE(prefab->IsInScene());

    auto* parent = GameObject::Create("parent");
    GameObject* copy = Instantiate(*prefab, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_TRUE(copy->IsLive());
    auto* copied = copy->GetComponent<Linked>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, linked);
    EXPECT_EQ(copied->value, 7);
    // The template's count was 0 when copied, so 1 means that the copy woke exactly once.
    EXPECT_EQ(copied->awakes, 1);
    EXPECT_EQ(copied->target, copy->FindChild("Title")) << "references into the tree follow the copy";
    EXPECT_EQ(copied->outside, outside);
    EXPECT_FALSE(copy->FindChild("Title")->ActiveSelf());
    EXPECT_NE(copy->FindChild("Title")->GetComponent<Recorder>(), nullptr);
    // A component that cannot be copied is left out and logged, while the rest of the tree is
    // still copied.
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(Logged("cannot be copied"));
    EXPECT_EQ(linked->awakes, 0);

    // Copying a component returns its counterpart in the copy.
    Linked* second = Instantiate(*linked);
    ASSERT_NE(second, nullptr);
    // Copying the component copied its whole owning object, and with no parent given the result is
    // a root.
    EXPECT_EQ(second->Owner()->Parent(), nullptr);
    EXPECT_EQ(second->target, second->Owner()->FindChild("Title"));
}

TEST_F(ObjectTree, FindsComponentsAndChildrenByTypeAndPath) {
    auto* root = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", root);
    auto* button = GameObject::Create("Button", panel);
    auto* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    hidden->AddComponent<Linked>();
    auto* recorder = button->AddComponent<Recorder>("b");

    // A scene path starts with the root's own name, while FindChild paths start below the object
    // asked.
    EXPECT_EQ(Scene::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(root->FindChild("Panel/Button"), button);
    EXPECT_EQ(root->FindChild("Panel/Nope"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), recorder);
    // A component searches from its owner downwards, and the Linked component sits in another
    // branch.
    EXPECT_EQ(recorder->GetComponentInChildren<Linked>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Linked>(), nullptr) << "inactive children are skipped";
    EXPECT_NE(root->GetComponentInChildren<Linked>(true), nullptr);
    // The search upwards begins with the object itself, so the button's own recorder is found.
    EXPECT_EQ(button->GetComponentInParent<Recorder>(), recorder);
}

TEST_F(ObjectTree, ReparentingMovesLivenessAndRefusesCycles) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    b->AddComponent<Recorder>("b");
    Take();
    EXPECT_FALSE(a->SetParent(b)) << "an object cannot go under its own child";
    EXPECT_TRUE(b->SetParent(off));
    // Moving a live object under an inactive parent disables it immediately, though its own active
    // flag was not touched.
    EXPECT_EQ(Take(), (Calls{"b:OnDisable"}));
    // A null parent makes it a root, and index 0 puts it ahead of "a" and "off", which were
    // created earlier.
    EXPECT_TRUE(b->SetParent(nullptr, 0));
    EXPECT_EQ(Scene::Roots().front().get(), b);
    // It has already been awake, so going live again brings only OnEnable.
    EXPECT_EQ(Take(), (Calls{"b:OnEnable"}));
}

TEST_F(ObjectTree, UnloadKeepsPersistentRootsAndNotifiesTheRest) {
    auto* kept = GameObject::Create("kept");
    kept->AddComponent<Recorder>("kept");
    auto* child = GameObject::Create("child", kept);
    // Asking for a child to persist keeps its whole root: "kept" survives and is not even
    // disabled.
    DontDestroyOnLoad(child);
    GameObject::Create("gone")->AddComponent<Recorder>("gone");
    Take();
    Scene::Unload();
    EXPECT_EQ(Take(), (Calls{"gone:OnDisable", "gone:OnDestroy"}));
    ASSERT_EQ(Scene::Roots().size(), 1u);
    EXPECT_EQ(Scene::Roots().front().get(), kept);
}

TEST_F(ObjectTree, ApplicationNotificationsReachLiveComponentsAndQuitDestroysAll) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    auto* off = GameObject::Create("off");
    off->AddComponent<Recorder>("off");
    // Its recorder has already woken, which is why it gets OnDestroy at shutdown although it is
    // inactive.
    off->SetActive(false);
    Application::RunFrame();
    Take();
    Application::SetPaused(true);
    // Repeats the current state on purpose; only one Pause may appear.
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::SetPaused(false);
    Application::SetFocused(true);
    EXPECT_EQ(Take(), (Calls{"a:Pause", "a:Blur", "a:Resume", "a:Focus"})) << "only changes are announced";
    Application::Shutdown();
    // Quit reaches live components before anything is destroyed, so "off" does not get it. The
    // later root goes first here, and "off" gets no second OnDisable because it was already
    // disabled.
    EXPECT_EQ(Take(), (Calls{"a:Quit", "off:OnDestroy", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(ObjectTree, DisabledComponentSkipsUpdateButKeepsItsStart) {
    auto* object = GameObject::Create("a");
    auto* c = object->AddComponent<Recorder>("a");
    // Disabled after waking but before any frame, so OnDisable comes at once and Start stays
    // pending.
    c->SetEnabled(false);
    Application::RunFrame();
    EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    c->SetEnabled(true);
    Application::RunFrame();
    // The pending Start runs in the first frame after enabling, ahead of that frame's Update.
    EXPECT_EQ(Take(), (Calls{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

}  // namespace
