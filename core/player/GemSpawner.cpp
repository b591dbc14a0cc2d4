/*
 * Moves earned gems from the player's cache to the balance as their flight timers run out. Spawn
 * puts the whole sum in the cache and starts one flight per gem; Update counts the flights down
 * and passes the landed ones to GemArrived. Three gems of 5 add 15 to the cache, then each landing
 * moves 5 across. The flights of one Spawn call share an action, whose count closes it at the last
 * landing.
 */
#include "core/player/GemSpawner.h"

#include <algorithm>
#include <utility>

#include "app/SystemManager.h"
#include "app/audio/AudioController.h"
#include "core/player/PlayerManager.h"
#include "engine/Time.h"
#include "framework/utility/MathUtility.h"

namespace Orvane::Player {

void GemSpawner::Spawn(Engine::Tween::Vector2 position, int gemValue, int spawnCount) {
    // No gem would land to close the action.
    if (spawnCount <= 0) return;
    auto& player = *SystemManager::Player();
    player.SetGemCache(GameFramework::MathUtility::SaturatingAdd(player.GemCache(), GameFramework::MathUtility::SaturatingMultiply(gemValue, spawnCount)));
    spawnActionCount++;
    auto action = std::make_shared<SpawnAction>(SpawnAction{gemValue, spawnCount});
    for (int index = 0; index < spawnCount; ++index) Fly(position, index, action);
}

void GemSpawner::Update() {
    if (flights.empty()) return;
    float delta = Engine::Time::DeltaTime();
    std::vector<std::shared_ptr<SpawnAction>> landed;
    std::erase_if(flights, [&](Flight& flight) {
        flight.remaining -= delta;
        if (flight.remaining > 0) return false;
        landed.push_back(flight.action);
        return true;
    });
    // Credits run after the erase because they raise balance events: a listener that calls Spawn
    // would otherwise add to `flights` while it is being traversed.
    for (const auto& action : landed) GemArrived(action);
}

void GemSpawner::Fly(Engine::Tween::Vector2, int index, const std::shared_ptr<SpawnAction>& action) {
    flights.push_back({action, FlightDuration(index)});
}

void GemSpawner::GemArrived(const std::shared_ptr<SpawnAction>& action) {
    auto& player = *SystemManager::Player();
    player.SetGemBalance(GameFramework::MathUtility::SaturatingAdd(player.GemBalance(), action->gemValue));
    player.SetGemCache(std::max(GameFramework::MathUtility::SaturatingAdd(player.GemCache(), -action->gemValue), 0));
    if (auto* audio = SystemManager::Audio()) audio->PlaySound(SoundType::AddGem);
    if (--action->flying == 0) spawnActionCount--;
}

}  // namespace Orvane::Player
