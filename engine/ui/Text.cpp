/*
 * Lays out, measures and draws a text, and builds one from a screen template. Sizes are kept in
 * canvas units; drawing makes a copy of the settings scaled to target pixels, gets the rasterised
 * image for it from the screen's text cache and draws it through a transform that undoes the
 * scale. Measuring uses the unscaled settings. Changing the text or its font size marks the layout
 * dirty, because the preferred size depends on both.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenTemplate.h"

namespace Engine::UI {
namespace {
int Scaled(int size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

// <size=n> tags are in canvas units too: scale their sizes to pixels.
std::string ScaleSizeTags(const std::string& text, float scale) {
    // At scale 1.5 "<size=20>" becomes "<size=30>". A tag counts only when one to four digits are
    // followed directly by '>', which also keeps std::stoi in range; "<size=12345>" is copied
    // unchanged.
    static constexpr std::string_view tag = "<size=";
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t at = text.find(tag, i);
        if (at == std::string::npos) break;
        std::size_t digits = at + tag.size(), end = digits;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - digits < 4) ++end;
        // Copies the text before the tag together with "<size=" itself, so only the number is left
        // to write.
        out.append(text, i, digits - i);
        if (end > digits && end < text.size() && text[end] == '>')
            out += std::to_string(Scaled(std::stoi(text.substr(digits, end - digits)), scale));
        else
            out.append(text, digits, end - digits);
        // Resumes at the character after the digits; the '>' is copied with the next stretch of
        // text.
        i = end;
    }
    // The tail after the last tag, or the whole text when it holds none.
    out.append(text, i, std::string::npos);
    return out;
}
}  // namespace

Text::Text() {
    SetColor(Engine::Color::FromRgba8(50, 50, 50));
    settings.fontSize = 36;
}

// A text's preferred size follows its content and size: layout runs again.
void Text::SetText(std::string value) {
    // Setting the same text again, as per-frame updates may do, costs no new layout.
    if (value == text) return;
    text = std::move(value);
    CanvasSystem::MarkLayoutDirty();
}

void Text::SetFontSize(int value) {
    // Clamped before the comparison, so repeating an out-of-range size does not mark the layout
    // dirty again.
    value = std::clamp(value, 1, Render::FontLibrary::MaxSize);
    if (value == settings.fontSize) return;
    settings.fontSize = value;
    CanvasSystem::MarkLayoutDirty();
}

void Text::SetAlignment(Render::HorizontalAlign horizontal, Render::VerticalAlign vertical) {
    settings.horizontal = horizontal;
    settings.vertical = vertical;
}

// The limits may come in either order: 40 and 10 are stored as minimum 10 and maximum 40. Both are
// kept within 1 and the font library's largest size.
void Text::SetBestFit(bool value, int minSize, int maxSize) {
    settings.bestFit = value;
    settings.bestFitMinSize = std::clamp(std::min(minSize, maxSize), 1, Render::FontLibrary::MaxSize);
    settings.bestFitMaxSize = std::clamp(std::max(minSize, maxSize), 1, Render::FontLibrary::MaxSize);
}

void Text::SetOutline(int width, Engine::Color color) {
    settings.outlineWidth = std::max(0, width);
    settings.outlineColor = color;
}

// The offset goes into the member with y up, not into settings; Settings() fills in the renderer's
// version.
void Text::SetShadow(bool on, Vector2 offset, Engine::Color color) {
    settings.shadow = on;
    shadowOffset = offset;
    settings.shadowColor = color;
}

Render::TextSettings Text::Settings() const {
    Render::TextSettings result = settings;
    // Opaque on purpose: Draw applies the graphic's alpha through the tint, so a fade leaves the
    // settings handed to the cache unchanged.
    result.color = GetColor().WithAlpha(1);
    // Flips y for the renderer: an offset of (2, -2), right and down with y up, becomes (2, 2).
    result.shadowOffset = {shadowOffset.x, -shadowOffset.y};
    return result;
}

Vector2 Text::PreferredSize(float wrapWidth) const {
    if (text.empty()) return {};
    return Render::TextLayout::PreferredSize(Screen::Fonts(), text, Settings(), wrapWidth);
}

// Without best fit, a rectangle or any text there is nothing to fit, so the set size is returned.
// Otherwise the text is laid out in canvas units to find the size that fits.
int Text::DrawnFontSize() const {
    RectTransform* rt = GetRectTransform();
    if (!settings.bestFit || !rt || text.empty()) return settings.fontSize;
    return Render::TextLayout::Build(Screen::Fonts(), text, Settings(), rt->GetRect().Size()).FontSize();
}

void Text::Draw(DrawContext& context) {
    if (text.empty()) return;
    Render::TextCache* cache = Screen::Texts();
    if (!cache) return;
    RectTransform* rt = GetRectTransform();
    Rect local = rt->GetRect();
    // White, because the text's own colour is already in the settings it is rasterised with; only
    // the graphic's alpha times the context's is applied here.
    Engine::Color tint = Engine::Color::White().WithAlpha(GetColor().a * context.alpha);
    // Written as a negated test so that a NaN alpha is skipped too.
    if (!(tint.a > 0)) return;

    // Laid out and rasterised in target pixels, drawn back through the node's transform.
    float s = context.pixelScale > 0 ? context.pixelScale : 1;
    Render::TextSettings pixels = Settings();
    pixels.fontSize = Scaled(pixels.fontSize, s);
    pixels.bestFitMinSize = Scaled(pixels.bestFitMinSize, s);
    pixels.bestFitMaxSize = Scaled(pixels.bestFitMaxSize, s);
    // Scaled returns at least 1, so without this test a width of 0 would turn into an outline.
    if (pixels.outlineWidth > 0) pixels.outlineWidth = Scaled(pixels.outlineWidth, s);
    pixels.shadowOffset = pixels.shadowOffset * s;
    if (!std::isfinite(local.width) || !std::isfinite(local.height)) return;
    Vector2 box(std::max(0.0f, local.width * s), std::max(0.0f, local.height * s));
    // Tags need rewriting only when rich text is on and the scale is not 1; otherwise the text is
    // used as it is.
    bool scaleTags = pixels.richText && s != 1 && text.find("<size=") != std::string::npos;
    const Render::CachedText& cached = cache->Get(scaleTags ? ScaleSizeTags(text, s) : text, pixels, box);
    // The image is in target pixels, so it is shrunk by 1/s before the node's transform applies.
    // At s = 2 a 100 by 40 rectangle is laid out as 200 by 80 and drawn at half size; the draw
    // position is multiplied by s for the same reason.
    Affine2D transform = context.PixelTransform(*rt) * Affine2D::Scale({1 / s, 1 / s});
    if (!DrawContext::IsDrawable(transform)) return;
    Rect drawRect = DrawContext::DrawRect(local);
    context.renderer.DrawText(cached.image, drawRect.Position() * s, tint, transform);
}

void Text::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* text = node.AddComponent<Text>();
    // The component's current values are passed as the fallbacks, here and below, so the defaults
    // stay in the class.
    ReadGraphicTemplate(s, *text, text->GetColor());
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
    // Limits given while best fit is off are read but dropped; the outline and shadow values below
    // are treated the same way.
    if (bestFit) text->SetBestFit(true, minSize, maxSize);
    int outline = s.Int("outlineWidth", 0);
    Color outlineColor = s.Colour("outlineColor", text->OutlineColor());
    if (outline > 0) text->SetOutline(outline, outlineColor);
    bool shadow = s.Bool("shadow", false);
    Vector2 shadowOffset = s.Vec2("shadowOffset", text->ShadowOffset());
    Color shadowColor = s.Colour("shadowColor", Color(0, 0, 0, 0.5f));
    if (shadow) text->SetShadow(true, shadowOffset, shadowColor);
}

}  // namespace Engine::UI
