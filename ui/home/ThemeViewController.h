#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::View {

// The theme popup: one card per theme, the current one marked. Picking the other theme closes
// the popup and switches the theme, which rebuilds the screen.
class ThemeViewController : public PopupViewController {
public:
    ThemeViewController() = default;
    ThemeViewController(const ThemeViewController& other) : PopupViewController(other) {}

    // Nodes "Box/Theme<i>/Select" (the indicator of theme i); handlers "OnClickTheme<i>".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickTheme(int index);

protected:
    const char* MainButtonName() const override { return "ButtonClose"; }
    void OnInitialize() override;

private:
    std::vector<Engine::WeakRef<Engine::GameObject>> selects;
};

}  // namespace Orvane::UI::View
