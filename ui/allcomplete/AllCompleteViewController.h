#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The screen after the last level: a closing text and the way home.
class AllCompleteViewController : public ViewElementController {
public:
    AllCompleteViewController() = default;
    AllCompleteViewController(const AllCompleteViewController& other) : ViewElementController(other) {}

    // Node "Text"; handler "OnClickHome".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickHome();

    Engine::WeakRef<Engine::UI::Text> text;
    int fontSize = 72;
    Engine::Color textColor = Engine::Color(1, 0.8f, 0.3f, 1);

protected:
    const char* MainButtonName() const override { return "ButtonHome"; }
    void OnInitialize() override;
};

}  // namespace Orvane::UI::View
