#pragma once

// What a component's static template reader names, without the template machinery:
//     static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node,
//                              Engine::UI::TemplateBuild& build);
// The reader lives in the component's own source; registration is one line per type name.
namespace Engine {
class GameObject;
}
namespace Engine::UI {
class TemplateSettings;
class TemplateBuild;
}  // namespace Engine::UI
