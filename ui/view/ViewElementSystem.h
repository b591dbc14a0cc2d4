#pragma once

#include <string>

#include "ui/view/ViewType.h"

namespace Orvane::UI::View {

// The game's view stack. For now it only remembers the view last entered; the view system
// builds the screens.
class ViewElementSystem {
public:
    void Initialize() { isInitialize = true; }
    bool IsInitialize() const { return isInitialize; }

    void EnterView(ViewType type, bool immediate, const std::string& style) {
        currentViewType = type;
        hasCurrentView = true;
    }

    // Quits the current view and enters `type`; for now it only records it like EnterView.
    void ChangeView(ViewType type, bool immediate, const std::string& style) { EnterView(type, immediate, style); }

    ViewType CurrentViewType() const { return currentViewType; }
    // False until a view has been entered.
    bool HasCurrentView() const { return hasCurrentView; }

private:
    bool isInitialize = false;
    ViewType currentViewType = ViewType::Loading;
    bool hasCurrentView = false;
};

}  // namespace Orvane::UI::View
