#include "ui/game/GameComponents.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/ScreenTemplate.h"
#include "ui/game/BibleSourceButton.h"
#include "ui/game/ItemButton.h"
#include "ui/game/OptionButton.h"
#include "ui/game/QuestionArea.h"
#include "ui/game/Timer.h"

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
    ScreenTemplates::RegisterComponent("timer", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* timer = node.AddComponent<Timer>();
        timer->SetTotalTime(s.Float("totalTime", 25));
        const std::string number = s.String("preTextNumber");
        const std::string fill = s.String("fill");
        const std::string segments = s.String("imageTime");
        GameObject* from = &node;
        build.AfterTree([&build, from, timer, number, fill, segments] {
            if (!number.empty()) {
                auto* text = build.Find(*from, number).GetComponent<Engine::UI::Text>();
                if (!text) build.Fail("timer: the number '" + number + "' has no text");
                timer->preTextNumber = Engine::WeakRef<Engine::UI::Text>(text);
            }
            if (!fill.empty()) {
                auto* image = build.Find(*from, fill).GetComponent<Engine::UI::Image>();
                if (!image) build.Fail("timer: the ring '" + fill + "' has no image");
                timer->fill = Engine::WeakRef<Engine::UI::Image>(image);
            }
            if (!segments.empty()) timer->imageTime = Engine::WeakRef<GameObject>(&build.Find(*from, segments));
        });
    });
    ScreenTemplates::RegisterComponent("optionButton", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* option = node.AddComponent<OptionButton>();
        ReadSprites(s, "sprites", option->sprites);
        ReadColors(s, "colors", option->colors, build);
        ReadColors(s, "textColors", option->textColors, build);
    });
    ScreenTemplates::RegisterComponent("itemButton", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* item = node.AddComponent<ItemButton>();
        ReadSprites(s, "backgroundSprites", item->backgroundSprites);
        ReadColors(s, "imageColors", item->imageColors, build);
        ReadColors(s, "textColors", item->textColors, build);
    });
    ScreenTemplates::RegisterComponent("questionArea", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* area = node.AddComponent<QuestionArea>();
        ReadSprites(s, "sprites", area->sprites);
        ReadColors(s, "colors", area->colors, build);
    });
    ScreenTemplates::RegisterComponent("bibleSourceButton", [](Settings&, GameObject& node, TemplateBuild&) {
        node.AddComponent<BibleSourceButton>();
    });
}

}  // namespace Orvane::UI::Game
