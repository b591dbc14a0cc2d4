#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {

// A node of the object tree: a name, an active flag, children and components. Objects in the
// scene are owned by the scene (roots) or by their parent. A template is a tree outside the
// scene, owned by whoever made it: its components never wake, and Instantiate copies it into
// the scene. Main thread only.
class GameObject final : public Object {
public:
    // A new object in the scene, under `parent` (or at the scene root).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A new template root, outside the scene.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    // Active itself and all its parents are active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    // Part of the scene (not a template).
    bool IsInScene() const { return inScene; }
    // Live: in the scene and active in the hierarchy.
    bool IsLive() const { return inScene && activeInHierarchy && !IsDestroyed(); }

    // Survives Scene::Unload.
    bool IsPersistent() const;
    void SetPersistent(bool value) { persistent = value; }

    GameObject* Parent() const { return parent; }
    // Moves this object under `newParent` (or to the scene root when empty), at `index` among
    // its new siblings (-1: last). A template root cannot be moved; false then.
    bool SetParent(GameObject* newParent, int index = -1);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    GameObject* GetChild(std::size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by "/"-separated child names ("Panel/Title"), or empty.
    GameObject* FindChild(std::string_view path) const;
    // The topmost ancestor (itself for a root).
    GameObject* Root();
    bool IsDescendantOf(const GameObject* ancestor) const;

    // Adds a component; it wakes at once when this object is live.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Searches this object and its descendants, depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    explicit GameObject(std::string name) : name(std::move(name)) {}

    Component* Attach(std::unique_ptr<Component> component);
    template <typename T>
    static std::unique_ptr<Component> CopyAs(const Component& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    std::string name;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool inScene = false;
    bool persistent = false;
    bool isTemplateRoot = false;
    bool destroyQueued = false;
    bool destroying = false;
};

// Deep-copies `original` with its components under `parent` (or at the scene root). The copy
// wakes when it lands live in the scene. Returns the copy's root; `map`, when given, receives
// the original-to-copy pairs.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, CloneMap* map = nullptr);
// Copies the object of `original` and returns the copy's matching component.
template <typename T>
T* Instantiate(const T& original, GameObject* parent = nullptr);
// Destroys at the end of the frame (children are notified first).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys now: notifications run and the object is gone from the tree at once; its memory is
// released at the end of the frame, so code of the object still running stays safe.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Marks a root object (or the root above it) to survive Scene::Unload.
void DontDestroyOnLoad(GameObject* object);

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) component->cloner = &CopyAs<T>;
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components)
        if (!c->IsDestroyed())
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components)
        if (!c->IsDestroyed())
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy) return found;
    auto own = GetComponents<T>();
    found.insert(found.end(), own.begin(), own.end());
    for (const auto& child : children) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
T* Instantiate(const T& original, GameObject* parent) {
    static_assert(std::is_base_of_v<Component, T>);
    const GameObject* source = original.Owner();
    if (!source) return nullptr;
    CloneMap map;
    if (!Instantiate(*source, parent, &map)) return nullptr;
    T* copy = map.Map(const_cast<T*>(&original));
    return copy != &original ? copy : nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace Engine
