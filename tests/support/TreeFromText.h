#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/ScreenTemplate.h"
#include "ui/view/ViewComponents.h"

namespace TestSupport {

// Builds a node tree from the text of one template node, as a screen template writes it:
//     {"name": "Timer", "components": [{"type": "timer", "number": "Number"}],
//      "children": [{"name": "Number", "active": false, "components": [{"type": "text"}]}]}
// Every component type of the game is known. The tree is active (its components have woken);
// text the template reader refuses fails the test and gives null (the log says why).
inline Engine::GameObject* TreeFromText(std::string_view node, Engine::GameObject* parent = nullptr) {
    Orvane::UI::View::RegisterViewComponents();
    const std::string text = "{\"root\": " + std::string(node) + "}";
    auto parsed = Engine::UI::ScreenTemplates::Parse(text, "test tree");
    Engine::GameObject* root = parsed ? Engine::UI::ScreenTemplates::Build(*parsed, parent) : nullptr;
    if (!root) ADD_FAILURE() << "the tree text was refused:\n" << node;
    return root;
}

}  // namespace TestSupport
