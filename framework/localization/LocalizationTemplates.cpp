#include "framework/localization/LocalizationTemplates.h"

#include "engine/ui/ScreenTemplate.h"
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
        // The node's own text shows until a lookup succeeds.
        node.AddComponent<LocalizationText>(key, type)->SetInsertValues(s.Strings("insertValues"));
    });
    ScreenTemplates::RegisterComponent("localizationImage", [](TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
        node.AddComponent<LocalizationImage>(s.String("key"));
    });
}

}  // namespace GameFramework::Localization
