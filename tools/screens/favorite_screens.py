# The screens of the favourites and mistakes books of one theme (the two books, the preview of
# one question, deleting a question, raising a book's capacity), as template dictionaries;
# make_templates.py writes them.
from game_screens import PALETTES, node, text, loc, image, sliced, button, sp, icon_button, wide_button, popup
from bible_screens import READER, fill, row_top, top, fading, cover, tabs, title

# Row heights and colours of the book lists.
ROW = dict(collapseHeight=300, expandHeight=760, noSourceExpandHeight=660, collapseBoardHeight=290, expandBoardHeight=750,
           bottomHeight=110, noSourceBottomHeight=10)
ANSWER_COLORS = {"Normal": ("#1E8A3C", "#C0392B"), "New": ("#1E8A3C", "#D0342C")}

def plain_button(theme, name, sprite, rect, label_key, label, size=44, icon=None, handler=None):
    """A labelled button; without a handler the controller wires it itself (rows, per-book buttons)."""
    kids = [node("Label", {"stretch": True, "sizeDelta": [-40 - (90 if icon else 0), -20], "anchoredPosition": [40 if icon else 0, 4]},
                 [text(label, size, "#FFFFFF", outlineWidth=3, outlineColor="#00000055", bestFit=True, bestFitMinSize=22, bestFitMaxSize=size)] +
                 ([loc(label_key)] if label_key else []))]
    if icon:
        kids.insert(0, node("Icon", {"anchor": [0, 0.5], "anchoredPosition": [60, 4], "sizeDelta": [64, 64]}, [image(sp(theme, icon), raycastTarget=False)]))
    return node(name, rect, [sliced(sp(theme, sprite), [64, 56, 64, 64]), {"type": "button", **({"onClick": handler} if handler else {})},
                             {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"}], kids)

def item(theme):
    c = PALETTES[theme]
    right, wrong = ANSWER_COLORS[theme]
    options = [node(f"Option{i}", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -250 - 70 * i], "sizeDelta": [-90, 64]},
                    [text("", 40, c["text"], h="Left", bestFit=True, bestFitMinSize=24, bestFitMaxSize=40)]) for i in range(4)]
    return node("FavoriteItem", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, ROW["collapseHeight"]]},
        [{"type": "rectMask"},
         dict({"type": "favoriteItem", "correctAnswerColor": right, "wrongAnswerColor": wrong}, **ROW)],
        [node("Board", row_top(ROW["collapseBoardHeight"]), [sliced(sp(theme, "Panel"), [64, 64, 64, 64], raycastTarget=False)]),
         node("ButtonCheck", row_top(ROW["collapseHeight"]), [{"type": "image", "color": "#FFFFFF00"}, {"type": "button"}, {"type": "buttonSound"}]),
         node("TextLevel", {"anchor": [0, 1], "pivot": [0, 1], "anchoredPosition": [50, -30], "sizeDelta": [420, 60]},
              [text("Level 1-1", 40, c["ref"], h="Left", bestFit=True, bestFitMinSize=24, bestFitMaxSize=40),
               {"type": "localizationText", "key": "Level {index}", "insertValues": ["1-1"]}]),
         node("TextDate", {"anchor": [1, 1], "pivot": [1, 1], "anchoredPosition": [-150, -30], "sizeDelta": [300, 60]},
              [text("", 36, c["ref"], h="Right")]),
         node("ButtonDelete", {"anchor": [1, 1], "anchoredPosition": [-80, -60], "sizeDelta": [90, 90]},
              [image(sp(theme, "ButtonRound")), {"type": "button"}, {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"}],
              [node("Icon", {"stretch": True, "sizeDelta": [-34, -34]}, [image(sp(theme, "IconClose"), raycastTarget=False)])]),
         node("TextQuestion", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -100], "sizeDelta": [-90, 150]},
              [text("", 42, c["text"], h="Left", v="Top", wrap=True, bestFit=True, bestFitMinSize=26, bestFitMaxSize=42)])] + options + [
         node("TextCorrect", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -540], "sizeDelta": [-90, 60]},
              [text("", 40, c["text"], h="Left", richText=True, bestFit=True, bestFitMinSize=24, bestFitMaxSize=40)]),
         node("TextWrong", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -600], "sizeDelta": [-90, 60]},
              [text("", 40, c["text"], h="Left", richText=True, bestFit=True, bestFitMinSize=24, bestFitMaxSize=40)]),
         node("Bottom", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 10], "sizeDelta": [0, ROW["bottomHeight"]]}, None,
              [plain_button(theme, "ButtonViewSource", "ButtonPrimary", {"anchor": [0.5, 0.5], "anchoredPosition": [-170, 0], "sizeDelta": [440, 100]},
                            "View Scriptures", "View Scriptures", 38, icon="IconBook"),
               plain_button(theme, "ButtonCollapse", "ButtonSecondary", {"anchor": [0.5, 0.5], "anchoredPosition": [250, 0], "sizeDelta": [300, 100]},
                            "Return", "Return", 38)])], active=False)

def area(theme, name, active):
    c = PALETTES[theme]
    return node(name, fill(50, 400, 50, 150), [{"type": "canvasGroup", "alpha": 1 if active else 0}],
        [node("Board", {"stretch": True}, [sliced(sp(theme, "Panel"), [64, 64, 64, 64])]),
         node("TextCapacity", {"anchor": [0, 0], "pivot": [0, 0.5], "anchoredPosition": [44, 100], "sizeDelta": [390, 80]},
              [text("", 44, c["text"], h="Left", bestFit=True, bestFitMinSize=24, bestFitMaxSize=44)]),
         node("ButtonAdd", {"anchor": [0, 0], "anchoredPosition": [500, 100], "sizeDelta": [100, 100]},
              [image(sp(theme, "ButtonRound")), {"type": "button"}, {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"}],
              [node("Icon", {"stretch": True, "sizeDelta": [-36, -36]}, [image(sp(theme, "IconPlus"), raycastTarget=False)])]),
         plain_button(theme, "ButtonRandom", "ButtonPrimary", {"anchor": [1, 0], "pivot": [1, 0.5], "anchoredPosition": [-40, 100], "sizeDelta": [380, 120]},
                      "Random Challenge", "Random Challenge", 40),
         node("TextEmpty", fill(80, 300, 80, 400), [text("No questions yet.", 48, c["ref"], wrap=True)]),
         node("Scroll", fill(20, 20, 20, 190),
              [{"type": "scrollView", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False, "vertical": True,
                "movementType": "Elastic"},
               {"type": "verticalScrollRect", "topPadding": 16, "spacing": 20, "bottomPadding": 24}],
              [node("Viewport", {"stretch": True}, [{"type": "image", "color": "#FFFFFF00"}, {"type": "rectMask"}],
                    [node("Content", row_top(0))])]),
         node("Pool", {"stretch": True}, None, active=False)])

def favorite(theme):
    c, r = PALETTES[theme], READER[theme]
    root = node("Favorite", {"stretch": True}, fading(), [
        node("InteractableArea", {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}],
             [title(c, "Saved Questions", "Saved Questions")] + tabs(theme, c, r, [("Favorites", "Favorites"), ("Mistakes", "Mistakes")]) +
             [area(theme, "FavoriteArea", True), area(theme, "WrongArea", False)]),
        item(theme)])
    return {"controller": "FavoriteViewContoller", "view": cover("Favorite", True), "root": root}

def preview(theme):
    c = PALETTES[theme]
    right, wrong = ANSWER_COLORS[theme]
    options = []
    for i in range(4):
        options.append(node(f"Option{i}", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 30 - 160 * i], "sizeDelta": [940, 140]},
            [sliced(sp(theme, "OptionNormal"), [64, 60, 64, 64], raycastTarget=False)],
            [node("Letter", {"anchor": [0, 0.5], "anchoredPosition": [90, 4], "sizeDelta": [110, 110]}, [text("ABCD"[i] + ":", 52, c["letter"])]),
             node("Text", {"anchor": [0.5, 0.5], "anchoredPosition": [30, 4], "sizeDelta": [700, 110]},
                  [text("", 50, c["text"], wrap=True, bestFit=True, bestFitMinSize=30, bestFitMaxSize=50)])]))
    card = node("QuestionArea", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 500], "sizeDelta": [980, 520]},
        [sliced(sp(theme, "PanelQuestion"), [80, 80, 80, 80], raycastTarget=False)],
        [node("TextLevel", {"anchor": [0.5, 1], "anchoredPosition": [0, -70], "sizeDelta": [600, 70]},
              [text("Level 1-1", 44, c["index"], bestFit=True, bestFitMinSize=24, bestFitMaxSize=44),
               {"type": "localizationText", "key": "Level {index}", "insertValues": ["1-1"]}]),
         node("TextQuestion", {"anchor": [0.5, 0.5], "anchoredPosition": [0, -30], "sizeDelta": [860, 330]},
              [text("", 52, c["text"], wrap=True, bestFit=True, bestFitMinSize=30, bestFitMaxSize=52)])])
    # The answer lines lie on the background itself.
    label = "#FFFFFF" if theme == "New" else c["text"]
    view_source = plain_button(theme, "ButtonViewSource", "ButtonPrimary", {"anchor": [0.5, 0], "anchoredPosition": [0, 200], "sizeDelta": [560, 130]},
                               "View Scriptures", "View Scriptures", 48, icon="IconBook", handler="OnClickViewSource")
    view_source["components"].insert(0, {"type": "canvasGroup"})
    root = node("FavoritePreview", {"stretch": True}, fading(), [
        node("InteractableArea", {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"},
                                                     {"type": "favoritePreview", "correctAnswerColor": right, "wrongAnswerColor": wrong, "optionTextSize": 44}],
             [card] + options + [
              node("TextCorrect", {"anchor": [0.5, 0], "anchoredPosition": [0, 370], "sizeDelta": [640, 64]},
                   [text("", 44, label, richText=True, bestFit=True, bestFitMinSize=24, bestFitMaxSize=44)]),
              node("TextWrong", {"anchor": [0.5, 0], "anchoredPosition": [0, 300], "sizeDelta": [640, 64]},
                   [text("", 44, label, richText=True, bestFit=True, bestFitMinSize=24, bestFitMaxSize=44)]),
              icon_button(theme, "ButtonPrevious", "IconPrevious", "OnClickPrevious", {"anchor": [0, 0], "anchoredPosition": [120, 200], "sizeDelta": [140, 140]}, 140),
              icon_button(theme, "ButtonNext", "IconNext", "OnClickNext", {"anchor": [1, 0], "anchoredPosition": [-120, 200], "sizeDelta": [140, 140]}, 140),
              view_source])])
    return {"controller": "FavoritePreviewViewController", "view": cover("FavoritePreview", True), "root": root}

def delete(theme):
    c = PALETTES[theme]
    return popup(theme, "FavoriteDelete", "FavoriteDeleteViewController", "Delete", "Delete", 820, [
        node("Body", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 120], "sizeDelta": [760, 220]},
             [text("Delete this question?", 56, c["body"], wrap=True), loc("Delete this question?")]),
        wide_button(theme, c, "ButtonDelete", "ButtonDanger", "IconClose", "Delete", "Delete", "OnClickDelete", -90, 600, 160),
        wide_button(theme, c, "ButtonCancel", "ButtonSecondary", "IconBack", "Cancel", "Cancel", "OnClickClose", -270, 560, 140)])

def add_capacity(theme):
    c = PALETTES[theme]
    video = wide_button(theme, c, "ButtonVideo", "ButtonPrimary", "IconVideo", "Get", "Get", "OnClickVideo", -250, 600, 170)
    return popup(theme, "AddFavoriteCapacity", "AddFavoriteCapacityViewController", "Increase Capacity", "Increase Capacity", 980, [
        node("Icon", {"anchor": [0.5, 0.5], "anchoredPosition": [-70, 230], "sizeDelta": [180, 180]}, [image(sp(theme, "IconBook"), raycastTarget=False)]),
        node("TextCount", {"anchor": [0.5, 0.5], "anchoredPosition": [110, 220], "sizeDelta": [200, 110]},
             [text("\u00d710", 72, c["body"], outlineWidth=0)]),
        node("TextMassage", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 20], "sizeDelta": [760, 200]},
             [text("Watch a video to increase the capacity by 10.", 50, c["body"], wrap=True, richText=True),
              {"type": "localizationText", "key": "Watch a video to increase the capacity by {count}.", "insertValues": ["", "10", ""]}]),
        node("InteractableArea", {"anchor": [0.5, 0.5], "sizeDelta": [640, 200], "anchoredPosition": [0, -250]},
             [{"type": "canvasGroup"}, {"type": "addFavoriteCapacity", "capacityColor": ANSWER_COLORS[theme][0]}],
             [video | {"rect": {"stretch": True}}]),
        icon_button(theme, "ButtonClose", "IconClose", "OnClickClose", {"anchor": [1, 1], "anchoredPosition": [-30, -30], "sizeDelta": [110, 110]}, 110)])

def screens(theme):
    """Every screen of this file for `theme`, by template file name."""
    return {"Favorite": favorite(theme), "FavoritePreview": preview(theme), "FavoriteDelete": delete(theme),
            "AddFavoriteCapacity": add_capacity(theme)}
