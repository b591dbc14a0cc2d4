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
    // "variant": "video" (default) or "inter"; "animated": fades in and out (the new theme).
    ScreenTemplates::RegisterComponent("bibleSourceButton", [](Settings& s, GameObject& node, TemplateBuild& build) {
        const std::string variant = s.String("variant", "video");
        const bool animated = s.Bool("animated", false);
        if (variant == "video") {
            if (animated) node.AddComponent<New::VideoBibleSourceButton>();
            else node.AddComponent<VideoBibleSourceButton>();
        } else if (variant == "inter") {
            if (animated) node.AddComponent<New::InterBibleSourceButton>();
            else node.AddComponent<InterBibleSourceButton>();
        } else {
            build.Fail("bibleSourceButton: no variant '" + variant + "'");
        }
    });
}

}  // namespace Orvane::UI::Game
