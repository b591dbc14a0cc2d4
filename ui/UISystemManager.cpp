/*
 * Ties the view stack, background, advert overlay and float and book layers together behind one
 * entry point. Initialize prepares the parts and subscribes to two events: start-up completion
 * leads to ShowLoadingView, and a theme change is passed on to each part that draws themed
 * content. Navigation calls are forwarded to the view system, while the layers and the toast are
 * reached through their own instances.
 */
#include "ui/UISystemManager.h"

#include "app/AppEvents.h"
#include "app/SystemManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "services/push/PushManager.h"
#include "strategy/StrategyManager.h"
#include "ui/ads/AdvertOverlay.h"
#include "ui/layer/BookUILayerController.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/loading/LocalizationLoader.h"
#include "ui/widget/Toast.h"

namespace Orvane {

UISystemManager::UISystemManager()
    : viewElementSystem(std::make_unique<UI::View::ViewElementSystem>()),
      backgroundManager(std::make_unique<BackgroundManager>()),
      advertOverlay(std::make_unique<UI::Advert::AdvertOverlay>()) {}

// Defined here because the header only forward-declares AdvertOverlay, and unique_ptr needs the
// complete type to delete it.
UISystemManager::~UISystemManager() = default;

void UISystemManager::Initialize() {
    GameFramework::GameFrameworkBehaviour::InitializeObject(FloatUI());
    GameFramework::GameFrameworkBehaviour::InitializeObject(Book());
    viewElementSystem->Initialize();
    backgroundManager->Initialize();
    // Without a strategy manager there is no subscription, and the theme then changes only through
    // direct calls to ThemeChangedHandler.
    if (auto* strategy = SystemManager::Strategy())
        themeSubscription = strategy->Theme().OnThemeChanged().Subscribe([this](Strategy::Theme::ThemeType theme) { ThemeChangedHandler(theme); });
    if (AppEvents* app = AppEvents::Current()) {
        // The handlers capture `this`, so their subscriptions are kept as members beside the
        // objects they use.
        initializedSubscription = app->OnInitialized().Subscribe([this] { ShowLoadingView(); });
    } else {
        Engine::Log::Error("No main controller: the loading view is not entered");
    }
}

void UISystemManager::ThemeChangedHandler(Strategy::Theme::ThemeType theme) {
    backgroundManager->ThemeChangedHandler(theme);
    viewElementSystem->ThemeChangedHandler(theme);
    // The float layer, toast and push manager may not exist when the theme changes, so each is
    // looked up and skipped if absent; the parts owned here need no such check.
    if (auto* floatUI = FloatUI()) floatUI->ThemeChangedHandler(theme);
    if (auto* toast = UI::Toast::Instance()) toast->ThemeChangedHandler(theme);
    advertOverlay->ThemeChanged();
    if (auto* push = PushUtil::PushManager::Find()) push->ThemeChanged();
}

UI::FloatUILayerController* UISystemManager::FloatUI() { return UI::FloatUILayerController::Instance(); }

UI::BookUILayerController* UISystemManager::Book() { return UI::BookUILayerController::Instance(); }

void UISystemManager::ShowLoadingView() {
    // Without its loading and home screens the game shows nothing: that is a start-up error.
    for (UI::View::ViewType type : {UI::View::ViewType::Loading, UI::View::ViewType::Home}) {
        // Both templates are checked before any view is entered, so a missing home screen is
        // reported at once and not after loading. The first one missing ends start-up.
        if (viewElementSystem->HasTemplate(type)) continue;
        std::string reason = "The game cannot start: its " + std::string(UI::View::ToString(type)) + " screen (" +
                             UI::View::ViewElementSystem::TemplateFile(type, "") +
                             ") is missing or damaged. Reinstall the game to restore its resources.";
        Engine::Log::Error(reason);
        Engine::Application::QuitWithFailure(std::move(reason));
        return;
    }
    // The loading screen's own words come from the current language's table.
    UI::LocalizationLoader::LoadCurrent();
    viewElementSystem->EnterView(UI::View::ViewType::Loading, true, "");
}

void UISystemManager::EnterView(UI::View::ViewType type) { viewElementSystem->EnterView(type, false, ""); }

void UISystemManager::ChangeView(UI::View::ViewType type) { viewElementSystem->ChangeView(type, false, ""); }

void UISystemManager::ChangeRootView(UI::View::ViewType type) { viewElementSystem->ChangeRootView(type, false, ""); }

// The request is dropped without a message when no toast exists.
void UISystemManager::ShowToast(const std::string& key) {
    if (auto* toast = UI::Toast::Instance()) toast->Show(key);
}

}  // namespace Orvane
