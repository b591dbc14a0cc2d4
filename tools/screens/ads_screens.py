# The advert stand-in's pictures of one theme: the full-screen advert card, the bottom banner
# strip and the native advert panel of the result screens; make_templates.py writes them.
from game_screens import PALETTES, node, text, loc, image, sliced, sp, wide_button

# The card of a full-screen advert.
CARD_W, CARD_H = 900, 1180
PICTURE_W, PICTURE_H = 700, 460
# The small "Ad" tag of each picture.
TAG_W, TAG_H = 170, 56
# The banner strip along the bottom edge.
BANNER_H = 110
# The native panel; the details move up and grow by NATIVE_NO_ICON_SHIFT when the advert has no icon.
NATIVE_W, NATIVE_H = 900, 480
NATIVE_ICON = 150
NATIVE_NO_ICON_SHIFT = 40

PICTURE_COLORS = {"Normal": "#F4D9A0", "New": "#4B3AB0"}
STRIP_COLORS = {"Normal": "#FFF6DD", "New": "#F3F0FF"}

def tag(c, rect, label):
    """The "Ad" tag; the native panel fills its label from the advert."""
    return node("Sponsored", rect, [{"type": "image", "color": c["ref"], "raycastTarget": False}],
                [node("Label", {"stretch": True, "sizeDelta": [-16, 0]},
                      [text(label, 34, "#FFFFFF", bestFit=True, bestFitMinSize=20, bestFitMaxSize=34)] + ([loc(label)] if label else []))])

def card(theme):
    c = PALETTES[theme]
    box = node("Card", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [CARD_W, CARD_H]},
        [sliced(sp(theme, "Popup"), [96, 96, 96, 96])], [
        tag(c, {"anchor": [0, 1], "anchoredPosition": [60 + TAG_W // 2, -80], "sizeDelta": [TAG_W, TAG_H]}, "Ad"),
        node("Title", {"anchor": [0.5, 1], "anchoredPosition": [0, -190], "sizeDelta": [760, 130]},
             [text("Advert", 88, c["body"], bestFit=True, bestFitMinSize=44, bestFitMaxSize=88), loc("Advert")]),
        node("Picture", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 40], "sizeDelta": [PICTURE_W, PICTURE_H]},
             [{"type": "image", "color": PICTURE_COLORS[theme], "raycastTarget": False}],
             [node("Logo", {"anchor": [0.5, 0.5], "sizeDelta": [300, 300]}, [image(sp(theme, "LoadingEmblem"), raycastTarget=False)])]),
        node("Countdown", {"anchor": [0.5, 0], "anchoredPosition": [0, 330], "sizeDelta": [760, 90]},
             [text("", 52, c["body"], bestFit=True, bestFitMinSize=30, bestFitMaxSize=52)]),
        wide_button(theme, c, "ButtonClose", "ButtonSecondary", None, "Close", "Close", "OnClickClose", -CARD_H // 2 + 160, 560, 160),
    ])
    root = node("AdvertCard", {"stretch": True}, [{"type": "image", "color": "#000000E6"}], [box])
    return {"controller": "AdvertCard", "root": root}

def banner(theme):
    c = PALETTES[theme]
    root = node("BannerStrip", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0],
                                "sizeDelta": [0, BANNER_H]},
        [{"type": "image", "color": STRIP_COLORS[theme], "raycastTarget": False}], [
        tag(c, {"anchor": [0, 0.5], "anchoredPosition": [40 + TAG_W // 2, 0], "sizeDelta": [TAG_W, TAG_H]}, "Ad"),
        node("Text", {"anchor": [0.5, 0.5], "anchoredPosition": [TAG_W // 2, 0], "sizeDelta": [700, 100]},
             [text("Advert", 56, c["body"], bestFit=True, bestFitMinSize=30, bestFitMaxSize=56), loc("Advert")]),
    ])
    return {"root": root}

def native(theme):
    c = PALETTES[theme]
    details_top = 40 + NATIVE_ICON + 60
    details_h = NATIVE_H - details_top - 30
    area = {"type": "nativeAdArea", "media": "Icon", "button": "Details/Button", "icon": "Icon", "headline": "Headline",
            "details": "Details", "textAdName": "AdName", "textSponsored": "Sponsored/Label", "textBody": "Details/Body",
            "textHeadline": "Headline", "textButton": "Details/Button/Label", "noIconShift": NATIVE_NO_ICON_SHIFT}
    root = node("NativeAdArea", {"anchor": [0.5, 0.5], "sizeDelta": [NATIVE_W, NATIVE_H]},
        [{"type": "canvasGroup"}, sliced(sp(theme, "Popup"), [96, 96, 96, 96]), area], [
        node("Icon", {"anchor": [0, 1], "anchoredPosition": [50 + NATIVE_ICON // 2, -40 - NATIVE_ICON // 2], "sizeDelta": [NATIVE_ICON, NATIVE_ICON]},
             [image(sp(theme, "LoadingEmblem"), raycastTarget=False)]),
        node("Headline", {"anchor": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [230, -75], "sizeDelta": [600, 70]},
             [text("", 50, c["body"], h="Left", bestFit=True, bestFitMinSize=30, bestFitMaxSize=50)]),
        node("AdName", {"anchor": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [230, -145], "sizeDelta": [NATIVE_W - 230 - TAG_W - 70, 56]},
             [text("", 36, c["ref"], h="Left", bestFit=True, bestFitMinSize=24, bestFitMaxSize=36)]),
        tag(c, {"anchor": [1, 1], "anchoredPosition": [-50 - TAG_W // 2, -145], "sizeDelta": [TAG_W, TAG_H]}, ""),
        node("Details", {"anchor": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -details_top], "sizeDelta": [NATIVE_W - 100, details_h]}, None, [
            node("Body", {"anchor": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [NATIVE_W - 100, details_h - 100]},
                 [text("", 38, c["body"], h="Left", v="Top", wrap=True, bestFit=True, bestFitMinSize=24, bestFitMaxSize=38)]),
            node("Button", {"anchor": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [420, 90]},
                 [sliced(sp(theme, "ButtonPrimary"), [64, 56, 64, 64])],
                 [node("Label", {"stretch": True, "anchoredPosition": [0, 4]},
                       [text("", 44, "#FFFFFF", outlineWidth=3, outlineColor="#00000055", bestFit=True, bestFitMinSize=26, bestFitMaxSize=44)])]),
        ]),
    ])
    return {"root": root}

def templates(theme):
    """Every template of this file for `theme`, by file name."""
    return {"AdvertCard": card(theme), "BannerStrip": banner(theme), "NativeAdArea": native(theme)}
