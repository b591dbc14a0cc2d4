#include "ui/UISystemManager.h"

#include "game/MainController.h"
#include "engine/Log.h"
#include "ui/layer/BookUILayerController.h"
#include "ui/layer/FloatUILayerController.h"

namespace Orvane {

UISystemManager::UISystemManager()
    : viewElementSystem(std::make_unique<UI::View::ViewElementSystem>()),
      backgroundManager(std::make_unique<BackgroundManager>()) {}

void UISystemManager::Initialize() {
    GameFramework::GameFrameworkBehaviour::InitializeObject(FloatUI());
    GameFramework::GameFrameworkBehaviour::InitializeObject(Book());
    viewElementSystem->Initialize();
    backgroundManager->Initialize();
    if (MainController* main = MainController::Instance()) {
        initializedSubscription = main->OnInitialized().Subscribe([this] { ShowLoadingView(); });
    } else {
        Engine::Log::Error("No main controller: the loading view is not entered");
    }
}

UI::FloatUILayerController* UISystemManager::FloatUI() { return UI::FloatUILayerController::Instance(); }

UI::BookUILayerController* UISystemManager::Book() { return UI::BookUILayerController::Instance(); }

void UISystemManager::ShowLoadingView() { viewElementSystem->EnterView(UI::View::ViewType::Loading, true, ""); }

}  // namespace Orvane
