/*
 * Lays out four mock screens at hard-coded coordinates and writes each to a PNG, so a theme's
 * sprites can be judged in place. DrawSampleScreens attaches one offscreen renderer and gives each
 * screen its own Painter; a layout function fills that Painter and Save captures the result.
 * Sprites are looked up by name within the Painter's theme, and whatever is drawn hangs under the
 * Painter's canvas root. Layouts add backgrounds first and texts or icons after the shapes they
 * sit on, so the order of calls matters. Save has to be the last call on a Painter, because it
 * removes the canvas.
 */
#include "tools/sprite-sheet/SampleScreens.h"

#include <cstdio>

#include "engine/Application.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace Tools::Sprites {
namespace {
using Engine::Color;
using Engine::Vector2;
using namespace Engine::UI;

// Serves as both the canvas reference size and the size of the offscreen target, so one layout
// unit is one pixel in the saved picture.
constexpr float Width = 1080, Height = 1920;

// Builds one picture. It keeps a reference to the manifest, not a copy, so the manifest must
// outlive it.
class Painter {
public:
    // Inside the body `theme` means the parameter, already moved from; code added here must read
    // this->theme instead.
    Painter(const SpriteManifest& manifest, std::string theme) : manifest(manifest), theme(std::move(theme)) {
        root = RectTransform::Create("Canvas");
        root->Owner()->AddComponent<Canvas>()->FitScreen({Width, Height});
    }

    // A sprite in the box (x, y, w, h) given from the top left; sliced when the manifest says so.
    Image* Sprite(const std::string& name, float x, float y, float w = 0, float h = 0) {
        const SpriteEntry* entry = Find(name);
        // A missing sprite is reported and skipped, so the rest of the screen is still drawn and
        // Save's result does not change. Callers that go on to configure the image must check for
        // null, as GameScreen does with its timer fill.
        if (!entry) {
            std::fprintf(stderr, "sample screen: no sprite %s in %s\n", name.c_str(), theme.c_str());
            return nullptr;
        }
        // Width and height fall back to the manifest's size independently: a call with w = 400 and
        // h = 0 gets 400 by the sprite's own height.
        auto* image = Place(name, x, y, w > 0 ? w : entry->width, h > 0 ? h : entry->height)->Owner()->AddComponent<Image>();
        image->SetSpriteName(entry->path);
        if (entry->IsSliced()) {
            image->SetType(ImageType::Sliced);
            // The border keeps the manifest's order of left, top, right, bottom; only the number
            // type changes.
            image->SetSpriteBorder({static_cast<float>(entry->border[0]), static_cast<float>(entry->border[1]),
                                    static_cast<float>(entry->border[2]), static_cast<float>(entry->border[3])});
        }
        return image;
    }

    // Text wraps and is centred both ways in its box, so a caller moves it by changing the box
    // rather than an alignment.
    void Label(const std::string& text, float x, float y, float w, float h, int size, Color color, bool outline = false) {
        auto* label = Place("Text", x, y, w, h)->Owner()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetColor(color);
        label->SetWrap(true);
        label->SetAlignment(Engine::Render::HorizontalAlign::Center, Engine::Render::VerticalAlign::Middle);
        if (outline) label->SetOutline(3, Color(0, 0, 0, 0.45f));
    }

    // The capture must come before the canvas is destroyed. The frame run afterwards lets the
    // removal take effect before the next Painter builds its canvas, so two screens do not end up
    // in one picture. The Painter cannot draw again after this, as its root is gone.
    bool Save(const std::string& path) {
        bool ok = Screen::SaveScreenshot(path);
        Engine::Destroy(root->Owner());
        Engine::Application::RunFrame();
        return ok;
    }

private:
    // Linear search where the first match wins if a theme lists a name twice. The result points
    // into the manifest's vector, so it holds only while that vector is unchanged.
    const SpriteEntry* Find(const std::string& name) const {
        for (const auto& e : manifest.sprites)
            if (e.theme == theme && e.name == name) return &e;
        return nullptr;
    }

    // Turns top-left coordinates into the UI's upward y axis: anchor and pivot both sit at the
    // parent's and the box's top left corner, and y is negated. A box at (60, 500) of 960 x 520
    // gets position (60, -500) and reaches down to 1020.
    RectTransform* Place(const std::string& name, float x, float y, float w, float h) {
        auto* rt = RectTransform::Create(name, root->Owner());
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, -y});
        return rt;
    }

    const SpriteManifest& manifest;
    std::string theme;
    RectTransform* root = nullptr;
};

// Shows the question screen with one example of each option and item state. `normal` selects only
// the text colours; the sprites already differ through the Painter's theme.
void GameScreen(Painter& p, bool normal) {
    const Color ink = normal ? Color::FromRgba8(90, 58, 30) : Color::FromRgba8(42, 27, 92);
    const Color white = Color::White();
    p.Sprite("BackgroundGame", 0, 0);
    p.Sprite("TopBar", 0, 0, Width, 200);
    p.Sprite("ButtonRound", 30, 24);
    p.Sprite("IconPause", 38, 30);
    p.Label("Level 12", 340, 40, 400, 100, 54, white, true);
    p.Sprite("CounterBackground", 760, 50, 290, 88);
    p.Sprite("IconGem", 740, 38, 110, 110);
    p.Label("300", 840, 50, 140, 88, 44, white);
    p.Sprite("IconPlus", 976, 62, 64, 64);
    // Back, ring and fill share one position and are stacked in this order to form a single timer.
    p.Sprite("TimerBack", 412, 220);
    p.Sprite("TimerRing", 412, 220);
    if (auto* fill = p.Sprite("TimerFill", 412, 220)) {
        // Set after Sprite so that it replaces the image type chosen there. An amount of 0.7 shows
        // 252 of the 360 degrees, starting from the top.
        fill->SetType(ImageType::Filled);
        fill->SetFillMethod(Engine::Render::FillMethod::Radial360);
        fill->SetFillOrigin(Engine::Render::FillOrigin::Top);
        fill->SetFillAmount(0.7f);
    }
    p.Sprite("Number18", 455, 284);
    p.Sprite("PanelQuestion", 60, 500, 960, 520);
    p.Label("1/3", 100, 530, 880, 60, 40, ink);
    p.Label("Who built the ark that carried his family through the flood?", 130, 600, 820, 300, 58, ink);
    p.Sprite("IconStarEmpty", 900, 520, 90, 90);
    p.Sprite("ButtonBible", 800, 860);
    const char* options[] = {"Moses", "Noah", "Abraham", "David"};
    // Paired with `options` by index, so the four answers show the four button looks side by side:
    // "Noah" appears as right and "Abraham" as wrong.
    const char* states[] = {"OptionNormal", "OptionRight", "OptionWrong", "OptionDisabled"};
    for (int i = 0; i < 4; ++i) {
        // Rows start at 1060, 1210, 1360 and 1510. With buttons 144 high that leaves 6 between
        // them, and the last ends at 1654, just above the item buttons at 1660.
        float y = 1060 + i * 150;
        p.Sprite(states[i], 90, y, 900, 144);
        // The label box is 130 high against the button's 144, which puts the text centre 7 above
        // the button's. Text is dark on the normal look, translucent grey on the disabled one and
        // white on the other two.
        p.Label(options[i], 90, y, 900, 130, 54, i == 0 ? ink : (i == 3 ? Color(0.5f, 0.5f, 0.5f, 0.7f) : white));
    }
    const char* items[] = {"IconAddTime", "IconEraser", "IconRevealAnswer"};
    const char* prices[] = {"100", "120", "200"};
    for (int i = 0; i < 3; ++i) {
        // Columns start at 170, 450 and 730. The offsets below are relative to x, so an item's
        // icon, badge and price move together when the spacing changes.
        float x = 170 + i * 280;
        // The middle item uses the disabled button so that both looks appear in the row.
        p.Sprite(i == 1 ? "ButtonItemDisabled" : "ButtonItem", x, 1660);
        p.Sprite(items[i], x + 24, 1680);
        p.Sprite("Badge", x + 130, 1650);
        p.Label("2", x + 130, 1650, 64, 64, 36, white);
        p.Sprite("PriceTag", x + 14, 1840, 148, 60);
        p.Sprite("IconGem", x + 20, 1846, 48, 48);
        p.Label(prices[i], x + 60, 1840, 100, 56, 34, normal ? ink : white);
    }
}

// Shows the result popup, with a toast below it that lets the same picture cover that background
// too.
void WinScreen(Painter& p, bool normal) {
    const Color ink = normal ? Color::FromRgba8(90, 58, 30) : Color::FromRgba8(42, 27, 92);
    const Color white = Color::White();
    p.Sprite("BackgroundGame", 0, 0);
    p.Sprite("WinRays", 140, 60);
    p.Sprite("Popup", 90, 500, 900, 1060);
    p.Sprite("Ribbon", 190, 420, 700, 150);
    p.Label("Level Complete", 260, 430, 560, 110, 56, white, true);
    // Stars are 154 apart and the middle one sits 50 higher, forming an arc; the last is empty so
    // both star sprites are seen.
    p.Sprite("StarFull", 290, 250);
    p.Sprite("StarFull", 444, 200);
    p.Sprite("StarEmpty", 598, 250);
    p.Sprite("Panel", 170, 620, 740, 400);
    p.Label("Noah built the ark.", 210, 660, 660, 320, 52, ink);
    p.Sprite("IconPrevious", 100, 760, 80, 80);
    p.Sprite("IconNext", 900, 760, 80, 80);
    p.Sprite("Dot", 492, 1030);
    p.Sprite("DotActive", 532, 1030);
    p.Sprite("ProgressBack", 180, 1100, 640, 44);
    // The fill is drawn by width: 480 of the bar's 640 is the 3/4 that the label states. Change
    // the two together.
    p.Sprite("ProgressFill", 180, 1100, 480, 44);
    p.Label("3/4", 180, 1100, 640, 44, 32, white);
    p.Sprite("IconGift", 840, 1060);
    p.Sprite("ButtonSecondary", 140, 1300, 380, 136);
    p.Sprite("IconVideo", 170, 1310, 96, 96);
    p.Label("+60", 260, 1300, 240, 120, 52, white, true);
    p.Sprite("ButtonPrimary", 560, 1300, 380, 136);
    p.Label("Next", 560, 1300, 380, 120, 56, white, true);
    p.Sprite("ToastBackground", 240, 1640, 600, 96);
    p.Label("Not enough gems", 240, 1640, 600, 92, 40, white);
}
// Repeats the gem counter of the game screen at the same coordinates, so a change to one usually
// belongs in the other.
void HomeScreen(Painter& p, bool normal) {
    const Color ink = normal ? Color::FromRgba8(90, 58, 30) : Color::FromRgba8(42, 27, 92);
    const Color white = Color::White();
    p.Sprite("BackgroundHome", 0, 0);
    p.Sprite("CounterBackground", 760, 50, 290, 88);
    p.Sprite("IconGem", 740, 38, 110, 110);
    p.Label("300", 840, 50, 140, 88, 44, white);
    p.Sprite("IconPlus", 976, 62, 64, 64);
    p.Sprite("LoadingEmblem", 340, 170, 400, 400);
    p.Sprite("Panel", 90, 640, 900, 300);
    p.Label("\"The Lord is my shepherd; I shall not want.\" Psalm 23:1", 140, 660, 800, 260, 46, ink);
    p.Sprite("ButtonPrimary", 240, 1040, 600, 170);
    p.Label("Level 12", 240, 1040, 600, 150, 70, white, true);
    p.Sprite("ButtonSecondary", 240, 1250, 600, 150);
    p.Sprite("IconCalendar", 280, 1262, 110, 110);
    p.Label("Daily Challenge", 370, 1250, 440, 132, 48, white, true);
    const char* icons[] = {"IconTasks", "IconTrophy", "IconStar", "IconBook", "IconPalette", "IconSettings"};
    for (int i = 0; i < 6; ++i) {
        // Six buttons start at 60, 225, 390, 555, 720 and 885; the last icon spans 907 to 1007 and
        // stays inside the 1080 width.
        float x = 60 + i * 165;
        p.Sprite("ButtonRound", x, 1560);
        p.Sprite(icons[i], x + 22, 1568, 100, 100);
    }
    // Added after the loop so that it comes later than the first button and its icon, whose corner
    // it overlaps.
    p.Sprite("Badge", 160, 1550, 48, 48);
}

void SettingsPopup(Painter& p, bool normal) {
    const Color ink = normal ? Color::FromRgba8(90, 58, 30) : Color::FromRgba8(42, 27, 92);
    const Color white = Color::White();
    p.Sprite("BackgroundHome", 0, 0);
    p.Sprite("Popup", 110, 480, 860, 980);
    p.Sprite("Ribbon", 200, 400, 680, 150);
    p.Label("Settings", 270, 410, 540, 110, 58, white, true);
    // The close button spans 880 to 1000 across and starts at 420, while the popup ends at 970 and
    // starts at 480, so it juts out 30 to the right and 60 above.
    p.Sprite("ButtonRound", 880, 420, 120, 120);
    p.Sprite("IconClose", 900, 436, 80, 80);
    const char* icons[] = {"IconMusic", "IconSound", "IconBell"};
    const char* names[] = {"Music", "Sound", "Notifications"};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 620, 770 and 920. The last label ends at 1020, which leaves 80 before the
        // language button at 1100.
        float y = 620 + i * 150;
        p.Sprite("ButtonRound", 190, y - 10, 120, 120);
        p.Sprite(icons[i], 206, y + 4, 88, 88);
        p.Label(names[i], 330, y, 360, 100, 48, ink);
        // Only the second row is off, so the picture holds both toggle sprites.
        p.Sprite(i == 1 ? "ToggleOff" : "ToggleOn", 710, y + 6);
    }
    p.Sprite("ButtonSecondary", 190, 1100, 700, 136);
    p.Sprite("IconGlobe", 230, 1112, 96, 96);
    p.Label("English", 330, 1100, 520, 120, 50, white, true);
    p.Sprite("ButtonDanger", 190, 1270, 700, 136);
    p.Sprite("IconMail", 230, 1282, 96, 96);
    p.Label("Contact us", 330, 1270, 520, 120, 50, white, true);
}
}  // namespace

bool DrawSampleScreens(const SpriteManifest& manifest, const std::string& theme, const std::string& prefix) {
    auto renderer = Engine::Render::SdlRenderer::CreateOffscreen(static_cast<int>(Width), static_cast<int>(Height));
    // Nothing has been attached or written at this point, so failing here needs no clean-up.
    if (!renderer) return false;
    Screen::Attach(renderer.get());
    bool normal = theme == "Normal";
    bool ok = true;
    {
        Painter game(manifest, theme);
        GameScreen(game, normal);
        // Save stands left of && so that it runs even after an earlier failure; with `ok &&
        // game.Save(...)` one failed picture would skip the later ones and leave their canvases
        // alive.
        ok = game.Save(prefix + "-game.png") && ok;
    }
    {
        Painter win(manifest, theme);
        WinScreen(win, normal);
        ok = win.Save(prefix + "-win.png") && ok;
    }
    {
        Painter home(manifest, theme);
        HomeScreen(home, normal);
        ok = home.Save(prefix + "-home.png") && ok;
    }
    {
        Painter settings(manifest, theme);
        SettingsPopup(settings, normal);
        ok = settings.Save(prefix + "-settings.png") && ok;
    }
    // Screen was given a raw pointer, so it is detached before `renderer` goes out of scope at the
    // return.
    Screen::Attach(nullptr);
    return ok;
}

}  // namespace Tools::Sprites
