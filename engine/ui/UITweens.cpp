/*
 * Builds tweens for common UI properties: position, scale, rotation, size, alpha, colour and image
 * fill. The public functions supply a getter and a setter for one property, and a shared helper
 * wraps them in a weak reference, starts the tween and makes the component its target. The tween
 * therefore does not keep the component alive and may outlast it. The returned handle lets the
 * caller go on configuring the tween.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
// A tween of one property of a component, reading and writing nothing once it is gone.
template <class T, class C, class Get, class Set>
Tween::TweenHandle Make(C* component, T end, float duration, Get get, Set set) {
    // Both callbacks hold their own copy of this weak reference and look the component up on every
    // call, since it may be destroyed while the tween still runs.
    WeakRef<C> ref(component);
    Tween::Getter<T> getter = [ref, get]() -> T {
        C* c = ref.Get();
        return c ? get(*c) : T{};
    };
    Tween::Setter<T> setter = [ref, set](T value) {
        if (C* c = ref.Get()) set(*c, value);
    };
    Tween::TweenHandle handle = Tween::To(std::move(getter), std::move(setter), end, duration);
    // The target is the component itself, not its node, so tweens on two components of one node
    // have different targets.
    handle.SetTarget(component);
    return handle;
}
}  // namespace

Tween::TweenHandle TweenAnchoredPosition(RectTransform* rt, Vector2 end, float duration) {
    return Make<Vector2>(rt, end, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
                         [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

// The end is in world space, unlike TweenAnchoredPosition, whose end is relative to the anchors.
Tween::TweenHandle TweenPosition(RectTransform* rt, Vector2 worldEnd, float duration) {
    return Make<Vector2>(rt, worldEnd, duration, [](RectTransform& r) { return r.Position(); },
                         [](RectTransform& r, Vector2 v) { r.SetPosition(v); });
}

Tween::TweenHandle TweenScale(RectTransform* rt, Vector3 end, float duration) {
    return Make<Vector3>(rt, end, duration, [](RectTransform& r) { return r.LocalScale(); },
                         [](RectTransform& r, Vector3 v) { r.SetLocalScale(v); });
}

// Scales z along with x and y: an end of 1.2 becomes (1.2, 1.2, 1.2).
Tween::TweenHandle TweenScale(RectTransform* rt, float end, float duration) {
    return TweenScale(rt, Vector3(end, end, end), duration);
}

// The angle is tweened as a plain number, with no shortest way round: from 350 to 10 it turns back
// through 340 degrees, not on through 20.
Tween::TweenHandle TweenRotation(RectTransform* rt, float degrees, float duration) {
    return Make<float>(rt, degrees, duration, [](RectTransform& r) { return r.LocalRotation(); },
                       [](RectTransform& r, float v) { r.SetLocalRotation(v); });
}

Tween::TweenHandle TweenSizeDelta(RectTransform* rt, Vector2 end, float duration) {
    return Make<Vector2>(rt, end, duration, [](RectTransform& r) { return r.SizeDelta(); },
                         [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

Tween::TweenHandle TweenAlpha(CanvasGroup* group, float end, float duration) {
    return Make<float>(group, end, duration, [](CanvasGroup& g) { return g.Alpha(); },
                       [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

// The colour includes alpha, so the end's alpha is tweened as well. To leave the opacity alone,
// pass an end with the current alpha, and avoid running TweenAlpha on the same graphic meanwhile.
Tween::TweenHandle TweenColor(Graphic* graphic, Color end, float duration) {
    return Make<Color>(graphic, end, duration, [](Graphic& g) { return g.GetColor(); },
                       [](Graphic& g, Color v) { g.SetColor(v); });
}

// Changes this graphic's own alpha; the overload for a CanvasGroup changes the group's alpha
// instead. The pointer's type picks between them.
Tween::TweenHandle TweenAlpha(Graphic* graphic, float end, float duration) {
    return Make<float>(graphic, end, duration, [](Graphic& g) { return g.GetAlpha(); },
                       [](Graphic& g, float v) { g.SetAlpha(v); });
}

Tween::TweenHandle TweenFillAmount(Image* image, float end, float duration) {
    return Make<float>(image, end, duration, [](Image& i) { return i.FillAmount(); },
                       [](Image& i, float v) { i.SetFillAmount(v); });
}

}  // namespace Engine::UI
