/*
 * Animates single gems from a spawn point to the gem counter and reports each landing through
 * GemArrived. Fly creates the image, bends its path with BowPoint, times it with Duration and
 * leaves the rest to two tweens, one for position and one for alpha. The count of gems in the air
 * ties the flights together: the first one calls Lift to move the shop element onto the animation
 * layer, and the landing that brings the count back to zero calls PutBack. Both moves keep the
 * element's position, so the flights' end point stays valid.
 */
#include "ui/widget/GemFlight.h"

#include <cmath>
#include <string>

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "strategy/StrategyManager.h"
#include "ui/layer/AnimationLayerController.h"
#include "ui/layer/FloatUILayerController.h"

namespace Orvane::UI {
namespace {
using Engine::Tween::Ease;
using Engine::Tween::Vector2;

// Falls back to the old theme's look and timing while there is no strategy manager.
bool NewTheme() {
    auto* strategy = SystemManager::Strategy();
    return strategy && strategy->Theme().IsNewTheme();
}
}  // namespace

// Turns the flight direction by 90 degrees and scales it by the flight's length, so long and short
// flights bend in the same proportion. From (0, 0) to (100, 0) with bow 0.1 the result is (50,
// 10); a negative bow gives (50, -10).
Vector2 GemFlight::BowPoint(Vector2 start, Vector2 end, float bow) {
    const Vector2 d{end.x - start.x, end.y - start.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Equal points have no direction, and the division below needs a length above zero.
    if (length <= 0) return start;
    // The unit vector across the flight, in the screen's plane.
    const Vector2 across{-d.y / length, d.x / length};
    return {start.x + d.x * 0.5f + across.x * length * bow, start.y + d.y * 0.5f + across.y * length * bow};
}

// The 0.05 s per index lets gems launched together land one after another. Only the new theme
// counts distance: gem 4 over 1920 units takes 0.2 + 1.0 = 1.2 s there, and 0.2 + 0.5 = 0.7 s
// otherwise.
float GemFlight::Duration(int index, float distance, bool newTheme) {
    const float step = 0.05f * static_cast<float>(index);
    return newTheme ? step + 0.5f * (distance / 960.0f) : step + 0.5f;
}

void GemFlight::Fly(Vector2 start, int index, const std::shared_ptr<SpawnAction>& action) {
    auto* layer = AnimationLayerController::Instance();
    auto* floatUI = FloatUILayerController::Instance();
    Engine::UI::RectTransform* target = floatUI ? floatUI->GemTransform() : nullptr;
    // Without a screen to fly over the gems land after the plain flight time.
    if (!layer || !target) return GemSpawner::Fly(start, index, action);
    // Only the step from 0 to 1 lifts; a second lift would record the animation layer as the
    // counter's home.
    if (flying++ == 0) Lift();
    const bool newTheme = NewTheme();
    Engine::GameObject* gem = Engine::GameObject::Create("Gem", layer->Owner());
    auto* rect = gem->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({GemSize, GemSize});
    auto* image = gem->AddComponent<Engine::UI::Image>();
    image->SetSpriteName(std::string("Orvane/Sprites/") + (newTheme ? "New" : "Normal") + "/IconGem.svg");
    image->SetRaycastTarget(false);
    // Starts invisible; the alpha tween at the end fades it in over 0.1 s while it already moves.
    image->SetColor(Engine::Color::White().WithAlpha(0));
    rect->SetPosition(start);
    const Vector2 end = target->Position();
    const float distance = std::hypot(end.x - start.x, end.y - start.y);
    // Each gem bows out to one side or the other, by 6.25 % to 12.5 % of the way.
    const float side = Engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
    const float bow = 0.25f * (0.25f + 0.25f * Engine::Random::Value()) * side;
    const Vector2 control = BowPoint(start, end, bow);
    Engine::Tween::BezierPath<Vector2> path;
    path.CurveTo(control, control, end);
    // Duration expects canvas units, so the canvas scale is divided out: 960 at scale 0.5 becomes
    // 1920. The floor keeps a zero scale from dividing by zero.
    const float canvasDistance = distance / std::max(0.0001f, rect->LossyScale().x);
    // The tween can outlive both the gem and this spawner, so its callbacks hold weak references
    // and check them first.
    Engine::WeakRef<Engine::GameObject> weak(gem);
    Engine::WeakRef<GemFlight> self(this);
    Engine::Tween::Path([weak]() -> Vector2 {
        auto* r = weak ? Engine::UI::RectTransform::Of(weak.Get()) : nullptr;
        return r ? r->Position() : Vector2{};
    }, [weak](Vector2 at) {
        if (auto* r = weak ? Engine::UI::RectTransform::Of(weak.Get()) : nullptr) r->SetPosition(at);
    }, path, Duration(index, canvasDistance, newTheme))
        .SetEase(newTheme ? Ease::InQuad : Ease::InOutSine)
        .OnComplete([self, weak, action] {
            if (weak) Engine::Destroy(weak.Get());
            if (!self) return;
            // Runs before the count drops, so a flight started from within GemArrived finds the
            // counter still lifted.
            self->GemArrived(action);
            if (--self->flying == 0) self->PutBack();
        });
    Engine::UI::TweenAlpha(image, 1.0f, 0.1f).SetEase(Ease::InOutSine);
}

void GemFlight::Lift() {
    auto* floatUI = FloatUILayerController::Instance();
    auto* layer = AnimationLayerController::Instance();
    Engine::UI::RectTransform* shop = floatUI ? floatUI->Shop() : nullptr;
    // Leaving here keeps counterParent empty, which makes the later PutBack do nothing.
    if (!shop || !layer || !shop->Owner()->Parent()) return;
    counterParent = Engine::WeakRef<Engine::GameObject>(shop->Owner()->Parent());
    counterIndex = shop->Owner()->SiblingIndex();
    const Vector2 at = shop->Position();
    shop->Owner()->SetParent(layer->Owner());
    shop->SetPosition(at);
}

void GemFlight::PutBack() {
    auto* floatUI = FloatUILayerController::Instance();
    Engine::UI::RectTransform* shop = floatUI ? floatUI->Shop() : nullptr;
    if (!shop || !counterParent) return;
    const Vector2 at = shop->Position();
    // The saved sibling index restores the drawing order among the siblings, not just the parent.
    shop->Owner()->SetParent(counterParent.Get(), counterIndex);
    shop->SetPosition(at);
    counterParent = {};
}

}  // namespace Orvane::UI
