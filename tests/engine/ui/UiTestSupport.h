#pragma once

#include <string>

#include "UiFixture.h"

// UI tests of the widgets: nodes by size, and rects as a layout measures them.
class WidgetTest : public UiEngineTest {
protected:
    // A centred node of `size` in the scene.
    static Engine::UI::RectTransform* Sized(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                                            Engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* rt = Engine::UI::RectTransform::Create(name, parent);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        return rt;
    }
};

// A child's rect as a layout sees it: its top left measured from the parent's top left, y down.
inline Engine::Rect FromTopLeft(const Engine::UI::RectTransform& child) {
    Engine::Rect parent = child.ParentRect();
    Engine::Rect own = child.GetRect();
    Engine::Vector2 pivot = child.LocalPosition();
    float left = pivot.x + own.x, top = pivot.y + own.y + own.height;
    return {left - parent.x, parent.y + parent.height - top, own.width, own.height};
}
