/*
 * Moves a content rect inside a viewport rect by dragging, wheel, inertia and an elastic pull back
 * to the edges. Drag and wheel events place the content at once, while Step, run each LateUpdate,
 * measures speed during a drag and afterwards lets the content glide or spring back. Bounds are
 * compared in the viewport's local space, where CalculateOffset gives the correction that closes a
 * gap at an edge. Moves are written through SetContentPosition, and Step alone raises
 * onValueChanged.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ScreenTemplate.h"

namespace Engine::UI {
namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Max(const Rect& r, int axis) { return axis == 0 ? r.x + r.width : r.y + r.height; }
float Extent(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Resistance of elastic movement: the pull past an edge shows as less and less movement.
float RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0)) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows with the pull but stays below viewSize: a pull of 100 in a view of 200 gives (1 - 1 /
    // 1.275) * 200, about 43.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target; velocity is kept between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // smoothTime must be above zero, as it is the divisor here.
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x).
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}
}  // namespace

// Copies the settings only. Velocity, drag state and onValueChanged start from their defaults, so
// a copy neither glides on nor reports to the source's listeners.
ScrollView::ScrollView(const ScrollView& other)
    : Component(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity) {}

// The copy constructor left both references at the source's objects; the map supplies those that
// belong to the copy.
void ScrollView::OnCopied(const CloneMap& map) {
    content = map.Map(content.Get());
    viewport = map.Map(viewport.Get());
}

RectTransform* ScrollView::Viewport() const {
    if (auto* v = viewport.Get()) return v;
    return RectTransform::Of(Owner());
}

Vector2 ScrollView::ToViewport(Vector2 world) const {
    auto* view = Viewport();
    return view ? view->InverseTransformPoint(world) : world;
}

Rect ScrollView::ViewRect() const {
    auto* view = Viewport();
    return view ? view->GetRect() : Rect();
}

// Takes the smallest and largest coordinates of all four corners, so rotated or scaled content
// still gets an upright box.
Rect ScrollView::ContentBounds() const {
    auto* c = content.Get();
    auto* view = Viewport();
    if (!c || !view) return {};
    auto corners = c->WorldCorners();
    Vector2 first = view->InverseTransformPoint(corners[0]);
    float left = first.x, right = first.x, bottom = first.y, top = first.y;
    for (const auto& corner : corners) {
        Vector2 p = view->InverseTransformPoint(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// Grows content smaller than the view to the view's size, sharing the spare room by pivot. With a
// view 300 high, content 100 high and pivot y 1, the box extends 200 downwards and its top stays,
// so short content rests at the top.
Rect ScrollView::PaddedBounds() const {
    Rect bounds = ContentBounds();
    Rect view = ViewRect();
    auto* c = content.Get();
    Vector2 pivot = c ? c->Pivot() : Vector2(0.5f, 0.5f);
    float excessX = view.width - bounds.width, excessY = view.height - bounds.height;
    if (excessX > 0) {
        bounds.x -= excessX * pivot.x;
        bounds.width = view.width;
    }
    if (excessY > 0) {
        bounds.y -= excessY * pivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

// Returns what must be added to a planned move of delta to leave no gap at an edge. With the view
// at 0..300 and content at -100..400, a delta of 150 would put the lower edge at 50, so the offset
// is -50.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content.Get()) return offset;
    Rect bounds = PaddedBounds();
    Rect view = ViewRect();
    bool allowed[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) continue;
        float min = Min(bounds, axis) + Get(delta, axis), max = Max(bounds, axis) + Get(delta, axis);
        // The tolerance keeps rounding errors from counting as a gap and restarting the spring.
        // Padded bounds are at least as large as the view, so one edge per axis is enough to
        // correct.
        if (min > Min(view, axis) + 0.001f)
            Set(offset, axis, Min(view, axis) - min);
        else if (max < Max(view, axis) - 0.001f)
            Set(offset, axis, Max(view, axis) - max);
    }
    return offset;
}

// 0 shows the left edge and 1 the right. Content at -150 with width 500 in a view at 0 with width
// 200 hides 300 and gives 0.5. Values leave 0..1 while content is pulled past an edge.
float ScrollView::HorizontalNormalizedPosition() const {
    Rect bounds = ContentBounds(), view = ViewRect();
    float hidden = bounds.width - view.width;
    if (hidden <= 0.001f) return view.x > bounds.x ? 1.0f : 0.0f;
    return (view.x - bounds.x) / hidden;
}

float ScrollView::VerticalNormalizedPosition() const {
    Rect bounds = ContentBounds(), view = ViewRect();
    float hidden = bounds.height - view.height;
    if (hidden <= 0.001f) return view.y > bounds.y ? 1.0f : 0.0f;
    return (view.y - bounds.y) / hidden;
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

// Inverts the normalized position: with 300 hidden and the view starting at 0, value 1 wants the
// content's lower edge at -300. Velocity is cleared so that old inertia cannot carry it away
// again.
void ScrollView::SetNormalized(int axis, float value) {
    auto* c = content.Get();
    if (!c) return;
    Rect bounds = ContentBounds(), view = ViewRect();
    float hidden = Extent(bounds, axis) - Extent(view, axis);
    float wantedMin = Min(view, axis) - value * hidden;
    float move = wantedMin - Min(bounds, axis);
    if (std::abs(move) < 0.01f) return;
    Vector2 position = c->AnchoredPosition();
    Set(position, axis, Get(position, axis) + move);
    SetContentPosition(position);
    velocity = {};
}

// Keeps the current coordinate on a locked axis, so callers need not filter their moves. Raises no
// event; the next Step notices the change.
void ScrollView::SetContentPosition(Vector2 position) {
    auto* c = content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
}

// Takes a fresh baseline, so movement made while disabled does not count as drag speed.
void ScrollView::OnEnable() {
    if (auto* c = content.Get()) previousPosition = c->AnchoredPosition();
    previousBounds = ContentBounds();
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    auto* c = content.Get();
    if (!c || !IsActiveAndEnabledInScene()) return;
    pointerStart = ToViewport(data.position);
    contentStart = c->AnchoredPosition();
    dragging = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
    auto* c = content.Get();
    if (!c || !dragging || !IsActiveAndEnabledInScene()) return;
    // Measured from the start of the drag and not from the last event, so the elastic resistance
    // does not build up from one event to the next.
    Vector2 position = contentStart + (ToViewport(data.position) - pointerStart);
    // Where the content would stand, kept inside the edges (or pulled with resistance).
    Vector2 offset = CalculateOffset(position - c->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewRect();
        // The offset has already put the content on the edge; subtracting the damped pull lets it
        // show past it. An offset of -100 in a view of 200 leaves it about 43 beyond.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollView::OnScroll(PointerEventData& data) {
    auto* c = content.Get();
    if (!c || !IsActiveAndEnabledInScene()) return;
    // Wheel up shows what lies above: the content moves down.
    Vector2 delta(data.scrollDelta.x, -data.scrollDelta.y);
    // Lets an ordinary vertical wheel scroll a view that moves only sideways.
    if (!vertical && horizontal && std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vector2 position = c->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped || movementType == MovementType::Elastic)
        position += CalculateOffset(position - c->AnchoredPosition());
    SetContentPosition(position);
    velocity = {};
}

void ScrollView::LateUpdate() { Step(Time::UnscaledDeltaTime()); }

void ScrollView::Step(float dt) {
    auto* c = content.Get();
    if (!c || !(dt > 0)) return;
    // Content sized by a layout group: measure it as it will be drawn.
    CanvasSystem::UpdateLayout();
    Vector2 offset = CalculateOffset({});
    if (!dragging && (offset != Vector2() || velocity != Vector2())) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Get(velocity, axis);
            if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                float p = Get(position, axis);
                Set(position, axis, SmoothDamp(p, p + Get(offset, axis), speed, elasticity, dt));
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate.
                // At rate 0.25 and dt 0.5, a speed of 100 drops to 50 and moves the content by 25.
                speed *= std::pow(decelerationRate, dt);
                // Decay alone only approaches zero, so slow movement is cut off here to let the
                // content come to rest.
                if (std::abs(speed) < 1) speed = 0;
                Set(position, axis, Get(position, axis) + speed * dt);
            } else {
                speed = 0;
            }
            Set(velocity, axis, speed);
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        // Must come before previousPosition is updated below. The blend smooths out jumps: at dt
        // 0.02 the weight is 0.2, so a fresh speed of 500 lifts a velocity of 0 to 100. Holding
        // still before release lets the speed fade.
        Vector2 fresh = (c->AnchoredPosition() - previousPosition) / dt;
        velocity = Lerp(velocity, fresh, std::min(1.0f, dt * 10));
    }
    Rect bounds = ContentBounds();
    // Bounds are compared too, since resized content changes the normalized position without
    // moving.
    if (c->AnchoredPosition() != previousPosition || !(bounds == previousBounds)) {
        previousPosition = c->AnchoredPosition();
        previousBounds = bounds;
        onValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* scroll = node.AddComponent<ScrollView>();
    scroll->SetHorizontal(s.Bool("horizontal", false));
    scroll->SetVertical(s.Bool("vertical", true));
    using Movement = ScrollView::MovementType;
    scroll->SetMovement(s.Enum("movementType", Movement::Elastic,
                               {{"Unrestricted", Movement::Unrestricted}, {"Elastic", Movement::Elastic}, {"Clamped", Movement::Clamped}}));
    scroll->SetElasticity(s.Float("elasticity", scroll->Elasticity()));
    scroll->SetInertia(s.Bool("inertia", true));
    scroll->SetDecelerationRate(s.Float("decelerationRate", scroll->DecelerationRate()));
    scroll->SetScrollSensitivity(s.Float("scrollSensitivity", scroll->ScrollSensitivity()));
    std::string content = s.String("content");
    if (content.empty()) s.Fail("content", "must name the content node");
    std::string viewport = s.String("viewport");
    // Paths are resolved once the whole tree exists.
    build.AfterTree([scroll, &node, &build, content, viewport] {
        // The paths were copied because the settings object is gone by now; node and build still
        // exist, as Build runs these steps before it returns.
        scroll->SetContent(RectTransform::Of(&build.Find(node, content)));
        if (!viewport.empty()) scroll->SetViewport(RectTransform::Of(&build.Find(node, viewport)));
    });
}

}  // namespace Engine::UI
