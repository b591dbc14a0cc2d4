#pragma once

#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {

// Routes the pointer to the topmost raycast target. The platform (mouse) and headless
// scripts (tap) queue pointer actions in target pixels (origin top left, y down); the frame's
// input phase turns them into pointer events. Main thread only.
class EventSystem {
public:
    enum class Action { Down, Move, Up, Scroll, Leave };

    // Queued for the next input phase.
    static void Queue(Action action, Vector2 pixel, Vector2 scroll = {});
    // Routes the queued actions now (the frame loop's input phase does this).
    static void ProcessQueue();

    // Routes one action now, at a world point (UI space).
    static void PointerDown(Vector2 world);
    static void PointerMove(Vector2 world);
    static void PointerUp(Vector2 world);
    static void Scroll(Vector2 world, Vector2 delta);
    // The pointer left the screen (exits everything it was over).
    static void PointerLeave();

    // The state of the one pointer.
    static const PointerEventData& Pointer();
    // The object that would take a pointer at a world point: the topmost raycast target.
    static GameObject* HitObject(Vector2 world);
    // Distance a pressed pointer moves (in pixels) before a drag begins.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    // Hooks routing into the frame loop (done once by the engine; repeat calls do nothing).
    static void Install();
    // Forgets the pointer and the queue (tests, shutdown).
    static void Reset();
};

}  // namespace Engine::UI
