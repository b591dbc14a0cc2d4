/*
 * Turns UI-space geometry, where y points up, into target pixels, where y points down, and tests
 * whether a point hits a graphic. Drawing code pairs DrawRect with PixelTransform, checks the
 * result with IsDrawable, and takes screen boxes from PixelBounds. Graphics get their geometry
 * from the RectTransform on their owner, which Awake adds when it is missing.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"

namespace Engine::UI {

Affine2D DrawContext::PixelTransform(const RectTransform& rt) const {
    // World (y up) to pixels (y down), after the node's own space with its y turned down.
    const Affine2D toPixels{1, 0, 0, -1, 0, targetHeight};
    // DrawRect has already negated y, so this undoes it first. With a target 600 high and an
    // unscaled node at world y 500, a local top of 20 goes in as -20, becomes world 520, then
    // pixel 80.
    const Affine2D flipLocal{1, 0, 0, -1, 0, 0};
    return toPixels * rt.LocalToWorld() * flipLocal;
}

bool DrawContext::IsDrawable(const Affine2D& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
           std::isfinite(m.ty);
}

Rect DrawContext::PixelBounds(const RectTransform& rt, float targetHeight) {
    auto corners = rt.WorldCorners();
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const auto& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::max(top, c.y);
        bottom = std::min(bottom, c.y);
    }
    return Rect::FromEdges(left, targetHeight - top, right, targetHeight - bottom);
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(Owner()); }

bool Graphic::Raycast(Vector2 world) const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return false;
    Affine2D m = rt->LocalToWorld();
    float det = m.a * m.d - m.b * m.c;
    // A node scaled to zero has no inverse; the negated comparison also turns away NaN.
    if (!(std::abs(det) > 1e-12f) || !std::isfinite(det)) return false;
    Vector2 local = Inverse(m).Apply(world);
    Rect r = rt->GetRect();
    return local.x >= r.Left() && local.x <= r.Right() && local.y >= r.Top() && local.y <= r.Bottom();
}

void Graphic::Awake() {
    if (Owner() && !GetRectTransform()) Owner()->AddComponent<RectTransform>();
}

void Graphic::ReadGraphicTemplate(TemplateSettings& s, Graphic& graphic, Color fallback) {
    graphic.SetColor(s.Colour("color", fallback));
    graphic.SetRaycastTarget(s.Bool("raycastTarget", graphic.RaycastTarget()));
}

}  // namespace Engine::UI
