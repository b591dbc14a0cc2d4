#pragma once

namespace GameFramework::Localization {

// Adds the screen template types "localizationText" (key, textType, insertValues) and
// "localizationImage" (key). Repeat calls do nothing.
void RegisterTemplateComponents();

}  // namespace GameFramework::Localization
