#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "ui/BackgroundManager.h"
#include "engine/Object.h"
#include "framework/ui/view/IViewElementSettings.h"
#include "app/view/ViewType.h"

namespace Orvane::UI::View {

class ViewElementController;

// Which screen layer a view is created under.
enum class ViewLayer : int { GameViewLayer = 0, PopupLayer = 1, GuideLayer = 2 };

// The settings a screen template carries (its "view" object).
class ViewElementSettings final : public GameFramework::UI::View::IViewElementSettings {
public:
    bool IsEmpty() const override { return false; }
    GameFramework::UI::View::ViewElementType ViewElementType() const override { return viewElementType; }

    // Reads a template's "view" object; false with `error` set on a missing or bad value or
    // an unknown key.
    static bool TryRead(const nlohmann::json& view, ViewElementSettings& settings, std::string& error);

    View::ViewType ViewType() const { return viewType; }
    View::ViewLayer ViewLayer() const { return viewLayer; }
    bool EnableEscapeKeyDown() const { return enableEscapeKeyDown; }
    void SetEnableEscapeKeyDown(bool value) { enableEscapeKeyDown = value; }
    bool ChangeBackground() const { return changeBackground; }
    Orvane::BackgroundType BackgroundType() const { return backgroundType; }
    bool ChangeFloatButton() const { return changeFloatButton; }
    bool ShowShopButton() const { return showShopButton; }
    bool ShowBackButton() const { return showBackButton; }
    void SetShowBackButton(bool value) { showBackButton = value; }
    bool ChangeFloatButtonRaycast() const { return changeFloatButtonRaycast; }
    bool ShopButtonRaycast() const { return shopButtonRaycast; }

    // The controller of the view (set when it initialises).
    View::ViewElementController* ViewElementController() const { return viewElementController.Get(); }
    void SetViewElementController(View::ViewElementController* controller);

    GameFramework::UI::View::ViewElementType viewElementType = GameFramework::UI::View::ViewElementType::Cover;
    View::ViewType viewType = View::ViewType::Loading;
    View::ViewLayer viewLayer = View::ViewLayer::GameViewLayer;
    bool enableEscapeKeyDown = false;
    bool changeBackground = false;
    Orvane::BackgroundType backgroundType = Orvane::BackgroundType::Loading;
    bool changeFloatButton = false;
    bool showShopButton = false;
    bool showBackButton = false;
    bool changeFloatButtonRaycast = false;
    bool shopButtonRaycast = false;

private:
    Engine::WeakRef<View::ViewElementController> viewElementController;
};

}  // namespace Orvane::UI::View
