#pragma once

#include <string>

#include "engine/render/TextSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::UI {

// A text laid out in its node's rectangle: font size, colour (the graphic's colour), alignment,
// wrapping, line spacing, best fit, rich text (<color=#RRGGBB>, <color=#RRGGBBAA>, <size=n>),
// outline and shadow. Sizes are in canvas units; the text is rasterised at the canvas's pixel
// scale so it stays sharp on every screen.
class Text : public Graphic {
public:
    // Reads the "text" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    Text();
    Text(const Text&) = default;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    int FontSize() const { return settings.fontSize; }
    void SetFontSize(int value);
    Render::HorizontalAlign HorizontalAlignment() const { return settings.horizontal; }
    Render::VerticalAlign VerticalAlignment() const { return settings.vertical; }
    void SetAlignment(Render::HorizontalAlign horizontal, Render::VerticalAlign vertical);
    bool Wrap() const { return settings.wrap; }
    void SetWrap(bool value) { settings.wrap = value; }
    float LineSpacing() const { return settings.lineSpacing; }
    void SetLineSpacing(float value) { settings.lineSpacing = value; }
    bool RichText() const { return settings.richText; }
    void SetRichText(bool value) { settings.richText = value; }
    // Best fit: the largest size from max down to min that fits the rectangle.
    bool BestFit() const { return settings.bestFit; }
    int BestFitMinSize() const { return settings.bestFitMinSize; }
    int BestFitMaxSize() const { return settings.bestFitMaxSize; }
    void SetBestFit(bool value, int minSize = 10, int maxSize = 40);
    // Outline width 0: none.
    int OutlineWidth() const { return settings.outlineWidth; }
    const Engine::Color& OutlineColor() const { return settings.outlineColor; }
    void SetOutline(int width, Engine::Color color = Engine::Color::Black());
    bool Shadow() const { return settings.shadow; }
    void SetShadow(bool on, Vector2 offset = {2, -2}, Engine::Color color = Engine::Color(0, 0, 0, 0.5f));
    // The shadow's offset in canvas units (y up).
    Vector2 ShadowOffset() const { return shadowOffset; }

    // All settings at once (sizes in canvas units; the colour is the graphic's, the shadow
    // offset y down as the renderer takes it).
    Render::TextSettings Settings() const;

    // The size the text wants (canvas units): widest line, and height when wrapped to
    // wrapWidth (0: no wrapping).
    Vector2 PreferredSize(float wrapWidth = 0) const;
    // The font size the text is drawn at in its current rectangle (best fit's choice).
    int DrawnFontSize() const;

    void Draw(DrawContext& context) override;

private:
    std::string text;
    Render::TextSettings settings;
    Vector2 shadowOffset{2, -2};
};

}  // namespace Engine::UI
