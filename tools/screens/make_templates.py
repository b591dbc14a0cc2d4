# Writes the screen templates of both themes under resources/Orvane/Prefabs from the layouts
# below and the sprite manifest. Run from anywhere: python3 tools/screens/make_templates.py
import json, os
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

def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")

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
        node("Logo", at(0, -180, 500, 500), [spr("LoadingEmblem", raycastTarget=False)]),
        node("ProgressBar", at(0, -520, 800, 48), fading() + [spr("ProgressBack"), {"type": "uiElement"},
             {"type": "progressBar", "imageMask": "Fill"}],
             [node("Fill", STRETCH, [dict(spr("ProgressFill"), imageType="Filled", fillMethod="Horizontal", fillOrigin="Left",
                                          fillAmount=0)])]),
        node("TextLoading", at(0, -600, 800, 80), [txt("Loading", 48, t["light"])]),
        node("ConfigDownloader", None, [{"type": "configDownloader"}]),
    ], "Loading"))
    # Home
    write(f"{d}/Home.json", view("HomeViewController", cover("Home", True, {"showShopButton": True}), [
        icon("ButtonSettings", "IconSettings", "OnClickSettings", at(110, -110, 130, 130, anchor=(0, 1))),
        node("Logo", at(0, 460, 520, 520), [spr("LoadingEmblem", raycastTarget=False)]),
        node("Title", at(0, 110, 960, 150), [txt("Bible Quiz", 120, t["title"], outlineWidth=5, outlineColor=t["outline"])]),
        node("Subtitle", at(0, -10, 900, 80), [txt("Test your knowledge of the Scriptures", 44, t["soft"])]),
        button("ButtonLevel", t["primary"], "Level 1", "OnClickLevel", at(0, -330, 800, 200), 80, labelName="TextLevel"),
        node("Hint", at(0, -500, 900, 70), [txt("Tap to play", 40, t["soft"])]),
    ], "Home"))
    # Game
    options = []
    for i in range(4):
        options.append(node(f"Option{i}", at(0, -40 - i * 186, 920, 166),
                            [spr("OptionNormal"), {"type": "button"}, {"type": "buttonController"}, {"type": "buttonAnimation"},
                             {"type": "optionButton", "background": ".", "letter": "Letter", "text": "Text",
                              "sprites": [MANIFEST[(theme, n)]["path"] for n in ("OptionNormal", "OptionRight", "OptionWrong", "OptionDisabled")],
                              "textColor": t["dark"], "disabledTextColor": "#8A8A8A"}],
                            [node("Letter", at(80, 0, 100, 120, anchor=(0, 0.5)), [txt("A:", 50, t["dark"])]),
                             node("Text", {"stretch": True, "sizeDelta": [-260, 0]},
                                  [txt("", 50, t["dark"], bestFit=True, bestFitMinSize=28, bestFitMaxSize=50)])]))
    items = []
    for k, (name, sprite, handler) in enumerate([("AddTime", "IconAddTime", "OnClickAddTime"), ("Hint", "IconEraser", "OnClickHint"),
                                                  ("HintAnswer", "IconRevealAnswer", "OnClickHintAnswer")]):
        items.append(node(name, at(-300 + k * 300, -815, 170, 170),
                          [spr("ButtonItem"), {"type": "button", "onClick": handler}, {"type": "buttonController"},
                           {"type": "buttonAnimation"}, {"type": "buttonSound"},
                           {"type": "itemButton", "background": ".", "icon": "Icon", "gem": "Badge/Gem", "text": "Badge/Count",
                            "backgroundSprites": [MANIFEST[(theme, "ButtonItem")]["path"], MANIFEST[(theme, "ButtonItemDisabled")]["path"]],
                            "disabledColor": "#FFFFFF", "disabledTextColor": "#DDDDDD"}],
                          [node("Icon", at(0, 14, 100, 100), [spr(sprite, raycastTarget=False)]),
                           node("Badge", at(0, -70, 150, 58), [spr("PriceTag", raycastTarget=False)],
                                [node("Gem", at(-50, 0, 40, 40), [spr("IconGem", raycastTarget=False)]),
                                 node("Count", at(6, 0, 120, 56), [txt("0", 40, "#FFFFFF", outlineWidth=2, outlineColor=t["outline"])])])]))
    segments = [node(f"Segment{k}", at(-342 + k * 76, 0, 68, 30), [spr("ProgressFill", raycastTarget=False)]) for k in range(10)]
    write(f"{d}/Game.json", view("GameViewController", cover("Game", True), [
        icon("ButtonPause", "IconPause", "OnClickPause", at(110, -110, 130, 130, anchor=(0, 1))),
        node("TextLevel", at(0, -110, 600, 110, anchor=(0.5, 1)), [txt("Level 1", 72, t["title"], outlineWidth=4, outlineColor=t["outline"])]),
        node("Timer", at(-40, -235, 780, 48, anchor=(0.5, 1)),
             [spr("ProgressBack", raycastTarget=False), {"type": "timer", "number": "Number", "segments": "Segments"}],
             [node("Segments", STRETCH, children=segments),
              node("Number", at(450, 0, 120, 90), [txt("25", 60, t["light"], outlineWidth=3, outlineColor=t["outline"])], active=False)]),
        node("QuestionArea", at(0, 420, 960, 560), [spr("PanelQuestion", raycastTarget=False),
             {"type": "questionArea", "index": "TextIndex", "content": "TextQuestion", "reference": "TextReference",
              "sprites": [MANIFEST[(theme, n)]["path"] for n in ("PanelQuestion", "PanelQuestionRight", "PanelQuestionWrong")]}],
             [node("TextIndex", at(90, -70, 140, 70, anchor=(0, 1)), [txt("1/3", 40, t["ref"])]),
              node("TextReference", at(0, 200, 600, 80), [txt("", 44, t["ref"])]),
              node("TextQuestion", at(0, -30, 860, 360), [txt("", 58, t["dark"], wrap=True, bestFit=True,
                                                             bestFitMinSize=34, bestFitMaxSize=58)])]),
    ] + options + items, "Game"))
    # Win and failed, plain and leaderboard-styled
    for style in ["", "-Leaderboard"]:
        ribbon = [node("Ribbon", at(0, -330, 700, 90), [spr("Ribbon")],
                       [node("Label", {"stretch": True, "anchoredPosition": [0, 8]}, [txt("Weekly Leaderboard", 44, "#FFFFFF", outlineWidth=2, outlineColor="#00000055")])])] if style else []
        write(f"{d}/Win{style}.json", view("WinViewController", cover("Win", True, {"showShopButton": True}), [
            node("Star", at(0, 560, 420, 420), [spr("StarFull", raycastTarget=False)]),
            node("TextTitle", at(0, 250, 960, 150), [txt("Excellent!", 120, t["title"], outlineWidth=5, outlineColor=t["outline"])]),
            node("TextLevel", at(0, 110, 900, 100), [txt("Level 1", 64, t["light"])]),
            node("TextResult", at(0, 10, 900, 80), [txt("Level complete", 48, t["soft"])]),
        ] + ribbon + [
            button("ButtonNext", t["primary"], "Next Level", "OnClickNext", at(0, -520, 800, 200), 76),
            button("ButtonHome", t["secondary"], "Home", "OnClickHome", at(0, -740, 600, 170), 64),
        ], "Win"))
        write(f"{d}/Failed{style}.json", view("FailedViewController", cover("Failed", True, {"showShopButton": True}), [
            node("Star", at(0, 640, 360, 360), [spr("StarEmpty", raycastTarget=False)]),
            node("TextTitle", at(0, 420, 960, 150), [txt("Level Failed", 110, t["title"], outlineWidth=5, outlineColor=t["outline"])]),
            node("TextLevel", at(0, 270, 900, 100), [txt("Level 1", 64, t["light"])]),
            node("TextResult", at(0, 160, 900, 80), [txt("Don't give up!", 48, t["soft"])]),
        ] + ribbon + [
            button("ButtonTryAgain", t["primary"], "Try Again", "OnClickTryAgain", at(0, -520, 800, 200), 76),
            button("ButtonHome", t["secondary"], "Home", "OnClickHome", at(0, -740, 600, 170), 64),
        ], "Failed"))
    # All complete
    write(f"{d}/AllComplete.json", view("AllCompleteViewController", cover("AllComplete", False), [
        node("Star", at(0, 560, 360, 360), [spr("StarFull", raycastTarget=False)]),
        node("Text", at(0, 60, 920, 600), [txt("Congratulations!\nYou have completed every level.", 56, t["light"],
                                                wrap=True, richText=True)]),
        button("ButtonHome", t["primary"], "Home", "OnClickHome", at(0, -600, 700, 190), 72),
    ], "AllComplete"))
    # Popups
    write(f"{d}/Pause.json", popup("PauseViewController", "Pause", t, "Paused", "Take a breath. The timer waits for you.", [
        button("ButtonResume", t["primary"], "Continue", "OnClickClose", at(0, -130, 640, 170), 64),
        button("ButtonHome", t["secondary"], "Home", "OnClickHome", at(0, -320, 640, 150), 56)], "Pause"))
    write(f"{d}/Settings.json", popup("SettingsViewController", "Settings", t, "Settings", "Music and sound follow your device.", [
        button("ButtonClose", t["primary"], "Close", "OnClickClose", at(0, -250, 640, 170), 64)], "Settings"))
    write(f"{d}/Quit.json", popup("QuitViewController", "Quit", t, "Quit", "Do you want to leave the game?", [
        button("ButtonQuit", "ButtonDanger", "Quit", "OnClickQuit", at(0, -130, 640, 170), 64),
        button("ButtonCancel", t["primary"], "Cancel", "OnClickClose", at(0, -320, 640, 150), 56)], "Quit"))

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

CURRENT["theme"] = "Normal"
write(f"{OUT}/Common/Toast.json", {"root": node("Toast", at(0, 420, 860, 140, anchor=(0.5, 0)),
    [{"type": "canvasGroup"}, {"type": "toast", "background": ".", "message": "Message",
      "normalColor": "#FFFFFF", "newColor": "#FFFFFF"}, spr("ToastBackground", raycastTarget=False)],
    [node("Message", {"stretch": True, "sizeDelta": [-60, 0]}, [txt("", 44, "#FFFFFF", wrap=True)])])})

for theme, t in THEMES.items():
    CURRENT["theme"] = theme
    for kind in ["Loading", "Game"]:
        write(f"{OUT}/Background/{theme}/{kind}.json", {"root": node(kind, STRETCH, [spr("Background" + kind, raycastTarget=False)])})
