#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/ui/view/ViewElementController.h"
#include "ui/view/ViewElementSettings.h"

namespace Orvane::UI::View {

class ViewElementSystem;

// Base of every screen controller. Its settings come from the screen template; the root of the
// screen is its visible object (an IVisible there animates it) and its interactable object (a
// canvas group adapter there switches its input).
class ViewElementController : public GameFramework::UI::View::ViewElementController, public Engine::UI::ITemplateController {
public:
    ViewElementController() = default;
    ViewElementController(const ViewElementController& other)
        : GameFramework::UI::View::ViewElementController(other), viewElementSettings(other.viewElementSettings) {}

    std::shared_ptr<GameFramework::UI::View::IViewElementSettings> ViewElementSettings() const override {
        return viewElementSettings;
    }
    View::ViewElementSettings* Settings() const { return viewElementSettings.get(); }
    // Set by the view system before it initialises the controller.
    void SetSettings(std::shared_ptr<View::ViewElementSettings> settings) { viewElementSettings = std::move(settings); }

    View::ViewElementSystem* ViewElementSystem() const { return viewElementSystem; }
    void SetViewElementSystem(View::ViewElementSystem* system) { viewElementSystem = system; }

    void EscapeKeyDown() { OnEscapeKeyDown(); }

    // Subclasses that bind nodes call this first.
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;

    // The button Enter presses (empty when the view has none).
    Engine::UI::Button* MainButton() const { return mainButton.Get(); }
    // True when this is the current view and it takes input.
    bool IsCurrentAndInteractable() const;

protected:
    void OnInitialize() override;
    void Update() override;
    // Quits the current view.
    virtual void OnEscapeKeyDown();
    // The node whose button Enter presses; none by default.
    virtual const char* MainButtonName() const { return nullptr; }

private:
    std::shared_ptr<View::ViewElementSettings> viewElementSettings;
    View::ViewElementSystem* viewElementSystem = nullptr;
    Engine::WeakRef<Engine::UI::Button> mainButton;
};

}  // namespace Orvane::UI::View
