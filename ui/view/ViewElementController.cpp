#include "ui/view/ViewElementController.h"

#include "app/SystemManager.h"
#include "app/UISystemManager.h"
#include "engine/Log.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {

void ViewElementController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    SetVisibleObject(&binding.Root());
    SetInteractableObject(&binding.Root());
}

void ViewElementController::OnInitialize() {
    if (viewElementSettings) {
        viewElementSettings->SetViewElementController(this);
    } else {
        Engine::Log::Error("View " + (Owner() ? Owner()->Name() : std::string()) + " has no view settings");
        viewElementSettings = std::make_shared<View::ViewElementSettings>();
    }
    GameFramework::UI::View::ViewElementController::OnInitialize();
    if (!viewElementSystem)
        if (auto* ui = SystemManager::UI()) viewElementSystem = ui->View();
}

void ViewElementController::OnEscapeKeyDown() {
    if (viewElementSystem) viewElementSystem->TryQuitView(false);
}

}  // namespace Orvane::UI::View
