/*
 * Keeps the stack of views and decides which are visible after each push or pop. Both operations
 * change the stack first, then raise onViewChanged, and only then show or destroy the view
 * concerned, so listeners already see the new top. Loops over the stack use a copy, since showing
 * and hiding can run code that changes it.
 */
#include "framework/ui/view/ViewElementSystem.h"

#include <utility>

#include "engine/Log.h"
#include "framework/ui/view/ViewElement.h"

namespace GameFramework::UI::View {

ViewElementSystem::ViewElementSystem() {
    // The stack is still empty here, so there is no previous view and no change event is raised.
    EnterView(std::make_shared<ViewElement>(std::make_shared<EmptyViewElementSettings>(), nullptr, nullptr), true);
}

bool ViewElementSystem::IsEmptyView(const IViewElement& view) {
    const IViewElementSettings* settings = view.Settings();
    // A view without settings also counts as empty, so it is neither shown, hidden nor popped.
    return !settings || settings->IsEmpty();
}

void ViewElementSystem::EnterView(std::shared_ptr<IViewElement> view, bool immediate) {
    if (!view) {
        Engine::Log::Error("EnterView without a view");
        return;
    }
    const IViewElementSettings* settings = view->Settings();
    if (settings && settings->ViewElementType() == ViewElementType::Cover) {
        // A copy: hiding may run code that changes the stack.
        auto below = viewStack;
        // From the top down: with root, A and B on the stack, B hides first, then A, and the root
        // is skipped.
        for (auto it = below.rbegin(); it != below.rend(); ++it) {
            if (IsEmptyView(**it)) continue;
            if (IVisibleElement* visible = (*it)->VisibleElement()) visible->Hide(immediate);
        }
    }
    std::shared_ptr<IViewElement> previous = viewStack.empty() ? nullptr : viewStack.back();
    if (previous) previous->SetViewElementState(ViewElementState::Background);
    viewStack.push_back(view);
    if (previous) onViewChanged.Raise(this, ViewChangedArgs{previous, view, immediate});
    if (!IsEmptyView(*view))
        if (IVisibleElement* visible = view->VisibleElement()) visible->Show(immediate);
}

void ViewElementSystem::ChangeView(std::shared_ptr<IViewElement> view, bool immediate) {
    std::shared_ptr<IViewElement> quit;
    // The result is ignored: with only the root left nothing is popped, and the new view goes
    // straight onto it.
    TryQuitView(quit, immediate);
    EnterView(std::move(view), immediate);
}

bool ViewElementSystem::TryQuitView(std::shared_ptr<IViewElement>& view, bool immediate) {
    view.reset();
    if (viewStack.size() < 2 || IsEmptyView(*viewStack.back())) return false;
    std::shared_ptr<IViewElement> popped = viewStack.back();
    viewStack.pop_back();
    std::shared_ptr<IViewElement> top = viewStack.back();
    view = popped;
    onViewChanged.Raise(this, ViewChangedArgs{popped, top, immediate});
    if (IVisibleElement* visible = popped->VisibleElement()) visible->Destroy(immediate);

    auto stack = viewStack;
    // With root, cover A and float B left, B is shown, then A, and the loop stops at A because it
    // covers the rest.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (IsEmptyView(**it)) continue;
        if (IVisibleElement* visible = (*it)->VisibleElement()) visible->Show(immediate);
        const IViewElementSettings* settings = (*it)->Settings();
        if (settings && settings->ViewElementType() == ViewElementType::Cover) break;
    }
    top->SetViewElementState(ViewElementState::Active);
    return true;
}

}  // namespace GameFramework::UI::View
