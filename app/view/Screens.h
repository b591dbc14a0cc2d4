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
    // Quits every view down to the root, then enters the view of `type`: home and a new
    // play start a route, so nothing of the last one stays below them.
    virtual void ChangeRootView(UI::View::ViewType type) = 0;
    // Shows the localized text of `key` in the toast, when there is one.
    virtual void ShowToast(const std::string& key) = 0;

protected:
    ~Screens() = default;
};

}  // namespace Orvane
