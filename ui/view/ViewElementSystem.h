#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/audio/SoundType.h"
#include "engine/Event.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/ui/view/ViewElementSystem.h"
#include "records/ThemeType.h"
#include "ui/view/ViewElementSettings.h"
#include "app/view/ViewType.h"

namespace Orvane::UI::View {

class ViewElementController;

// The game's view stack: views are entered by type from their screen templates (cached by type
// and style), created under their layer, and drive the background, the top bar and the view
// sounds as they become current. The back key goes to the current view once it is shown.
class ViewElementSystem : public GameFramework::UI::View::ViewElementSystem {
public:
    using Base = GameFramework::UI::View::ViewElementSystem;
    // A parsed template with its settings.
    struct ViewPrefab {
        Engine::UI::ScreenTemplate screen;
        ViewElementSettings settings;
    };

    ViewElementSystem();

    // Listens to the back key of the main controller (when there is one).
    void Initialize();
    bool IsInitialize() const { return isInitialize; }

    // Pushes a new view of `type` (nothing but one error when it has no template: the current
    // view stays).
    void EnterView(ViewType type, bool immediate, const std::string& style);
    // Quits the current view and enters a new one of `type` (nothing but one error when it has no
    // template).
    void ChangeView(ViewType type, bool immediate, const std::string& style);
    // Quits every view down to the empty root, then enters a new one of `type` (nothing when
    // it has no template): home and a new play start a route, so nothing of the last one may
    // stay below them.
    void ChangeRootView(ViewType type, bool immediate, const std::string& style);
    using Base::TryQuitView;
    bool TryQuitView(bool immediate) {
        std::shared_ptr<GameFramework::UI::View::IViewElement> view;
        return TryQuitView(view, immediate);
    }

    // The type and controller of the view that last became current.
    ViewType CurrentViewType() const { return currentViewType; }
    ViewElementController* CurrentViewElementController() const;
    // The controller of the view of `type` nearest the top of the stack; null when none is on it.
    ViewElementController* TopmostViewElementController(ViewType type) const;
    // How many views of `type` are on the stack.
    int ViewCount(ViewType type) const;
    // False until a view has become current.
    bool HasCurrentView() const { return hasCurrentView; }

    // The back key: goes to the current view when its settings allow it and it takes input.
    void OnEscapeKeyDown();
    // Whether the plain template of `type` loads and reads (a missing or damaged one is logged
    // once, naming its file).
    bool HasTemplate(ViewType type);
    // The file the plain template of `type` and `style` is read from, for messages.
    static std::string TemplateFile(ViewType type, const std::string& style);
    // Empties the template cache and rebuilds the current view from the new theme's template.
    void ThemeChangedHandler(Strategy::Theme::ThemeType theme);

    // The theme whose templates are loaded (the theme record's; Normal without storage).
    static Strategy::Theme::ThemeType CurrentTheme();
    // Templates in the cache.
    std::size_t CachedViewCount() const;

private:
    bool TryGetViewPrefab(ViewType type, const std::string& style, std::shared_ptr<const ViewPrefab>& prefab);
    // Builds a view of `type` under its layer and initialises its controller.
    bool TryInstantiateView(ViewType type, const std::string& style, ViewElementController*& controller);
    void ViewChangedHandler(const ViewChangedArgs& e);
    static void PlaySound(SoundType type);

    std::map<ViewType, std::map<std::string, std::shared_ptr<const ViewPrefab>>> viewPrefabMap;
    ViewType currentViewType = ViewType::Loading;
    Engine::WeakRef<ViewElementController> currentViewElementController;
    bool hasCurrentView = false;
    bool isInitialize = false;
    Engine::Event<Base*, const ViewChangedArgs&>::Subscription viewChangedSubscription;
    Engine::Event<>::Subscription escapeSubscription;
};

}  // namespace Orvane::UI::View
