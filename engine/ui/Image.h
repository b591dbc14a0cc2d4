#pragma once

#include <string>

#include "engine/render/ImageMesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::UI {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };

// A sprite in a node's rectangle, tinted by the colour. Without a sprite it is a plain
// coloured rectangle. Sliced images keep their sprite's borders (9-slice); filled images
// show only the part their fill amount gives (bars, radial timers).
class Image : public Graphic {
public:
    // Reads the "image" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    Image() = default;
    Image(const Image&) = default;

    // A sprite given directly (its texture must come from the renderer the UI draws with).
    const Render::Sprite& Sprite() const { return sprite; }
    void SetSprite(Render::Sprite value);
    // A sprite by resource name, loaded when first drawn: "Path/Image.png", "Path/Drawing.svg"
    // (rasterised at the size it is drawn), or "Path/Atlas.png#name" for a sprite of an atlas.
    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string name);
    // Borders of a sliced sprite loaded by name, in the sprite's pixels (an atlas entry
    // brings its own).
    const Insets& SpriteBorder() const { return spriteBorder; }
    void SetSpriteBorder(Insets value) { spriteBorder = value; }

    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    // Keeps the sprite's aspect inside the rectangle (simple and filled images).
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    // Sliced: whether the centre piece is drawn; the scale of the borders.
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value) { fillCenter = value; }
    float PixelsPerUnitMultiplier() const { return borderScale; }
    void SetPixelsPerUnitMultiplier(float value) { borderScale = value > 0 ? value : 1; }

    Render::FillMethod FillMethod() const { return fill.method; }
    void SetFillMethod(Render::FillMethod value) { fill.method = value; }
    Render::FillOrigin FillOrigin() const { return fill.origin; }
    void SetFillOrigin(Render::FillOrigin value) { fill.origin = value; }
    // 0..1 (clamped).
    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float value);
    bool FillClockwise() const { return fill.clockwise; }
    void SetFillClockwise(bool value) { fill.clockwise = value; }

    // The sprite's own size in pixels (0 without a texture).
    Vector2 NativeSize() const;
    // Sizes the node to the sprite's own size.
    void SetNativeSize();

    void Draw(DrawContext& context) override;

private:
    // The sprite to draw at a pixel size (loads a named one).
    const Render::Sprite& Resolve(Vector2 pixelSize);

    Render::Sprite sprite;
    std::string spriteName;
    Insets spriteBorder;
    // The loaded sprite of spriteName, and the size an SVG was rasterised at.
    Render::Sprite loaded;
    bool loadTried = false;
    unsigned loadedGeneration = 0;
    Vector2 loadedSize;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    float borderScale = 1;
    Render::FillSettings fill;
};

}  // namespace Engine::UI
