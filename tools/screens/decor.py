# Self-running decorations a screen layout places: the logo with its lights, the light behind
# an important button, a turning light and a sweeping shine. Each returns template nodes.
import game_screens as g  # its helpers are looked up when a layout is made

# Parts of the logo, in a 500 x 500 logo.
LOGO = dict(beam=(150, 390), beamFoot=-20, beamAngle=28, flash=720, stars=[(-215, 160, 70), (205, 205, 84), (235, -60, 56), (-240, -110, 60), (-120, 240, 48)])
# The light round a button reaches this far beyond it on every side.
BUTTON_LIGHT_MARGIN = 30


def logo(theme, rect, name="Logo"):
    """The emblem with its animation: swaying beams, a pulsing flash and stars (first theme), or
    a light that fades in and a shine that sweeps over it (new theme)."""
    emblem = g.node("Emblem", {"stretch": True}, [g.image(g.sp(theme, "LoadingEmblem"), raycastTarget=False)])
    if theme == "Normal":
        w, h = LOGO["beam"]
        # Each light sways about the foot of its beam; the beam leans out from there.
        beams = [g.node(f"Light{side}", {"anchor": [0.5, 0.5], "pivot": [0.5, 0], "anchoredPosition": [0, LOGO["beamFoot"]], "sizeDelta": [w, h]}, None,
                      [g.node("Beam", {"anchor": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [w, h], "rotation": angle},
                            [g.image(g.sp(theme, "LightBeam"), raycastTarget=False)])])
                 for side, angle in (("Left", LOGO["beamAngle"]), ("Right", -LOGO["beamAngle"]))]
        flash = g.node("Flash", {"anchor": [0.5, 0.5], "sizeDelta": [LOGO["flash"], LOGO["flash"]]}, [g.image(g.sp(theme, "Glow"), raycastTarget=False, color="#FFFFFFCC")])
        stars = g.node("Stars", {"stretch": True}, None,
                     [g.node(f"Star{i}", {"anchor": [0.5, 0.5], "anchoredPosition": [x, y], "sizeDelta": [s, s]}, [g.image(g.sp(theme, "Sparkle"), raycastTarget=False)])
                      for i, (x, y, s) in enumerate(LOGO["stars"])])
        return g.node(name, rect, [{"type": "logoAnimation", "lightLeft": "LightLeft", "lightRight": "LightRight", "flash": "Flash",
                                  "stars": [f"Stars/Star{i}" for i in range(len(LOGO["stars"]))]}],
                    [flash] + beams + [emblem, stars])
    light = g.node("Light", {"anchor": [0.5, 0.5], "sizeDelta": [LOGO["flash"], LOGO["flash"]]}, [g.image(g.sp(theme, "Glow"), raycastTarget=False)])
    # The shine keeps inside the square within the round emblem.
    mask = g.node("ShineMask", {"anchor": [0.5, 0.5], "sizeDelta": [330, 330]}, [{"type": "rectMask"}],
                [shine_streak(theme, (-300, 0), (300, 0), 1.0, 2.5, 0.2, 420)])
    return g.node(name, rect, [{"type": "logoAnimationNew", "imageLight": "Light", "shinyAnimation": "ShineMask/Shine"}],
                [light, emblem, mask])


def shine_streak(theme, start, end, duration, interval, delay, height):
    return g.node("Shine", {"anchor": [0.5, 0.5], "anchoredPosition": list(start), "sizeDelta": [height * 0.25, height]},
                [g.image(g.sp(theme, "Shine"), raycastTarget=False),
                 {"type": "shinyAnimation", "start": list(start), "end": list(end), "duration": duration, "interval": interval, "delay": delay}])


def shine(theme, rect, duration=1.0, interval=3.0, delay=0.5, name="ShineArea"):
    """A shine sweeping across `rect` from its left edge to its right, clipped to it."""
    w, h = rect["sizeDelta"]
    return g.node(name, rect, [{"type": "rectMask"}], [shine_streak(theme, (-w / 2 - h * 0.2, 0), (w / 2 + h * 0.2, 0), duration, interval, delay, h * 1.2)])


def button_light(theme, button_rect, name="ButtonLight"):
    """The light behind a button of `button_rect`; place it just before the button."""
    m = BUTTON_LIGHT_MARGIN
    rect = dict(button_rect, sizeDelta=[button_rect["sizeDelta"][0] + 2 * m, button_rect["sizeDelta"][1] + 2 * m])
    light = g.image(g.sp(theme, "ButtonLight"), raycastTarget=False, color="#FFC933" if theme == "Normal" else "#FFFFFF")
    kind = {"type": "buttonLight"} if theme == "Normal" else {"type": "buttonLightNew"}
    return g.node(name, rect, [{"type": "canvasGroup", "blocksRaycasts": False}, light, kind])


def rotate_light(duration, back=False):
    """The component that turns a picture round for ever."""
    return {"type": "rotateLight", "duration": duration, "back": back}
