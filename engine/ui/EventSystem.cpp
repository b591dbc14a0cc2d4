/*
 * Turns queued pointer input into handler calls on scene objects. Each event first moves the
 * pointer, which raycasts and updates the hover chain, and then acts on the object found. A press
 * fixes its press, click and drag targets when it starts, and they stay in force until release or
 * leave. All of this lives in one shared state, where targets are weak references because any
 * handler may destroy objects.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {
namespace {
struct Queued {
    EventSystem::Action action;
    Vector2 pixel;
    Vector2 scroll;
};

struct State {
    std::vector<Queued> queue;
    PointerEventData data;
    // Targets chosen at pointer down. The raw pointers in data mirror them for handlers.
    WeakRef<GameObject> press;
    WeakRef<GameObject> click;
    WeakRef<GameObject> drag;
    std::vector<WeakRef<GameObject>> entered;  // the hovered object and its ancestors, deepest first
    float dragThreshold = 10;
    bool installed = false;
};

State& S() {
    static State state;
    return state;
}

template <class Handler>
bool HasHandler(const GameObject* object) {
    for (auto* handler : object->GetComponents<Handler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->IsActiveAndEnabledInScene()) return true;
    }
    return false;
}

// The first object from `from` upwards with a live handler of the kind.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (HasHandler<Handler>(o)) return o;
    return nullptr;
}

// Calls every live handler of the kind on the object (a handler may destroy things).
template <class Handler, class Call>
void Execute(GameObject* object, Call call) {
    if (!object) return;
    // Weak references are taken before the first call, so a handler destroyed by an earlier one
    // reads as empty and is skipped.
    std::vector<WeakRef<Handler>> handlers;
    for (auto* handler : object->GetComponents<Handler>()) handlers.emplace_back(handler);
    S().data.used = false;
    for (auto& ref : handlers) {
        Handler* handler = ref.Get();
        if (!handler) continue;
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || !component->IsActiveAndEnabledInScene()) continue;
        call(*handler, S().data);
        // A handler that sets used keeps the event from the remaining handlers on this object.
        if (S().data.used) break;
    }
}

GameObject* Alive(const WeakRef<GameObject>& ref) {
    GameObject* o = ref.Get();
    return o && !o->IsDestroyed() ? o : nullptr;
}

// Compares the old and new ancestor chains and notifies only the difference. Moving from one child
// of a panel to its sibling exits the first and enters the second, while the panel hears nothing.
void UpdateHover(GameObject* hit) {
    auto& s = S();
    std::vector<GameObject*> chain;
    for (GameObject* o = hit; o; o = o->Parent()) chain.push_back(o);
    auto inChain = [&](GameObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
    std::vector<GameObject*> old;
    for (auto& ref : s.entered)
        if (GameObject* o = Alive(ref)) old.push_back(o);
    s.data.hovered = hit;
    s.data.pointerEnter = hit;
    // The new chain is stored before any handler runs, so a handler that asks for the pointer
    // state sees the new hover.
    s.entered.clear();
    for (GameObject* o : chain) s.entered.emplace_back(o);
    for (GameObject* o : old)
        if (!inChain(o)) Execute<IPointerExitHandler>(o, [](auto& h, auto& d) { h.OnPointerExit(d); });
    for (GameObject* o : chain)
        if (std::find(old.begin(), old.end(), o) == old.end())
            Execute<IPointerEnterHandler>(o, [](auto& h, auto& d) { h.OnPointerEnter(d); });
}

void MoveTo(Vector2 world) {
    auto& s = S();
    s.data.delta = world - s.data.position;
    s.data.position = world;
    UpdateHover(EventSystem::HitObject(world));
}

void ResetPress() {
    auto& s = S();
    s.press.Reset();
    s.click.Reset();
    s.drag.Reset();
    s.data.pressed = false;
    s.data.dragging = false;
    s.data.pointerPress = nullptr;
    s.data.pointerDrag = nullptr;
}
}  // namespace

void EventSystem::Queue(Action action, Vector2 pixel, Vector2 scroll) { S().queue.push_back({action, pixel, scroll}); }

void EventSystem::ProcessQueue() {
    auto& s = S();
    Vector2 size = Screen::Size();
    // Roots are fitted first so that raycasts use the current screen size.
    if (size.x > 0 && size.y > 0) CanvasSystem::FitRoots(size);
    // Taken out as a whole: events that handlers queue meanwhile wait for the next call and do not
    // disturb this loop.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Queued& q = queue[i];
        // Of a run of moves only the last one counts (each costs a raycast).
        if (q.action == Action::Move && i + 1 < queue.size() && queue[i + 1].action == Action::Move) continue;
        // Flips y to count from the bottom: on a screen 1920 high, pixel y 100 becomes world y
        // 1820.
        Vector2 world(q.pixel.x, size.y - q.pixel.y);
        switch (q.action) {
            case Action::Down: PointerDown(world); break;
            case Action::Move: PointerMove(world); break;
            case Action::Up: PointerUp(world); break;
            case Action::Scroll: Scroll(world, q.scroll); break;
            case Action::Leave: PointerLeave(); break;
        }
    }
}

void EventSystem::PointerMove(Vector2 world) {
    auto& s = S();
    MoveTo(world);
    if (!s.data.pressed) return;
    GameObject* drag = Alive(s.drag);
    if (!drag) return;
    // Measured from the press position, not the last move. With a threshold of 10, going from
    // (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (!s.data.dragging && (world - s.data.pressPosition).Length() >= s.dragThreshold) {
        s.data.dragging = true;
        Execute<IBeginDragHandler>(drag, [](auto& h, auto& d) { h.OnBeginDrag(d); });
    }
    // Looked up again because the begin handler may have destroyed the target. The move that
    // starts a drag also delivers its first drag call.
    if (s.data.dragging && (drag = Alive(s.drag))) Execute<IDragHandler>(drag, [](auto& h, auto& d) { h.OnDrag(d); });
}

void EventSystem::PointerDown(Vector2 world) {
    auto& s = S();
    // A second down without an up first finishes the earlier press at the last known position.
    if (s.data.pressed) PointerUp(s.data.position);
    MoveTo(world);
    s.data.pressed = true;
    s.data.dragging = false;
    s.data.pressPosition = world;
    // The jump to the press position is not a drag movement, so down handlers see no delta.
    s.data.delta = {};
    GameObject* hit = s.data.hovered;
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    GameObject* drag = FindHandler<IDragHandler>(hit);
    if (!drag) drag = FindHandler<IBeginDragHandler>(hit);
    // Without a down handler, the click target stands in as the pressed object, so it can still
    // receive the up.
    s.press = press ? press : click;
    s.click = click;
    s.drag = drag;
    s.data.pointerPress = press ? press : click;
    s.data.pointerDrag = drag;
    if (press) Execute<IPointerDownHandler>(press, [](auto& h, auto& d) { h.OnPointerDown(d); });
}

// Order matters here: up, then click, then end of drag, with the press state cleared last so that
// all three can still read it.
void EventSystem::PointerUp(Vector2 world) {
    auto& s = S();
    if (!s.data.pressed) {
        MoveTo(world);
        return;
    }
    MoveTo(world);
    if (GameObject* press = Alive(s.press)) Execute<IPointerUpHandler>(press, [](auto& h, auto& d) { h.OnPointerUp(d); });
    GameObject* click = Alive(s.click);
    // A click needs the release to resolve to the same click handler, not the same graphic:
    // pressing a button's label and releasing on its icon counts. Dragging is set only when a drag
    // target exists, so without one a long movement does not cancel the click.
    if (click && !s.data.dragging && FindHandler<IPointerClickHandler>(s.data.hovered) == click)
        Execute<IPointerClickHandler>(click, [](auto& h, auto& d) { h.OnPointerClick(d); });
    if (s.data.dragging)
        if (GameObject* drag = Alive(s.drag)) Execute<IEndDragHandler>(drag, [](auto& h, auto& d) { h.OnEndDrag(d); });
    ResetPress();
}

void EventSystem::Scroll(Vector2 world, Vector2 delta) {
    auto& s = S();
    MoveTo(world);
    s.data.scrollDelta = delta;
    if (GameObject* target = FindHandler<IScrollHandler>(s.data.hovered))
        Execute<IScrollHandler>(target, [](auto& h, auto& d) { h.OnScroll(d); });
    // Cleared so that later events do not carry an old scroll amount.
    s.data.scrollDelta = {};
}

// Ends a press with up and end of drag but no click, then exits everything hovered.
void EventSystem::PointerLeave() {
    auto& s = S();
    if (s.data.pressed) {
        if (GameObject* press = Alive(s.press)) Execute<IPointerUpHandler>(press, [](auto& h, auto& d) { h.OnPointerUp(d); });
        if (s.data.dragging)
            if (GameObject* drag = Alive(s.drag)) Execute<IEndDragHandler>(drag, [](auto& h, auto& d) { h.OnEndDrag(d); });
        ResetPress();
    }
    UpdateHover(nullptr);
}

const PointerEventData& EventSystem::Pointer() {
    // Objects destroyed since the last event read as empty.
    auto& s = S();
    GameObject* deepest = s.entered.empty() ? nullptr : Alive(s.entered.front());
    s.data.hovered = deepest;
    s.data.pointerEnter = deepest;
    s.data.pointerPress = Alive(s.press);
    s.data.pointerDrag = Alive(s.drag);
    return s.data;
}

GameObject* EventSystem::HitObject(Vector2 world) {
    Graphic* hit = CanvasSystem::Raycast(world);
    return hit ? hit->Owner() : nullptr;
}

float EventSystem::DragThreshold() { return S().dragThreshold; }
// Negative values and NaN become 0, at which the first move after a press starts a drag even
// without distance.
void EventSystem::SetDragThreshold(float pixels) { S().dragThreshold = pixels > 0 ? pixels : 0; }

void EventSystem::Install() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Application::Hook(FramePhase::Input).Add([] { ProcessQueue(); });
}

// Drops all pointer state without calling exit, up or end-drag handlers. The drag threshold and
// the installed flag are kept, so the frame hook is not added twice.
void EventSystem::Reset() {
    auto& s = S();
    s.queue.clear();
    s.data = {};
    s.press.Reset();
    s.click.Reset();
    s.drag.Reset();
    s.entered.clear();
}

}  // namespace Engine::UI
