# Writes the screen templates of both themes under resources/Orvane/Prefabs from the layouts
# below and the sprite manifest. Run from anywhere: python3 tools/screens/make_templates.py
# The layouts here are the one source of every screen: edit them, never the JSON. With --check
# nothing is written; a template that differs from what the layouts give fails the run.
import json, os, re, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_screens  # noqa: E402
import ads_screens  # noqa: E402
import home_screens  # noqa: E402
import boards_screens  # noqa: E402
import level_screens  # noqa: E402
import decor  # noqa: E402
import result_screens  # noqa: E402
import guide_screens  # noqa: E402
import bible_screens, favorite_screens  # noqa: E402
import push_screens  # noqa: E402
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "resources", "Orvane", "Prefabs")
THEMES = {
    "Normal": dict(primary="ButtonPrimary", secondary="ButtonSecondary",
                   title="#8A4B0F", light="#5A3714", soft="#7A5A3A", dark="#3A2A14", ref="#8B5A1E", outline="#FFF6DDCC"),
    "New": dict(primary="ButtonPrimary", secondary="ButtonSecondary",
                title="#FFFFFF", light="#FFFFFF", soft="#DCD3FF", dark="#2A2350", ref="#6A4FD0", outline="#00000066"),
}

def node(name, rect=None, comps=None, children=None, active=True):
    n = {"name": name}
    if not active: n["active"] = False
    if rect: n["rect"] = rect
    if comps: n["components"] = comps
    if children: n["children"] = children
    return n

def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    r = {"anchor": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if pivot: r["pivot"] = list(pivot)
    return r

STRETCH = {"stretch": True}
CHECK = "--check" in sys.argv[1:]
STALE = []

MANIFEST = {(e["theme"], e["name"]): e for e in json.load(open(os.path.join(ROOT, "resources", "Orvane", "Sprites", "Manifest.json")))["sprites"]}
CURRENT = {"theme": "Normal"}

def spr(name, color=None, **kw):
    e = MANIFEST[(CURRENT["theme"], name)]
    c = {"type": "image", "sprite": e["path"]}
    if e.get("border"):
        c["imageType"] = "Sliced"
        c["border"] = e["border"]
    if color: c["color"] = color
    c.update(kw)
    return c

def txt(text, size, color, **kw):
    c = {"type": "text", "text": text, "fontSize": size, "color": color,
         "horizontalAlignment": "Center", "verticalAlignment": "Middle", "raycastTarget": False}
    c.update(kw)
    return c

def fading():
    return [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}]

def button(name, sprite, label, handler, rect, size=64, labelName="Label", color="#FFFFFF", outline="#00000055"):
    return node(name, rect, [spr(sprite), {"type": "button", "onClick": handler}, {"type": "buttonController"},
                             {"type": "buttonAnimation"}, {"type": "buttonSound"}],
                [node(labelName, {"stretch": True, "anchoredPosition": [0, 6]},
                      [txt(label, size, color, outlineWidth=3, outlineColor=outline, bestFit=True,
                           bestFitMinSize=28, bestFitMaxSize=size)])])

def icon(name, sprite, handler, rect):
    return node(name, rect, [spr("ButtonRound"), {"type": "button", "onClick": handler}, {"type": "buttonController"},
                             {"type": "buttonAnimation"}, {"type": "buttonSound"}],
                [node("Icon", {"stretch": True, "sizeDelta": [-44, -44]}, [spr(sprite, raycastTarget=False)])])

def view(controller, settings, children, name):
    return {"controller": controller, "view": settings,
            "root": node(name, STRETCH, fading(), children)}

def cover(vt, escape, float_=None, bg="Game"):
    s = {"viewElementType": "Cover", "viewType": vt, "viewLayer": "GameViewLayer", "enableEscapeKeyDown": escape,
         "changeBackground": True, "backgroundType": bg, "changeFloatButton": True,
         "showShopButton": False, "showBackButton": False, "changeFloatButtonRaycast": True, "shopButtonRaycast": True}
    if float_: s.update(float_)
    return s

def popup_settings(vt):
    return {"viewElementType": "Float", "viewType": vt, "viewLayer": "PopupLayer", "enableEscapeKeyDown": True}

KEYS = json.load(open(os.path.join(ROOT, "resources", "Orvane", "Localizations", "Texts", "English.json")))["localization"]
# Texts a controller fills in on its own (no key).
CONTROLLER_TEXTS = {"Congratulations!\nYou have completed every level."}

def text_key(text):
    """The localizationText settings for a template text, None for one without words."""
    level = re.fullmatch(r"Level (\d+)", text)
    if level: return {"key": "Level {index}", "insertValues": [level.group(1)]}
    if text in KEYS: return {"key": text}
    if text in CONTROLLER_TEXTS or not re.search(r"[A-Za-z]{2}", text): return None
    raise SystemExit(f"make_templates: no localization key for the text {text!r}; add it to every table")

def localize(n):
    """Puts a localizationText after every text with words that has none."""
    comps = n.get("components", [])
    if not any(c["type"] == "localizationText" for c in comps):
        for i, c in enumerate(comps):
            if c["type"] == "text":
                k = text_key(c.get("text", ""))
                if k:
                    comps.insert(i + 1, dict(type="localizationText", **k))
                    # Translations run longer than English: shrink rather than overflow.
                    if "bestFit" not in c:
                        size = c.get("fontSize", 40)
                        c.update(bestFit=True, bestFitMinSize=max(20, size // 2), bestFitMaxSize=size)
                break
    for child in n.get("children", []): localize(child)

def write(path, data):
    if "root" in data: localize(data["root"])
    text = json.dumps(data, indent=1) + "\n"
    if CHECK:
        try:
            with open(path) as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same: STALE.append(os.path.relpath(path, ROOT))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)

def popup(controller, vt, t, title, body, buttons, name):
    box = node("Box", at(0, 40, 900, 900), [spr("Popup")],
               [node("Title", at(0, 320, 760, 120), [txt(title, 76, t["dark"])]),
                node("Body", at(0, 110, 760, 240), [txt(body, 50, t["dark"], wrap=True)])] + buttons)
    return view(controller, popup_settings(vt),
                [node("Mask", STRETCH, [{"type": "image", "color": "#000000A6"}]), box], name)

for theme, t in THEMES.items():
    CURRENT["theme"] = theme
    d = f"{OUT}/View/{theme}"
    # Loading
    write(f"{d}/Loading.json", view("LoadingViewController", cover("Loading", False, bg="Loading"), [
        node("TargetLogo", at(0, 520, 440, 440)),
        node("Title", at(0, 215, 900, 140), [txt("Bible Quiz", 110, t["title"], outlineWidth=4, outlineColor=t["outline"])]),
        decor.logo(theme, at(0, -180, 500, 500)),
        node("ProgressBar", at(0, -520, 800, 48), fading() + [spr("ProgressBack"), {"type": "uiElement"},
             {"type": "progressBar", "imageMask": "Fill"}],
             [node("Fill", STRETCH, [dict(spr("ProgressFill"), imageType="Filled", fillMethod="Horizontal", fillOrigin="Left",
                                          fillAmount=0)])]),
        # The controller writes the word and its dots.
        node("TextLoading", at(0, -600, 800, 80), [txt("", 48, t["light"])]),
        node("ConfigDownloader", None, [{"type": "configDownloader"}]),
    ], "Loading"))
    # All complete
    write(f"{d}/AllComplete.json", view("AllCompleteViewController", cover("AllComplete", False), [
        node("Star", at(0, 560, 360, 360), [spr("StarFull", raycastTarget=False)]),
        node("Text", at(0, 60, 920, 600), [txt("Congratulations!\nYou have completed every level.", 56, t["light"],
                                                wrap=True, richText=True)]),
        button("ButtonHome", t["primary"], "Home", "OnClickHome", at(0, -600, 700, 190), 72),
    ], "AllComplete"))
    # The game, win, failed, home, popup and other screens
    for module in (game_screens, home_screens, boards_screens, level_screens, result_screens, guide_screens, bible_screens,
                   favorite_screens):
        for name, screen in module.screens(theme).items():
            write(f"{d}/{name}.json", screen)
    # The book shows in the new theme only.
    if theme == "New": write(f"{OUT}/Book/{theme}/Book.json", bible_screens.book(theme))

# Top bar, one per theme
for name, theme in [("FloatUIContent", "Normal"), ("ContrastFloatUIContent", "New")]:
    CURRENT["theme"] = theme
    write(f"{OUT}/FloatUI/{name}.json", {"controller": "FloatUIContent", "root": node("FloatUIContent", STRETCH,
        fading() + [{"type": "uiElement"}], [
        node("Shop", at(-200, -110, 300, 100, anchor=(1, 1)), fading() + [{"type": "uiElement"}], [
            node("ShopButton", STRETCH, [spr("CounterBackground"), {"type": "buttonController"}, {"type": "buttonAnimation"}]),
            node("ImageGem", at(-100, 0, 80, 80), [spr("IconGem", raycastTarget=False)]),
            node("TextShop", at(40, 0, 180, 90), [txt("0", 52, "#FFFFFF", outlineWidth=2, outlineColor=t["outline"])]),
        ]),
        node("Back", at(110, -110, 130, 130, anchor=(0, 1)), fading() + [{"type": "uiElement"}, spr("ButtonRound"),
             {"type": "button", "onClick": "OnClickBack"}, {"type": "buttonController"}, {"type": "buttonAnimation"},
             {"type": "buttonSound"}], [node("Icon", {"stretch": True, "sizeDelta": [-44, -44]}, [spr("IconBack", raycastTarget=False)])]),
    ])})

# The cross-promotion strip, one per theme
for theme in THEMES:
    CURRENT["theme"] = theme
    for name, data in push_screens.templates(theme, node, spr).items():
        write(f"{OUT}/Push/{theme}/{name}.json", data)

CURRENT["theme"] = "Normal"
write(f"{OUT}/Common/Toast.json", {"root": node("Toast", at(0, 420, 860, 140, anchor=(0.5, 0)),
    [{"type": "canvasGroup"}, {"type": "toast", "background": ".", "message": "Message",
      "normalColor": "#FFFFFF", "newColor": "#FFFFFF"}, spr("ToastBackground", raycastTarget=False)],
    [node("Message", {"stretch": True, "sizeDelta": [-60, 0]}, [txt("", 44, "#FFFFFF", wrap=True)])])})

# The advert stand-in's card, banner strip and native panel, one set per theme
for theme in THEMES:
    CURRENT["theme"] = theme
    for name, data in ads_screens.templates(theme).items():
        write(f"{OUT}/Advert/{theme}/{name}.json", data)

# The colour each background picture blends into at its sides: the bars beside the UI in a
# window wider than the portrait layout.
BACKGROUND_SIDE_COLORS = {("Normal", "Loading"): "#F9DFA8", ("Normal", "Game"): "#F4E3C0",
                          ("New", "Loading"): "#4B2DB0", ("New", "Game"): "#3C2A9E"}
for theme, t in THEMES.items():
    CURRENT["theme"] = theme
    for kind in ["Loading", "Game"]:
        write(f"{OUT}/Background/{theme}/{kind}.json", {"root": node(kind, STRETCH, [
            spr("Background" + kind, raycastTarget=False),
            {"type": "screenColor", "color": BACKGROUND_SIDE_COLORS[(theme, kind)]}])})

if STALE:
    print("These templates differ from the layouts in tools/screens (edit the layouts, then run "
          "python3 tools/screens/make_templates.py):\n  " + "\n  ".join(STALE))
    sys.exit(1)
