#pragma once

#include <memory>

#include "ui/BackgroundManager.h"
#include "app/view/Screens.h"
#include "engine/Event.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane {

namespace UI {
namespace Advert {
class AdvertOverlay;
}
class FloatUILayerController;
class BookUILayerController;
}  // namespace UI

// The view stack, the background and the overlay layers.
class UISystemManager final : public Screens {
public:
    // Makes the view system, then the background manager.
    UISystemManager();
    ~UISystemManager();

    // Initialises the float layer, the book layer, the view system and the background
    // manager, then enters the loading view once start-up raises OnInitialized. Follows the
    // theme from then on.
    void Initialize();
    // Rebuilds the background, the open view, the top bar and the toast in the new theme.
    void ThemeChangedHandler(Strategy::Theme::ThemeType theme);

    UI::View::ViewElementSystem* View() const { return viewElementSystem.get(); }
    BackgroundManager* Background() const { return backgroundManager.get(); }
    static UI::FloatUILayerController* FloatUI();
    static UI::BookUILayerController* Book();

    void ShowLoadingView();

    void EnterView(UI::View::ViewType type) override;
    void ChangeView(UI::View::ViewType type) override;
    void ChangeRootView(UI::View::ViewType type) override;
    void ShowToast(const std::string& key) override;

private:
    std::unique_ptr<UI::View::ViewElementSystem> viewElementSystem;
    std::unique_ptr<BackgroundManager> backgroundManager;
    std::unique_ptr<UI::Advert::AdvertOverlay> advertOverlay;
    Engine::Event<>::Subscription initializedSubscription;
    Engine::Event<Strategy::Theme::ThemeType>::Subscription themeSubscription;
};

}  // namespace Orvane
