#include "ui/game/GameComponents.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/ScreenTemplate.h"
#include "ui/game/BibleSourceButton.h"
#include "ui/game/ItemButton.h"

namespace Orvane::UI::Game {
namespace {
using Engine::GameObject;
using Engine::UI::ScreenTemplates;
using Engine::UI::TemplateBuild;
using Settings = Engine::UI::TemplateSettings;

// A list of exactly N sprite names (or none).
template <std::size_t N>
void ReadSprites(Settings& s, const char* key, std::array<std::string, N>& out) {
    std::vector<std::string> names = s.Strings(key);
    if (names.empty()) return;
    if (names.size() != N) s.Fail(key, "needs " + std::to_string(N) + " sprite names");
    for (std::size_t i = 0; i < N; ++i) out[i] = names[i];
}

// A list of exactly N colours (or none).
template <std::size_t N>
void ReadColors(Settings& s, const char* key, std::array<Engine::Color, N>& out, const TemplateBuild& build) {
    const nlohmann::json& list = s.Raw(key);
    if (list.is_null()) return;
    if (!list.is_array() || list.size() != N) s.Fail(key, "needs " + std::to_string(N) + " colours");
    for (std::size_t i = 0; i < N; ++i) {
        nlohmann::json one = {{"c", list[i]}};
        Settings single(one, key, build);
        out[i] = single.Colour("c", out[i]);
    }
}

}  // namespace

void RegisterGameComponents() {
    ScreenTemplates::RegisterComponent("itemButton", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* item = node.AddComponent<ItemButton>();
        ReadSprites(s, "backgroundSprites", item->backgroundSprites);
        ReadColors(s, "imageColors", item->imageColors, build);
        ReadColors(s, "textColors", item->textColors, build);
    });
    ScreenTemplates::RegisterComponent("bibleSourceButton", [](Settings&, GameObject& node, TemplateBuild&) {
        node.AddComponent<BibleSourceButton>();
    });
}

}  // namespace Orvane::UI::Game
