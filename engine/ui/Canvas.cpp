/*
 * Sizes root canvases to the screen and keeps the canvas system's list of enabled canvases
 * current. Enabling a canvas gives it a serial and registers it, which may fit it at once; later
 * fits come from the canvas system. A fit asks the scaler on the same object for a scale, then
 * writes the rectangle so that its scaled size equals the screen in pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"

namespace Engine::UI {
namespace {
// Starts at 1, so a serial of 0 means the canvas has not been enabled yet.
std::uint64_t nextSerial = 1;
}

void Canvas::SetSortingOrder(int value) { sortingOrder = value; }

void Canvas::SetOverrideSorting(bool value) { overrideSorting = value; }

// Looks only at ancestors, and a disabled canvas among them still counts. Without an owner the
// result is true.
bool Canvas::IsRootCanvas() const {
    GameObject* owner = Owner();
    for (GameObject* p = owner ? owner->Parent() : nullptr; p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::Of(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

void Canvas::FitScreen(Vector2 pixels) {
    RectTransform* rt = RectTransform::Of(Owner());
    if (!rt) rt = Owner()->AddComponent<RectTransform>();
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ScaleFor(pixels) : 1.0f;
    // Written as !(scale > 0) so that NaN fails as well; the scale is a divisor below.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    scaleFactor = scale;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({0, 0});
    rt->SetLocalRotation(0);
    rt->SetLocalScale(Vector3(scale, scale, 1));
    // A 2160x3840 screen at scale 2 gets a size of 1080x1920 units, which the local scale turns
    // back into 2160x3840 pixels.
    rt->SetSizeDelta({pixels.x / scale, pixels.y / scale});
}

void Canvas::OnEnable() {
    // Taken on every enable, so a canvas that is switched off and on again moves behind its
    // equals.
    serial = nextSerial++;
    CanvasSystem::Register(this);
}

void Canvas::OnDisable() { CanvasSystem::Unregister(this); }

float CanvasScaler::ScaleFor(Vector2 pixels) const {
    if (mode == ScaleMode::ConstantPixelSize) return constantScale;
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(pixels.x > 0) || !(pixels.y > 0)) return 1;
    // Mixing logarithms makes doubling and halving cancel out. With a 1080x1920 reference, a
    // 2160x960 screen gives logs 1 and -1, and a match of 0.5 yields 2^0 = 1, where a plain
    // average of 2 and 0.5 would give 1.25.
    float m = std::clamp(match, 0.0f, 1.0f);
    float logW = std::log2(pixels.x / referenceResolution.x);
    float logH = std::log2(pixels.y / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * m);
}

void Canvas::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* canvas = node.AddComponent<Canvas>();
    canvas->SetSortingOrder(s.Int("sortingOrder", 0));
    canvas->SetOverrideSorting(s.Bool("overrideSorting", false));
}

void CanvasScaler::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* scaler = node.AddComponent<CanvasScaler>();
    scaler->SetMode(s.Enum("mode", CanvasScaler::ScaleMode::ScaleWithScreenSize,
                           {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                            {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}));
    scaler->SetReferenceResolution(s.Vec2("referenceResolution", scaler->ReferenceResolution()));
    scaler->SetMatchWidthOrHeight(s.Float("matchWidthOrHeight", scaler->MatchWidthOrHeight()));
    scaler->SetScaleFactor(s.Float("scaleFactor", scaler->ScaleFactor()));
}

}  // namespace Engine::UI
