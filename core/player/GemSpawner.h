#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Vector2.h"
#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane::Player {

// Flies earned gems to the gem counter and credits each on arrival. The gems count as earned
// from the moment they are spawned: they wait in the player's gem cache until they land, so
// gems still flying when the app stops are credited at the next start.
class GemSpawner : public GameFramework::SingletonBehaviour<GemSpawner> {
public:
    // One Spawn call whose gems are still flying.
    struct SpawnAction {
        int gemValue = 0;
        int flying = 0;
    };

    // `spawnCount` gems of `gemValue` each, from `position` to the counter.
    void Spawn(Engine::Tween::Vector2 position, int gemValue, int spawnCount);

    // Spawn calls whose gems are still flying.
    int SpawnActionCount() const { return spawnActionCount; }

protected:
    void Update() override;

    // The flight of gem `index` of `action`; it calls GemArrived(action) when it lands. Until
    // the gem layer draws the flight, a gem lands after the plain flight time.
    virtual void Fly(Engine::Tween::Vector2 start, int index, const std::shared_ptr<SpawnAction>& action);
    // Credits one landed gem.
    void GemArrived(const std::shared_ptr<SpawnAction>& action);

    // 0.05 s more per gem after the first, so the gems land one after another.
    static float FlightDuration(int index) { return 0.05f * static_cast<float>(index) + 0.5f; }

private:
    struct Flight {
        std::shared_ptr<SpawnAction> action;
        float remaining = 0;
    };

    int spawnActionCount = 0;
    std::vector<Flight> flights;
};

}  // namespace Orvane::Player
