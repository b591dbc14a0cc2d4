#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::View {

// The update notice: a forced update has no "later" button; a suggested one counts the times
// it was shown. The update button opens the store page of the app the configuration names.
class AppUpdateViewController : public PopupViewController {
public:
    AppUpdateViewController() = default;
    AppUpdateViewController(const AppUpdateViewController& other) : PopupViewController(other) {}

    // Node "ButtonLater"; handler "OnClickUpdate".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickUpdate();

protected:
    const char* MainButtonName() const override { return "ButtonUpdate"; }
    void OnInitialize() override;
    // A forced update cannot be put off with the back key.
    void OnEscapeKeyDown() override;

private:
    Engine::WeakRef<Engine::GameObject> later;
    bool isForce = false;
};

}  // namespace Orvane::UI::View
