#include "framework/localization/LocalizationTemplates.h"

#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationImage.h"
#include "framework/localization/LocalizationText.h"

namespace GameFramework::Localization {

void RegisterTemplateComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    using Engine::UI::ScreenTemplates;
    using Engine::UI::TemplateSettings;
    ScreenTemplates::RegisterComponent("localizationText", [](TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
        std::string key = s.String("key");
        if (key.empty()) s.Fail("key", "must name a localization key");
        TextType type = s.Enum("textType", TextType::Normal,
                               {{"Normal", TextType::Normal}, {"ToUpper", TextType::ToUpper}, {"ToLower", TextType::ToLower}});
        auto* text = node.AddComponent<LocalizationText>(key, type);
        // The template's own text shows until a lookup succeeds.
        if (auto* shown = node.GetComponent<Engine::UI::Text>()) text->SetText(shown->GetText());
        auto values = s.Strings("insertValues");
        if (!values.empty()) text->SetInsertValues(std::move(values));
    });
    ScreenTemplates::RegisterComponent("localizationImage", [](TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
        node.AddComponent<LocalizationImage>(s.String("key"));
    });
}

}  // namespace GameFramework::Localization
