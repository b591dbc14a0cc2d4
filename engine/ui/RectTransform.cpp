/*
 * Turns anchors, pivot, size delta, scale and rotation into rectangles and matrices for UI nodes.
 * Nothing derived is stored: queries work up through the parents from the current fields, so they
 * need no layout pass first, but cost more the deeper the node is. The chain ends at the first
 * parent without a rect transform, whose children are placed against a zero rectangle. Setters
 * mark the layout dirty only when the value changes, while reparenting marks it once and then
 * writes the fields directly.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/ui/CanvasSystem.h"

namespace Engine::UI {
namespace {
constexpr float Degrees = 57.29577951308232f;
}

Affine2D Inverse(const Affine2D& m) {
    float det = m.a * m.d - m.b * m.c;
    // Callers get a usable map instead of a division by zero; those who must tell a singular map
    // apart have to test the determinant themselves.
    if (det == 0 || !std::isfinite(det)) return Affine2D::Identity();
    float inv = 1.0f / det;
    Affine2D r;
    r.a = m.d * inv;
    r.b = -m.b * inv;
    r.c = -m.c * inv;
    r.d = m.a * inv;
    r.tx = -(r.a * m.tx + r.c * m.ty);
    r.ty = -(r.b * m.tx + r.d * m.ty);
    return r;
}

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    return object->AddComponent<RectTransform>();
}

void RectTransform::StretchToParent() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

// The mark is global, not tied to this node.
void RectTransform::SetDirty() { CanvasSystem::MarkLayoutDirty(); }

void RectTransform::SetAnchorMin(Vector2 value) {
    if (anchorMin == value) return;
    anchorMin = value;
    SetDirty();
}
void RectTransform::SetAnchorMax(Vector2 value) {
    if (anchorMax == value) return;
    anchorMax = value;
    SetDirty();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 value) {
    if (pivot == value) return;
    pivot = value;
    SetDirty();
}
void RectTransform::SetSizeDelta(Vector2 value) {
    if (sizeDelta == value) return;
    sizeDelta = value;
    SetDirty();
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (anchoredPosition == value) return;
    anchoredPosition = value;
    SetDirty();
}
void RectTransform::SetLocalScale(Vector3 value) {
    if (localScale == value) return;
    localScale = value;
    SetDirty();
}
void RectTransform::SetLocalRotation(float degrees) {
    if (localRotation == degrees) return;
    localRotation = degrees;
    SetDirty();
}

Rect RectTransform::ComputeRect(const Rect& parentRect, Vector2 aMin, Vector2 aMax, Vector2 delta, Vector2 pv) {
    // With a parent 800 wide, anchors 0.25 to 0.75 and a delta of 20, w is 400 + 20 = 420, and a
    // pivot of 0.5 puts the left edge at -210.
    float w = parentRect.width * (aMax.x - aMin.x) + delta.x;
    float h = parentRect.height * (aMax.y - aMin.y) + delta.y;
    return {-pv.x * w, -pv.y * h, w, h};
}

Vector2 RectTransform::ComputeLocalPosition(const Rect& parentRect, Vector2 aMin, Vector2 aMax, Vector2 pv, Vector2 anchored) {
    // The parent's rectangle starts at minus its pivot share, not at zero: for x = -400, width 800
    // and anchors 0.25 to 0.75 the span is -200 to 200, and a pivot of 0 picks -200 before the
    // offset is added.
    float minX = parentRect.x + parentRect.width * aMin.x, maxX = parentRect.x + parentRect.width * aMax.x;
    float minY = parentRect.y + parentRect.height * aMin.y, maxY = parentRect.y + parentRect.height * aMax.y;
    return {minX + (maxX - minX) * pv.x + anchored.x, minY + (maxY - minY) * pv.y + anchored.y};
}

Affine2D RectTransform::ComposeLocal(Vector2 position, float rotation, Vector3 scale) {
    // The rightmost factor acts first: scale, then turn, then move. The local origin is the pivot,
    // so it lands exactly on position whatever the turn and scale.
    Affine2D m = Affine2D::Scale({scale.x, scale.y});
    if (rotation != 0) m = Affine2D::Rotation(rotation) * m;
    return Affine2D::Translation(position) * m;
}

RectTransform* RectTransform::ParentTransform() const {
    GameObject* owner = Owner();
    return owner ? Of(owner->Parent()) : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = ParentTransform();
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const { return ComputeRect(ParentRect(), anchorMin, anchorMax, sizeDelta, pivot); }

Vector2 RectTransform::LocalPosition() const {
    return ComputeLocalPosition(ParentRect(), anchorMin, anchorMax, pivot, anchoredPosition);
}

Affine2D RectTransform::LocalToParent() const { return ComposeLocal(LocalPosition(), localRotation, localScale); }

Affine2D RectTransform::LocalToWorld() const {
    Affine2D m = LocalToParent();
    for (RectTransform* p = ParentTransform(); p; p = p->ParentTransform()) m = p->LocalToParent() * m;
    return m;
}

Affine2D RectTransform::WorldToLocal() const { return Inverse(LocalToWorld()); }

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }

Vector2 RectTransform::Position() const { return TransformPoint({0, 0}); }

void RectTransform::SetPosition(Vector2 world) {
    RectTransform* parent = ParentTransform();
    Vector2 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // anchoredPosition adds straight onto the local position, so the gap in the parent's space is
    // the change needed: to go from 30 to 50, an offset of 10 becomes 30.
    SetAnchoredPosition(anchoredPosition + (inParent - LocalPosition()));
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    Affine2D m = LocalToWorld();
    return {m.Apply({r.Left(), r.Top()}), m.Apply({r.Left(), r.Bottom()}), m.Apply({r.Right(), r.Bottom()}),
            m.Apply({r.Right(), r.Top()})};
}

Vector3 RectTransform::LossyScale() const {
    Vector3 s = localScale;
    for (RectTransform* p = ParentTransform(); p; p = p->ParentTransform()) {
        Vector3 ps = p->LocalScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

float RectTransform::WorldRotation() const {
    float r = localRotation;
    for (RectTransform* p = ParentTransform(); p; p = p->ParentTransform()) r += p->LocalRotation();
    return r;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    Vector2 d = sizeDelta;
    // Solves ComputeRect for the delta: size 600 in a parent 800 wide with anchors 0 to 1 gives
    // -200.
    if (axis == Axis::Horizontal) d.x = size - parent.width * (anchorMax.x - anchorMin.x);
    else d.y = size - parent.height * (anchorMax.y - anchorMin.y);
    SetSizeDelta(d);
}

bool RectTransform::SetParent(RectTransform* parent, bool worldPositionStays, int index) {
    GameObject* owner = Owner();
    if (!owner) return false;
    // Must be read before the move, since it depends on the old parents.
    Affine2D world = LocalToWorld();
    if (!owner->SetParent(parent ? parent->Owner() : nullptr, index)) return false;
    SetDirty();
    if (!worldPositionStays) return true;
    Affine2D parentWorld = parent ? parent->LocalToWorld() : Affine2D::Identity();
    Affine2D local = Inverse(parentWorld) * world;
    // Undoes ComposeLocal: the first column is the x axis scaled and turned, so its length is sx
    // and its angle the turn. The determinant is sx * sy, so a mirror ends up in sy: scale (-1, 1)
    // comes back as (1, -1) with a half turn.
    float sx = std::sqrt(local.a * local.a + local.b * local.b);
    float det = local.a * local.d - local.b * local.c;
    float sy = sx > 0 ? det / sx : std::sqrt(local.c * local.c + local.d * local.d);
    float rotation = sx > 0 ? std::atan2(local.b, local.a) * Degrees : 0;
    localScale = {sx, sy, localScale.z};
    // Snaps rounding noise to zero, which lets ComposeLocal skip the rotation.
    localRotation = std::abs(rotation) < 1e-4f ? 0 : rotation;
    Rect parentRect = parent ? parent->GetRect() : Rect{};
    // Where the pivot would sit under the new parent with no offset; the distance left to the
    // wanted place becomes anchoredPosition.
    Vector2 reference = ComputeLocalPosition(parentRect, anchorMin, anchorMax, pivot, {0, 0});
    anchoredPosition = Vector2{local.tx, local.ty} - reference;
    return true;
}

}  // namespace Engine::UI
