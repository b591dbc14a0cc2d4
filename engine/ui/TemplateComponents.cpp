// The component types a screen template may name out of the box.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Engine::UI {
namespace {
using Settings = TemplateSettings;

const std::initializer_list<std::pair<std::string_view, ChildAlignment>> alignments = {
    {"UpperLeft", ChildAlignment::UpperLeft},     {"UpperCenter", ChildAlignment::UpperCenter},
    {"UpperRight", ChildAlignment::UpperRight},   {"MiddleLeft", ChildAlignment::MiddleLeft},
    {"MiddleCenter", ChildAlignment::MiddleCenter}, {"MiddleRight", ChildAlignment::MiddleRight},
    {"LowerLeft", ChildAlignment::LowerLeft},     {"LowerCenter", ChildAlignment::LowerCenter},
    {"LowerRight", ChildAlignment::LowerRight},
};

void ReadGraphic(Settings& s, Graphic& graphic, Color fallback) {
    graphic.SetColor(s.Colour("color", fallback));
    graphic.SetRaycastTarget(s.Bool("raycastTarget", graphic.RaycastTarget()));
}

void ReadGroupBase(Settings& s, LayoutGroup& group) {
    group.SetPadding(s.Edges("padding", {}));
    group.SetAlignment(s.Enum("childAlignment", ChildAlignment::UpperLeft, alignments));
}

void ReadLinear(Settings& s, LinearLayoutGroup& group) {
    ReadGroupBase(s, group);
    group.SetSpacing(s.Float("spacing", 0));
    group.SetChildControlWidth(s.Bool("childControlWidth", false));
    group.SetChildControlHeight(s.Bool("childControlHeight", false));
    group.SetReverseArrangement(s.Bool("reverseArrangement", false));
}

RandomRange ReadRange(Settings& s, std::string_view key, RandomRange fallback) {
    const auto& v = s.Raw(key);
    if (v.is_null()) return fallback;
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        float a = v[0].get<float>(), b = v[1].get<float>();
        if (a <= b) return {a, b};
    }
    s.Fail(std::string(key), "must be a number or [min, max] with min <= max");
}
}  // namespace

void RegisterBuiltInTemplateComponents() {
    ScreenTemplates::RegisterComponent("canvas", [](Settings& s, GameObject& node, TemplateBuild&) {
        auto* canvas = node.AddComponent<Canvas>();
        canvas->SetSortingOrder(s.Int("sortingOrder", 0));
        canvas->SetOverrideSorting(s.Bool("overrideSorting", false));
    });
    ScreenTemplates::RegisterComponent("canvasScaler", [](Settings& s, GameObject& node, TemplateBuild&) {
        auto* scaler = node.AddComponent<CanvasScaler>();
        scaler->SetMode(s.Enum("mode", CanvasScaler::ScaleMode::ScaleWithScreenSize,
                               {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}));
        scaler->SetReferenceResolution(s.Vec2("referenceResolution", scaler->ReferenceResolution()));
        scaler->SetMatchWidthOrHeight(s.Float("matchWidthOrHeight", scaler->MatchWidthOrHeight()));
        scaler->SetScaleFactor(s.Float("scaleFactor", scaler->ScaleFactor()));
    });
    ScreenTemplates::RegisterComponent("canvasGroup", [](Settings& s, GameObject& node, TemplateBuild&) {
        auto* group = node.AddComponent<CanvasGroup>();
        group->SetAlpha(s.Float("alpha", 1));
        group->SetInteractable(s.Bool("interactable", true));
        group->SetBlocksRaycasts(s.Bool("blocksRaycasts", true));
        group->SetIgnoreParentGroups(s.Bool("ignoreParentGroups", false));
    });
    ScreenTemplates::RegisterComponent("image", [](Settings& s, GameObject& node, TemplateBuild&) {
        auto* image = node.AddComponent<Image>();
        ReadGraphic(s, *image, Color::White());
        if (s.Has("sprite")) image->SetSpriteName(s.String("sprite"));
        image->SetSpriteBorder(s.Edges("border", {}));
        image->SetType(s.Enum("imageType", ImageType::Simple,
                              {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}}));
        image->SetPreserveAspect(s.Bool("preserveAspect", false));
        image->SetFillCenter(s.Bool("fillCenter", true));
        image->SetPixelsPerUnitMultiplier(s.Float("pixelsPerUnitMultiplier", 1));
        image->SetFillMethod(s.Enum("fillMethod", Render::FillMethod::Horizontal,
                                    {{"Horizontal", Render::FillMethod::Horizontal},
                                     {"Vertical", Render::FillMethod::Vertical},
                                     {"Radial360", Render::FillMethod::Radial360}}));
        image->SetFillOrigin(s.Enum("fillOrigin", image->FillOrigin(),
                                    {{"Bottom", Render::FillOrigin::Bottom}, {"Right", Render::FillOrigin::Right},
                                     {"Top", Render::FillOrigin::Top}, {"Left", Render::FillOrigin::Left}}));
        image->SetFillAmount(s.Float("fillAmount", 1));
        image->SetFillClockwise(s.Bool("fillClockwise", true));
        if (s.Bool("nativeSize", false)) image->SetNativeSize();
    });
    ScreenTemplates::RegisterComponent("text", [](Settings& s, GameObject& node, TemplateBuild&) {
        auto* text = node.AddComponent<Text>();
        ReadGraphic(s, *text, text->GetColor());
        text->SetText(s.String("text"));
        text->SetFontSize(s.Int("fontSize", text->FontSize()));
        text->SetAlignment(s.Enum("horizontalAlignment", text->HorizontalAlignment(),
                                  {{"Left", Render::HorizontalAlign::Left},
                                   {"Center", Render::HorizontalAlign::Center},
                                   {"Right", Render::HorizontalAlign::Right}}),
                           s.Enum("verticalAlignment", text->VerticalAlignment(),
                                  {{"Top", Render::VerticalAlign::Top},
                                   {"Middle", Render::VerticalAlign::Middle},
                                   {"Bottom", Render::VerticalAlign::Bottom}}));
        text->SetWrap(s.Bool("wrap", text->Wrap()));
        text->SetLineSpacing(s.Float("lineSpacing", text->LineSpacing()));
        text->SetRichText(s.Bool("richText", text->RichText()));
        // Every key is read, so settings of a feature left off are not taken for misspellings.
        bool bestFit = s.Bool("bestFit", false);
        int minSize = s.Int("bestFitMinSize", text->BestFitMinSize()), maxSize = s.Int("bestFitMaxSize", text->BestFitMaxSize());
        if (bestFit) text->SetBestFit(true, minSize, maxSize);
        int outline = s.Int("outlineWidth", 0);
        Color outlineColor = s.Colour("outlineColor", text->OutlineColor());
        if (outline > 0) text->SetOutline(outline, outlineColor);
        bool shadow = s.Bool("shadow", false);
        Vector2 shadowOffset = s.Vec2("shadowOffset", text->ShadowOffset());
        Color shadowColor = s.Colour("shadowColor", Color(0, 0, 0, 0.5f));
        if (shadow) text->SetShadow(true, shadowOffset, shadowColor);
    });
    ScreenTemplates::RegisterComponent("button", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* button = node.AddComponent<Button>();
        button->SetInteractable(s.Bool("interactable", true));
        std::string handler = s.String("onClick");
        if (!handler.empty())
            build.Handler(handler, [button](std::function<void()> action) { button->OnClick().Add(std::move(action)); });
    });
    ScreenTemplates::RegisterComponent("layoutElement", [](Settings& s, GameObject& node, TemplateBuild&) {
        auto* element = node.AddComponent<LayoutElement>();
        element->SetIgnoreLayout(s.Bool("ignoreLayout", false));
        element->SetPreferredWidth(s.Float("preferredWidth", -1));
        element->SetPreferredHeight(s.Float("preferredHeight", -1));
    });
    ScreenTemplates::RegisterComponent("horizontalLayout", [](Settings& s, GameObject& node, TemplateBuild&) {
        ReadLinear(s, *node.AddComponent<HorizontalLayoutGroup>());
    });
    ScreenTemplates::RegisterComponent("verticalLayout", [](Settings& s, GameObject& node, TemplateBuild&) {
        ReadLinear(s, *node.AddComponent<VerticalLayoutGroup>());
    });
    ScreenTemplates::RegisterComponent("gridLayout", [](Settings& s, GameObject& node, TemplateBuild&) {
        auto* grid = node.AddComponent<GridLayoutGroup>();
        ReadGroupBase(s, *grid);
        grid->SetCellSize(s.Vec2("cellSize", grid->CellSize()));
        grid->SetSpacing(s.Vec2("spacing", grid->Spacing()));
        grid->SetStartCorner(s.Enum("startCorner", GridLayoutGroup::Corner::UpperLeft,
                                    {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                     {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                     {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                     {"LowerRight", GridLayoutGroup::Corner::LowerRight}}));
        grid->SetStartAxis(s.Enum("startAxis", Axis::Horizontal, {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}}));
        grid->SetConstraint(s.Enum("constraint", GridLayoutGroup::Constraint::Flexible,
                                   {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                    {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                    {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}}));
        grid->SetConstraintCount(s.Int("constraintCount", grid->ConstraintCount()));
    });
    ScreenTemplates::RegisterComponent("contentSizeFitter", [](Settings& s, GameObject& node, TemplateBuild&) {
        auto* fitter = node.AddComponent<ContentSizeFitter>();
        using Fit = ContentSizeFitter::FitMode;
        fitter->SetHorizontalFit(s.Enum("horizontalFit", Fit::Unconstrained, {{"Unconstrained", Fit::Unconstrained}, {"PreferredSize", Fit::PreferredSize}}));
        fitter->SetVerticalFit(s.Enum("verticalFit", Fit::Unconstrained, {{"Unconstrained", Fit::Unconstrained}, {"PreferredSize", Fit::PreferredSize}}));
    });
    ScreenTemplates::RegisterComponent("scrollView", [](Settings& s, GameObject& node, TemplateBuild& build) {
        auto* scroll = node.AddComponent<ScrollView>();
        scroll->SetHorizontal(s.Bool("horizontal", false));
        scroll->SetVertical(s.Bool("vertical", true));
        using Movement = ScrollView::MovementType;
        scroll->SetMovement(s.Enum("movementType", Movement::Elastic,
                                   {{"Unrestricted", Movement::Unrestricted}, {"Elastic", Movement::Elastic}, {"Clamped", Movement::Clamped}}));
        scroll->SetElasticity(s.Float("elasticity", scroll->Elasticity()));
        scroll->SetInertia(s.Bool("inertia", true));
        scroll->SetDecelerationRate(s.Float("decelerationRate", scroll->DecelerationRate()));
        scroll->SetScrollSensitivity(s.Float("scrollSensitivity", scroll->ScrollSensitivity()));
        std::string content = s.String("content");
        if (content.empty()) s.Fail("content", "must name the content node");
        std::string viewport = s.String("viewport");
        // Paths are resolved once the whole tree exists.
        build.AfterTree([scroll, &node, &build, content, viewport] {
            scroll->SetContent(RectTransform::Of(&build.Find(node, content)));
            if (!viewport.empty()) scroll->SetViewport(RectTransform::Of(&build.Find(node, viewport)));
        });
    });
    ScreenTemplates::RegisterComponent("rectMask", [](Settings&, GameObject& node, TemplateBuild&) {
        node.AddComponent<RectMask>();
    });
    ScreenTemplates::RegisterComponent("particles", [](Settings& s, GameObject& node, TemplateBuild&) {
        auto* particles = node.AddComponent<ParticleSystem>();
        ReadGraphic(s, *particles, Color::White());
        particles->SetRaycastTarget(false);
        if (s.Has("sprite")) particles->SetSpriteName(s.String("sprite"));
        particles->SetDuration(s.Float("duration", particles->Duration()));
        particles->SetLooping(s.Bool("looping", true));
        particles->SetPlayOnAwake(s.Bool("playOnAwake", true));
        particles->SetUseUnscaledTime(s.Bool("useUnscaledTime", false));
        particles->SetMaxParticles(s.Int("maxParticles", particles->MaxParticles()));
        particles->SetStartLifetime(ReadRange(s, "startLifetime", particles->StartLifetime()));
        particles->SetStartSpeed(ReadRange(s, "startSpeed", particles->StartSpeed()));
        particles->SetStartSize(ReadRange(s, "startSize", particles->StartSize()));
        particles->SetEmissionRate(s.Float("emissionRate", particles->EmissionRate()));
        std::vector<ParticleSystem::Burst> bursts;
        const auto& list = s.Raw("bursts");
        if (!list.is_null()) {
            if (!list.is_array()) s.Fail("bursts", "must be an array of {\"time\", \"count\"}");
            for (const auto& item : list) {
                bool ok = item.is_object() && item.size() == 2 && item.contains("time") && item["time"].is_number() &&
                          item.contains("count") && item["count"].is_number_integer() && item["count"].get<long long>() >= 0 &&
                          item["count"].get<long long>() <= 100000;
                if (!ok) s.Fail("bursts", "must be an array of {\"time\": seconds, \"count\": 0..100000}");
                bursts.push_back({item["time"].get<float>(), item["count"].get<int>()});
            }
        }
        particles->SetBursts(std::move(bursts));
        particles->SetAngle(s.Float("angle", particles->Angle()));
        particles->SetSpread(s.Float("spread", particles->Spread()));
        particles->SetRadius(s.Float("radius", particles->Radius()));
        particles->SetGravity(s.Vec2("gravity", particles->Gravity()));
        particles->SetSizeOverLifetime(s.Float("startSizeMultiplier", 1), s.Float("endSizeMultiplier", 1));
        particles->SetColorOverLifetime(s.Colour("startColor", Color::White()), s.Colour("endColor", Color::White()));
    });
}

}  // namespace Engine::UI
