#pragma once

#include <string>

#include "app/view/ViewType.h"

namespace Orvane {

// The screen effects game logic asks for. The UI system fills it; managers below ui/ call it
// instead of including a screen's header.
class Screens {
public:
    // Pushes the view of `type` over the current one.
    virtual void EnterView(UI::View::ViewType type) = 0;
    // Replaces the current view with the view of `type`.
    virtual void ChangeView(UI::View::ViewType type) = 0;
    // Replaces every view of the current route with the view of `type`.
    virtual void ChangeRootView(UI::View::ViewType type) = 0;
    // Shows the localized text of `key` in the toast, when there is one.
    virtual void ShowToast(const std::string& key) = 0;

protected:
    ~Screens() = default;
};

}  // namespace Orvane
