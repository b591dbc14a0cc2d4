/*
 * Keeps the list of live canvases and runs fitting, layout, drawing and raycasting over it.
 * Drawing and raycasting share the same layer list and the same tree walk, one from back to front
 * and the other reversed, so what is seen on top is also hit first. Layout runs before either,
 * because both depend on settled rectangles. A nested canvas that overrides sorting is left out of
 * its parent's walk and visited as a separate layer, which is why inherited group state has to be
 * looked up again at each layer's root.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {
namespace {
struct State {
    std::vector<Canvas*> canvases;  // in the order they came alive
    bool layoutDirty = true;
    bool layingOut = false;
    bool installed = false;
    Event<> onLayout;
};

State& S() {
    static State state;
    return state;
}

// Keeps overwriting the result on the way up, so the topmost canvas wins; a canvas with none above
// it is its own root.
Canvas* RootOf(const Canvas* canvas) {
    Canvas* root = const_cast<Canvas*>(canvas);
    GameObject* owner = canvas->Owner();
    for (GameObject* p = owner ? owner->Parent() : nullptr; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

// A canvas below the layer root that draws as a layer of its own.
bool StartsOwnLayer(const GameObject* node) {
    auto* canvas = node->GetComponent<Canvas>();
    return canvas && canvas->Enabled() && canvas->OverrideSorting();
}

float AlphaAbove(const GameObject* node) { return node ? GroupState::Of(node).alpha : 1.0f; }

// Draws a node's own graphics, then its children over them. The context's alpha is changed for the
// subtree and put back at the end, so siblings do not inherit it.
void DrawNode(GameObject* node, DrawContext& context, bool layerRoot) {
    if (!node->ActiveInHierarchy()) return;
    // The layer's own root must pass this test, or an overriding canvas would never be drawn.
    if (!layerRoot && StartsOwnLayer(node)) return;
    float alphaAbove = context.alpha;
    if (auto* group = node->GetComponent<CanvasGroup>(); group && group->Enabled())
        context.alpha = group->IgnoreParentGroups() ? group->Alpha() : context.alpha * group->Alpha();
    if (context.alpha > 0) {
        // Collected once, so each scope that was begun is also ended, even if its component is
        // disabled while the subtree draws.
        auto scopes = node->GetComponents<IDrawScope>();
        std::erase_if(scopes, [](IDrawScope* scope) {
            auto* component = dynamic_cast<Component*>(scope);
            return !component || !component->Enabled();
        });
        for (auto* scope : scopes) scope->BeginDraw(context);
        for (auto* graphic : node->GetComponents<Graphic>())
            if (graphic->Enabled() && graphic->GetRectTransform()) graphic->Draw(context);
        // Children may be added or removed while drawing; walk by index.
        for (std::size_t i = 0; i < node->ChildCount(); ++i) DrawNode(node->GetChild(i), context, false);
        // Ended in reverse, so that several scopes on one node nest properly.
        for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) (*it)->EndDraw(context);
    }
    context.alpha = alphaAbove;
}

// Filters on the node and on every ancestor must accept the point; disabled ones have no say.
bool PassesFilters(const GameObject* node, Vector2 world) {
    for (const GameObject* o = node; o; o = o->Parent())
        for (auto* filter : o->GetComponents<IRaycastFilter>()) {
            auto* component = dynamic_cast<const Component*>(filter);
            if (component && component->Enabled() && !filter->IsRaycastLocationValid(world)) return false;
        }
    return true;
}

// Graphics of a layer hit at `world`, in draw order.
void CollectHits(GameObject* node, Vector2 world, bool blocks, bool layerRoot, std::vector<Graphic*>& hits) {
    if (!node->ActiveInHierarchy()) return;
    if (!layerRoot && StartsOwnLayer(node)) return;
    // Same rule as the alpha in drawing: a group that ignores its parents replaces the inherited
    // value, any other can only switch it off. A non-blocking node still has its children visited,
    // since one of them may start afresh.
    if (auto* group = node->GetComponent<CanvasGroup>(); group && group->Enabled())
        blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts() : blocks && group->BlocksRaycasts();
    if (blocks)
        for (auto* graphic : node->GetComponents<Graphic>())
            if (graphic->Enabled() && graphic->RaycastTarget() && graphic->GetRectTransform() && graphic->Raycast(world) &&
                PassesFilters(node, world))
                hits.push_back(graphic);
    for (std::size_t i = 0; i < node->ChildCount(); ++i) CollectHits(node->GetChild(i), world, blocks, false, hits);
}
}  // namespace

void CanvasSystem::Register(Canvas* canvas) {
    auto& list = S().canvases;
    // Registering twice keeps the first position, which decides ties in the draw order.
    if (std::find(list.begin(), list.end(), canvas) == list.end()) list.push_back(canvas);
    // A new root canvas has its size at once, before the next frame fits it again.
    Vector2 size = Screen::Size();
    if (size.x > 0 && size.y > 0 && canvas->IsRootCanvas()) canvas->FitScreen(size);
}

void CanvasSystem::Unregister(Canvas* canvas) { std::erase(S().canvases, canvas); }

void CanvasSystem::MarkLayoutDirty() { S().layoutDirty = true; }
bool CanvasSystem::LayoutDirty() { return S().layoutDirty; }
void CanvasSystem::ClearLayoutDirty() { S().layoutDirty = false; }
Event<>& CanvasSystem::OnLayout() { return S().onLayout; }

void CanvasSystem::UpdateLayout() {
    auto& s = S();
    // The second test stops a listener that asks for layout during the pass from starting it
    // again.
    if (!s.layoutDirty || s.layingOut) return;
    s.layingOut = true;
    s.onLayout.Raise();
    s.layingOut = false;
    // Cleared after the listeners ran, so marks they set by moving rectangles are dropped instead
    // of causing another pass.
    s.layoutDirty = false;
}

void CanvasSystem::Install() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Application::Hook(FramePhase::Late).Add([] {
        Vector2 size = Screen::Size();
        if (size.x > 0 && size.y > 0) FitRoots(size);
        UpdateLayout();
    });
}

std::vector<Canvas*> CanvasSystem::Layers() {
    std::vector<Canvas*> layers;
    const auto& all = S().canvases;
    for (Canvas* root : all) {
        if (!root->IsRootCanvas()) continue;
        layers.push_back(root);
        // Nested canvases without the override draw inside their parent's layer. If the topmost
        // canvas is not registered, no root matches and its nested canvases get no layer either.
        for (Canvas* nested : all)
            if (nested != root && !nested->IsRootCanvas() && nested->OverrideSorting() && RootOf(nested) == root)
                layers.push_back(nested);
    }
    // The sort must be stable to keep ties in collection order. Roots A (0) and B (5) with a
    // canvas N (3) nested in A give A, N, B; with N at 0 it still follows A.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return layers;
}

void CanvasSystem::FitRoots(Vector2 pixels) {
    for (Canvas* canvas : S().canvases)
        if (canvas->IsRootCanvas()) canvas->FitScreen(pixels);
}

void CanvasSystem::Draw(Render::Renderer& renderer) {
    Vector2 pixels(static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height()));
    FitRoots(pixels);
    UpdateLayout();
    DrawContext context{renderer, pixels.y};
    for (Canvas* layer : Layers()) {
        GameObject* owner = layer->Owner();
        if (!owner || !owner->IsLive()) continue;
        // Only root canvases are fitted, so a nested layer takes the scale from its root.
        context.pixelScale = RootOf(layer)->ScaleFactor();
        // Starts from the parent because DrawNode applies the group on the owner itself; including
        // it here would count its alpha twice.
        context.alpha = AlphaAbove(owner->Parent());
        DrawNode(owner, context, true);
    }
}

std::vector<Graphic*> CanvasSystem::RaycastAll(Vector2 world) {
    UpdateLayout();
    std::vector<Graphic*> result;
    auto layers = Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        GameObject* owner = (*it)->Owner();
        if (!owner || !owner->IsLive()) continue;
        std::vector<Graphic*> hits;
        bool blocks = owner->Parent() ? GroupState::Of(owner->Parent()).blocksRaycasts : true;
        CollectHits(owner, world, blocks, true, hits);
        // Hits arrive in draw order and are appended backwards: a lower layer with a, b and an
        // upper one with c give c, b, a.
        result.insert(result.end(), hits.rbegin(), hits.rend());
    }
    return result;
}

Graphic* CanvasSystem::Raycast(Vector2 world) {
    auto hits = RaycastAll(world);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace Engine::UI
