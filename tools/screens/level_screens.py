# The level list (chapters of four levels under a bar of hundred-level ranges) of one theme, as
# template dictionaries; make_templates.py writes them.
from game_screens import PALETTES, sp, node, text, loc, image, sliced

# A button whose taps its own widget handles (no handler on the controller).
TAPPABLE = [{"type": "button"}, {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"}]

# Sizes in the 1080 x 1920 layout, by name.
LIST = dict(top=-470, topWithoutRangeBar=300, bottom=60, side=50, spacing=22, paddingTop=10, paddingBottom=40,
            collapsed=150, expanded=330, levelWidth=220, levelHeight=150, levelGap=14)
RANGES = dict(y=-355, height=130, width=960, itemWidth=230)

COLORS = {
    "Normal": dict(rowText="#5A3714", rowTextCollapsed="#8A6A48", arrow="#8A4B0F", arrowCollapsed="#B9976E",
                   levelOpen="#FFFFFF", levelLocked="#FFFFFFAA", levelOutline="#00000055",
                   rangeOpen="#8A4B0F", rangeLocked="#8A4B0F66", rangeCurrent="#FFFFFF", rangeOutline="#6B3F0E"),
    "New": dict(rowText="#2A2350", rowTextCollapsed="#6A5FA0", arrow="#6A4FD0", arrowCollapsed="#B5AAE6",
                levelOpen="#FFFFFF", levelLocked="#FFFFFFAA", levelOutline="#00000055",
                rangeOpen="#FFFFFF", rangeLocked="#FFFFFF66", rangeCurrent="#FFE08A", rangeOutline="#00000066"),
}


def level_button(theme, c, k):
    x = (k - 1.5) * (LIST["levelWidth"] + LIST["levelGap"])
    return node(f"Level{k}", {"anchor": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [x, -LIST["collapsed"]],
                              "sizeDelta": [LIST["levelWidth"], LIST["levelHeight"]]},
        [sliced(sp(theme, "ButtonPrimary"), [64, 56, 64, 64])] + TAPPABLE +
        [{"type": "levelItem", "text": "Text", "image": ".",
          "unlockSprites": [sp(theme, n) for n in ("ButtonDisabled", "ButtonSecondary", "ButtonPrimary")],
          "openColor": c["levelOpen"], "lockedColor": c["levelLocked"]}],
        [node("Text", {"stretch": True, "sizeDelta": [-30, -30], "anchoredPosition": [0, 6]},
              [text("Level 1", 40, "#FFFFFF", wrap=False, outlineWidth=3, outlineColor=c["levelOutline"], bestFit=True, bestFitMinSize=22, bestFitMaxSize=40)])])


def chapter_item(theme, c):
    header = node("Header", {"anchor": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                             "sizeDelta": [0, LIST["collapsed"]]}, None, [
        node("TextChapter", {"anchor": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [60, 4], "sizeDelta": [500, 90]},
             [text("Chapter 1", 54, c["rowText"], h="Left", bestFit=True, bestFitMinSize=30, bestFitMaxSize=54), {"type": "localizationText", "key": "Chapter {index}", "insertValues": ["1"]}]),
        node("TextLevel", {"anchor": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-170, 4], "sizeDelta": [240, 80]},
             [text("1-4", 46, c["rowText"], h="Right")]),
        node("ExpandGroup", {"anchor": [1, 0.5], "anchoredPosition": [-90, 4], "sizeDelta": [90, 90]}, None,
             [node("Arrow", {"stretch": True}, [image(sp(theme, "IconArrow"), raycastTarget=False, color=c["arrow"])])]),
        node("LockGroup", {"anchor": [1, 0.5], "anchoredPosition": [-90, 4], "sizeDelta": [90, 90]}, None,
             [node("Lock", {"stretch": True}, [image(sp(theme, "IconLock"), raycastTarget=False)])], active=False)])
    levels = node("Levels", {"stretch": True}, None, [level_button(theme, c, k) for k in range(4)])
    return node("ChapterItem", {"anchor": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                                "sizeDelta": [-2 * LIST["side"], LIST["collapsed"]]},
        [sliced(sp(theme, "Panel"), [64, 64, 64, 64]), {"type": "rectMask"}] + TAPPABLE + [
         {"type": "chapterItem", "textChapter": "Header/TextChapter", "textLevel": "Header/TextLevel",
          "lockGroup": "Header/LockGroup", "expandGroup": "Header/ExpandGroup", "imageExpand": "Header/ExpandGroup/Arrow",
          "levelItems": [f"Levels/Level{k}" for k in range(4)],
          "expandedTextColor": c["rowText"], "collapsedTextColor": c["rowTextCollapsed"],
          "expandedArrowColor": c["arrow"], "collapsedArrowColor": c["arrowCollapsed"],
          "collapsedHeight": LIST["collapsed"], "expandedHeight": LIST["expanded"]}],
        [header, levels], active=False)


def range_bar(theme, c):
    item = node("Range", {"anchor": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [RANGES["itemWidth"], RANGES["height"]]},
        # A clear picture takes the touch, which goes on to the bar.
        [{"type": "image", "color": "#00000000"}, {"type": "navigationItem", "text": "Text", "openColor": c["rangeOpen"], "lockedColor": c["rangeLocked"], "currentColor": c["rangeCurrent"]}],
        [node("Text", {"stretch": True}, [text("1-100", 44, c["rangeOpen"], outlineWidth=3, outlineColor=c["rangeOutline"])])], active=False)
    return node("NavigationScrollArea", {"anchor": [0.5, 1], "anchoredPosition": [0, RANGES["y"]], "sizeDelta": [RANGES["width"], RANGES["height"]]},
        [sliced(sp(theme, "CounterBackground"), [44, 38, 44, 40]), {"type": "rectMask"},
         {"type": "scrollView", "content": "Content", "horizontal": True, "vertical": False},
         {"type": "navigationScrollArea", "content": "Content", "item": "Content/Range", "chapterArea": "../ChapterScrollArea",
          "itemWidth": RANGES["itemWidth"]}],
        [node("Content", {"anchor": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [RANGES["width"], 0]},
              None, [item])])


def level(theme):
    c = dict(PALETTES[theme], **COLORS[theme])
    top, bottom = LIST["top"], LIST["bottom"]
    chapters = node("ChapterScrollArea", {"anchor": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "anchoredPosition": [0, top], "sizeDelta": [0, top - bottom]},
        [{"type": "image", "color": "#00000000"}, {"type": "rectMask"},
         {"type": "scrollView", "content": "Content", "horizontal": False, "vertical": True},
         {"type": "chapterScrollArea", "content": "Content", "item": "Content/ChapterItem", "spacing": LIST["spacing"],
          "paddingTop": LIST["paddingTop"], "paddingBottom": LIST["paddingBottom"],
          **({"topWithoutRangeBar": LIST["topWithoutRangeBar"]} if theme == "Normal" else {})}],
        [node("Content", {"anchor": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
              None, [chapter_item(theme, c)])])
    ribbon = node("Ribbon", {"anchor": [0.5, 1], "anchoredPosition": [0, -200], "sizeDelta": [700, 170]},
        [sliced(sp(theme, "Ribbon"), [130, 75, 130, 75], raycastTarget=False)],
        [node("Title", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 10], "sizeDelta": [500, 110]},
              [text("Levels", 64, c["ribbon"], outlineWidth=5, outlineColor=c["ribbonOutline"], bestFit=True, bestFitMinSize=36, bestFitMaxSize=64), loc("Levels")])])
    root = node("Level", {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}],
                [ribbon, range_bar(theme, c), chapters])
    return {"controller": "LevelViewController",
            "view": {"viewElementType": "Cover", "viewType": "Level", "viewLayer": "GameViewLayer", "enableEscapeKeyDown": True,
                     "changeBackground": True, "backgroundType": "Game", "changeFloatButton": True, "showShopButton": False,
                     "showBackButton": True, "changeFloatButtonRaycast": True, "shopButtonRaycast": True},
            "root": root}


def screens(theme):
    """Every screen of this file for `theme`, by template file name."""
    return {"Level": level(theme)}
