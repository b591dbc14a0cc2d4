# The rating widgets of the win and failed screens and the popups they open (rate prompt,
# rating rules), as template dictionaries; make_templates.py writes the popups.
from game_screens import PALETTES, sp, node, text, loc, image, sliced, button, popup, wide_button, icon_button

# The breakdown's lines; the controller writes their labels and values.
SCORE_LINES = ["BasicScore", "ItemScore", "OneTimeScore", "TimeScore", "WinningStreakScore"]
# Earned value, then the slash and the full value.
SCORE_COLORS = {"Normal": ("#2E8B2E", "#8B5A1E"), "New": ("#2FA35A", "#6A4FD0")}
# The rating row: its height, the breakdown's size and line height.
RATING_ROW_HEIGHT = 120
POPUP_SIZE = (760, 470)
POPUP_LINE = 78


def rating_row(theme, y):
    """The level's score and grade (tap for the breakdown) with the rules button."""
    c = PALETTES[theme]
    earned, rest = SCORE_COLORS[theme]
    lines = [node(name, {"anchor": [0.5, 1], "anchoredPosition": [0, -70 - i * POPUP_LINE], "sizeDelta": [680, POPUP_LINE]},
                  [{"type": "scoreWidget", "earnedColor": earned, "fullColor": rest}],
                  [node("TextScore", {"anchor": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [470, 66]},
                        [text("", 42, c["body"], h="Left", bestFit=True, bestFitMinSize=24, bestFitMaxSize=42)]),
                   node("TextValue", {"anchor": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [200, 66]},
                        [text("0/10", 42, c["body"], h="Right", richText=True)])])
             for i, name in enumerate(SCORE_LINES)]
    popup_box = node("ImagePopup", {"anchor": [0.5, 0.5], "pivot": [0.5, 0], "anchoredPosition": [0, RATING_ROW_HEIGHT // 2],
                                    "sizeDelta": list(POPUP_SIZE)},
                     [sliced(sp(theme, "Popup"), [96, 96, 96, 96], raycastTarget=False)], lines)
    return node("RatingWidget", {"anchor": [0.5, 0.5], "anchoredPosition": [0, y], "sizeDelta": [900, RATING_ROW_HEIGHT]},
        [{"type": "ratingWidget"}],
        [node("ButtonScore", {"anchor": [0.5, 0.5], "anchoredPosition": [-60, 0], "sizeDelta": [620, RATING_ROW_HEIGHT]},
              [sliced(sp(theme, "Panel"), [64, 64, 64, 64])] + button("OnClickScore"),
              [node("TextScore", {"anchor": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [50, 4], "sizeDelta": [400, 80]},
                    [text("", 52, c["text"], h="Left", bestFit=True, bestFitMinSize=30, bestFitMaxSize=52)]),
               node("Grade", {"anchor": [1, 0.5], "anchoredPosition": [-80, 2], "sizeDelta": [110, 110]},
                    [image(sp(theme, "Badge"), raycastTarget=False)],
                    [node("TextRatingLevel", {"stretch": True}, [text("", 64, c["ribbon"], outlineWidth=4, outlineColor=c["ribbonOutline"])])],
                    active=False)]),
         node("ButtonTip", {"anchor": [0.5, 0.5], "anchoredPosition": [340, 0], "sizeDelta": [110, 110]},
              [image(sp(theme, "ButtonRound"))] + button("OnClickTip"),
              [node("Label", {"stretch": True}, [text("?", 64, c["number"], outlineWidth=0)])]),
         popup_box])


def gift(theme, name, rect, count_text="", active=True):
    """A gift box: the box, its lid (opens) and the count it holds."""
    c = PALETTES[theme]
    return node(name, rect, [{"type": "canvasGroup"}],
        [node("Box", {"stretch": True}, [image(sp(theme, "IconGift"), raycastTarget=False)]),
         node("TextCount", {"anchor": [0.5, 0], "anchoredPosition": [0, -30], "sizeDelta": [260, 80]},
              [text(count_text, 72, c["ribbon"], outlineWidth=4, outlineColor=c["ribbonOutline"]), {"type": "canvasGroup", "alpha": 0}])],
        active=active)


# The streak bar: its width, and the size of a milestone box on it.
STREAK_BAR_WIDTH = 700
# Tall enough that two lines of text end above the bar's gifts.
STREAK_ROW_HEIGHT = 180
STREAK_BOX = 86
STREAK_TEXT_HEIGHT = 88
# The bar's centre above the row's bottom: its gifts stay inside the row, clear of a second line.
STREAK_BAR_Y = 44
STREAK_TEXT_MIN_SIZE = 30


def streak_row(theme, y):
    """The winning streak: its number (or the invitation to start one) and the bar to the next three gifts."""
    c = PALETTES[theme]
    boxes = [node(f"GiftBox{i}", {"anchor": [0, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [STREAK_BOX, STREAK_BOX]}, None,
                  [node("ImageGiftBox", {"stretch": True}, [image(sp(theme, "IconGift"), raycastTarget=False)]),
                   node("ImageMark", {"anchor": [1, 0], "anchoredPosition": [-10, 12], "sizeDelta": [44, 44]},
                        [image(sp(theme, "IconCheck"), raycastTarget=False), {"type": "canvasGroup", "alpha": 0}]),
                   # The milestone, written on its gift.
                   node("TextWinningStreak", {"anchor": [0.5, 0.5], "anchoredPosition": [0, -8], "sizeDelta": [80, 44]},
                        [text("0", 36, "#FFFFFF", outlineWidth=4, outlineColor="#00000099")])])
             for i in range(3)]
    return node("WinningStreak", {"anchor": [0.5, 0.5], "anchoredPosition": [0, y], "sizeDelta": [960, STREAK_ROW_HEIGHT]}, [{"type": "canvasGroup"}],
        # Two lines of room above the bar (the invitation to start a streak is long in some languages),
        # in the colour of text on the background.
        [node("WinningStreakText", {"anchor": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [940, STREAK_TEXT_HEIGHT]},
              [text("Winning streak: {0}", 40, c["homeSub"], v="Top", richText=True, wrap=True, bestFit=True, bestFitMinSize=STREAK_TEXT_MIN_SIZE, bestFitMaxSize=40),
               loc("Winning streak_Victory_2"), {"type": "winningStreakText"}]),
         node("WinningStreakProgress", {"anchor": [0.5, 0], "pivot": [0.5, 0.5], "anchoredPosition": [-30, STREAK_BAR_Y], "sizeDelta": [STREAK_BAR_WIDTH, 34]},
              [sliced(sp(theme, "ProgressBack"), [22, 16, 22, 16], raycastTarget=False), {"type": "winningStreakProgress"}],
              [node("ImageProgress", {"stretch": True}, [image(sp(theme, "ProgressFill"), raycastTarget=False, imageType="Filled",
                                                             fillMethod="Horizontal", fillOrigin="Left", fillAmount=0)]),
               node("Boxes", {"stretch": True}, None, boxes)])])


def chapter_progress(theme, y):
    """The four levels of a chapter and the gift at its end."""
    c = PALETTES[theme]
    return node("ChapterProgress", {"anchor": [0.5, 0.5], "anchoredPosition": [0, y], "sizeDelta": [900, 120]}, [{"type": "canvasGroup"}],
        [node("Bar", {"anchor": [0.5, 0.5], "anchoredPosition": [-60, 0], "sizeDelta": [640, 44]},
              [sliced(sp(theme, "ProgressBack"), [22, 16, 22, 16], raycastTarget=False)],
              [node("ImageMask", {"stretch": True}, [image(sp(theme, "ProgressFill"), raycastTarget=False, imageType="Filled",
                                                           fillMethod="Horizontal", fillOrigin="Left", fillAmount=0)]),
               node("TextProgress", {"stretch": True}, [text("0/4", 34, c["price"], outlineWidth=3, outlineColor=c["priceOutline"])])]),
         gift(theme, "BackgroundBox", {"anchor": [0.5, 0.5], "anchoredPosition": [340, 6], "sizeDelta": [120, 120]})])


# The question pages: the round turn buttons at the sides, the dots' row under the pages, and
# the height of a page's bottom row (its Bible button, or the mark of a question without one).
PAGE_ARROW = 84
PAGE_DOTS_HEIGHT = 26
PAGE_DOT = 20
PAGE_BUTTON_HEIGHT = 76
PAGE_BUTTON_WIDTH = 440
# In the New theme a page keeps no row for its Bible button: a favourites set, the only one that
# shows the button, makes every page this much taller for it.
FAVORITE_PAGE_ROW = 60
# The New theme's failed screen lays its pages on a sheet inside the panel, this far from its
# sides and bottom, and from its top (below the sheet's coloured band).
PAPER_MARGIN = 14
PAPER_TOP = 26
# Earned answers inside a question, on the win screen.
ANSWER_COLORS = {"Normal": "#2E8B2E", "New": "#2FA35A"}


def fill(left, top_, right, bottom):
    """Stretched to the parent with the given margins."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeDelta": [-(left + right), -(top_ + bottom)], "anchoredPosition": [(left - right) / 2, (bottom - top_) / 2]}


def page_button(theme, c, name, icon, key, label, height=PAGE_BUTTON_HEIGHT):
    """A page's way to its passage: the Bible button with its label and a light sweeping over it."""
    import decor
    rect = {"anchor": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [PAGE_BUTTON_WIDTH, height]}
    icon_size = min(52, height - 12)
    kids = [node("Icon", {"anchor": [0, 0.5], "anchoredPosition": [48, 2], "sizeDelta": [icon_size, icon_size]}, [image(sp(theme, icon), raycastTarget=False)]),
            node("Text", {"anchor": [0.5, 0.5], "anchoredPosition": [30, 2], "sizeDelta": [PAGE_BUTTON_WIDTH - 130, height - 16]},
                 [text(label, 36, c["button"], outlineWidth=3, outlineColor=c["buttonOutline"], bestFit=True, bestFitMinSize=22, bestFitMaxSize=36), loc(key)]),
            decor.shine(theme, {"anchor": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [PAGE_BUTTON_WIDTH - 24, height - 12]})]
    return node(name, rect, [sliced(sp(theme, "ButtonPrimary"), [64, 56, 64, 64])] + button(""), kids)


def question_pages(theme, rect, failed):
    """The level's questions, one page each, turned by a swipe or the side buttons, with a dot
    per page. A win page shows the answer (and, in a favourites set, the Bible button); a failed
    page leaves the gaps open and offers the passage free, for a video, or marks that it has none."""
    c = PALETTES[theme]
    # The New theme's answer pages gain their Bible row only in a favourites set.
    row = FAVORITE_PAGE_ROW if theme == "New" and not failed else 0
    bottom = 0 if row else PAGE_BUTTON_HEIGHT + 10
    if failed:
        kids = [node("TextQuestion", fill(0, 0, 0, bottom),
                     [text("", 38, c["body"], wrap=True, richText=True, bestFit=True, bestFitMinSize=22, bestFitMaxSize=38)]),
                page_button(theme, c, "ButtonView", "IconBook", "View Scriptures", "View Scriptures"),
                page_button(theme, c, "ButtonVideo", "IconVideo", "View Scriptures", "View Scriptures"),
                node("TextQuestionMark", {"anchor": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [PAGE_BUTTON_HEIGHT, PAGE_BUTTON_HEIGHT]},
                     [text("?", 60, c["sub"])])]
        comps = [{"type": "failedQuestionPanel"}]
    else:
        kids = [node("TextQuestion", fill(0, 0, 0, bottom + 64),
                     [text("", 38, c["body"], wrap=True, richText=True, bestFit=True, bestFitMinSize=22, bestFitMaxSize=38)]),
                node("Answer", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, bottom], "sizeDelta": [0, 60]}, None,
                     [node("TextAnswer", {"stretch": True}, [text("", 40, ANSWER_COLORS[theme], wrap=True, bestFit=True, bestFitMinSize=24, bestFitMaxSize=40)])]),
                dict(page_button(theme, c, "ButtonBibleSource", "IconBook", "View Scriptures", "View Scriptures", row - 6 if row else PAGE_BUTTON_HEIGHT), active=False)]
        kids[-1]["components"].append({"type": "winBibleSourceButton"})
        comps = [{"type": "questionPanel", "answerColor": ANSWER_COLORS[theme]}]
    page = node("Page", {"stretch": True}, comps, kids, active=False)
    side = PAGE_ARROW + 16
    viewport = node("Viewport", fill(side, 0, side, PAGE_DOTS_HEIGHT), [{"type": "image", "color": "#FFFFFF00"}, {"type": "rectMask"}],
                    [node("Content", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}, None, [page])])
    def arrow(name, icon, handler, x_anchor, x):
        b = icon_button(theme, name, icon, handler, {"anchor": [x_anchor, 0.5], "anchoredPosition": [x, PAGE_DOTS_HEIGHT / 2], "sizeDelta": [PAGE_ARROW, PAGE_ARROW]}, PAGE_ARROW)
        return b
    dots = node("Dots", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [0, PAGE_DOTS_HEIGHT]}, None,
                [node("Dot", {"anchor": [0.5, 0.5], "sizeDelta": [PAGE_DOT, PAGE_DOT]}, [image(sp(theme, "Dot"), raycastTarget=False)], active=False)])
    comps = [{"type": "image", "color": "#FFFFFF00"}, {"type": "questionPages", "dotOn": c["ref"], "dotOff": c["ref"] + "55", "dotSpacing": 34}]
    if row: comps[-1]["favoriteRow"] = row
    if failed: comps.append({"type": "failedBiblePanel"})
    return node("QuestionPages", rect, comps,
                [viewport, arrow("ButtonPrevious", "IconPrevious", "OnClickPreviousPage", 0, PAGE_ARROW / 2 + 6),
                 arrow("ButtonNext", "IconNext", "OnClickNextPage", 1, -PAGE_ARROW / 2 - 6), dots])


def paper(theme, rect):
    """The New theme's failed pages: the questions with their answers on a sheet that shows once
    the screen has opened."""
    import boards_screens
    pages = question_pages(theme, fill(PAPER_MARGIN, PAPER_TOP, PAPER_MARGIN, PAPER_MARGIN), failed=False)
    return node("Paper", rect, boards_screens.later("alphaScaleVisible") + [sliced(sp(theme, "PanelQuestion"), [80, 80, 80, 80], raycastTarget=False)],
                [pages])


def video_button(theme, c, name, handler, y, label_text, w=600, h=150):
    b = wide_button(theme, c, name, "ButtonPrimary", "IconVideo", None, label_text, handler, y, w, h)
    b["rect"] = {"anchor": [0.5, 0], "anchoredPosition": [0, y], "sizeDelta": [w, h]}
    b["children"].append(node("Gem", {"anchor": [1, 0.5], "anchoredPosition": [-70, 6], "sizeDelta": [64, 64]}, [image(sp(theme, "IconGem"), raycastTarget=False)]))
    b["active"] = False
    return b


def win_video_buttons(theme, c):
    """The win screen's rewarded-video buttons (shown only with a video ready, in home's place or, for the
    chapter gift, over its animation) and the chapter gift's no-thanks."""
    from game_screens import RESULT_BUTTONS
    no = wide_button(theme, c, "ButtonNo", "ButtonSecondary", None, "No, thanks", "No, thanks", "OnClickNo", 0, 560, 140)
    no["rect"] = {"anchor": [0.5, 0], "anchoredPosition": [0, RESULT_BUTTONS[1]], "sizeDelta": [560, 140]}
    no["active"] = False
    return [video_button(theme, c, "ButtonReward", "OnClickVideo1", RESULT_BUTTONS[1], "+60"),
            video_button(theme, c, "ButtonTriple", "OnClickVideo2", RESULT_BUTTONS[0], "3\u00d7"),
            video_button(theme, c, "ButtonDailyTriple", "OnClickDailyVideo", RESULT_BUTTONS[1], "3\u00d7"), no]


def failed_video_buttons(theme, c):
    """The failed screen's rewarded-video buttons, in home's place: 60 gems with the next try, or skip the level."""
    from game_screens import RESULT_BUTTONS
    skip = wide_button(theme, c, "ButtonSkip", "ButtonPrimary", "IconSkip", "Skip Level", "Skip Level", "OnClickSkip", 0, 700, 160)
    skip["rect"] = {"anchor": [0.5, 0], "anchoredPosition": [0, RESULT_BUTTONS[1]], "sizeDelta": [640, 150]}
    skip["active"] = False
    return [video_button(theme, c, "ButtonTryAgainReward", "OnClickTryAgainVideo", RESULT_BUTTONS[1], "+60"), skip]


def rate(theme):
    c = PALETTES[theme]
    stars = []
    for i in range(5):
        stars.append(node(f"Star{i}", {"anchor": [0.5, 0.5], "anchoredPosition": [(i - 2) * 150, 0], "sizeDelta": [140, 140]},
            [image(sp(theme, "StarEmpty"))] + button(f"OnClickStar{i}"),
            [node("On", {"stretch": True}, [image(sp(theme, "StarFull"), raycastTarget=False)], active=False)]))
    layout = node("Layout", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 60], "sizeDelta": [760, 160]}, None, stars)
    return popup(theme, "Rate", "RateViewController", "Rate Us", "Rate Us", 720, [
        layout, wide_button(theme, c, "ButtonRate", "ButtonPrimary", "IconStar", "Rate", "Rate", "OnClickRate", -170, 600, 160)])


def rating_tip(theme):
    c = PALETTES[theme]
    body = node("TextContent", {"anchor": [0.5, 0.5], "anchoredPosition": [0, -30], "sizeDelta": [780, 1080]},
                [text("", 36, c["body"], h="Left", v="Top", wrap=True, richText=True, bestFit=True, bestFitMinSize=22, bestFitMaxSize=36)])
    close = wide_button(theme, c, "ButtonClose", "ButtonPrimary", "IconCheck", "Continue", "Continue", "OnClickClose", -650, 560, 150)
    controller = "RatingTipViewController" if theme == "Normal" else "NewRatingTipViewController"
    return popup(theme, "RatingTip", controller, "Rating Rules", "Rating Rules", 1480, [body, close])


def screens(theme):
    """The popups of this file for `theme`, by template file name."""
    return {"Rate": rate(theme), "RatingTip": rating_tip(theme)}
