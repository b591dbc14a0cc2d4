# Writes the flag pictures of the simulated board entries (one per FakeIconType, in its order)
# and the list the leaderboard reads: python3 tools/flags/make_flags.py
# Each flag is a small 3:2 drawing of our own: stripes, crosses and a few plain shapes.
import json, os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "resources", "Orvane", "Flags")
W, H = 96, 64

def rect(x, y, w, h, c): return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{c}"/>'
def hstripes(*cs):
    h = H / len(cs)
    return "".join(rect(0, i * h, W, h + 0.5, c) for i, c in enumerate(cs))
def vstripes(*cs):
    w = W / len(cs)
    return "".join(rect(i * w, 0, w + 0.5, H, c) for i, c in enumerate(cs))
def nordic(back, cross, inner=None):
    s = rect(0, 0, W, H, back) + rect(26, 0, 14, H, cross) + rect(0, 25, W, 14, cross)
    if inner: s += rect(29.5, 0, 7, H, inner) + rect(0, 28.5, W, 7, inner)
    return s
def circle(cx, cy, r, c): return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}"/>'
def star(cx, cy, r, c):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.4
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{c}"/>'

FLAGS = [
    ("Local", rect(0, 0, W, H, "#6A4FD0") + star(48, 32, 20, "#FFD54A")),
    ("China", rect(0, 0, W, H, "#DE2910") + star(20, 18, 10, "#FFDE00") + star(38, 8, 3.5, "#FFDE00") + star(44, 16, 3.5, "#FFDE00")
        + star(44, 26, 3.5, "#FFDE00") + star(38, 33, 3.5, "#FFDE00")),
    ("Denmark", nordic("#C8102E", "#FFFFFF")),
    ("Russia", hstripes("#FFFFFF", "#0039A6", "#D52B1E")),
    ("Iceland", nordic("#02529C", "#FFFFFF", "#DC1E35")),
    ("Canada", vstripes("#D52B1E", "#FFFFFF", "#FFFFFF", "#D52B1E") + star(48, 31, 15, "#D52B1E") + rect(46.5, 38, 3, 12, "#D52B1E")),
    ("Hungary", hstripes("#CD2A3E", "#FFFFFF", "#436F4D")),
    ("India", hstripes("#FF9933", "#FFFFFF", "#138808") + f'<circle cx="48" cy="32" r="8" fill="none" stroke="#000080" stroke-width="2"/>' + circle(48, 32, 2, "#000080")),
    ("Nigeria", vstripes("#008751", "#FFFFFF", "#008751")),
    ("Brazil", rect(0, 0, W, H, "#009C3B") + '<polygon points="48,7 88,32 48,57 8,32" fill="#FFDF00"/>' + circle(48, 32, 13, "#002776")
        + '<path d="M36,30 Q48,26 60,35" stroke="#FFFFFF" stroke-width="2.5" fill="none"/>'),
    ("Germany", hstripes("#000000", "#DD0000", "#FFCE00")),
    ("Italy", vstripes("#009246", "#FFFFFF", "#CE2B37")),
    ("Norway", nordic("#BA0C2F", "#FFFFFF", "#00205B")),
    ("Singapore", hstripes("#EF3340", "#FFFFFF") + circle(20, 16, 10, "#FFFFFF") + circle(24, 16, 10, "#EF3340")
        + "".join(star(24 + dx, 16 + dy, 2.6, "#FFFFFF") for dx, dy in [(4, -6), (9, -2), (7, 5), (1, 5), (-1, -2)])),
    ("France", vstripes("#0055A4", "#FFFFFF", "#EF4135")),
    ("Poland", hstripes("#FFFFFF", "#DC143C")),
    ("Australia", rect(0, 0, W, H, "#012169") + rect(0, 0, 48, 32, "#012169") + rect(20, 0, 8, 32, "#FFFFFF") + rect(0, 12, 48, 8, "#FFFFFF")
        + rect(22, 0, 4, 32, "#C8102E") + rect(0, 14, 48, 4, "#C8102E") + star(24, 48, 8, "#FFFFFF") + star(72, 14, 4, "#FFFFFF")
        + star(84, 28, 4, "#FFFFFF") + star(72, 50, 4, "#FFFFFF") + star(62, 30, 4, "#FFFFFF")),
    ("Sweden", nordic("#006AA7", "#FECC00")),
    ("Switzerland", rect(0, 0, W, H, "#DA291C") + rect(42, 16, 12, 32, "#FFFFFF") + rect(32, 26, 32, 12, "#FFFFFF")),
    ("America", "".join(rect(0, i * H / 13, W, H / 13 + 0.3, "#B22234" if i % 2 == 0 else "#FFFFFF") for i in range(13))
        + rect(0, 0, 40, 34.5, "#3C3B6E") + "".join(circle(5 + 7.5 * c + (3.75 if r % 2 else 0), 4.5 + 6.2 * r, 1.4, "#FFFFFF")
                                                    for r in range(5) for c in range(5 if r % 2 else 5))),
    ("Finland", nordic("#FFFFFF", "#002F6C")),
    ("England", rect(0, 0, W, H, "#FFFFFF") + rect(42, 0, 12, H, "#CE1124") + rect(0, 26, W, 12, "#CE1124")),
    ("Netherlands", hstripes("#AE1C28", "#FFFFFF", "#21468B")),
    ("Philippines", hstripes("#0038A8", "#CE1126") + '<polygon points="0,0 55,32 0,64" fill="#FFFFFF"/>' + circle(18, 32, 7, "#FCD116")
        + star(6, 9, 3.5, "#FCD116") + star(6, 55, 3.5, "#FCD116") + star(44, 32, 3.5, "#FCD116")),
    ("Portugal", rect(0, 0, 38, H, "#006600") + rect(38, 0, 58, H, "#FF0000") + circle(38, 32, 12, "#FFCC00") + circle(38, 32, 8, "#FF0000")
        + rect(34, 26, 8, 11, "#FFFFFF")),
    ("Spain", rect(0, 0, W, 16, "#AA151B") + rect(0, 16, W, 32, "#F1BF00") + rect(0, 48, W, 16, "#AA151B") + rect(22, 24, 12, 16, "#AA151B")),
]

def main():
    os.makedirs(OUT, exist_ok=True)
    paths = []
    for name, body in FLAGS:
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
               f'<clipPath id="c"><rect width="{W}" height="{H}" rx="6"/></clipPath><g clip-path="url(#c)">{body}</g>'
               f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="6" fill="none" stroke="#00000033"/></svg>\n')
        with open(os.path.join(OUT, f"{name}.svg"), "w") as f:
            f.write(svg)
        paths.append(f"Orvane/Flags/{name}.svg")
    so = os.path.join(ROOT, "resources", "Orvane", "ScriptableObjects")
    os.makedirs(so, exist_ok=True)
    with open(os.path.join(so, "FlagSprites.json"), "w") as f:
        json.dump({"sprites": paths}, f, indent=1)
        f.write("\n")

if __name__ == "__main__":
    main()
