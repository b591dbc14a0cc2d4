#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {

class GameObject;

// Maps the objects of a copied tree to their copies (used by Component::OnCopied).
class CloneMap {
public:
    // The copy of `original` when it was part of the copied tree; otherwise `original`.
    template <typename T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = map.find(static_cast<const Object*>(original));
        return it == map.end() ? original : static_cast<T*>(it->second);
    }
    void Add(const Object* original, Object* copy) { map[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> map;
};

// Base of every behaviour attached to a GameObject. The scene calls, in order: Awake when the
// component first exists on an active object in the scene; OnEnable/OnDisable as it becomes
// live or not; Start once, before its first Update; Update and LateUpdate every frame while
// live; OnDestroy when destroyed (only if it woke). Application notifications go to every live
// component.
//
// Copies (Instantiate) use the copy constructor of copyable components; a component that is
// not copyable overrides Clone().
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* Owner() const { return owner; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, awake, on an active object in the scene and not destroyed.
    bool IsActiveAndEnabledInScene() const;
    // On a live object and not destroyed (enabled or not): routines can run.
    bool IsOnLiveObject() const;

    // Runs the routine up to its first wait; it stops when this object is deactivated or
    // destroyed. Empty handle when the object is not live.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Demangled type name, for log lines.
    std::string TypeName() const;

    // Copies this component (for Instantiate); empty when it cannot be copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    Component() = default;
    // A copy carries the settings of its component but none of its scene state.
    Component(const Component& other) : Object(other), enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    // Called on a fresh copy after its whole tree was copied, before it wakes; `map` turns
    // references into the original tree into references into the copy.
    virtual void OnCopied(const CloneMap& map) {}

private:
    friend class GameObject;
    friend class Scene;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    std::unique_ptr<Component> MakeCopy() const;

    GameObject* owner = nullptr;
    Cloner cloner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool live = false;  // OnEnable has run and OnDisable has not
    bool started = false;
    bool startQueued = false;
    bool destroyQueued = false;
    int updateIndex = -1;
};

}  // namespace Engine

// Component and GameObject are used together; either header gives both.
#include "engine/GameObject.h"
