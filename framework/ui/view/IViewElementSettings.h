#pragma once

#include "framework/ui/view/ViewElementStates.h"

namespace GameFramework::UI::View {

// What the view stack needs to know of a view.
class IViewElementSettings {
public:
    virtual ~IViewElementSettings() = default;
    // The empty root view, which the stack never shows, hides or destroys.
    virtual bool IsEmpty() const = 0;
    virtual View::ViewElementType ViewElementType() const = 0;
};

// The settings of the empty root view.
class EmptyViewElementSettings final : public IViewElementSettings {
public:
    bool IsEmpty() const override { return true; }
    View::ViewElementType ViewElementType() const override { return View::ViewElementType::Cover; }
};

}  // namespace GameFramework::UI::View
