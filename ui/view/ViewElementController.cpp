/*
 * Ties a screen built from a template to the view system: binding makes its root the visible and
 * interactable object, and initialising links it with its settings. On update, Enter presses the
 * main button while the view is current and takes input. The view system passes the back key in,
 * and the default answer is to quit the current view.
 */
#include "ui/view/ViewElementController.h"

#include "app/SystemManager.h"
#include "ui/UISystemManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {

void ViewElementController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    SetVisibleObject(&binding.Root());
    SetInteractableObject(&binding.Root());
    if (const char* name = MainButtonName()) mainButton = binding.Require<Engine::UI::Button>(name);
}

bool ViewElementController::IsCurrentAndInteractable() const {
    if (!viewElementSystem || viewElementSystem->CurrentViewElementController() != this) return false;
    auto* interactable = InteractableElement();
    return interactable && interactable->Interactable();
}

void ViewElementController::Update() {
    GameFramework::UI::View::ViewElementController::Update();
    if (!Engine::Input::GetKeyDown(Engine::Key::Return) || !IsCurrentAndInteractable()) return;
    // The button is tested apart from the view, so a disabled button on an active screen ignores
    // Enter.
    if (auto* button = mainButton.Get(); button && button->IsInteractable()) button->Press();
}

void ViewElementController::OnInitialize() {
    if (viewElementSettings) {
        viewElementSettings->SetViewElementController(this);
    } else {
        Engine::Log::Error("View " + (Owner() ? Owner()->Name() : std::string()) + " has no view settings");
        // Default settings keep later reads off a null pointer: type Loading, back key off.
        viewElementSettings = std::make_shared<View::ViewElementSettings>();
    }
    GameFramework::UI::View::ViewElementController::OnInitialize();
    // A system set before initialising is kept; the global one is a fallback.
    if (!viewElementSystem)
        if (auto* ui = SystemManager::UI()) viewElementSystem = ui->View();
}

void ViewElementController::OnEscapeKeyDown() {
    if (viewElementSystem) viewElementSystem->TryQuitView(false);
}

}  // namespace Orvane::UI::View
