#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace UiTest {

// A UI node in the scene with its rect.
inline Engine::UI::RectTransform* Node(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                                       Engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto* object = Engine::GameObject::Create(name, parent);
    auto* rt = object->AddComponent<Engine::UI::RectTransform>();
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    return rt;
}

// A child's rect as a layout sees it: its top left measured from the parent's top left, y down.
inline Engine::Rect FromTopLeft(const Engine::UI::RectTransform& child) {
    Engine::Rect parent = child.ParentRect();
    Engine::Rect own = child.GetRect();
    Engine::Vector2 pivot = child.LocalPosition();
    float left = pivot.x + own.x, top = pivot.y + own.y + own.height;
    return {left - parent.x, parent.y + parent.height - top, own.width, own.height};
}

}  // namespace UiTest
