# The Bible reader screens of one theme (book list, chapter reader, passage popup, book
# animation) and the book the book layer shows, as template dictionaries; make_templates.py
# writes them.
from game_screens import PALETTES, node, text, loc, image, sliced, button, sp, icon_button

# Reader colours: verse labels, plain and marked verse text, the mark behind a marked verse.
READER = {
    "Normal": dict(label="#B07A2A", verse="#3A2A14", marked="#7A2E0E", mark="#FFE3A6", tab="#FFFFFFC0", tabOn="#FFFFFF",
                   bar="#FFF6E2", chapter="#3A2A14", current="#FFD98A", line="#E2C89A", glow="#FFE08A"),
    "New": dict(label="#6A4FD0", verse="#2A2350", marked="#3B1FA8", mark="#E4DCFF", tab="#FFFFFFC0", tabOn="#FFFFFF",
                bar="#F4F1FF", chapter="#2A2350", current="#CFC2FF", line="#D6CEF5", glow="#FFFFFF"),
}

def top(x, y, w, h):
    return {"anchor": [0.5, 1], "anchoredPosition": [x, y], "sizeDelta": [w, h]}

def fill(left, top_, right, bottom):
    """Stretched to the parent with the given margins."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeDelta": [-(left + right), -(top_ + bottom)], "anchoredPosition": [(left - right) / 2, (bottom - top_) / 2]}

def row_top(h):
    """A row across its parent's width, hanging from the top."""
    return {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, h], "anchoredPosition": [0, 0]}

def fading(): return [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}]

def cover(kind, back):
    return {"viewElementType": "Cover", "viewType": kind, "viewLayer": "GameViewLayer", "enableEscapeKeyDown": True,
            "changeBackground": True, "backgroundType": "Game", "changeFloatButton": True, "showShopButton": False,
            "showBackButton": back, "changeFloatButtonRaycast": True, "shopButtonRaycast": True}

def scroll(name, rect, content_comps, board=None, padding=24):
    """A vertical scroll list: Viewport (clips) / Content (rows hang from its top)."""
    comps = ([board] if board else []) + [{"type": "scrollView", "content": "Viewport/Content", "viewport": "Viewport",
                                           "horizontal": False, "vertical": True, "movementType": "Elastic"}]
    return node(name, rect, comps, [
        node("Viewport", fill(padding, padding, padding, padding), [{"type": "image", "color": "#FFFFFF00"}, {"type": "rectMask"}],
             [node("Content", row_top(0), content_comps)])])

def tabs(theme, c, r, labels):
    """Two tab buttons "Tab0", "Tab1" with a highlight "Select" and a label "Text"."""
    out = []
    for i, (key, label) in enumerate(labels):
        out.append(node(f"Tab{i}", top(-245 + 490 * i, -300, 470, 130),
            [sliced(sp(theme, "ButtonSecondary"), [64, 56, 64, 64])] + button(f"OnClickTab{i}"),
            [node("Select", {"stretch": True}, [{"type": "canvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
                                               sliced(sp(theme, "ButtonPrimary"), [64, 56, 64, 64], raycastTarget=False)]),
             node("Text", {"stretch": True, "sizeDelta": [-60, -30], "anchoredPosition": [0, 6]},
                  [text(label, 52, r["tab"], outlineWidth=3, outlineColor="#00000044", bestFit=True, bestFitMinSize=28, bestFitMaxSize=52), loc(key)])]))
    return out

def title(c, label, key=None):
    return node("Title", top(0, -110, 640, 120),
                [text(label, 72, c["title"], outlineWidth=6, outlineColor=c["titleOutline"], bestFit=True, bestFitMinSize=40, bestFitMaxSize=72)] +
                ([loc(key)] if key else []))

def bible_list(theme):
    c, r = PALETTES[theme], READER[theme]
    def area(name):
        return scroll(name, fill(50, 400, 50, 150), [{"type": "verticalLayout", "spacing": 16, "childControlWidth": True},
                                                    {"type": "contentSizeFitter", "verticalFit": "PreferredSize"}],
                      board=sliced(sp(theme, "Panel"), [64, 64, 64, 64]), padding=30)
    areas = []
    for name in ("OldTestament", "NewTestament"):
        a = area(name)
        a["components"].insert(0, {"type": "canvasGroup"})
        areas.append(a)
    item = node("BookItem", {"anchor": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [900, 140]},
        [sliced(sp(theme, "OptionNormal"), [64, 60, 64, 64]), {"type": "button"}, {"type": "buttonController"},
         {"type": "buttonAnimation"}, {"type": "buttonSound"}],
        [node("TextBook", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-330, -20], "anchoredPosition": [-125, 4]},
              [text("", 52, c["text"], h="Left", bestFit=True, bestFitMinSize=30, bestFitMaxSize=52)]),
         node("TextChapter", {"anchor": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-50, 4], "sizeDelta": [240, 100]},
              [text("", 40, c["ref"], h="Right", bestFit=True, bestFitMinSize=24, bestFitMaxSize=40)])], active=False)
    root = node("BibleList", {"stretch": True}, fading(), [
        node("InteractableArea", {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}],
             [title(c, "Bible", "Bible")] + tabs(theme, c, r, [("Old Testament", "Old Testament"), ("New Testament", "New Testament")]) + areas),
        item])
    return {"controller": "BibleListViewController", "view": cover("BibleList", True), "root": root}

def verse_item(theme, r, width):
    """One verse: its reference and its text, which wraps; the controller sizes the row."""
    return node("VerseItem", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [width, 120]},
        [{"type": "canvasGroup"}, {"type": "verseItem", "verseColor": r["label"], "contentColors": [r["verse"], r["marked"]]}],
        [node("Mark", {"stretch": True, "sizeDelta": [-16, 12], "anchoredPosition": [0, -2]}, [{"type": "image", "color": r["mark"], "raycastTarget": False}]),
         node("TextVerse", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -6], "sizeDelta": [-72, 44]},
              [text("", 32, r["label"], h="Left")]),
         node("TextContent", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -52], "sizeDelta": [-72, 60]},
              [text("", 46, r["verse"], h="Left", v="Top", wrap=True, lineSpacing=1.1, richText=False)])], active=False)

def page(theme, r, name, x, width):
    return node(name, {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [x, 0], "sizeDelta": [width, 0]},
        [{"type": "scrollView", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False, "vertical": True,
          "movementType": "Elastic"},
         {"type": "scrollPanelViewItem", "topPadding": 24, "spacing": 18, "bottomPadding": 60}],
        [node("Viewport", fill(24, 28, 24, 28), [{"type": "image", "color": "#FFFFFF00"}, {"type": "rectMask"}],
              [node("Content", row_top(0))])])

def bible_content(theme):
    c, r = PALETTES[theme], READER[theme]
    width = 940
    bar = node("NavigationArea", top(60, -110, 820, 150), [sliced(sp(theme, "Panel"), [64, 64, 64, 64], color=r["bar"])] + button("OnClickButtonExpand"),
        [node("TextChapter", {"stretch": True, "sizeDelta": [-200, -30], "anchoredPosition": [-30, 0]},
              [text("", 56, r["chapter"], bestFit=True, bestFitMinSize=30, bestFitMaxSize=56)]),
         node("ImageExpand", {"anchor": [1, 0.5], "anchoredPosition": [-80, 0], "sizeDelta": [80, 80], "rotation": -90},
              [image(sp(theme, "IconNext"), raycastTarget=False, color=r["label"])])])
    chapter_button = node("ChapterButton", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 110]},
        [{"type": "canvasGroup"}, {"type": "image", "color": "#FFFFFF00"}, {"type": "button"}, {"type": "buttonSound"}],
        [node("ImageCurrent", {"stretch": True, "sizeDelta": [-20, -10]}, [{"type": "canvasGroup", "alpha": 0},
              sliced(sp(theme, "Panel"), [64, 64, 64, 64], color=r["current"], raycastTarget=False)]),
         node("Text", {"stretch": True, "sizeDelta": [-80, -10]}, [text("", 48, r["chapter"], bestFit=True, bestFitMinSize=28, bestFitMaxSize=48)])],
        active=False)
    line = node("Line", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 4]},
                [{"type": "canvasGroup"}, {"type": "image", "color": r["line"], "raycastTarget": False}], active=False)
    picker = node("NavigationList", top(0, -200, 900, 0) | {"pivot": [0.5, 1]},
        [{"type": "canvasGroup", "blocksRaycasts": False}, {"type": "rectMask"}, {"type": "layoutElement", "preferredHeight": 900}],
        [node("List", row_top(900), [sliced(sp(theme, "Panel"), [64, 64, 64, 64], color=r["bar"]),
              {"type": "scrollView", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False, "vertical": True}],
              [node("Viewport", fill(20, 24, 20, 24), [{"type": "image", "color": "#FFFFFF00"}, {"type": "rectMask"}],
                    [node("Content", row_top(0), [{"type": "verticalLayout", "childControlWidth": True},
                                                  {"type": "contentSizeFitter", "verticalFit": "PreferredSize"}])])])])
    question = node("QuestionArea", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 40], "sizeDelta": [-80, 400]},
        [sliced(sp(theme, "PanelQuestion"), [80, 80, 80, 80], raycastTarget=False)],
        [node("TextQuestion", {"stretch": True, "sizeDelta": [-120, -150], "anchoredPosition": [0, 40]},
              [text("", 46, c["text"], wrap=True, bestFit=True, bestFitMinSize=28, bestFitMaxSize=46)]),
         node("TextAnswerLabel", {"anchor": [0.5, 0], "anchoredPosition": [-260, 75], "sizeDelta": [300, 70]},
              [text("Answer", 40, c["ref"], h="Right", bestFit=True, bestFitMinSize=24, bestFitMaxSize=40), loc("Answer")]),
         node("TextAnswer", {"anchor": [0.5, 0], "anchoredPosition": [160, 75], "sizeDelta": [520, 70]},
              [text("", 44, c["ref"], h="Left", bestFit=True, bestFitMinSize=24, bestFitMaxSize=44)])], active=False)
    content = node("ContentArea", fill(40, 280, 40, 300),
        [{"type": "contentArea", "maskOffset": 440}],
        [node("Mask", {"stretch": True}, [sliced(sp(theme, "Panel"), [64, 64, 64, 64]), {"type": "rectMask"}],
              [node("Pager", {"stretch": True}, None,
                    [page(theme, r, f"Page{k}", (k - 1) * width, width) for k in range(3)])]),
         question])
    arrows = [
        node("ButtonPrevious", {"anchor": [0, 0], "anchoredPosition": [130, 210], "sizeDelta": [130, 130]},
             [image(sp(theme, "ButtonRound"), color="#FFFFFFDD")] + button("OnClickPrevious"),
             [node("Icon", {"stretch": True, "sizeDelta": [-40, -40]}, [image(sp(theme, "IconPrevious"), raycastTarget=False)])]),
        node("ButtonNext", {"anchor": [1, 0], "anchoredPosition": [-130, 210], "sizeDelta": [130, 130]},
             [image(sp(theme, "ButtonRound"), color="#FFFFFFDD")] + button("OnClickNext"),
             [node("ImageRightLight", {"stretch": True, "sizeDelta": [60, 60]}, [{"type": "canvasGroup", "alpha": 0, "blocksRaycasts": False},
                                                                                image(sp(theme, "Glow"), raycastTarget=False, color=r["glow"])]),
              node("Icon", {"stretch": True, "sizeDelta": [-40, -40]}, [image(sp(theme, "IconNext"), raycastTarget=False)])])]
    close = icon_button(theme, "ButtonClose", "IconClose", "OnClickClose", {"anchor": [0, 1], "anchoredPosition": [110, -110], "sizeDelta": [130, 130]}, 130)
    close["active"] = False
    root = node("BibleContent", {"stretch": True}, fading(), [
        node("InteractableArea", {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}],
             [content] + arrows + [picker, bar, close]),
        verse_item(theme, r, width), chapter_button, line])
    return {"controller": "BibleContentViewController", "view": cover("BibleContent", True), "root": root}

def bible_popup(theme):
    c, r = PALETTES[theme], READER[theme]
    box = node("Box", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [960, 1500]},
        [sliced(sp(theme, "Popup"), [96, 96, 96, 96])],
        [node("Ribbon", {"anchor": [0.5, 1], "anchoredPosition": [0, 10], "sizeDelta": [760, 170]},
              [sliced(sp(theme, "Ribbon"), [130, 75, 130, 75], raycastTarget=False)],
              [node("TextSource", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 10], "sizeDelta": [560, 110]},
                    [text("", 56, c["ribbon"], outlineWidth=5, outlineColor=c["ribbonOutline"], bestFit=True, bestFitMinSize=30, bestFitMaxSize=56)])]),
         node("TextQuestion", top(0, -190, 820, 260), [text("", 46, c["text"], wrap=True, bestFit=True, bestFitMinSize=28, bestFitMaxSize=46)]),
         node("TextAnswerLabel", top(-200, -460, 360, 70), [text("Answer", 40, c["ref"], h="Right", bestFit=True, bestFitMinSize=24, bestFitMaxSize=40), loc("Answer")]),
         node("TextAnswer", top(200, -460, 420, 70), [text("???", 44, c["ref"], h="Left", bestFit=True, bestFitMinSize=24, bestFitMaxSize=44)]),
         node("Verses", fill(70, 560, 70, 70),
              [sliced(sp(theme, "Panel"), [64, 64, 64, 64]),
               {"type": "scrollView", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False, "vertical": True},
               {"type": "scrollPanelViewItem", "topPadding": 20, "spacing": 16, "bottomPadding": 30}],
              [node("Viewport", fill(24, 24, 24, 24), [{"type": "image", "color": "#FFFFFF00"}, {"type": "rectMask"}],
                    [node("Content", row_top(0))])]),
         icon_button(theme, "ButtonClose", "IconClose", "OnClickClose", {"anchor": [1, 1], "anchoredPosition": [-20, -20], "sizeDelta": [120, 120]}, 120)])
    root = node("BiblePopup", {"stretch": True}, fading(),
        [node("Mask", {"stretch": True}, [{"type": "image", "color": "#000000A6"}]), box, verse_item(theme, r, 772)])
    return {"controller": "BiblePopupViewController",
            "view": {"viewElementType": "Float", "viewType": "BiblePopup", "viewLayer": "PopupLayer", "enableEscapeKeyDown": True},
            "root": root}

def book_animation(theme):
    # The book layer draws the book; this view only runs its opening.
    root = node("BookAnimation", {"stretch": True}, fading())
    return {"controller": "BookAnimationViewController",
            "view": {"viewElementType": "Cover", "viewType": "BookAnimation", "viewLayer": "GameViewLayer", "enableEscapeKeyDown": False,
                     "changeBackground": True, "backgroundType": "Game", "changeFloatButton": True, "showShopButton": False,
                     "showBackButton": False, "changeFloatButtonRaycast": True, "shopButtonRaycast": True},
            "root": root}

def book(theme):
    """The book of the book layer: a cover and pages that turn about the spine (their left edge)."""
    r = READER[theme]
    cover_color, page_color = ("#8A4B12", "#FFF8E8") if theme == "Normal" else ("#3B2A8A", "#FFFFFF")
    def leaf(name, color, shade):
        return node(name, {"anchor": [0.5, 0.5], "pivot": [0, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [400, 560]},
            [sliced(sp(theme, "Panel"), [64, 64, 64, 64], color=color, raycastTarget=False)],
            [node("Left", {"stretch": True, "sizeDelta": [-30, -30]}, [{"type": "canvasGroup", "alpha": 0},
                  sliced(sp(theme, "Panel"), [64, 64, 64, 64], color=shade, raycastTarget=False)])])
    return {"root": node("Book", {"anchor": [0.5, 0.5], "anchoredPosition": [-3, -108], "sizeDelta": [800, 560]},
        [{"type": "book", "pagePrefab": "PagePrefab", "body": "Body", "cover": "Cover", "shadowOpen": "ShadowOpen",
          "shadowClose": "ShadowClose", "turnSeconds": 1.0}],
        [node("ShadowClose", {"anchor": [0.5, 0.5], "anchoredPosition": [200, -20], "sizeDelta": [460, 600]},
              [{"type": "canvasGroup"}, image(sp(theme, "Glow"), color="#00000066", raycastTarget=False)]),
         node("ShadowOpen", {"anchor": [0.5, 0.5], "anchoredPosition": [0, -20], "sizeDelta": [900, 640]},
              [{"type": "canvasGroup", "alpha": 0}, image(sp(theme, "Glow"), color="#00000066", raycastTarget=False)]),
         node("Back", {"anchor": [0.5, 0.5], "pivot": [0, 0.5], "sizeDelta": [400, 560]},
              [sliced(sp(theme, "Panel"), [64, 64, 64, 64], color=cover_color, raycastTarget=False)]),
         node("Body", {"stretch": True}),
         leaf("Cover", cover_color, r["mark"]),
         leaf("PagePrefab", page_color, page_color) | {"active": False}])}

def screens(theme):
    """Every screen of this file for `theme`, by template file name."""
    return {"BibleList": bible_list(theme), "BibleContent": bible_content(theme), "BiblePopup": bible_popup(theme),
            "BookAnimation": book_animation(theme)}
