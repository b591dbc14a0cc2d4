#pragma once

#include <memory>

#include "core/collection/LevelCollectionManager.h"
#include "core/game/GameManager.h"

namespace Orvane {

// Level play and level data.
class GameSystemManager {
public:
    // Makes the game manager, then the level collection manager.
    GameSystemManager()
        : gameManager(std::make_unique<Game::GameManager>()),
          levelCollectionManager(std::make_unique<Game::LevelCollectionManager>()) {}

    // Initialises only the game manager: the loading screen loads the level data.
    void Initialize() { gameManager->Initialize(); }

    // Both exist for as long as the game system does.
    ::Orvane::Game::GameManager& Game() const { return *gameManager; }
    ::Orvane::Game::LevelCollectionManager& Level() const { return *levelCollectionManager; }

private:
    std::unique_ptr<::Orvane::Game::GameManager> gameManager;
    std::unique_ptr<::Orvane::Game::LevelCollectionManager> levelCollectionManager;
};

}  // namespace Orvane
