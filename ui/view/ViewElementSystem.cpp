/*
 * Keeps the stack of screens and reacts when another one becomes current. Entering a view by type
 * takes its template from the cache or from storage, builds it under its layer, initialises its
 * controller and only then touches the stack, so a failed template leaves the stack as it was. The
 * base class raises the view change event, and its handler updates background, float buttons and
 * sound and records the current view. That record decides which controller gets the back key and
 * which view is rebuilt after a theme change.
 */
#include "ui/view/ViewElementSystem.h"

#include "services/ads/AdOverlay.h"
#include "app/AppEvents.h"
#include "app/SystemManager.h"
#include "ui/UISystemManager.h"
#include "app/audio/AudioController.h"
#include "app/storage/StorageSystem.h"
#include "engine/Log.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/layer/GameLayerController.h"
#include "ui/view/ViewComponents.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

ViewElementSystem::ViewElementSystem() {
    // The components must be registered before a template that uses them is built, so this comes
    // before any view can be entered.
    RegisterViewComponents();
    viewChangedSubscription =
        OnViewChanged().Subscribe([this](Base*, const ViewChangedArgs& e) { ViewChangedHandler(e); });
}

void ViewElementSystem::Initialize() {
    // A second call returns here and leaves the back key subscription as it is.
    if (isInitialize) return;
    isInitialize = true;
    if (AppEvents* app = AppEvents::Current())
        escapeSubscription = app->OnGetKeyEscapeDown().Subscribe([this] { OnEscapeKeyDown(); });
}

ViewElementController* ViewElementSystem::CurrentViewElementController() const {
    return currentViewElementController.Get();
}

Strategy::Theme::ThemeType ViewElementSystem::CurrentTheme() {
    if (auto* storage = SystemManager::Storage()) return storage->UserData().Theme().CurrentTheme();
    return Strategy::Theme::ThemeType::Normal;
}

std::size_t ViewElementSystem::CachedViewCount() const {
    std::size_t count = 0;
    // Null entries stand for templates that failed, so they are not counted: three styles tried
    // with one failure give 2.
    for (const auto& [type, styles] : viewPrefabMap)
        for (const auto& [style, prefab] : styles) count += prefab != nullptr;
    return count;
}

std::string ViewElementSystem::TemplateFile(ViewType type, const std::string& style) {
    return GameFramework::Storage::Path::GetResourcePath(
               Storage::ResourcePath::GetViewPath(ToString(type), CurrentTheme(), style)) +
           ".json";
}

bool ViewElementSystem::HasTemplate(ViewType type) {
    std::shared_ptr<const ViewPrefab> prefab;
    // A successful check also fills the cache, so entering this type with an empty style
    // afterwards does not parse the file again.
    return TryGetViewPrefab(type, "", prefab);
}

// Returns the cached template or loads, parses and checks it once. The cache key is type and style
// without the theme, so the map must be emptied when the theme changes. `prefab` is non-null
// exactly when the result is true.
bool ViewElementSystem::TryGetViewPrefab(ViewType type, const std::string& style,
                                         std::shared_ptr<const ViewPrefab>& prefab) {
    auto& styles = viewPrefabMap[type];
    if (auto found = styles.find(style); found != styles.end()) {
        prefab = found->second;  // empty for a template already found missing or damaged
        return prefab != nullptr;
    }
    prefab.reset();
    // A template that cannot be used is remembered as such, so it is reported once.
    styles[style] = nullptr;
    const Strategy::Theme::ThemeType theme = CurrentTheme();
    Storage::StorageSystem::TextAsset text;
    if (!Storage::StorageSystem::TryLoadView(ToString(type), theme, style, text)) {
        Engine::Log::Error("No screen template for view " + std::string(ToString(type)) + ": " + TemplateFile(type, style) +
                           " is missing" +
                           (hasCurrentView ? "; staying on view " + std::string(ToString(currentViewType)) : std::string()));
        return false;
    }
    // A style is appended after a hyphen, so style "big" ends the name in "-big"; an empty style
    // adds nothing.
    std::string source = std::string(ToString(type)) + (style.empty() ? "" : "-" + style);
    auto screen = Engine::UI::ScreenTemplates::Parse(text.text, source);
    if (!screen) return false;  // logged by the parser
    auto loaded = std::make_shared<ViewPrefab>();
    std::string error;
    if (!ViewElementSettings::TryRead(screen->view, loaded->settings, error)) {
        Engine::Log::Error("Screen template " + source + " rejected: " + error);
        return false;
    }
    // The type inside the template must match the one asked for, because the change handler later
    // takes the current type from these settings. A Loading template stored under another type's
    // path is refused here.
    if (loaded->settings.viewType != type) {
        Engine::Log::Error("Screen template " + source + " rejected: it is the template of " +
                           std::string(ToString(loaded->settings.viewType)));
        return false;
    }
    loaded->screen = std::move(*screen);
    // Replaces the null marker set above, now that every check has passed.
    styles[style] = loaded;
    prefab = std::move(loaded);
    return true;
}

// Builds a view but does not put it on the stack; the callers do that. `controller` is null
// whenever the result is false.
bool ViewElementSystem::TryInstantiateView(ViewType type, const std::string& style, ViewElementController*& controller) {
    controller = nullptr;
    std::shared_ptr<const ViewPrefab> prefab;
    if (!TryGetViewPrefab(type, style, prefab)) return false;
    Engine::GameObject* layer = nullptr;
    switch (prefab->settings.viewLayer) {
        case ViewLayer::GameViewLayer: layer = GameLayerController::ViewLayer(); break;
        case ViewLayer::PopupLayer: layer = GameLayerController::PopupLayer(); break;
        case ViewLayer::GuideLayer: layer = GameLayerController::GuideLayer(); break;
    }
    // A missing layer is no reason to stop: the view is still built, with a null parent.
    if (!layer) Engine::Log::Warning("No screen layer for view " + std::string(ToString(type)));
    Engine::GameObject* root = Engine::UI::ScreenTemplates::Build(prefab->screen, layer);
    if (!root) return false;  // logged by the builder
    controller = root->GetComponent<ViewElementController>();
    if (!controller) {
        Engine::Log::Error("Screen template " + prefab->screen.source + " has no view controller");
        // The objects already built are destroyed, so a failed view leaves nothing on the screen.
        Engine::DestroyImmediate(root);
        return false;
    }
    // Each view gets its own settings: views may change theirs.
    controller->SetSettings(std::make_shared<ViewElementSettings>(prefab->settings));
    // Settings and system must both be set before Initialize: OnInitialize links the settings to
    // the controller, and without them it would log an error and use defaults.
    controller->SetViewElementSystem(this);
    controller->Initialize();
    return true;
}

void ViewElementSystem::EnterView(ViewType type, bool immediate, const std::string& style) {
    ViewElementController* controller = nullptr;
    if (!TryInstantiateView(type, style, controller)) return;
    Base::EnterView(controller->SharedViewElement(), immediate);
    // The Loading screen enters without a sound.
    if (type != ViewType::Loading) PlaySound(SoundType::ViewEnter);
}

void ViewElementSystem::ChangeView(ViewType type, bool immediate, const std::string& style) {
    ViewElementController* controller = nullptr;
    if (!TryInstantiateView(type, style, controller)) return;
    Base::ChangeView(controller->SharedViewElement(), immediate);
    PlaySound(SoundType::ViewEnter);
}

void ViewElementSystem::ChangeRootView(ViewType type, bool immediate, const std::string& style) {
    ViewElementController* controller = nullptr;
    if (!TryInstantiateView(type, style, controller)) return;
    // The new view is built before the old ones quit, so a bad template cannot leave the player on
    // an empty stack. The loop ends when TryQuitView finds nothing more to quit.
    while (TryQuitView(immediate)) {
    }
    Base::EnterView(controller->SharedViewElement(), immediate);
    PlaySound(SoundType::ViewEnter);
}

namespace {
// Gives null for a null view, for null settings and for settings of another class, such as those
// of the empty root, so callers need one test.
const ViewElementSettings* SettingsOf(const GameFramework::UI::View::IViewElement* view) {
    return view ? dynamic_cast<const ViewElementSettings*>(view->Settings()) : nullptr;
}
}  // namespace

ViewElementController* ViewElementSystem::TopmostViewElementController(ViewType type) const {
    // Counts down with an unsigned index: the test reads the value before the decrement, so 3
    // views are visited as 2, 1, 0 and an empty stack is not entered.
    for (std::size_t index = Count(); index-- > 0;)
        if (const ViewElementSettings* settings = SettingsOf(ViewAt(index)); settings && settings->viewType == type)
            return settings->ViewElementController();
    return nullptr;
}

int ViewElementSystem::ViewCount(ViewType type) const {
    int count = 0;
    for (std::size_t index = 0; index < Count(); ++index)
        if (const ViewElementSettings* settings = SettingsOf(ViewAt(index)); settings && settings->viewType == type) ++count;
    return count;
}

// Runs on each view change. The change flags say whether a view has an opinion: with
// changeFloatButton false the buttons stay as the last view left them, while true with
// showBackButton false hides the back button. Falling back to the empty root returns early, so the
// recorded type keeps its last value.
void ViewElementSystem::ViewChangedHandler(const ViewChangedArgs& e) {
    if (!e.current) return;
    auto* settings = dynamic_cast<ViewElementSettings*>(e.current->Settings());
    if (!settings) return;  // the empty root
    if (settings->changeBackground)
        if (auto* ui = SystemManager::UI(); ui && ui->Background())
            ui->Background()->UpdateBackground(settings->backgroundType, e.immediate, false);
    if (auto* floatUI = FloatUILayerController::Instance()) {
        if (settings->changeFloatButton) {
            floatUI->SetShopShow(settings->showShopButton, e.immediate);
            floatUI->SetBackShow(settings->showBackButton, e.immediate);
        }
        // Whether the shop button takes input has its own flag, so a view can alter that without
        // showing or hiding it.
        if (settings->changeFloatButtonRaycast) floatUI->SetShopEnable(settings->shopButtonRaycast);
    }
    currentViewType = settings->viewType;
    currentViewElementController = Engine::WeakRef<ViewElementController>(settings->ViewElementController());
    hasCurrentView = true;
    // A change from no view or from empty settings plays no quit sound.
    if (!e.previous || !e.previous->Settings() || e.previous->Settings()->IsEmpty()) return;
    PlaySound(SoundType::ViewQuit);
}

void ViewElementSystem::OnEscapeKeyDown() {
    // An advert over the screen takes the key first.
    if (auto* overlay = ::Orvane::Ads::AdOverlay::Current(); overlay && overlay->Back()) return;
    // The weak reference can be empty once the view is gone, hence the null test. The settings and
    // the interactable object must then both allow the key.
    ViewElementController* controller = CurrentViewElementController();
    if (!controller || !controller->Settings() || !controller->Settings()->EnableEscapeKeyDown()) return;
    auto* interactable = controller->InteractableElement();
    if (!interactable || !interactable->Interactable()) return;
    controller->EscapeKeyDown();
}

void ViewElementSystem::ThemeChangedHandler(Strategy::Theme::ThemeType) {
    // The cache has to be emptied first, or ChangeView would find the old theme's template under
    // the same type and style. Remembered failures go too, so they are tried again. The argument
    // is not read: templates load by CurrentTheme, so the stored theme must already be the new
    // one.
    viewPrefabMap.clear();
    if (hasCurrentView) ChangeView(currentViewType, false, "");
}

void ViewElementSystem::PlaySound(SoundType type) {
    // Without an audio controller the sound is skipped.
    if (auto* audio = AudioController::Instance()) audio->PlaySound(type);
}

}  // namespace Orvane::UI::View
