// The component types and controllers that screen templates of the game may name.
#include "ui/view/ViewComponents.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/localization/LocalizationTemplates.h"
#include "framework/ui/ButtonController.h"
#include "framework/ui/CanvasGroupController.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/RectTransformAspectRatioFiller.h"
#include "framework/ui/UIElementController.h"
#include "ui/allcomplete/AllCompleteViewController.h"
#include "ui/game/GameComponents.h"
#include "ui/game/GameViewController.h"
#include "ui/game/ItemButton.h"
#include "ui/game/OptionButton.h"
#include "ui/game/Timer.h"
#include "ui/home/HomeViewController.h"
#include "ui/home/SettingsToggleButton.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/loading/LoadingViewController.h"
#include "strategy/update/ConfigDownloader.h"
#include "ui/result/ResultViewControllers.h"
#include "ui/view/PopupViewController.h"
#include "ui/widget/AlphaVisibleController.h"
#include "ui/widget/ButtonDecorators.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {
namespace Game = ::Orvane::UI::Game;
namespace {
using Engine::GameObject;
using Engine::UI::ScreenTemplates;
using Engine::UI::TemplateBuild;
using Settings = Engine::UI::TemplateSettings;

// Resolves the node at `key` (a path from `node`, "." by default) once the tree exists.
template <typename F>
void Reference(Settings& s, std::string_view key, GameObject& node, TemplateBuild& build, F assign) {
    std::string path = s.String(key, ".");
    GameObject* from = &node;
    build.AfterTree([&build, from, path, assign] { assign(build.Find(*from, path)); });
}

}  // namespace

void RegisterViewComponents() {
    GameFramework::Localization::RegisterTemplateComponents();
    Game::RegisterGameComponents();
    ScreenTemplates::RegisterComponent("canvasGroupController", [](Settings&, GameObject& node, TemplateBuild&) {
        node.AddComponent<GameFramework::UI::CanvasGroupController>();
    });
    ScreenTemplates::RegisterComponent("alphaVisible", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* visible = node.AddComponent<AlphaVisibleController>();
        Reference(s, "alphaObject", node, build, [visible](GameObject& target) { visible->SetAlphaObject(&target); });
    });
    ScreenTemplates::RegisterComponent("alphaScaleVisible", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* visible = node.AddComponent<AlphaScaleVisibleController>();
        visible->SetIsOutBack(s.Bool("isOutBack", false));
        Reference(s, "targetObject", node, build, [visible](GameObject& target) { visible->SetTargetObject(&target); });
    });
    ScreenTemplates::RegisterComponent("configDownloader", [](Settings&, GameObject& node, TemplateBuild&) {
        node.AddComponent<Strategy::Update::ConfigDownloader>();
    });
    ScreenTemplates::RegisterComponent("uiElement", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* element = node.AddComponent<GameFramework::UI::UIElementController>();
        Reference(s, "visibleObject", node, build, [element](GameObject& target) { element->SetVisibleObject(&target); });
        Reference(s, "interactableObject", node, build,
                  [element](GameObject& target) { element->SetInteractableObject(&target); });
    });
    ScreenTemplates::RegisterComponent("buttonController", [](Settings&, GameObject& node, TemplateBuild&) {
        node.AddComponent<GameFramework::UI::ButtonController>();
    });
    ScreenTemplates::RegisterComponent("buttonAnimation", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* decorator = node.AddComponent<ButtonAnimationController>();
        Reference(s, "targetTransform", node, build, [decorator](GameObject& target) {
            decorator->SetTargetTransform(Engine::UI::RectTransform::Of(&target));
        });
    });
    ScreenTemplates::RegisterComponent("buttonColor", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* decorator = node.AddComponent<ButtonColorController>();
        decorator->normalColor = s.Colour("normalColor", Engine::Color::White());
        decorator->highlightedColor = s.Colour("highlightedColor", Engine::Color(0.96f, 0.96f, 0.96f, 1));
        decorator->pressedColor = s.Colour("pressedColor", Engine::Color(0.78f, 0.78f, 0.78f, 1));
        decorator->disabledColor = s.Colour("disabledColor", Engine::Color(0.78f, 0.78f, 0.78f, 0.5f));
        std::vector<std::string> paths = s.Strings("images");
        if (paths.empty()) paths.push_back(".");
        GameObject* from = &node;
        build.AfterTree([&build, from, paths, decorator] {
            for (const auto& path : paths) {
                auto* graphic = build.Find(*from, path).GetComponent<Engine::UI::Graphic>();
                if (!graphic) build.Fail("buttonColor: node '" + path + "' has no image or text");
                decorator->AddImage(graphic);
            }
        });
    });
    ScreenTemplates::RegisterComponent("buttonSound", [](Settings&, GameObject& node, TemplateBuild&) {
        node.AddComponent<ButtonSoundController>();
    });
    ScreenTemplates::RegisterComponent("progressBar", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* bar = node.AddComponent<GameFramework::UI::ProgressBar>();
        Reference(s, "imageMask", node, build, [bar, &build](GameObject& target) {
            auto* image = target.GetComponent<Engine::UI::Image>();
            if (!image) build.Fail("progressBar: the mask '" + target.Name() + "' has no image");
            bar->SetImageMask(image);
        });
        if (s.Has("progressPosition"))
            Reference(s, "progressPosition", node, build, [bar](GameObject& target) { bar->SetProgressPosition(&target); });
    });
    ScreenTemplates::RegisterComponent("aspectRatioFiller", [](Settings& s, GameObject& node, TemplateBuild&) {
        using Mode = GameFramework::UI::RectTransformAspectRatioFiller::FillMode;
        auto* filler = node.AddComponent<GameFramework::UI::RectTransformAspectRatioFiller>();
        filler->SetFillMode(s.Enum("fillMode", Mode::None,
                                   {{"None", Mode::None}, {"FitInParent", Mode::FitInParent}, {"EnvelopeParent", Mode::EnvelopeParent}}));
    });
    ScreenTemplates::RegisterComponent("toast", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* toast = node.AddComponent<Toast>();
        toast->colors = {s.Colour("normalColor", Engine::Color(0, 0, 0, 0.8f)), s.Colour("newColor", Engine::Color(0, 0, 0, 0.8f))};
        toast->canvasGroup = node.GetComponent<Engine::UI::CanvasGroup>();
        if (!toast->canvasGroup) build.Fail("toast: the node needs a canvasGroup before the toast");
        Reference(s, "background", node, build, [toast](GameObject& target) {
            toast->imageBackground = target.GetComponent<Engine::UI::Image>();
        });
        Reference(s, "message", node, build, [toast](GameObject& target) {
            toast->message = target.GetComponent<Engine::UI::Text>();
        });
    });

    ScreenTemplates::RegisterComponent("timer", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* timer = node.AddComponent<Game::Timer>();
        timer->SetTotalTime(s.Float("totalTime", 25));
        Reference(s, "number", node, build, [timer](GameObject& target) { timer->SetPreTextNumber(&target); });
        if (s.Has("segments"))
            Reference(s, "segments", node, build, [timer](GameObject& target) { timer->SetImageTime(&target); });
    });
    ScreenTemplates::RegisterComponent("optionButton", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* option = node.AddComponent<Game::OptionButton>();
        std::vector<std::string> sprites = s.Strings("sprites");
        for (std::size_t i = 0; i < sprites.size() && i < option->sprites.size(); ++i) option->sprites[i] = sprites[i];
        const char* colourKeys[] = {"normalColor", "validColor", "invalidColor", "disabledColor"};
        for (std::size_t i = 0; i < 4; ++i) option->backgroundColors[i] = s.Colour(colourKeys[i], option->backgroundColors[i]);
        option->textColors[0] = s.Colour("textColor", option->textColors[0]);
        option->textColors[1] = s.Colour("disabledTextColor", option->textColors[1]);
        Reference(s, "background", node, build, [option, &build](GameObject& target) {
            option->background = target.GetComponent<Engine::UI::Image>();
            if (!option->background) build.Fail("optionButton: the background '" + target.Name() + "' has no image");
        });
        Reference(s, "letter", node, build, [option](GameObject& target) { option->textLetter = target.GetComponent<Engine::UI::Text>(); });
        Reference(s, "text", node, build, [option](GameObject& target) { option->textOption = target.GetComponent<Engine::UI::Text>(); });
    });
    ScreenTemplates::RegisterComponent("itemButton", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* item = node.AddComponent<Game::ItemButton>();
        std::vector<std::string> sprites = s.Strings("backgroundSprites");
        for (std::size_t i = 0; i < sprites.size() && i < 2; ++i) item->backgroundSprites[i] = sprites[i];
        item->imageColors[1] = s.Colour("disabledColor", item->imageColors[1]);
        item->textColors[1] = s.Colour("disabledTextColor", item->textColors[1]);
        auto image = [&build](GameObject& target) {
            auto* found = target.GetComponent<Engine::UI::Image>();
            if (!found) build.Fail("itemButton: '" + target.Name() + "' has no image");
            return found;
        };
        Reference(s, "background", node, build, [item, image](GameObject& target) { item->imageBackground = image(target); });
        Reference(s, "icon", node, build, [item, image](GameObject& target) { item->imageIcon = image(target); });
        Reference(s, "gem", node, build, [item, image](GameObject& target) { item->imageGem = image(target); });
        Reference(s, "text", node, build, [item](GameObject& target) { item->textCount = target.GetComponent<Engine::UI::Text>(); });
    });
    ScreenTemplates::RegisterComponent("questionArea", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* area = node.AddComponent<Game::QuestionAreaBase>();
        std::vector<std::string> sprites = s.Strings("sprites");
        for (std::size_t i = 0; i < sprites.size() && i < area->sprites.size(); ++i) area->sprites[i] = sprites[i];
        area->background = node.GetComponent<Engine::UI::Image>();
        Reference(s, "index", node, build, [area](GameObject& target) { area->textIndex = target.GetComponent<Engine::UI::Text>(); });
        Reference(s, "content", node, build, [area](GameObject& target) { area->textContent = target.GetComponent<Engine::UI::Text>(); });
        Reference(s, "reference", node, build, [area](GameObject& target) { area->textReference = target.GetComponent<Engine::UI::Text>(); });
    });

    ScreenTemplates::RegisterComponent("settingsToggle", [](Settings& s, GameObject& node, TemplateBuild& build) {
        using Setting = SettingsToggleButton::Setting;
        auto* toggle = node.AddComponent<SettingsToggleButton>();
        toggle->SetSetting(s.Enum("setting", Setting::Music,
                                  {{"Music", Setting::Music}, {"Sound", Setting::Sound}, {"Notification", Setting::Notification}}));
        Reference(s, "imageDisable", node, build, [toggle](GameObject& target) { toggle->SetImageDisable(&target); });
    });

    ScreenTemplates::RegisterController<FloatUIContent>("FloatUIContent");
    ScreenTemplates::RegisterController<PopupViewController>("PopupViewController");
    ScreenTemplates::RegisterController<AllCompleteViewController>("AllCompleteViewController");
    ScreenTemplates::RegisterController<LoadingViewController>("LoadingViewController");
    ScreenTemplates::RegisterController<HomeViewController>("HomeViewController");
    ScreenTemplates::RegisterController<SettingsViewController>("SettingsViewController");
    ScreenTemplates::RegisterController<QuitViewController>("QuitViewController");
    ScreenTemplates::RegisterController<GameViewController>("GameViewController");
    ScreenTemplates::RegisterController<PauseViewController>("PauseViewController");
    ScreenTemplates::RegisterController<WinViewController>("WinViewController");
    ScreenTemplates::RegisterController<FailedViewController>("FailedViewController");
}

}  // namespace Orvane::UI::View
