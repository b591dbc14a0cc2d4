/*
 * Registers the "bibleSourceButton" component with the screen templates; its callback adds a
 * BibleSourceButton to the node and uses neither the settings nor the build, so the component
 * takes no options.
 */
#include "ui/game/GameComponents.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/ScreenTemplate.h"
#include "ui/game/BibleSourceButton.h"

namespace Orvane::UI::Game {
namespace {
using Engine::GameObject;
using Engine::UI::ScreenTemplates;
using Engine::UI::TemplateBuild;
using Settings = Engine::UI::TemplateSettings;

}  // namespace

void RegisterGameComponents() {
    ScreenTemplates::RegisterComponent("bibleSourceButton", [](Settings&, GameObject& node, TemplateBuild&) {
        node.AddComponent<BibleSourceButton>();
    });
}

}  // namespace Orvane::UI::Game
