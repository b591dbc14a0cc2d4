#pragma once

#include <memory>

#include "core/player/GemSpawner.h"
#include "engine/Object.h"
#include "engine/tween/Vector2.h"

namespace Orvane::UI {

// The gem spawner as the player sees it: each gem is a picture of the theme's gem that
// fades in and flies along a bow to the top bar's gem counter, which is lifted onto the
// animation layer (above the screens) while gems fly and put back when the last one lands.
class GemFlight : public Player::GemSpawner {
public:
    static constexpr float GemSize = 88;

    // The control point of a flight from `start` to `end`: halfway, pushed sideways by
    // `bow` (0.0625 to 0.125 either way) of the distance.
    static Engine::Tween::Vector2 BowPoint(Engine::Tween::Vector2 start, Engine::Tween::Vector2 end, float bow);
    // Seconds gem `index` flies over `distance` canvas units.
    static float Duration(int index, float distance, bool newTheme);
    // Gems in the air.
    int Flying() const { return flying; }

protected:
    void Fly(Engine::Tween::Vector2 start, int index, const std::shared_ptr<SpawnAction>& action) override;

private:
    void Lift();
    void PutBack();

    int flying = 0;
    Engine::WeakRef<Engine::GameObject> counterParent;
    int counterIndex = 0;
};

}  // namespace Orvane::UI
