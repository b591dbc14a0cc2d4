/*
 * Gives static access to the screen's layer objects. On waking, the controller looks up each layer
 * by name among its children, creates those it doesn't find, and keeps weak references in an array
 * indexed by the enum. The accessors read that array through the singleton, so they return null
 * until a controller exists and has woken.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane::UI {

// The screen layers, back to front. Each is a child object of the controller's object,
// found by name when it wakes (made if the scene has none).
class GameLayerController : public GameFramework::SingletonBehaviour<GameLayerController> {
public:
    // The values index both LayerNames and `layers`, so they must stay consecutive from 0 with
    // Count last.
    enum class Layer { Background, Book, View, Popup, Guide, Animation, Toast, Test, Count };

    static Engine::GameObject* BackgroundLayer() { return Get(Layer::Background); }
    static Engine::GameObject* BookLayer() { return Get(Layer::Book); }
    static Engine::GameObject* ViewLayer() { return Get(Layer::View); }
    static Engine::GameObject* PopupLayer() { return Get(Layer::Popup); }
    static Engine::GameObject* GuideLayer() { return Get(Layer::Guide); }
    static Engine::GameObject* AnimationLayer() { return Get(Layer::Animation); }
    static Engine::GameObject* ToastLayer() { return Get(Layer::Toast); }
    static Engine::GameObject* TestLayer() { return Get(Layer::Test); }

    // Same order as the enum: Popup is 3, and so is "PopupLayer". A name too many fails to
    // compile, but one too few leaves an empty name.
    static constexpr std::array<std::string_view, static_cast<int>(Layer::Count)> LayerNames{
        "BackgroundLayer", "BookLayer", "ViewLayer", "PopupLayer", "GuideLayer", "AnimationLayer", "ToastLayer", "TestLayer"};

protected:
    void Awake() override {
        SingletonBehaviour::Awake();
        for (int i = 0; i < static_cast<int>(Layer::Count); ++i) {
            Engine::GameObject* layer = Owner()->FindChild(LayerNames[i]);
            if (!layer) {
                layer = Engine::GameObject::Create(std::string(LayerNames[i]), Owner());
                auto* rect = layer->AddComponent<Engine::UI::RectTransform>();
                // Corner anchors with no extra size make the new layer fill its parent.
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            layers[i] = Engine::WeakRef<Engine::GameObject>(layer);
        }
    }

private:
    static Engine::GameObject* Get(Layer layer) {
        GameLayerController* controller = Instance();
        return controller ? controller->layers[static_cast<int>(layer)].Get() : nullptr;
    }

    std::array<Engine::WeakRef<Engine::GameObject>, static_cast<int>(Layer::Count)> layers{};
};

}  // namespace Orvane::UI
