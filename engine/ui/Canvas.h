#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::UI {

// The root of a UI tree drawn on the screen. A root canvas fills the target: its rectangle is
// the target size divided by the scale factor, scaled back up, so world units are pixels.
// Root canvases draw in sortingOrder (equal orders: in the order they came alive); a nested
// canvas with overrideSorting draws as a layer of its own at its sortingOrder.
class Canvas : public Component {
public:
    // Reads the "canvas" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    Canvas() = default;
    Canvas(const Canvas& other) : Component(other), sortingOrder(other.sortingOrder), overrideSorting(other.overrideSorting) {}

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);
    // No canvas above it in the tree.
    bool IsRootCanvas() const;
    // Canvas units to pixels (the scaler's choice for the current screen; 1 without scaler).
    float ScaleFactor() const { return scaleFactor; }
    // The canvas that holds an object (the nearest one above or on it), or empty.
    static Canvas* Of(const GameObject* object);

    // Fits a root canvas to a screen of `pixels`.
    void FitScreen(Vector2 pixels);
    // Order in which canvases came alive (ties of sortingOrder).
    std::uint64_t Serial() const { return serial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;
    std::uint64_t serial = 0;
};

// How a root canvas scales with the screen.
class CanvasScaler : public Component {
public:
    // Reads the "canvasScaler" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode Mode() const { return mode; }
    void SetMode(ScaleMode value) { mode = value; }
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
    // 0: follow the width, 1: follow the height; in between, a mix in log space.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { match = value; }
    // Constant mode's factor.
    float ScaleFactor() const { return constantScale; }
    void SetScaleFactor(float value) { constantScale = value; }

    // The scale for a screen of `pixels`.
    float ScaleFor(Vector2 pixels) const;

private:
    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    float match = 0.5f;
    float constantScale = 1;
};

}  // namespace Engine::UI
