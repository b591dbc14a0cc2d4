#pragma once

#include "engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// One pointer (mouse or touch) as the handlers see it. Positions are in UI world space
// (pixels of the target, origin at the bottom left, y up).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    // Wheel movement (scroll events only); positive y scrolls up.
    Vector2 scrollDelta;
    bool pressed = false;
    bool dragging = false;
    // The topmost raycast target under the pointer (or empty).
    GameObject* hovered = nullptr;
    // The object that took the press, the drag, and the object the pointer is over.
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    GameObject* pointerEnter = nullptr;
    // Set by a handler to stop the event going to other handlers on the same object.
    bool used = false;
};

// Components that take pointer events implement these. An event goes to the first object,
// from the one hit upwards, that has a handler for it; every handler on that object hears it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// Press and release on the same object without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Enter and exit go to the hit object and each of its ancestors as the pointer comes and goes.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// A drag begins once a pressed pointer moves past the drag threshold; a drag ends the click.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Mouse wheel over an object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// Lets a component refuse raycast hits at some points (a mask hides what lies outside it).
// Asked on the hit object and every ancestor up to its canvas.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 world) const = 0;
};

}  // namespace Engine::UI
