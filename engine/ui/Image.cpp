/*
 * Draws a sprite, or a plain tinted rectangle when there is none, inside a node's rectangle. A
 * sprite is either handed over directly or named; a named one is loaded by Resolve during Draw and
 * kept until the name, the screen generation or the raster size of an SVG changes. The two sources
 * exclude each other, since setting one clears the other. Draw leaves early for empty, invisible
 * or non-finite input, fits the aspect, then picks the renderer call by image type.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenTemplate.h"

namespace Engine::UI {
namespace {
bool IsSvg(std::string_view name) {
    if (name.size() < 4) return false;
    std::string_view end = name.substr(name.size() - 4);
    return end == ".svg" || end == ".SVG";
}

// SVG raster sizes step by 8 pixels, so small layout changes reuse a texture; a huge node
// does not make a huge texture.
constexpr float MaxRasterSize = 4096;
// 150 becomes 152, 0.3 becomes 8, and 5000 is held at 4096.
float RoundUp8(float v) { return std::ceil(std::clamp(v, 1.0f, MaxRasterSize) / 8.0f) * 8.0f; }
}  // namespace

void Image::SetSprite(Render::Sprite value) {
    sprite = std::move(value);
    spriteName.clear();
    loaded = {};
    loadTried = false;
}

// Setting the same name again keeps the loaded sprite, so this can be called every frame without
// reloading.
void Image::SetSpriteName(std::string name) {
    if (name == spriteName) return;
    spriteName = std::move(name);
    sprite = {};
    loaded = {};
    loadTried = false;
}

void Image::SetFillAmount(float value) {
    // Written as a negated test so that NaN becomes 0 as well as negative values.
    if (!(value >= 0)) value = 0;
    fill.amount = std::min(value, 1.0f);
}

// Returns a reference to a member, which the next load or setter overwrites. A node of 100 x 50
// units at pixel scale 1.5 asks for 150 x 75 pixels, so an SVG is loaded at 152 x 80; bitmaps and
// sliced images ask for a zero size and ignore the node's size.
const Render::Sprite& Image::Resolve(Vector2 pixelSize) {
    if (spriteName.empty()) return sprite;
    bool svg = IsSvg(spriteName) && type != ImageType::Sliced;
    Vector2 wanted = svg ? Vector2(RoundUp8(pixelSize.x), RoundUp8(pixelSize.y)) : Vector2();
    // A failed load is remembered too, so a missing sprite is not looked up again on every draw.
    if (loadTried && loadedGeneration == Screen::Generation() && (!svg || wanted == loadedSize)) return loaded;
    loadTried = true;
    loadedGeneration = Screen::Generation();
    loadedSize = wanted;
    loaded = {};
    // A border that came with the sprite wins over spriteBorder. The copy is made at load time, so
    // the border has to be set before the first draw.
    if (Screen::TryLoadSprite(spriteName, wanted, loaded) && !spriteBorder.IsZero() && loaded.border.IsZero())
        loaded.border = spriteBorder;
    return loaded;
}

// Loads a named sprite into a local with no wanted size, so the cached raster, whose size follows
// the node, is neither used nor replaced.
Vector2 Image::NativeSize() const {
    if (!spriteName.empty()) {
        Render::Sprite own;
        if (!Screen::TryLoadSprite(spriteName, {}, own)) return {};
        return own.rect.Size();
    }
    return sprite.HasTexture() ? sprite.rect.Size() : Vector2();
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    Vector2 size = NativeSize();
    // Without a usable sprite the node keeps the size it has.
    if (!rt || size == Vector2()) return;
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void Image::Draw(DrawContext& context) {
    RectTransform* rt = GetRectTransform();
    Rect local = rt->GetRect();
    if (local.IsEmpty()) return;
    Engine::Color tint = GetColor();
    tint.a *= context.alpha;
    // Comes before Resolve, so a fully transparent image does not load its sprite.
    if (!(tint.a > 0)) return;
    Affine2D transform = context.PixelTransform(*rt);
    if (!DrawContext::IsDrawable(transform) || !std::isfinite(local.width) || !std::isfinite(local.height)) return;
    Rect rect = DrawContext::DrawRect(local);
    const Render::Sprite& drawn = Resolve(local.Size() * context.pixelScale);
    // A named sprite that failed to load draws nothing rather than a coloured block.
    if (!spriteName.empty() && !drawn.HasTexture()) return;

    // A 200 x 100 sprite in a 100 x 100 rectangle has aspect 2 against 1, so the height shrinks to
    // 50 and y moves by 25 to centre it. The height checks guard the divisions.
    if (preserveAspect && drawn.HasTexture() && type != ImageType::Sliced && drawn.rect.height > 0 && rect.height > 0) {
        float spriteAspect = drawn.rect.width / drawn.rect.height;
        float rectAspect = rect.width / rect.height;
        Rect fitted = rect;
        if (spriteAspect > rectAspect) {
            fitted.height = rect.width / spriteAspect;
            fitted.y = rect.y + (rect.height - fitted.height) * 0.5f;
        } else {
            fitted.width = rect.height * spriteAspect;
            fitted.x = rect.x + (rect.width - fitted.width) * 0.5f;
        }
        rect = fitted;
    }

    auto& renderer = context.renderer;
    switch (type) {
        case ImageType::Simple: renderer.DrawImage(drawn, rect, tint, transform); break;
        // Without a texture or borders there is nothing to slice, so the whole picture is
        // stretched instead.
        case ImageType::Sliced:
            if (drawn.HasTexture() && !drawn.border.IsZero())
                renderer.DrawSliced(drawn, rect, tint, transform, borderScale, fillCenter);
            else
                renderer.DrawImage(drawn, rect, tint, transform);
            break;
        case ImageType::Filled: renderer.DrawFilled(drawn, rect, fill, tint, transform); break;
    }
}

void Image::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* image = node.AddComponent<Image>();
    ReadGraphicTemplate(s, *image, Color::White());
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
    // Needs the sprite name set above, because the size is read from that sprite.
    if (s.Bool("nativeSize", false)) image->SetNativeSize();
}

}  // namespace Engine::UI
