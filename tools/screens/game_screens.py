# The game, win, failed and recovery screens of one theme, as
# template dictionaries; make_templates.py writes them.
import os

import decor

PALETTES = {
    "Normal": dict(title="#FFE08A", text="#3A2A14", ref="#8B5A1E", index="#B07A2A", textOff="#3A2A1466", number="#7A4A12",
                   numberOutline="#FFF3D6", price="#FFFFFF", letter="#B07A2A", outline="#00000066",
                   ribbon="#FFFFFF", ribbonOutline="#8A4B12", sub="#8B5A1E", body="#3A2A14", homeTitle="#FFFFFF", homeSub="#8B5A1E",
                   button="#FFFFFF", buttonOutline="#00000055",
                   # Solid edges keep light titles and counts readable on the pale sky and gold tags.
                   titleOutline="#6B3F0E", priceOutline="#7A4A12"),
    "New": dict(title="#FFFFFF", text="#2A2350", ref="#6A4FD0", index="#6A4FD0", textOff="#2A235066", number="#2A2350",
                numberOutline="#FFFFFF", price="#FFFFFF", letter="#6A4FD0", outline="#00000066",
                ribbon="#FFFFFF", ribbonOutline="#3B2A8A", sub="#6A4FD0", body="#2A2350", homeTitle="#FFFFFF", homeSub="#DCD3FF",
                button="#FFFFFF", buttonOutline="#00000055", titleOutline="#00000066", priceOutline="#00000066"),
}

def sp(theme, name): return f"Orvane/Sprites/{theme}/{name}.svg"
def node(name, rect=None, comps=None, children=None, active=True):
    n = {"name": name}
    if not active: n["active"] = False
    if rect: n["rect"] = rect
    if comps: n["components"] = comps
    if children: n["children"] = children
    return n
def text(t, size, color, h="Center", v="Middle", **kw):
    c = {"type": "text", "text": t, "fontSize": size, "color": color, "horizontalAlignment": h, "verticalAlignment": v, "raycastTarget": False}
    c.update(kw); return c
def loc(key): return {"type": "localizationText", "key": key}
def image(sprite, **kw):
    c = {"type": "image", "sprite": sprite}; c.update(kw); return c
def sliced(sprite, border, **kw): return image(sprite, imageType="Sliced", border=border, **kw)
def button(handler):
    return [{"type": "button", "onClick": handler}, {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"}]

def countdown(theme, c, rect, total, number_size, pictures=False):
    settings = {"type": "timer", "totalTime": total, "number": "Number", "segments": "Segments"}
    if pictures:
        settings.update(imageNumber="ImageNumber", numberSprites=[sp(theme, f"Number{n}") for n in range(26)])
    return node("Timer", rect,
        [image(sp(theme, "TimerBack"), raycastTarget=False), settings],
        [node("Ring", {"stretch": True}, [image(sp(theme, "TimerRing"), raycastTarget=False)]),
         node("Segments", {"stretch": True}, None,
              [node(f"Segment{k}", {"stretch": True}, [{"type": "canvasGroup"}],
                    [node("Fill", {"stretch": True}, [image(sp(theme, "TimerFill"), raycastTarget=False, imageType="Filled", fillMethod="Radial360",
                                                            fillOrigin="Top", fillClockwise=True, fillAmount=(10 - k) / 10.0)])])
               for k in range(10)]),
         node("Number", {"stretch": True}, [text(str(total), number_size, c["number"], outlineWidth=4, outlineColor=c["numberOutline"])], active=False)] +
        ([node("ImageNumber", {"anchor": [0.5, 0.5], "sizeDelta": [100, 128]}, [image(sp(theme, "Number0"), raycastTarget=False)], active=False)] if pictures else []))

def counter(theme, c):
    """The daily challenge's right (left side) and wrong (right side) counts with their bars."""
    def side(name, x, icon, count_name, bar_name, tint):
        return node(name, {"anchor": [0.5, 0.5], "anchoredPosition": [x, 0], "sizeDelta": [300, 120]},
            [sliced(sp(theme, "Panel"), [64, 64, 64, 64], raycastTarget=False)],
            [node("Icon", {"anchor": [0, 0.5], "anchoredPosition": [58, 12], "sizeDelta": [64, 64]}, [image(sp(theme, icon), raycastTarget=False)]),
             node(count_name, {"anchor": [0.5, 0.5], "anchoredPosition": [40, 12], "sizeDelta": [160, 70]}, [text("0", 56, c["text"])]),
             node("Bar", {"anchor": [0.5, 0], "anchoredPosition": [0, 26], "sizeDelta": [240, 22]}, [sliced(sp(theme, "ProgressBack"), [11, 11, 11, 11], raycastTarget=False)],
                  [node(bar_name, {"stretch": True}, [image(sp(theme, "ProgressFill"), raycastTarget=False, color=tint, imageType="Filled",
                                                            fillMethod="Horizontal", fillOrigin="Left", fillAmount=0)])])])
    return node("CorrectCountArea", {"anchor": [0.5, 1], "anchoredPosition": [0, -300], "sizeDelta": [940, 120]},
        [{"type": "correctCountArea", "textLeft": "Right/TextLeft", "textRight": "Wrong/TextRight",
          "progressLeft": "Right/Bar/ProgressLeft", "progressRight": "Wrong/Bar/ProgressRight"}],
        [side("Right", -320, "IconCheck", "TextLeft", "ProgressLeft", "#7BD88F"),
         side("Wrong", 320, "IconCross", "TextRight", "ProgressRight", "#FF8A7A")])

def badge(theme):
    """The new theme's result badge on the question card's top edge; hidden until an answer."""
    return node("CorrectGroup", {"anchor": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [440, 130]},
        [{"type": "canvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
         sliced(sp(theme, "OptionRight"), [64, 60, 64, 64], raycastTarget=False)],
        [node("Icon", {"anchor": [0, 0.5], "anchoredPosition": [80, 4], "sizeDelta": [84, 84]}, [image(sp(theme, "IconCheck"), raycastTarget=False)]),
         node("Text", {"anchor": [0.5, 0.5], "anchoredPosition": [40, 4], "sizeDelta": [280, 100]},
              [text("", 64, "#FFFFFF", outlineWidth=5, outlineColor="#1E7A3C")])])

def game(theme):
    c = PALETTES[theme]
    options = []
    shadow = {"shadow": True, "shadowOffset": [0, -4]} if theme == "New" else {}
    for i in range(4):
        options.append(node(f"Option{i}", {"anchor": [0.5, 0.5], "anchoredPosition": [0, -45 - 170 * i], "sizeDelta": [940, 150]},
            [sliced(sp(theme, "OptionNormal"), [64, 60, 64, 64]),
             {"type": "button"}, {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"},
             {"type": "optionButton", "background": ".", "letter": "Letter", "text": "Text",
              "sprites": [sp(theme, n) for n in ("OptionNormal", "OptionRight", "OptionWrong", "OptionDisabled")],
              "mark": "Mark", "markSprites": [sp(theme, "IconCheck"), sp(theme, "IconCross")],
              "textColor": c["text"], "disabledTextColor": c["textOff"],
              **({"shadows": ["Letter", "Text"], "normalShadowColor": "#6A4FD055", "validShadowColor": "#1E7A3C99",
                  "invalidShadowColor": "#A3322A99"} if theme == "New" else {})}],
            [node("Letter", {"anchor": [0, 0.5], "anchoredPosition": [90, 4], "sizeDelta": [110, 110]}, [text("A:", 56, c["letter"], **shadow)]),
             node("Text", {"anchor": [0.5, 0.5], "anchoredPosition": [30, 4], "sizeDelta": [700, 120]},
                  [text("", 56, c["text"], wrap=True, bestFit=True, bestFitMinSize=34, bestFitMaxSize=56, **shadow)]),
             # The check or cross of an answered option, so right and wrong differ by more than colour.
             node("Mark", {"anchor": [1, 0.5], "anchoredPosition": [-72, 4], "sizeDelta": [96, 96]},
                  [image(sp(theme, "IconCheck"), raycastTarget=False)])]))
    def item(name, icon, handler, x):
        return node(name, {"anchor": [0.5, 0], "anchoredPosition": [x, 240], "sizeDelta": [176, 176]},
            [image(sp(theme, "ButtonItem")),
             {"type": "itemButton", "background": ".", "icon": "Icon", "gem": "PriceTag/Gem", "text": "PriceTag/Count",
              "backgroundSprites": [sp(theme, "ButtonItem"), sp(theme, "ButtonItemDisabled")], "disabledColor": "#FFFFFF"}] + button(handler),
            # The new theme's white buttons: the white icons sit on a coloured disc.
            ([node("Disc", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 14], "sizeDelta": [124, 124]}, [image(sp(theme, "ButtonRound"), raycastTarget=False)])]
             if theme == "New" else []) +
            [node("Icon", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 12 if theme == "Normal" else 16],
                           "sizeDelta": [112, 112] if theme == "Normal" else [84, 84]}, [image(sp(theme, icon), raycastTarget=False)]),
             node("PriceTag", {"anchor": [0.5, 0], "anchoredPosition": [0, -10], "sizeDelta": [170, 64]},
                  [sliced(sp(theme, "PriceTag"), [30, 24, 30, 24], raycastTarget=False)],
                  [node("Gem", {"anchor": [0, 0.5], "anchoredPosition": [34, 0], "sizeDelta": [44, 44]}, [image(sp(theme, "IconGem"), raycastTarget=False)]),
                   node("Count", {"anchor": [0.5, 0.5], "anchoredPosition": [18, 2], "sizeDelta": [110, 56]},
                        [text("", 40, c["price"], outlineWidth=4, outlineColor=c["priceOutline"])])])])
    timer = countdown(theme, c, {"anchor": [0.5, 1], "anchoredPosition": [0, -300], "sizeDelta": [200, 200]}, 25, 92)
    card = node("QuestionArea", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 300], "sizeDelta": [980, 470]},
        [sliced(sp(theme, "PanelQuestion"), [80, 80, 80, 80], raycastTarget=False),
         dict({"type": "questionArea", "index": "TextIndex", "content": "TextContent", "reference": "TextReference", "favorite": "FavoriteButton",
               "sprites": [sp(theme, n) for n in ("PanelQuestion", "PanelQuestionRight", "PanelQuestionWrong")],
               "questionFontSize": 45 if theme == "New" else 60, "questionMinFontSize": 40,
               "resultFontSize": 78, "resultMinFontSize": 1},
              **({"variant": "new", "correctGroup": "CorrectGroup", "correctText": "CorrectGroup/Text", "correctImage": "CorrectGroup/Icon",
                  "correctSprites": [sp(theme, "IconCheck"), sp(theme, "IconCross")],
                  "correctBackgroundSprites": [sp(theme, "OptionRight"), sp(theme, "OptionWrong")],
                  "correctShadowColor": "#1E7A3C", "wrongShadowColor": "#A3322A"} if theme == "New" else {}))],
        [node("TextIndex", {"anchor": [0, 1], "anchoredPosition": [110, -64], "sizeDelta": [160, 64]}, [text("1/3", 42, c["index"])]),
         node("TextReference", {"anchor": [0.5, 1], "anchoredPosition": [0, -64], "sizeDelta": [560, 64]}, [text("", 42, c["ref"])]),
         # The text's top stays below the favourite star's lower edge (card top - 64 - 50).
         node("TextContent", {"anchor": [0.5, 0.5], "anchoredPosition": [0, -30], "sizeDelta": [860, 280]},
              [text("", 60, c["text"], wrap=True, bestFit=True, bestFitMinSize=40, bestFitMaxSize=60)]),
         node("FavoriteButton", {"anchor": [1, 1], "anchoredPosition": [-100, -64], "sizeDelta": [100, 100]},
              [{"type": "canvasGroup"}, image(sp(theme, "IconStarEmpty")), {"type": "favoriteButton", "star": "Star"},
               {"type": "button"}, {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"}],
              [node("Star", {"stretch": True}, [image(sp(theme, "IconStar"), raycastTarget=False)], active=False)])]
        + ([badge(theme)] if theme == "New" else []))
    source = node("SourceButton", {"anchor": [0.5, 0.5], "anchoredPosition": [400, 110], "sizeDelta": [150, 136]},
              [{"type": "canvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
               image(sp(theme, "ButtonBible")), {"type": "bibleSourceButton", "variant": "video", "animated": theme == "New"}] + button("OnClickBibleSource"),
              [node("Free", {"anchor": [0.5, 0], "anchoredPosition": [0, -4], "sizeDelta": [150, 50]},
                    [text("Free", 34, c["price"], outlineWidth=4, outlineColor=c["priceOutline"])]),
               node("Video", {"anchor": [1, 1], "anchoredPosition": [-14, -14], "sizeDelta": [56, 56]}, [image(sp(theme, "IconVideo"), raycastTarget=False)], active=False)])
    area = node("InteractableArea", {"stretch": True}, [{"type": "canvasGroup"}],
        [node("ButtonPause", {"anchor": [0, 1], "anchoredPosition": [110, -110], "sizeDelta": [144, 144]},
              [image(sp(theme, "ButtonRound"))] + button("OnClickPause"),
              [node("Icon", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 4], "sizeDelta": [84, 84]}, [image(sp(theme, "IconPause"), raycastTarget=False)])]),
         card, source] + options + [
         item("AddTime", "IconAddTime", "OnClickAddTime", -375),
         item("Hint", "IconEraser", "OnClickHint", -125),
         item("HintAnswer", "IconRevealAnswer", "OnClickHintAnswer", 125),
         decor.button_light(theme, {"anchor": [0.5, 0], "anchoredPosition": [375, 200], "sizeDelta": [176, 176]}, "VideoLight"),
         item("ButtonVideo", "IconVideo", "OnClickVideo", 375)])
    root = node("Game", {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}],
        [
         node("TextLevel", {"anchor": [0.5, 1], "anchoredPosition": [0, -110], "sizeDelta": [400, 110]},
              [text("Level 1", 68, c["title"], outlineWidth=6, outlineColor=c["titleOutline"], bestFit=True, bestFitMinSize=40, bestFitMaxSize=68)]),
         timer, counter(theme, c), area,
         node("Particles", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 300], "sizeDelta": [10, 10]},
              [{"type": "particles", "sprite": sp(theme, "IconStar"), "looping": False, "playOnAwake": False, "duration": 0.4,
                "emissionRate": 0, "bursts": [{"time": 0, "count": 24}], "startLifetime": 0.9, "startSpeed": 900, "startSize": 56,
                "angle": 90, "spread": 360, "gravity": [0, -1400], "endSizeMultiplier": 0.3,
                "startColor": "#FFFFFF", "endColor": "#FFFFFF00"}])])
    return {"controller": "GameViewController",
            "view": {"viewElementType": "Cover", "viewType": "Game", "viewLayer": "GameViewLayer", "enableEscapeKeyDown": True,
                     "changeBackground": True, "backgroundType": "Game", "changeFloatButton": True, "showShopButton": True,
                     "showBackButton": False, "changeFloatButtonRaycast": True, "shopButtonRaycast": True},
            "root": root}


def big_button(theme, c, name, sprite, icon, label_node, handler, y, w, h):
    return node(name, {"anchor": [0.5, 0], "anchoredPosition": [0, y], "sizeDelta": [w, h]},
        [sliced(sp(theme, sprite), [64, 56, 64, 64])] + button(handler),
        [node("Icon", {"anchor": [0, 0.5], "anchoredPosition": [110, 6], "sizeDelta": [96, 96]}, [image(sp(theme, icon), raycastTarget=False)]),
         label_node])

def result(theme, win, leaderboard):
    import result_screens
    c = PALETTES[theme]
    kind = "Win" if win else "Failed"
    L = RESULT_LAYOUT["leaderboard" if leaderboard else "classic"]
    panel_y = L["panel"]
    P = RESULT_PANEL[("leaderboard" if leaderboard else "classic") + ("" if win else "Failed")]
    panel = node("Panel", {"anchor": [0.5, 0.5], "anchoredPosition": [0, panel_y], "sizeDelta": [900, L["panelHeight"]]},
        [sliced(sp(theme, "Panel"), [64, 64, 64, 64], raycastTarget=False)], result_panel(theme, c, win, leaderboard, P))
    children = []
    if win:
        children.append(node("Rays", {"anchor": [0.5, 0.5], "anchoredPosition": [0, panel_y + 200], "sizeDelta": [1100, 1100]}, [image(sp(theme, "WinRays"), raycastTarget=False, color="#FFFFFF99"), decor.rotate_light(24)]))
    children.append(node("Ribbon", {"anchor": [0.5, 1], "anchoredPosition": [0, RESULT_RIBBON_Y], "sizeDelta": [940, 200]},
        [sliced(sp(theme, "Ribbon"), [130, 75, 130, 75], raycastTarget=False)],
        [node("Title", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 12], "sizeDelta": [700, 120]},
              [text("Level Complete" if win else "Level Failed", 70, c["ribbon"], outlineWidth=5, outlineColor=c["ribbonOutline"],
                    bestFit=True, bestFitMinSize=40, bestFitMaxSize=70), loc("Level Complete" if win else "Level Failed")])]))
    children.append(panel)
    children.append(result_screens.rating_row(theme, L["rating"]))
    if leaderboard:
        import boards_screens
        # The weekly board, the player's row among the competitors; it moves up after a new level.
        board = boards_screens.leaderboard_panel(theme, "LeaderboardPanel", {"anchor": [0.5, 0.5], "anchoredPosition": [0, L["board"]],
                                                 "sizeDelta": [900, RESULT_BOARD_HEIGHT]}, podium=False, header=False, width=900)
        board["components"].insert(0, sliced(sp(theme, "Panel"), [64, 64, 64, 64], raycastTarget=False))
        children.append(board)
    elif win:
        children.append(result_screens.chapter_progress(theme, L["chapter"]))
    children.append(result_screens.streak_row(theme, L["streak"]))
    if not leaderboard:
        # A native advert opens here, between the result and the buttons, scaled to the room.
        children.append(node("NativeAdRect", {"anchor": [0.5, 0.5], "anchoredPosition": [0, L["native"]], "sizeDelta": [900, 480],
                                              "scale": L["nativeScale"]}))
    if win:
        # Sparkles falling from the top across the whole width (the controller sets the radius).
        children.append(node("WinParticle", {"anchor": [0.5, 1], "anchoredPosition": [0, WIN_PARTICLE_Y], "sizeDelta": [10, 10]},
            [{"type": "particles", "sprite": sp(theme, "Sparkle"), "looping": False, "playOnAwake": False, "useUnscaledTime": True,
              "duration": 2.5, "emissionRate": 24, "maxParticles": 120, "startLifetime": [2.5, 3.5], "startSpeed": [120, 260],
              "startSize": [36, 72], "angle": 270, "spread": 50, "gravity": [0, -260], "endSizeMultiplier": 0.5,
              "startColor": "#FFFFFF", "endColor": "#FFFFFF00"}]))
    label = lambda key, txt: node("Label", {"anchor": [0.5, 0.5], "anchoredPosition": [40, 8], "sizeDelta": [420, 110]},
                                  [text(txt, 64, c["button"], outlineWidth=4, outlineColor=c["buttonOutline"], bestFit=True, bestFitMinSize=36, bestFitMaxSize=64)] + ([loc(key)] if key else []))
    if win:
        lb = label(None, "Level 2"); lb["name"] = "TextLevelButton"
        children.append(decor.button_light(theme, {"anchor": [0.5, 0], "anchoredPosition": [0, RESULT_BUTTON_LIGHT], "sizeDelta": [700, 180]}, "ButtonLevelLight"))
        children.append(big_button(theme, c, "ButtonLevel", "ButtonPrimary", "IconPlay", lb, "OnClickLevel", RESULT_BUTTONS[0], 700, 180))
        children.append(big_button(theme, c, "ButtonHome", "ButtonSecondary", "IconHome", label("Home", "Home"), "OnClickHome", RESULT_BUTTONS[1], 600, 150))
    else:
        children.append(decor.button_light(theme, {"anchor": [0.5, 0], "anchoredPosition": [0, RESULT_BUTTON_LIGHT], "sizeDelta": [700, 180]}, "ButtonTryAgainLight"))
        children.append(big_button(theme, c, "ButtonTryAgain", "ButtonPrimary", "IconRetry", label("Try again", "Try again"), "OnClickTryAgain", RESULT_BUTTONS[0], 700, 180))
        children.append(big_button(theme, c, "ButtonHome", "ButtonSecondary", "IconHome", label("Home", "Home"), "OnClickNo", RESULT_BUTTONS[1], 600, 150))
    children.append(node("AnimationArea", {"stretch": True}, [{"type": "canvasGroup", "alpha": 1, "blocksRaycasts": False}],
        [node("AnimationAreaBackground", {"stretch": True}, [{"type": "image", "color": "#000000A0", "raycastTarget": False}], active=False)] +
        ([result_screens.gift(theme, "GiftBox", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 160], "sizeDelta": [300, 300]}, active=False)] if win else [])))
    # The video buttons sit above the animations' dimmer: the chapter gift's come with it.
    children += result_screens.win_video_buttons(theme, c) if win else result_screens.failed_video_buttons(theme, c)
    children.append(node("RatingPopup", {"stretch": True}))
    root = node(kind, {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}], children)
    return {"controller": f"{kind}ViewController",
            "view": {"viewElementType": "Cover", "viewType": kind, "viewLayer": "GameViewLayer", "enableEscapeKeyDown": True,
                     "changeBackground": True, "backgroundType": "Game", "changeFloatButton": True, "showShopButton": True,
                     "showBackButton": False, "changeFloatButtonRaycast": True, "shopButtonRaycast": True},
            "root": root}

# Where the win sparkles start, below the top edge.
WIN_PARTICLE_Y = -120
# The centres (above the bottom edge) of the main button and of home (the rewarded videos take
# home's place): both clear of the advert banner along the bottom.
RESULT_BUTTONS = (400, 215)
# The light behind the main button, a little above its centre.
RESULT_BUTTON_LIGHT = RESULT_BUTTONS[0] + 30
# The ribbon's centre below the top edge, clear of the gem counter.
RESULT_RIBBON_Y = -290
# Where the parts of the win and failed screens sit (centre y) in each layout, stacked from the
# buttons up: the streak row, the board or the chapter progress, the rating, the result panel.
RESULT_BOARD_HEIGHT = 400
RESULT_LAYOUT = {
    "leaderboard": dict(panel=400, panelHeight=320, rating=178, board=-86, streak=-380),
    "classic": dict(panel=255, panelHeight=600, rating=-110, chapter=-230, streak=-380, native=-258, nativeScale=0.85),
}
# Inside the result panel (y from its centre): the stars (x, y, size), the level's line, the
# line of right answers (its label ends at labelEnd, its count starts at resultStart) and the
# question pages (top and bottom edge). The failed screen has no stars: its level and result
# share the top line and the pages take the rest.
RESULT_PANEL = {
    "leaderboard": dict(stars=[(-230, 72, 120), (0, 88, 150), (230, 72, 120)], level=-38, result=-102),
    "classic": dict(stars=[(-240, 200, 140), (0, 222, 170), (240, 200, 140)], level=112, result=52, pages=(14, -274)),
    "leaderboardFailed": dict(header=118, pages=(88, -140)),
    "classicFailed": dict(level=236, result=176, pages=(136, -274)),
}
RESULT_LABEL_END = 20
RESULT_COUNT_START = 40


def result_panel(theme, c, win, leaderboard, P):
    """The result panel's contents: the stars, the level and the right answers, the question
    pages, and in a daily challenge its score in the stars' place."""
    import result_screens
    kids = []
    def count_line(y, h, size):
        return [node("TextResultLabel", {"anchor": [0.5, 0.5], "pivot": [1, 0.5], "anchoredPosition": [RESULT_LABEL_END, y], "sizeDelta": [440, h]},
                     [text("Correct answer", int(size * 0.75), c["sub"], h="Right", bestFit=True, bestFitMinSize=24, bestFitMaxSize=int(size * 0.75)), loc("Correct answer")]),
                node("TextResult", {"anchor": [0.5, 0.5], "pivot": [0, 0.5], "anchoredPosition": [RESULT_COUNT_START, y], "sizeDelta": [260, h]},
                     [text("3/3", size, c["sub"], h="Left", outlineWidth=0)])]
    if win:
        kids.append(node("StarsBack", {"anchor": [0.5, 0.5], "anchoredPosition": [0, P["stars"][1][1] - 25], "sizeDelta": [780, 280]},
                         [image(sp(theme, "Glow"), raycastTarget=False, color="#FFFFFFAA")]))
        for i, (x, y, size) in enumerate(P["stars"]):
            kids.append(node(f"Star{i}", {"anchor": [0.5, 0.5], "anchoredPosition": [x, y], "sizeDelta": [size, size]}, [image(sp(theme, "StarFull"), raycastTarget=False)]))
    if "header" not in P:
        kids.append(node("TextLevel", {"anchor": [0.5, 0.5], "anchoredPosition": [0, P["level"]], "sizeDelta": [800, 70]},
                         [text("Level 1", 60, c["text"], wrap=False, bestFit=True, bestFitMinSize=36, bestFitMaxSize=60)]))
        kids += count_line(P["result"], 60, 52)
    else:
        # "Level 1" ends where the right answers start, on one line.
        kids.append(node("TextLevel", {"anchor": [0.5, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-150, P["header"]], "sizeDelta": [280, 60]},
                         [text("Level 1", 48, c["text"], h="Right", wrap=False, bestFit=True, bestFitMinSize=24, bestFitMaxSize=48)]))
        kids += [node("TextResult", {"anchor": [0.5, 0.5], "pivot": [0, 0.5], "anchoredPosition": [-130, P["header"]], "sizeDelta": [110, 60]},
                      [text("0/3", 46, c["sub"], h="Left", outlineWidth=0)]),
                 node("TextResultLabel", {"anchor": [0.5, 0.5], "pivot": [0, 0.5], "anchoredPosition": [-20, P["header"]], "sizeDelta": [420, 56]},
                      [text("Correct answer", 34, c["sub"], h="Left", wrap=False, bestFit=True, bestFitMinSize=20, bestFitMaxSize=34), loc("Correct answer")])]
    if "pages" in P:
        top, bottom = P["pages"]
        rect = {"anchor": [0.5, 0.5], "anchoredPosition": [0, (top + bottom) / 2], "sizeDelta": [860, top - bottom]}
        # The New theme's failed screen shows the answers too, on its sheet of paper.
        kids.append(result_screens.paper(theme, rect) if theme == "New" and not win else result_screens.question_pages(theme, rect, failed=not win))
    if win and not leaderboard:
        kids.append(daily_area(theme, c))
    return kids


# A daily challenge's lines above the question pages: score, right and wrong (y), the rank
# tag and the reward beside it (x, y).
DAILY_ROWS = (242, 192, 142)
DAILY_RANK = [-190, 62]
DAILY_REWARD = [230, 62]


def daily_area(theme, c):
    """A daily challenge's score, answers, rank and reward, in place of the stars."""
    def row(name, key, y):
        return [node("Text" + name, {"anchor": [0.5, 0.5], "pivot": [1, 0.5], "anchoredPosition": [20, y], "sizeDelta": [380, 54]},
                     [text("", 42, c["sub"], h="Right", bestFit=True, bestFitMinSize=26, bestFitMaxSize=42)]),
                node("Text" + name + "Value", {"anchor": [0.5, 0.5], "pivot": [0, 0.5], "anchoredPosition": [40, y], "sizeDelta": [220, 54]},
                     [text("0", 46, c["text"], h="Left")])]
    return node("DailyChallengeArea", {"stretch": True}, None,
        row("Score", "Score", DAILY_ROWS[0]) + row("Correct", "Correct", DAILY_ROWS[1]) + row("Wrong", "Wrong", DAILY_ROWS[2]) + [
         node("ImageRank", {"anchor": [0.5, 0.5], "anchoredPosition": DAILY_RANK, "sizeDelta": [400, 84]},
              [sliced(sp(theme, "PriceTag"), [30, 24, 30, 24], raycastTarget=False)],
              [node("TextRank", {"stretch": True}, [text("", 52, c["price"], outlineWidth=4, outlineColor=c["priceOutline"], bestFit=True, bestFitMinSize=30, bestFitMaxSize=52)])]),
         node("Reward", {"anchor": [0.5, 0.5], "anchoredPosition": DAILY_REWARD, "sizeDelta": [340, 96]}, None,
              [node("ImageGem", {"anchor": [0.5, 0.5], "anchoredPosition": [-80, 0], "sizeDelta": [96, 96]}, [image(sp(theme, "IconGem"), raycastTarget=False)]),
               node("TextRewardCount", {"anchor": [0.5, 0.5], "anchoredPosition": [60, 0], "sizeDelta": [200, 90]},
                    [text("\u00d70", 60, c["text"], h="Left")])])], active=False)


def icon_button(theme, name, icon, handler, rect, size=144):
    return node(name, rect, [image(sp(theme, "ButtonRound"))] + button(handler),
                [node("Icon", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 4], "sizeDelta": [size * 0.58, size * 0.58]}, [image(sp(theme, icon), raycastTarget=False)])])

def wide_button(theme, c, name, sprite, icon, key, label, handler, y, w=640, h=160, label_name="Label"):
    lab = node(label_name, {"anchor": [0.5, 0.5], "anchoredPosition": [40 if icon else 0, 8], "sizeDelta": [w - 200, h - 50]},
               [text(label, 60, "#FFFFFF", outlineWidth=4, outlineColor="#00000055", bestFit=True, bestFitMinSize=34, bestFitMaxSize=60)] + ([loc(key)] if key else []))
    kids = ([node("Icon", {"anchor": [0, 0.5], "anchoredPosition": [100, 6], "sizeDelta": [90, 90]}, [image(sp(theme, icon), raycastTarget=False)])] if icon else []) + [lab]
    return node(name, {"anchor": [0.5, 0.5], "anchoredPosition": [0, y], "sizeDelta": [w, h]},
                [sliced(sp(theme, sprite), [64, 56, 64, 64])] + button(handler), kids)

def popup(theme, kind, controller, title_key, title, height, children):
    c = PALETTES[theme]
    box = node("Box", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [900, height]},
        [sliced(sp(theme, "Popup"), [96, 96, 96, 96])],
        [node("Ribbon", {"anchor": [0.5, 1], "anchoredPosition": [0, 10], "sizeDelta": [760, 170]},
              [sliced(sp(theme, "Ribbon"), [130, 75, 130, 75], raycastTarget=False)],
              [node("Title", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 10], "sizeDelta": [560, 110]},
                    [text(title, 62, c["ribbon"], outlineWidth=5, outlineColor=c["ribbonOutline"], bestFit=True, bestFitMinSize=36, bestFitMaxSize=62)] + ([loc(title_key)] if title_key else []))])] + children)
    root = node(kind, {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}],
        [node("Mask", {"stretch": True}, [{"type": "image", "color": "#00000099"}]), box])
    return {"controller": controller,
            "view": {"viewElementType": "Float", "viewType": kind, "viewLayer": "PopupLayer", "enableEscapeKeyDown": True},
            "root": root}


def recovery(theme):
    c = PALETTES[theme]
    gem = wide_button(theme, c, "ButtonGemRecovery", "ButtonPrimary", None, "Continue", "Continue", "OnClickGemRecovery", -90, 640, 180)
    # The label ends before the price tag starts, however long the word.
    gem["children"][0]["rect"] = {"anchor": [0.5, 0.5], "anchoredPosition": [-100, 8], "sizeDelta": [320, 120]}
    gem["children"].append(node("Price", {"anchor": [1, 0.5], "anchoredPosition": [-120, 4], "sizeDelta": [190, 80]},
        [sliced(sp(theme, "PriceTag"), [30, 24, 30, 24], raycastTarget=False)],
        [node("Gem", {"anchor": [0, 0.5], "anchoredPosition": [40, 0], "sizeDelta": [54, 54]}, [image(sp(theme, "IconGem"), raycastTarget=False)]),
         node("TextGemRecovery", {"anchor": [0.5, 0.5], "anchoredPosition": [22, 2], "sizeDelta": [110, 66]},
              [text("80", 46, c["price"], outlineWidth=4, outlineColor=c["priceOutline"])])]))
    video = wide_button(theme, c, "ButtonRecovery", "ButtonPrimary", "IconVideo", "Continue", "Continue", "OnClickVideoRecovery", -90, 640, 180)
    video["active"] = False
    no = wide_button(theme, c, "ButtonNo", "ButtonSecondary", None, "No, thanks", "No, thanks", "OnClickNo", 0, 560, 140)
    no["rect"] = {"stretch": True}
    box = node("Box", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [900, 1000]},
        [sliced(sp(theme, "Popup"), [96, 96, 96, 96])],
        [countdown(theme, c, {"anchor": [0.5, 1], "anchoredPosition": [0, 20], "sizeDelta": [240, 240]}, 8, 110, pictures=theme == "Normal"),
         node("TextWinningStreakMessage", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 160], "sizeDelta": [760, 240]},
              [text("Continue from the question you missed?", 56, c["body"], wrap=True, bestFit=True, bestFitMinSize=34, bestFitMaxSize=56), loc("Winning streak_Resurrection_2")]),
         gem, video,
         node("NoGroup", {"anchor": [0.5, 0.5], "anchoredPosition": [0, -300], "sizeDelta": [560, 140]}, [{"type": "canvasGroup"}], [no])])
    root = node("Recovery", {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}],
        [node("Mask", {"stretch": True}, [{"type": "image", "color": "#000000B3"}]), box])
    return {"controller": "RecoveryViewController",
            "view": {"viewElementType": "Float", "viewType": "Recovery", "viewLayer": "PopupLayer", "enableEscapeKeyDown": True},
            "root": root}


def screens(theme):
    """Every screen of this file for `theme`, by template file name."""
    out = {"Game": game(theme), "Recovery": recovery(theme)}
    for win in (True, False):
        for leaderboard in (False, True):
            out[("Win" if win else "Failed") + ("-Leaderboard" if leaderboard else "")] = result(theme, win, leaderboard)
    return out
