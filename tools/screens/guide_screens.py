# The guide: a dimmer over the game screen, the content the highlighted parts are lifted into,
# and the message box with its OK; make_templates.py writes it for both themes.
from game_screens import PALETTES, sp, node, text, sliced, wide_button

# The message box: its size, and how far its OK sits below its middle.
BOX_SIZE = (900, 300)
OK_SIZE = (300, 110)


def guide(theme):
    c = PALETTES[theme]
    ok = wide_button(theme, c, "ButtonClose", "ButtonPrimary", None, "OK", "OK", "OnClickClose", 0, *OK_SIZE)
    ok["rect"] = {"anchor": [1, 0], "pivot": [1, 0.5], "anchoredPosition": [-40, 0], "sizeDelta": list(OK_SIZE)}
    box = node("MessageBox", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": list(BOX_SIZE)},
        [sliced(sp(theme, "Popup"), [96, 96, 96, 96])],
        [node("TextMessage", {"anchor": [0.5, 0.5], "anchoredPosition": [0, 30], "sizeDelta": [BOX_SIZE[0] - 100, BOX_SIZE[1] - 110]},
              [text("", 44, c["body"], wrap=True, bestFit=True, bestFitMinSize=26, bestFitMaxSize=44)]),
         ok])
    root = node("Guide", {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}],
        [node("Mask", {"stretch": True}, [{"type": "image", "color": "#000000A6"}]),
         node("GuideContent", {"stretch": True}, [{"type": "canvasGroup", "blocksRaycasts": False}]),
         box])
    return {"controller": "GuideViewController",
            "view": {"viewElementType": "Float", "viewType": "Guide", "viewLayer": "GuideLayer", "enableEscapeKeyDown": True},
            "root": root}


def screens(theme):
    return {"Guide": guide(theme)}
