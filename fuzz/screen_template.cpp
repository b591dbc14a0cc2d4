// A screen template from arbitrary bytes: reading it and building its tree (with every engine
// and game component type, under a controller that binds nothing) never crashes; a rejected
// build leaves nothing behind, and a built tree is removed whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/ScreenTemplate.h"
#include "fuzz/FuzzSupport.h"
#include "ui/view/ViewComponents.h"
#include "ui/view/ViewElementSettings.h"

namespace {
class FuzzController : public Engine::Component, public Engine::UI::ITemplateController {
public:
    void BindTemplate(Engine::UI::TemplateBinding&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceLog();
    Engine::Time::SetVirtual(true);
    Engine::Application::Reset();
    Orvane::UI::View::RegisterViewComponents();
    Engine::UI::ScreenTemplates::RegisterController<FuzzController>("FuzzController");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto screen = Engine::UI::ScreenTemplates::Parse(text, "Fuzz.json");
    if (!screen) return 0;
    Orvane::UI::View::ViewElementSettings settings;
    std::string error;
    if (!Orvane::UI::View::ViewElementSettings::TryRead(screen->view, settings, error)) FUZZ_CHECK(!error.empty());

    screen->controller = "FuzzController";
    const std::size_t roots = Engine::Scene::Roots().size();
    Engine::GameObject* root = Engine::UI::ScreenTemplates::Build(*screen);
    if (!root) {
        FUZZ_CHECK(Engine::Scene::Roots().size() == roots);
        return 0;
    }
    FUZZ_CHECK(Engine::Scene::Roots().size() == roots + 1);
    Engine::DestroyImmediate(root);
    FUZZ_CHECK(Engine::Scene::Roots().size() == roots);
    return 0;
}
