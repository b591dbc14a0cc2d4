/*
 * Limits a subtree to its node's rectangle, both for pointer hits and for drawing. Hit tests take
 * the world point back into the node's own space, so a turned mask is tested exactly, while
 * drawing and clip queries work with upright boxes. The static queries walk from an object up
 * through its parents and combine the enabled masks they meet.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
bool Inside(const RectTransform& rt, Vector2 world) {
    Affine2D m = rt.LocalToWorld();
    float det = m.a * m.d - m.b * m.c;
    // Inverse gives identity for a singular matrix, which would test the raw world point as if it
    // were local, so a node scaled to zero takes no hits. The negated comparison also catches NaN.
    if (!(std::abs(det) > 1e-12f) || !std::isfinite(det)) return false;
    Vector2 local = Inverse(m).Apply(world);
    Rect r = rt.GetRect();
    return local.x >= r.Left() && local.x <= r.Right() && local.y >= r.Top() && local.y <= r.Bottom();
}

bool Applies(const RectMask* mask) { return mask && mask->Enabled(); }
}  // namespace

bool RectMask::IsRaycastLocationValid(Vector2 world) const {
    auto* rt = RectTransform::Of(Owner());
    return !rt || Inside(*rt, world);
}

std::optional<Rect> RectMask::WorldClipRect() const {
    auto* rt = RectTransform::Of(Owner());
    if (!rt) return std::nullopt;
    auto corners = rt->WorldCorners();
    // A 100 by 100 square turned 45 degrees ends up with a box about 141 wide and high.
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const auto& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    // Rect in y-up space: (x, y) is the bottom left.
    return Rect(left, bottom, right - left, top - bottom);
}

bool RectMask::IsVisible(const GameObject* object, Vector2 world) {
    for (const GameObject* o = object; o; o = o->Parent())
        for (auto* mask : o->GetComponents<RectMask>())
            if (Applies(mask) && !mask->IsRaycastLocationValid(world)) return false;
    return true;
}

std::optional<Rect> RectMask::ClipFor(const GameObject* object) {
    std::optional<Rect> clip;
    for (const GameObject* o = object; o; o = o->Parent()) {
        for (auto* mask : o->GetComponents<RectMask>()) {
            if (!Applies(mask)) continue;
            auto own = mask->WorldClipRect();
            if (!own) continue;
            clip = clip ? clip->Intersect(*own) : *own;
        }
    }
    return clip;
}

void RectMask::BeginDraw(DrawContext& context) {
    auto* rt = RectTransform::Of(Owner());
    pushed = rt != nullptr;
    if (pushed) context.renderer.PushClip(context.PixelBounds(*rt));
}

void RectMask::EndDraw(DrawContext& context) {
    // Pops only what BeginDraw pushed, so the clip stack stays balanced for a node without a rect.
    if (pushed) context.renderer.PopClip();
    pushed = false;
}

}  // namespace Engine::UI
