/*
 * Owns the tree of game objects and drives the life of their components. Refresh works out which
 * objects are live after a change of activity or parent, then puts their components to sleep or
 * wakes them. Live components sit in one update list, which the update and notification passes
 * walk, while first Starts wait in a queue for RunStarts. Destroy only queues a request;
 * ProcessDestroyQueue carries it out and is also what frees destroyed objects, so pointers held
 * during callbacks stay valid until then. The state is shared without a lock.
 */
#include "engine/Scene.h"


#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/TypeName.h"

namespace Engine {
namespace {

// One queued destruction; exactly one of the two pointers is set.
struct DestroyRequest {
    GameObject* object = nullptr;
    Component* component = nullptr;
};

struct SceneState {
    std::vector<std::unique_ptr<GameObject>> roots;
    // Live components in the order they became live; destroyed ones leave a hole until the
    // next compaction.
    std::vector<Component*> updateList;
    // Number of null slots in updateList; the live count is the list size minus this.
    std::size_t holes = 0;
    // Depth of nested ForEachLive walks. Compact does nothing while it is above 0, so indexes into
    // updateList keep their meaning.
    int iterating = 0;
    std::vector<Component*> startQueue;
    std::vector<DestroyRequest> destroyQueue;
    // Destroyed objects and components stay allocated here until ProcessDestroyQueue, because code
    // further up the call stack may still be using them.
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// Lists descendants before their parent: A with children B and C gives B, C, A, so OnDestroy
// reaches children first.
void CollectPostOrder(GameObject* node, std::vector<GameObject*>& out) {
    for (const auto& child : node->Children()) CollectPostOrder(child.get(), out);
    out.push_back(node);
}

// With duplicate names the first in sibling order wins; inactive objects are found too.
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (const auto& o : list)
        if (!o->IsDestroyed() && o->Name() == name) return o.get();
    return nullptr;
}

}  // namespace

// ---- Scene ----

const std::vector<std::unique_ptr<GameObject>>& Scene::Roots() { return State().roots; }

GameObject* Scene::Find(std::string_view path) {
    std::size_t slash = path.find('/');
    // "A/B/C" takes the first root named A, then looks for "B/C" below it. "A/" gives null, since
    // FindChild finds nothing for an empty path.
    GameObject* root = FindIn(State().roots, path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

std::size_t Scene::LiveComponentCount() { return State().updateList.size() - State().holes; }

void Scene::ForEachLive(const std::function<void(Component*)>& action) {
    auto& s = State();
    s.iterating++;
    // Components enabled by an action are appended past this count and wait for the next walk. One
    // that is disabled and enabled again before its turn moves past it too, and so misses this
    // walk.
    std::size_t count = s.updateList.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = s.updateList[i]; c && c->live) action(c);
    s.iterating--;
    Compact();
}

void Scene::RunStarts() {
    auto& s = State();
    // Starts may enable further components; they start in this pass too.
    while (!s.startQueue.empty()) {
        std::vector<Component*> batch;
        // Swapped out because Start may add to the queue, which would upset a loop over it.
        batch.swap(s.startQueue);
        for (Component* c : batch) {
            if (!c || c->IsDestroyed()) continue;
            // Cleared even when Start does not run now: a component disabled before its first
            // Start is queued again by its next Enable.
            c->startQueued = false;
            if (c->live && !c->started) {
                c->started = true;
                c->Start();
            }
        }
    }
}

void Scene::RunUpdates() {
    ForEachLive([](Component* c) {
        // A component enabled after RunStarts is live but not yet started; it gets no Update
        // before its Start.
        if (c->started) c->Update();
    });
}

void Scene::RunLateUpdates() {
    ForEachLive([](Component* c) {
        if (c->started) c->LateUpdate();
    });
}

void Scene::NotifyPause(bool paused) {
    ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    ForEachLive([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Scene::NotifyQuit() {
    ForEachLive([](Component* c) { c->OnApplicationQuit(); });
}

void Scene::ProcessDestroyQueue() {
    auto& s = State();
    // Repeats because OnDestroy handlers may queue further requests.
    while (!s.destroyQueue.empty()) {
        std::vector<DestroyRequest> batch;
        batch.swap(s.destroyQueue);
        for (const auto& request : batch) {
            // An entry may already have been destroyed along with its parent earlier in the batch.
            // It is still allocated among the dead, so asking it is valid.
            if (request.object && !request.object->IsDestroyed()) DestroyNow(request.object);
            if (request.component && !request.component->IsDestroyed()) DestroyNow(request.component);
        }
    }
    // Nothing refers to the dead any more once the start queue lets go of them.
    if (!s.deadComponents.empty() || !s.deadObjects.empty())
        std::erase_if(s.startQueue, [](Component* c) { return c && c->IsDestroyed(); });
    s.deadComponents.clear();
    s.deadObjects.clear();
    Compact();
}

void Scene::Unload() {
    auto& s = State();
    // Collected first because DestroyNow removes entries from the root list. The memory is
    // released later, by ProcessDestroyQueue.
    std::vector<GameObject*> doomed;
    for (const auto& root : s.roots)
        if (!root->persistent) doomed.push_back(root.get());
    for (auto* root : doomed) DestroyNow(root);
}

void Scene::Clear() {
    auto& s = State();
    while (!s.roots.empty()) DestroyNow(s.roots.back().get());
    // The roots are gone with all they own, so pending requests have nothing left to do; the next
    // call frees the dead.
    s.destroyQueue.clear();
    ProcessDestroyQueue();
    // Ends routines without an owner as well, which the destruction of objects leaves running.
    Routines::Clear();
    s.startQueue.clear();
    Compact();
}

void Scene::Refresh(GameObject* node) {
    if (node->IsDestroyed()) return;
    bool parentActive = node->parent ? node->parent->activeInHierarchy : true;
    // A template root counts as outside the scene, and the walk passes that on to its whole
    // subtree.
    bool parentInScene = node->parent ? node->parent->inScene : !node->isTemplateRoot;

    std::vector<GameObject*> woke;
    std::vector<GameObject*> slept;
    // Settles the flags of the whole subtree before a handler runs, so handlers see a consistent
    // tree. An object with activeSelf set under an inactive parent still ends up inactive in the
    // hierarchy.
    std::function<void(GameObject*, bool, bool)> walk = [&](GameObject* o, bool active, bool inScene) {
        bool wasLive = o->IsLive();
        o->activeInHierarchy = o->activeSelf && active;
        o->inScene = inScene;
        bool nowLive = o->IsLive();
        if (wasLive && !nowLive) slept.push_back(o);
        if (!wasLive && nowLive) woke.push_back(o);
        for (const auto& child : o->children) walk(child.get(), o->activeInHierarchy, inScene);
    };
    walk(node, parentActive, parentInScene);
    // Compacts on leaving the function, also when a handler throws.
    struct CompactAfter {
        ~CompactAfter() { Compact(); }
    } compactAfter;

    // Children go to sleep before their parents; parents wake before their children.
    for (auto it = slept.rbegin(); it != slept.rend(); ++it) {
        GameObject* o = *it;
        // Indexed, with the size read each turn, because OnDisable may attach components and so
        // reallocate the vector.
        for (std::size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->live) Disable(c);
            // Needed for disabled components too: a routine requires only that its owner's object
            // is live, and SetEnabled(false) does not stop it.
            Routines::StopAll(c);
        }
    }
    for (GameObject* o : woke) {
        // A handler may switch the object off again; the IsLive test then leaves its remaining
        // components asleep.
        for (std::size_t i = 0; i < o->components.size() && o->IsLive(); ++i) WakeAndEnable(o->components[i].get());
    }
}

void Scene::WakeAndEnable(Component* c) {
    if (c->IsDestroyed() || !c->owner || !c->owner->IsLive()) return;
    if (!c->awoken) {
        // Set before the call, so a nested wake-up cannot run Awake twice. Awake runs even when
        // the component is disabled.
        c->awoken = true;
        c->Awake();
    }
    // Everything is tested again because Awake may have disabled or destroyed the component,
    // switched its object off, or already enabled it.
    if (c->enabled && !c->live && !c->IsDestroyed() && c->owner->IsLive()) Enable(c);
}

void Scene::Enable(Component* c) {
    auto& s = State();
    c->live = true;
    c->updateIndex = static_cast<int>(s.updateList.size());
    s.updateList.push_back(c);
    // Start happens once in a component's life, and switching it off and on before RunStarts must
    // not queue it twice.
    if (!c->started && !c->startQueued) {
        c->startQueued = true;
        s.startQueue.push_back(c);
    }
    // Comes last, so a handler that disables the component finds it listed and can take it out
    // again.
    c->OnEnable();
}

void Scene::Compact() {
    auto& s = State();
    if (s.iterating > 0 || s.holes == 0) return;
    // For [a, null, b] this leaves [a, b], and b's updateIndex goes from 2 to 1 below.
    std::erase(s.updateList, nullptr);
    s.holes = 0;
    for (std::size_t i = 0; i < s.updateList.size(); ++i) s.updateList[i]->updateIndex = static_cast<int>(i);
}

void Scene::RemoveFromUpdates(Component* c) {
    auto& s = State();
    c->live = false;
    auto index = static_cast<std::size_t>(c->updateIndex);
    if (c->updateIndex >= 0 && index < s.updateList.size() && s.updateList[index] == c) {
        // Leaves a hole instead of erasing, because a walk may be in progress and later entries
        // must not shift.
        s.updateList[index] = nullptr;
        s.holes++;
    }
    c->updateIndex = -1;
}

void Scene::Disable(Component* c) {
    RemoveFromUpdates(c);
    c->OnDisable();
}

void Scene::MarkDestroyed(Component* c) {
    // Calls no OnDisable: the handlers have had their turn, and this catches a component that one
    // of them enabled or attached meanwhile.
    if (c->live) RemoveFromUpdates(c);
    // A queued Start is dropped when the dead are released (RunStarts skips destroyed ones).
    Routines::StopAll(c);
    c->Object::MarkDestroyed();
}

// Moves ownership out of the parent's children or the root list and leaves object->parent as it
// was. Gives null for an object in neither, such as a template root.
std::unique_ptr<GameObject> Scene::TakeFromOwner(GameObject* object) {
    auto& list = object->parent ? object->parent->children : State().roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == object) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Scene::DestroyNow(GameObject* object) {
    if (object->IsDestroyed() || object->destroying) return;
    if (object->isTemplateRoot) {
        Log::Error("Template '" + object->name + "' cannot be destroyed by the scene; its owner releases it.");
        return;
    }
    std::vector<GameObject*> nodes;
    CollectPostOrder(object, nodes);
    // Marked before the handlers run: a handler that destroys an object of this tree again is
    // ignored, and one that moves something into the tree is refused.
    for (GameObject* o : nodes) o->destroying = true;
    for (GameObject* o : nodes) {
        for (std::size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->IsDestroyed()) continue;
            if (c->live) Disable(c);
            Routines::StopAll(c);
            // Paired with Awake: a component whose object was never live gets no OnDestroy.
            if (c->awoken) c->OnDestroy();
        }
    }
    // The handlers may have changed the tree: sweep what is there now.
    nodes.clear();
    CollectPostOrder(object, nodes);
    for (GameObject* o : nodes) {
        for (const auto& c : o->components) MarkDestroyed(c.get());
        o->Object::MarkDestroyed();
    }
    Compact();
    // Parents own their children, so moving this one pointer keeps the whole subtree allocated.
    if (auto owned = TakeFromOwner(object)) State().deadObjects.push_back(std::move(owned));
}

void Scene::DestroyNow(Component* c) {
    if (c->IsDestroyed()) return;
    if (c->live) Disable(c);
    Routines::StopAll(c);
    // OnDisable may itself have destroyed the component; the second test keeps OnDestroy from
    // running twice.
    if (c->awoken && !c->IsDestroyed()) c->OnDestroy();
    MarkDestroyed(c);
    Compact();
    if (GameObject* owner = c->owner) {
        auto& list = owner->components;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == c) {
                // Kept rather than freed, since a component may be destroying itself from one of
                // its own methods.
                State().deadComponents.push_back(std::move(*it));
                list.erase(it);
                break;
            }
        }
    }
}

// ---- GameObject ----

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (parent && (parent->IsDestroyed() || parent->destroying)) {
        Log::Warning("'" + name + "' was created under a destroyed object; it goes to the scene root.");
        parent = nullptr;
    }
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    // Starts as not live; Refresh works out both flags from the parent once the object is in
    // place.
    raw->inScene = false;
    raw->activeInHierarchy = false;
    if (parent) {
        raw->parent = parent;
        parent->children.push_back(std::move(owned));
    } else {
        State().roots.push_back(std::move(owned));
    }
    Scene::Refresh(raw);
    return raw;
}

// The caller owns the result. It is not among the roots, so Find and Unload do not see it, and
// children created under it stay out of the scene.
std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    owned->isTemplateRoot = true;
    owned->inScene = false;
    return owned;
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Scene::Refresh(this);
}

bool GameObject::IsPersistent() const {
    const GameObject* o = this;
    while (o->parent) o = o->parent;
    return o->persistent;
}

bool GameObject::SetParent(GameObject* newParent, int index) {
    if (IsDestroyed() || destroying) return false;
    if (isTemplateRoot) {
        Log::Error("Template '" + name + "' cannot be moved into another tree.");
        return false;
    }
    // Moving an object under itself or a descendant would form a cycle cut off from the roots.
    if (newParent && (newParent == this || newParent->IsDescendantOf(this) || newParent->IsDestroyed() || newParent->destroying))
        return false;
    std::unique_ptr<GameObject> owned = Scene::TakeFromOwner(this);
    if (!owned) return false;
    auto& list = newParent ? newParent->children : State().roots;
    // The object has already left its old list, so the index counts the others only: A moved to 2
    // in [A, B, C] gives [B, C, A]. A negative or too large index appends.
    std::size_t at = index < 0 ? list.size() : std::min<std::size_t>(static_cast<std::size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
    parent = newParent;
    // Handlers run only where liveness changes, so a move between two active parents in the scene
    // calls none.
    Scene::Refresh(this);
    return true;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : State().roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (isTemplateRoot) return;
    auto& list = parent ? parent->children : State().roots;
    int from = SiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index is the final position: in [A, B, C, D], A sent to 2 gives [B, C, A, D]. The parent
    // stays the same, so no Refresh is needed.
    list.insert(list.begin() + to, std::move(owned));
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        node = FindIn(node->children, path.substr(0, slash));
        if (!node) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent) o = o->parent;
    return o;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent; o; o = o->parent)
        if (o == ancestor) return true;
    return false;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    // On an object that is not live the component waits for a later Refresh. On one being
    // destroyed it never wakes, and DestroyNow's second sweep marks it.
    if (IsLive() && !destroying) Scene::WakeAndEnable(raw);
    return raw;
}

// ---- Component ----

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // In these cases only the flag is stored; WakeAndEnable reads it when the object becomes live.
    if (!owner || IsDestroyed() || !awoken || !owner->IsLive()) return;
    if (value && !live) Scene::Enable(this);
    if (!value && live) Scene::Disable(this);
}

bool Component::IsActiveAndEnabledInScene() const { return live && !IsDestroyed(); }
bool Component::IsOnLiveObject() const { return !IsDestroyed() && owner && owner->IsLive(); }

RoutineHandle Component::StartCoroutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { Routines::Stop(handle); }
void Component::StopAllCoroutines() { Routines::StopAll(this); }

std::string Component::TypeName() const { return ReadableTypeName(typeid(*this)); }

std::unique_ptr<Component> Component::MakeCopy() const {
    // Clone comes first, then the cloner function; null when neither gives a copy, which Copy
    // reports in a warning.
    if (auto copy = Clone()) return copy;
    if (cloner) return cloner(*this);
    return nullptr;
}

// ---- Copies and destruction ----

GameObject* Instantiate(const GameObject& original, GameObject* parent, CloneMap* mapOut) {
    return Scene::Copy(original, parent, mapOut);
}

GameObject* Scene::Copy(const GameObject& original, GameObject* parent, CloneMap* mapOut) {
    if (original.IsDestroyed()) {
        Log::Error("Cannot copy the destroyed object '" + original.Name() + "'.");
        return nullptr;
    }
    if (parent && (parent->IsDestroyed() || parent->destroying)) {
        Log::Error("Cannot copy '" + original.Name() + "' under a destroyed object.");
        return nullptr;
    }
    CloneMap localMap;
    CloneMap& map = mapOut ? *mapOut : localMap;

    // Copy the tree detached (nothing wakes), then attach it in one step.
    std::unique_ptr<GameObject> root;
    std::vector<Component*> copies;
    // A set, so each type is reported once however many of its components were left out.
    std::set<std::string> uncopyable;
    std::function<std::unique_ptr<GameObject>(const GameObject&)> copyNode = [&](const GameObject& source) {
        std::unique_ptr<GameObject> node(new GameObject(source.name));
        // Only the object's own active flag is carried over. The template and persistent marks are
        // not, so a copy of a template is an ordinary object that can wake.
        node->activeSelf = source.activeSelf;
        node->inScene = false;
        node->activeInHierarchy = false;
        map.Add(&source, node.get());
        for (const auto& c : source.components) {
            if (c->IsDestroyed()) continue;
            auto copy = c->MakeCopy();
            if (!copy) {
                uncopyable.insert(c->TypeName());
                continue;
            }
            // Lets the copy be copied in turn.
            copy->cloner = c->cloner;
            copy->owner = node.get();
            map.Add(c.get(), copy.get());
            copies.push_back(copy.get());
            node->components.push_back(std::move(copy));
        }
        for (const auto& child : source.children) {
            if (child->IsDestroyed()) continue;
            auto childCopy = copyNode(*child);
            childCopy->parent = node.get();
            node->children.push_back(std::move(childCopy));
        }
        return node;
    };
    root = copyNode(original);
    for (const auto& type : uncopyable)
        Log::Warning("Component " + type + " of '" + original.Name() + "' cannot be copied; the copy goes without it.");
    // Runs after the whole tree is copied, so the map holds every pair, and before Refresh, so it
    // precedes each Awake in the copy.
    for (Component* c : copies) c->OnCopied(map);

    GameObject* raw = root.get();
    raw->parent = parent;
    if (parent)
        parent->children.push_back(std::move(root));
    else
        State().roots.push_back(std::move(root));
    Refresh(raw);
    return raw;
}

void Destroy(GameObject* object) { Scene::QueueDestroy(object); }
void Destroy(Component* component) { Scene::QueueDestroy(component); }

void Scene::QueueDestroy(GameObject* object) {
    if (!object || object->IsDestroyed() || object->destroyQueued) return;
    if (object->isTemplateRoot) {
        Log::Error("Template '" + object->Name() + "' cannot be destroyed by the scene; its owner releases it.");
        return;
    }
    // Makes repeated requests harmless. The object stays live and keeps getting updates until
    // ProcessDestroyQueue.
    object->destroyQueued = true;
    State().destroyQueue.push_back({object, nullptr});
}

void Scene::QueueDestroy(Component* component) {
    if (!component || component->IsDestroyed() || component->destroyQueued) return;
    component->destroyQueued = true;
    State().destroyQueue.push_back({nullptr, component});
}

void DestroyImmediate(GameObject* object) {
    // The handlers have run when this returns, but the memory stays until ProcessDestroyQueue.
    if (object) Scene::DestroyNow(object);
}

void DestroyImmediate(Component* component) {
    if (component) Scene::DestroyNow(component);
}

void DontDestroyOnLoad(GameObject* object) {
    // Unload looks only at the flag of a root, so the mark goes there and keeps the whole tree.
    if (object) object->Root()->SetPersistent(true);
}

}  // namespace Engine
