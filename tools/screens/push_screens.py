# The cross-promotion strip of one theme: a band along the bottom of the screen (in the banner
# advert's place, which hides while the strip shows) holding a row of tiles, each the picture of
# an advertised app in a rounded frame. The manager copies the hidden "Tile" into "Grid" once per
# app; the row's cell size and spacing below are the designed ones.
STRIP_HEIGHT = 120
CELL = 100
SPACING = 24
FRAME_INSET = 8

def templates(theme, node, spr):
    """{name: template} of the strip, for make_templates.py to write under Push/<theme>/."""
    band = "#FFF6DDE6" if theme == "Normal" else "#2A2350E6"
    tile = node("Tile", {"anchor": [0.5, 0.5], "sizeDelta": [CELL, CELL]},
                [spr("Panel"), {"type": "button"}, {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"}],
                [node("Picture", {"stretch": True, "sizeDelta": [-2 * FRAME_INSET, -2 * FRAME_INSET]},
                      [{"type": "image", "preserveAspect": True, "raycastTarget": False}])],
                active=False)
    grid = node("Grid", {"stretch": True},
                [{"type": "gridLayout", "cellSize": [CELL, CELL], "spacing": [SPACING, 0], "childAlignment": "MiddleCenter",
                  "constraint": "FixedRowCount", "constraintCount": 1}])
    root = node("PushPanel", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, STRIP_HEIGHT],
                              "anchoredPosition": [0, 0]},
                [{"type": "image", "color": band}], [grid, tile])
    return {"PushPanel": {"controller": "PushPanelCtrl", "root": root}}
