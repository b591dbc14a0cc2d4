#pragma once

#include <memory>
#include <vector>

#include "framework/event/EventHandler.h"
#include "framework/ui/view/IViewElement.h"

namespace GameFramework::UI::View {

// The view stack. The empty root view sits at the bottom for ever; entering a cover view
// hides every view below it, a float view is drawn over the view below.
class ViewElementSystem {
public:
    // (previous view, new current view, immediate) of a push or a pop.
    struct ViewChangedArgs {
        std::shared_ptr<IViewElement> previous;
        std::shared_ptr<IViewElement> current;
        bool immediate = false;
    };

    ViewElementSystem();
    virtual ~ViewElementSystem() = default;
    ViewElementSystem(const ViewElementSystem&) = delete;
    ViewElementSystem& operator=(const ViewElementSystem&) = delete;

    void EnterView(std::shared_ptr<IViewElement> view, bool immediate);
    // Quits the current view (if any), then enters `view`.
    void ChangeView(std::shared_ptr<IViewElement> view, bool immediate);
    // Pops and destroys the current view and shows what lies below down to the first cover
    // view. False, with an empty view, when only the root is left.
    bool TryQuitView(std::shared_ptr<IViewElement>& view, bool immediate);

    // The top of the stack (the root when nothing else is there).
    IViewElement* CurrentView() const { return viewStack.empty() ? nullptr : viewStack.back().get(); }
    std::size_t Count() const { return viewStack.size(); }
    // The view at `index` from the bottom (0 is the root); null past the top.
    IViewElement* ViewAt(std::size_t index) const { return index < viewStack.size() ? viewStack[index].get() : nullptr; }

    EventHandlerEvent<ViewElementSystem*, const ViewChangedArgs&>& OnViewChanged() { return onViewChanged; }

private:
    static bool IsEmptyView(const IViewElement& view);

    std::vector<std::shared_ptr<IViewElement>> viewStack;  // back is the top
    EventHandlerEvent<ViewElementSystem*, const ViewChangedArgs&> onViewChanged;
};

}  // namespace GameFramework::UI::View
