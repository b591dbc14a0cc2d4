#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::Render {
class Renderer;
}

namespace Engine::UI {

class Canvas;
class RectTransform;

// What a graphic needs to draw itself: the renderer, the opacity of the canvas groups above
// it, and the map from UI space (y up) to the target's pixels (y down).
struct DrawContext {
    Render::Renderer& renderer;
    float targetHeight = 0;
    // Canvas units to pixels of the canvas being drawn (sharp text is rasterised at this scale).
    float pixelScale = 1;
    // Product of the canvas group alphas above the node being drawn.
    float alpha = 1;

    // Maps a node's drawing rectangle (see DrawRect) to target pixels.
    Affine2D PixelTransform(const RectTransform& rt) const;
    // A rectangle of a node's own space (y up) in the form the renderer draws it (y down), to
    // be used with PixelTransform: the picture keeps its top at the top.
    static Rect DrawRect(const Rect& local) { return {local.x, -(local.y + local.height), local.width, local.height}; }
    // A world point in target pixels.
    Vector2 ToPixels(Vector2 world) const { return {world.x, targetHeight - world.y}; }
    // Whether a transform can be drawn with (no infinities or NaNs from bad values).
    static bool IsDrawable(const Affine2D& m);
    // The upright box around a node's rectangle, in target pixels.
    Rect PixelBounds(const RectTransform& rt) const { return PixelBounds(rt, targetHeight); }
    static Rect PixelBounds(const RectTransform& rt, float targetHeight);
};

// Something a canvas draws and raycasts can hit: images, texts and the widgets built on them.
// The colour is a tint (texts: their colour); its alpha is multiplied by the groups above.
class Graphic : public Component {
public:
    // Reads the settings every graphic of a screen template takes (colour, raycast target).
    static void ReadGraphicTemplate(TemplateSettings& s, Graphic& graphic, Color fallback);
    Graphic(const Graphic&) = default;
    ~Graphic() override = default;

    const Engine::Color& GetColor() const { return color; }
    void SetColor(const Engine::Color& value) { color = value; }
    // Only the alpha of the colour.
    float GetAlpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    // Whether pointer raycasts can hit this graphic.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform* GetRectTransform() const;
    // Whether a world point lies on the graphic (its rectangle, by default).
    virtual bool Raycast(Vector2 world) const;
    // Draws into the context; called by the canvas pass for live graphics only.
    virtual void Draw(DrawContext& context) = 0;

protected:
    Graphic() = default;
    void Awake() override;

private:
    Engine::Color color = Engine::Color::White();
    bool raycastTarget = true;
};

// A component that wraps the drawing of its object's subtree (a mask sets a clip around it).
class IDrawScope {
public:
    virtual ~IDrawScope() = default;
    virtual void BeginDraw(DrawContext& context) = 0;
    virtual void EndDraw(DrawContext& context) = 0;
};

}  // namespace Engine::UI
