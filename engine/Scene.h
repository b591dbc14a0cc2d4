#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class CloneMap;
class Component;
class GameObject;

// The one scene: its root objects, the live components the frame loop drives, and the queue
// of objects to destroy at the end of the frame. Main thread only.
class Scene {
public:
    static const std::vector<std::unique_ptr<GameObject>>& Roots();
    // An object by "/"-separated names starting at a root ("Canvas/Home/Play"), or empty.
    static GameObject* Find(std::string_view path);
    // Destroys every root object that is not persistent, now.
    static void Unload();
    // Destroys everything, with notifications, and releases all memory (shutdown, tests).
    static void Clear();
    // Components on which Update runs (enabled, on live objects).
    static std::size_t LiveComponentCount();

    // Frame loop phases.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void ProcessDestroyQueue();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

private:
    friend class GameObject;
    friend class Component;
    friend GameObject* Instantiate(const GameObject&, GameObject*, CloneMap*);
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);

    static void Refresh(GameObject* node);
    static void WakeAndEnable(Component* component);
    static void Enable(Component* component);
    static void Disable(Component* component);
    static void RemoveFromUpdates(Component* component);
    static void Compact();
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);
    static void ForEachLive(const std::function<void(Component*)>& action);
    static std::unique_ptr<GameObject> TakeFromOwner(GameObject* object);
    static void MarkDestroyed(Component* component);
    static GameObject* Copy(const GameObject& original, GameObject* parent, CloneMap* map);
    static void QueueDestroy(GameObject* object);
    static void QueueDestroy(Component* component);
};

}  // namespace Engine
