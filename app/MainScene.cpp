#include "app/MainScene.h"

#include "engine/GameObject.h"
#include "framework/behaviour/ApplicationController.h"

namespace Orvane {

void BuildMainScene() {
    Engine::GameObject::Create("ApplicationController")->AddComponent<GameFramework::ApplicationController>();
    // Placeholder for the game's entry object.
    Engine::GameObject::Create("MainController");
}

}  // namespace Orvane
