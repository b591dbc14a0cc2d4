#pragma once

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Node paths as dump-tree prints them: names from a scene root joined by '/'; a sibling that
// shares its name with earlier siblings gets its index among them ("Item[2]").
std::string NodePath(const GameObject* object);
GameObject* FindNode(std::string_view path);
// The UI tree: one line per node under every canvas, with its path, components, world
// rectangle and text.
std::string DumpTree();

// Script commands: tap PATH, dump-tree [FILE], screenshot FILE.
void RegisterScriptCommands();

}  // namespace Engine::UI
