/*
 * Builds the start-up scene as a tree of game objects: controllers at the root, then a canvas with
 * full-size layers, and the main controller at the end. Order matters where a step reads what an
 * earlier one made, such as the popup layer. The main controller later looks for the toast layer
 * through the game layer's controller.
 */
#include "game/MainScene.h"

#include "game/MainController.h"
#include "app/audio/AudioController.h"
#include "app/event/EventController.h"
#include "core/notification/NotificationController.h"
#include "core/player/GemSpawner.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/behaviour/ApplicationController.h"
#include "services/push/PushManager.h"
#include "strategy/ads/AdsController.h"
#include "ui/layer/AnimationLayerController.h"
#include "ui/layer/BookUILayerController.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/widget/GemFlight.h"
#include "ui/layer/GameLayerController.h"
#include "ui/view/ViewScript.h"

namespace Orvane {

void BuildMainScene() {
    using Engine::GameObject;
    UI::View::RegisterViewScriptCommands();
    // Every scene singleton wakes (and registers itself) here, before the main controller
    // starts on the first frame.
    GameObject::Create("ApplicationController")->AddComponent<GameFramework::ApplicationController>();
    GameObject::Create("EventController")->AddComponent<EventController>();
    GameObject::Create("AudioController")->AddComponent<AudioController>();
    GameObject::Create("NotificationController")->AddComponent<NotificationController>();
    GameObject::Create("AdsController")->AddComponent<Ads::AdsController>();
    GameObject::Create("PushManager")->AddComponent<PushUtil::PushManager>();
    GameObject::Create("GemSpawner")->AddComponent<UI::GemFlight>();
    // The screen: a 1080 x 1920 portrait canvas whose layers fill it.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::CanvasScaler>();
    // Anchors from corner to corner with a zero size delta give each layer the size of its parent.
    auto layer = [canvas](const char* name) {
        GameObject* object = GameObject::Create(name, canvas);
        auto* rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        return object;
    };
    GameObject* gameLayer = layer("GameLayer");
    gameLayer->AddComponent<UI::GameLayerController>();
    // The top bar lies over the views and under the popups.
    GameObject* floatLayer = layer("FloatUILayer");
    // The layer was created under the canvas and now moves into the game layer, taking the popup
    // layer's place among the siblings. PopupLayer comes from GameLayerController, so that
    // component has to be added first.
    floatLayer->SetParent(gameLayer, UI::GameLayerController::PopupLayer()->SiblingIndex());
    floatLayer->AddComponent<UI::FloatUILayerController>();
    layer("BookUILayer")->AddComponent<UI::BookUILayerController>();
    layer("AnimationLayer")->AddComponent<UI::AnimationLayerController>();
    // Adding the component does not start the managers; that happens in its Start.
    GameObject::Create("MainController")->AddComponent<MainController>();
}

}  // namespace Orvane
