/*
 * Ties two component names usable in screen templates to the static ReadTemplate functions of
 * their components.
 */
#include "framework/localization/LocalizationTemplates.h"

#include "engine/ui/ScreenTemplate.h"
#include "framework/localization/LocalizationImage.h"
#include "framework/localization/LocalizationText.h"

namespace GameFramework::Localization {

void RegisterTemplateComponents() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a call made while they run returns at once and neither name
    // is registered twice.
    done = true;
    using Engine::UI::ScreenTemplates;
    using Engine::UI::TemplateSettings;
    ScreenTemplates::RegisterComponent("localizationText", &LocalizationText::ReadTemplate);
    ScreenTemplates::RegisterComponent("localizationImage", &LocalizationImage::ReadTemplate);
}

}  // namespace GameFramework::Localization
