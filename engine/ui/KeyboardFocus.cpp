/*
 * Keeps one focused button and lets keys move and press it. Each Update first lets a newly hovered
 * button take the focus, then either moves the focus by Tab or arrows, or presses the focused
 * button. Whether a button counts is decided by asking EventSystem what a pointer at its middle
 * would hit, so covered buttons drop out of both the Tab order and the focus. The state is one
 * shared static holding weak references, so destroyed objects simply read as null.
 */
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
struct State {
    WeakRef<Button> focused;
    WeakRef<GameObject> lastHovered;
    bool installed = false;
};

State& S() {
    static State state;
    return state;
}

// The button's rectangle in UI world space (y up).
bool WorldRect(const Button* button, Rect& rect) {
    auto* rt = RectTransform::Of(button->Owner());
    if (!rt) return false;
    Rect local = rt->GetRect();
    if (local.IsEmpty()) return false;
    // Two opposite corners are enough for the middle, which is what the callers use: the midpoint
    // of a diagonal stays the centre under any affine transform. The min and max sort the edges
    // when a flip swaps them.
    Vector2 a = rt->TransformPoint({local.Left(), local.Top()});
    Vector2 b = rt->TransformPoint({local.Right(), local.Bottom()});
    rect = Rect::FromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    return !rect.IsEmpty();
}

// Accepts null, so Focused can pass on an expired reference. The hit may be a descendant of the
// button's object, such as its label; anything else on top makes the button unreachable.
bool IsReachable(const Button* button) {
    if (!button || !button->IsInteractable()) return false;
    Rect rect;
    if (!WorldRect(button, rect)) return false;
    GameObject* hit = EventSystem::HitObject(rect.Center());
    const GameObject* owner = button->Owner();
    return hit && (hit == owner || hit->IsDescendantOf(owner));
}

void Collect(GameObject* node, std::vector<Button*>& out) {
    if (!node->ActiveInHierarchy()) return;
    for (auto* button : node->GetComponents<Button>())
        if (IsReachable(button)) out.push_back(button);
    for (std::size_t i = 0; i < node->ChildCount(); ++i) Collect(node->GetChild(i), out);
}

// The zero fallback is not expected for buttons from Reachable or Focused, since those have
// already passed WorldRect.
Vector2 Middle(const Button* button) {
    Rect rect;
    return WorldRect(button, rect) ? rect.Center() : Vector2();
}

// The nearest button from `from` in a direction (world space, y up), weighing sideways
// distance double so that a straight neighbour wins.
Button* Nearest(const std::vector<Button*>& buttons, const Button* from, Vector2 direction) {
    Vector2 origin = Middle(from);
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : buttons) {
        if (b == from) continue;
        Vector2 d = Middle(b) - origin;
        // The dot product is the distance in the wanted direction, and the cross product below is
        // the distance to the side. Going right, a button at (100, 0) scores 100 and one at (60,
        // 30) scores 60 + 2 * 30 = 120, so the straight one wins although it is further along.
        float along = d.x * direction.x + d.y * direction.y;
        // Drops buttons that lie behind or level with the start.
        if (along <= 1) continue;
        float across = std::fabs(d.x * direction.y - d.y * direction.x);
        float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    return best;
}

void FollowPointer() {
    auto& s = S();
    GameObject* hovered = EventSystem::Pointer().hovered;
    // Acts on a change of the hovered object only; otherwise a resting mouse would pull the focus
    // back after every key move.
    if (hovered == s.lastHovered.Get()) return;
    s.lastHovered = WeakRef<GameObject>(hovered);
    for (GameObject* o = hovered; o; o = o->Parent())
        if (auto* button = o->GetComponent<Button>()) {
            // The search ends at the first button upwards even when it is not interactable, so a
            // disabled button does not pass the hover on to one that encloses it. Leaving all
            // buttons keeps the old focus.
            if (button->IsInteractable()) s.focused = WeakRef<Button>(button);
            return;
        }
}
}  // namespace

std::vector<Button*> KeyboardFocus::Reachable() {
    std::vector<Button*> buttons;
    for (const auto& root : Scene::Roots()) Collect(root.get(), buttons);
    // Rows from the top (a small band counts as one row), then left to right.
    std::stable_sort(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
        // World y points up, so the larger y comes first.
        Vector2 ma = Middle(a), mb = Middle(b);
        if (std::fabs(ma.y - mb.y) > 8) return ma.y > mb.y;
        return ma.x < mb.x;
    });
    return buttons;
}

// Checked anew on every call without clearing the reference, so a button covered for a while has
// its focus back once it is uncovered.
Button* KeyboardFocus::Focused() {
    Button* button = S().focused.Get();
    return IsReachable(button) ? button : nullptr;
}

void KeyboardFocus::SetFocused(Button* button) { S().focused = WeakRef<Button>(button); }

void KeyboardFocus::Update() {
    // Runs before the keys are read, so a key in the same frame acts on the button just hovered.
    FollowPointer();
    bool tab = Input::GetKeyDown(Key::Tab);
    Vector2 direction;
    if (Input::GetKeyDown(Key::Up)) direction = {0, 1};
    else if (Input::GetKeyDown(Key::Down)) direction = {0, -1};
    else if (Input::GetKeyDown(Key::Left)) direction = {-1, 0};
    else if (Input::GetKeyDown(Key::Right)) direction = {1, 0};
    bool move = tab || direction.x != 0 || direction.y != 0;
    Button* focused = Focused();
    if (move) {
        auto buttons = Reachable();
        if (buttons.empty()) return;
        Button* next = nullptr;
        // With no usable focus, any of the move keys starts at the first button in Tab order.
        if (!focused) {
            next = buttons.front();
        } else if (tab) {
            auto it = std::find(buttons.begin(), buttons.end(), focused);
            std::ptrdiff_t i = it - buttons.begin();
            std::ptrdiff_t n = static_cast<std::ptrdiff_t>(buttons.size());
            // Adding n before subtracting keeps the remainder from going negative: with 3 buttons,
            // stepping back from 0 gives (0 + 3 - 1) % 3 = 2.
            i = Input::GetKey(Key::Shift) ? (i + n - 1) % n : (i + 1) % n;
            next = buttons[static_cast<std::size_t>(i)];
        } else {
            next = Nearest(buttons, focused, direction);
        }
        if (next) SetFocused(next);
        return;
    }
    for (Key key : {Key::Return, Key::Space})
        if (focused && Input::GetKeyDown(key)) {
            // Taken before the press, so code run by the press no longer finds the key. The return
            // keeps Enter and Space in one frame from pressing twice.
            Input::Consume(key);
            focused->Press();
            return;
        }
}

void KeyboardFocus::Draw(Render::Renderer& renderer) {
    Button* button = Focused();
    if (!button) return;
    auto* rt = RectTransform::Of(button->Owner());
    if (!rt) return;
    Rect r = DrawContext::PixelBounds(*rt, static_cast<float>(renderer.Height()));
    Canvas* canvas = Canvas::Of(button->Owner());
    float scale = canvas ? std::max(0.25f, canvas->ScaleFactor()) : 1.0f;
    // A white ring in a dark edge shows on light and dark buttons alike.
    float gap = std::max(3.0f, std::round(6 * scale)), line = std::max(4.0f, std::round(8 * scale)), edge = std::max(1.0f, std::round(2 * scale));
    // The side strips stop short of the top and bottom ones, so the translucent colours do not
    // overlap at the corners.
    auto frame = [&](Rect box, float width, Color color) {
        renderer.FillRect({box.x, box.y, box.width, width}, color);
        renderer.FillRect({box.x, box.Bottom() - width, box.width, width}, color);
        renderer.FillRect({box.x, box.y + width, width, box.height - 2 * width}, color);
        renderer.FillRect({box.Right() - width, box.y + width, width, box.height - 2 * width}, color);
    };
    Rect outer = Rect::FromEdges(r.Left() - gap - line - edge, r.Top() - gap - line - edge, r.Right() + gap + line + edge,
                                 r.Bottom() + gap + line + edge);
    frame(outer, edge, Color(0.08f, 0.08f, 0.16f, 0.9f));
    Rect ring = Rect::FromEdges(outer.Left() + edge, outer.Top() + edge, outer.Right() - edge, outer.Bottom() - edge);
    frame(ring, line, Color(1, 1, 1, 0.95f));
    Rect inner = Rect::FromEdges(ring.Left() + line, ring.Top() + line, ring.Right() - line, ring.Bottom() - line);
    frame(inner, edge, Color(0.08f, 0.08f, 0.16f, 0.9f));
}

void KeyboardFocus::Install() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Application::Hook(FramePhase::Input).Add([] { Update(); });
}

// Leaves installed set, because the hook stays in the frame loop and a later Install must not add
// a second one.
void KeyboardFocus::Reset() {
    S().focused.Reset();
    S().lastHovered.Reset();
}

}  // namespace Engine::UI
