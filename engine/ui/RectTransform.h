#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine::UI {

enum class Axis { Horizontal = 0, Vertical = 1 };

// The rectangle of a UI node, placed relative to its parent's rectangle. UI space is y up:
// anchor and pivot (0, 0) are the bottom left, (1, 1) the top right. A root canvas maps UI
// world space onto the target's pixels (origin at the bottom left), so world units are pixels.
//
// The node's rectangle spans its anchors (fractions of the parent's rectangle) grown by
// sizeDelta; anchoredPosition moves the pivot from the point the pivot picks between the
// anchors. Scale and the z rotation turn and size the node about its pivot.
class RectTransform : public Component {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    static RectTransform* Of(const GameObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }
    // A new UI node (an object with a rect transform) under `parent`.
    static RectTransform* Create(std::string name, GameObject* parent = nullptr);
    // Stretches the node over its parent's rectangle (anchors 0..1, no size delta, no offset).
    void StretchToParent();

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 SizeDelta() const { return sizeDelta; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector3 LocalScale() const { return localScale; }
    // Turn about the view axis, degrees, counter-clockwise.
    float LocalRotation() const { return localRotation; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    // Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetLocalScale(Vector3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vector3(uniform, uniform, uniform)); }
    void SetLocalRotation(float degrees);

    // The node's rectangle in its own space (the pivot is the origin).
    Rect GetRect() const;
    // The parent's rectangle in the parent's space; a zero rectangle at the origin when the
    // parent is not a UI node.
    Rect ParentRect() const;
    // The pivot in the parent's space.
    Vector2 LocalPosition() const;
    // Own space to the parent's space, and to world space.
    Affine2D LocalToParent() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const;
    // The pivot in world space; setting it moves anchoredPosition.
    Vector2 Position() const;
    void SetPosition(Vector2 world);
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> WorldCorners() const;
    // Scale in world space (products of local scales up the tree).
    Vector3 LossyScale() const;
    // Turn in world space, degrees.
    float WorldRotation() const;

    // The size along an axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    Vector2 Size() const { return GetRect().Size(); }

    RectTransform* ParentTransform() const;
    // Moves the node under `parent` (or to the scene root). With worldPositionStays the node
    // keeps its place, turn and size on screen (its anchored position, rotation and scale
    // change); without, it keeps its local values and moves with its new parent.
    bool SetParent(RectTransform* parent, bool worldPositionStays = true, int index = -1);

    // Rectangle of a node given its parent's rectangle (both in local spaces).
    static Rect ComputeRect(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 pivot);
    // Pivot position in the parent's space.
    static Vector2 ComputeLocalPosition(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                        Vector2 anchoredPosition);
    // Local-to-parent matrix from a pivot position, turn and scale.
    static Affine2D ComposeLocal(Vector2 position, float rotation, Vector3 scale);

    // Layout needs another pass (set by every change).
    void SetDirty();

private:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;
};

// The inverse of an invertible affine map (identity when singular).
Affine2D Inverse(const Affine2D& m);

}  // namespace Engine::UI
