#pragma once

#include "engine/Math.h"
#include "engine/tween/TweenHandle.h"

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI properties on the main tween manager. Each tween's target is the component it
// moves (Tween::KillTarget(component) stops them); a tween whose component is destroyed stops
// changing anything and lives on until it completes or is killed.
Tween::TweenHandle TweenAnchoredPosition(RectTransform* rt, Vector2 end, float duration);
// The pivot in world space.
Tween::TweenHandle TweenPosition(RectTransform* rt, Vector2 worldEnd, float duration);
Tween::TweenHandle TweenScale(RectTransform* rt, Vector3 end, float duration);
Tween::TweenHandle TweenScale(RectTransform* rt, float end, float duration);
// Z rotation in degrees (counter-clockwise).
Tween::TweenHandle TweenRotation(RectTransform* rt, float degrees, float duration);
Tween::TweenHandle TweenSizeDelta(RectTransform* rt, Vector2 end, float duration);
Tween::TweenHandle TweenAlpha(CanvasGroup* group, float end, float duration);
// A graphic's colour, or only its alpha.
Tween::TweenHandle TweenColor(Graphic* graphic, Color end, float duration);
Tween::TweenHandle TweenAlpha(Graphic* graphic, float end, float duration);
Tween::TweenHandle TweenFillAmount(Image* image, float end, float duration);

}  // namespace Engine::UI
