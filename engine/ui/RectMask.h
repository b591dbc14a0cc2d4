#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {

// Clips its node's subtree to the node's rectangle: drawing outside it is cut off, and pointer
// hits outside it go through. A turned mask clips to the upright box around its rectangle when
// drawing and to its exact rectangle when hit.
class RectMask : public Component, public IRaycastFilter, public IDrawScope {
public:
    RectMask() = default;
    RectMask(const RectMask& other) : Component(other) {}

    // Inside the node's rectangle (edges included).
    bool IsRaycastLocationValid(Vector2 world) const override;
    void BeginDraw(DrawContext& context) override;
    void EndDraw(DrawContext& context) override;

    // The upright box around the node's rectangle, in UI world space; empty without a rect.
    std::optional<Rect> WorldClipRect() const;
    // Whether a world point of `object` shows through every enabled mask on and above it.
    static bool IsVisible(const GameObject* object, Vector2 world);
    // The overlap of the clips of every enabled mask on and above `object` (UI world space);
    // empty when no mask applies.
    static std::optional<Rect> ClipFor(const GameObject* object);

private:
    bool pushed = false;
};

}  // namespace Engine::UI
