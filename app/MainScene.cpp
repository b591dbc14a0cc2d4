/*
 * Assembles the main scene as a tree of game objects, creating each one by name and attaching its
 * controller. Controllers wake in the order they are added here, so the main controller comes
 * after those it may look up. Nothing is returned; the objects are left to the engine.
 */
#include "app/MainScene.h"

#include "app/MainController.h"
#include "app/audio/AudioController.h"
#include "app/event/EventController.h"
#include "app/notification/NotificationController.h"
#include "engine/GameObject.h"
#include "framework/behaviour/ApplicationController.h"
#include "services/ads/AdsController.h"
#include "ui/layer/AnimationLayerController.h"
#include "ui/layer/BookUILayerController.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/layer/GameLayerController.h"

namespace Orvane {

void BuildMainScene() {
    using Engine::GameObject;
    // Every scene singleton wakes (and registers itself) here, before the main controller
    // starts on the first frame.
    GameObject::Create("ApplicationController")->AddComponent<GameFramework::ApplicationController>();
    GameObject::Create("EventController")->AddComponent<EventController>();
    GameObject::Create("AudioController")->AddComponent<AudioController>();
    GameObject::Create("NotificationController")->AddComponent<NotificationController>();
    GameObject::Create("AdsController")->AddComponent<Ads::AdsController>();
    // The canvas gets no component of its own. It must exist before the four layers, which take it
    // as their parent.
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject::Create("GameLayer", canvas)->AddComponent<UI::GameLayerController>();
    GameObject::Create("FloatUILayer", canvas)->AddComponent<UI::FloatUILayerController>();
    GameObject::Create("BookUILayer", canvas)->AddComponent<UI::BookUILayerController>();
    GameObject::Create("AnimationLayer", canvas)->AddComponent<UI::AnimationLayerController>();
    // Stays last: a singleton added below it would not be registered yet while the main controller
    // wakes.
    GameObject::Create("MainController")->AddComponent<MainController>();
}

}  // namespace Orvane
