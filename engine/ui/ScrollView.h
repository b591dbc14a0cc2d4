#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::UI {

// A window (the viewport, by default its own node) onto a larger content node that the pointer
// drags and the wheel scrolls, horizontally, vertically or both. Clamped movement stops at the
// content's edges; elastic movement lets the content be pulled past them with growing
// resistance and springs back on release; unrestricted movement has no edges. A released drag
// keeps its speed and slows down (inertia). The content should be a child of the viewport.
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    // Reads the "scrollView" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollView() = default;
    ScrollView(const ScrollView& other);

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }
    // The viewport; its own node when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* value) { viewport = value; }

    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    MovementType Movement() const { return movementType; }
    void SetMovement(MovementType value) { movementType = value; }
    // Seconds the elastic spring takes to bring the content back.
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value > 0.001f ? value : 0.001f; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    // Share of the speed left after one second of free movement.
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value < 0 ? 0 : (value > 1 ? 1 : value); }
    // Content units moved per unit of wheel movement.
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }

    // Content units per second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    // Scroll position: 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
    // Raised with the normalised position whenever the content moves.
    Event<Vector2>& OnValueChanged() { return onValueChanged; }

    // The content's box and the viewport's rectangle, both in the viewport's space (y up;
    // x, y are the bottom left).
    Rect ContentBounds() const;
    Rect ViewRect() const;
    // The move that brings the content (moved by `delta`) back inside the edges; zero for
    // unrestricted movement.
    Vector2 CalculateOffset(Vector2 delta) const;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // One step of spring, inertia and clamping over `dt` seconds (LateUpdate runs it with the
    // frame's unscaled time).
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCopied(const CloneMap& map) override;

private:
    // Content bounds grown to the view's size when smaller, around the content's pivot.
    Rect PaddedBounds() const;
    void SetNormalized(int axis, float value);
    void SetContentPosition(Vector2 position);
    Vector2 ToViewport(Vector2 world) const;

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60;

    Vector2 velocity;
    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 previousPosition;
    Rect previousBounds;
    Event<Vector2> onValueChanged;
};

}  // namespace Engine::UI
