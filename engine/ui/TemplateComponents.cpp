// The component types a screen template may name out of the box: one line per type name;
// each reader lives with its class.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenColor.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

// Ties the type names used in screen templates to the code that builds them, by handing
// ScreenTemplates a pointer to the class's static ReadTemplate. The pointer stands for a function
// taking the settings, the node and the build, so a new type needs a reader of that shape and a
// line here. The strings are the names templates are written with, so renaming one breaks the
// templates that use it. It has to run before a template naming these types is built.
void RegisterBuiltInTemplateComponents() {
    ScreenTemplates::RegisterComponent("canvas", &Canvas::ReadTemplate);
    ScreenTemplates::RegisterComponent("canvasScaler", &CanvasScaler::ReadTemplate);
    ScreenTemplates::RegisterComponent("canvasGroup", &CanvasGroup::ReadTemplate);
    ScreenTemplates::RegisterComponent("image", &Image::ReadTemplate);
    ScreenTemplates::RegisterComponent("text", &Text::ReadTemplate);
    ScreenTemplates::RegisterComponent("button", &Button::ReadTemplate);
    ScreenTemplates::RegisterComponent("layoutElement", &LayoutElement::ReadTemplate);
    ScreenTemplates::RegisterComponent("horizontalLayout", &HorizontalLayoutGroup::ReadTemplate);
    ScreenTemplates::RegisterComponent("verticalLayout", &VerticalLayoutGroup::ReadTemplate);
    ScreenTemplates::RegisterComponent("gridLayout", &GridLayoutGroup::ReadTemplate);
    ScreenTemplates::RegisterComponent("contentSizeFitter", &ContentSizeFitter::ReadTemplate);
    ScreenTemplates::RegisterComponent("scrollView", &ScrollView::ReadTemplate);
    // RectMask is given as a template argument with no reader, so this entry passes on the type
    // alone.
    ScreenTemplates::RegisterComponent<RectMask>("rectMask");
    ScreenTemplates::RegisterComponent("screenColor", &ScreenColor::ReadTemplate);
    ScreenTemplates::RegisterComponent("particles", &ParticleSystem::ReadTemplate);
}

}  // namespace Engine::UI
