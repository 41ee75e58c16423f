#!/usr/bin/env python3
"""Writes the board, scene background, slider, halo and card pictures.

The SVGs it writes are committed; run it again after changing a theme here:
    python3 tools/art/boards_halos.py
Names and icon file names come from assets/EquipConfig.json, so the pictures
always sit at the paths the game derives from the catalogue.

The game rasterises SVG with SDL2_image's nanosvg, which ignores text, <use>,
filters and masks and mis-renders bounding-box gradients, so everything here is
plain shapes with absolute user-space gradients. Geometry and colours follow
docs/art-direction.md.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# ---------------------------------------------------------------- helpers

def f(v):
    """Short, stable number text so regenerated files diff cleanly."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(w, h, body, defs=(), vw=None, vh=None):
    vw = w if vw is None else vw
    vh = h if vh is None else vh
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
           % (f(w), f(h), f(vw), f(vh))]
    if defs:
        out.append("  <defs>")
        out += ["    " + d for d in defs]
        out.append("  </defs>")
    out += ["  " + b for b in body]
    out.append("</svg>")
    return "\n".join(out) + "\n"


def lin(id_, x1, y1, x2, y2, stops):
    s = "".join(stop(o, c) for o, c in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="userSpaceOnUse">%s</linearGradient>'
            % (id_, f(x1), f(y1), f(x2), f(y2), s))


def rad(id_, cx, cy, r, stops, fx=None, fy=None):
    foc = "" if fx is None else ' fx="%s" fy="%s"' % (f(fx), f(fy))
    s = "".join(stop(o, c) for o, c in stops)
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s gradientUnits="userSpaceOnUse">%s</radialGradient>'
            % (id_, f(cx), f(cy), f(r), foc, s))


def stop(o, c):
    if isinstance(c, tuple):
        return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c[0], f(c[1]))
    return '<stop offset="%s" stop-color="%s"/>' % (f(o), c)


def circle(cx, cy, r, fill="none", stroke=None, sw=None, op=None, extra=""):
    a = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), fill)
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    if op is not None:
        a += ' opacity="%s"' % f(op)
    return a + extra + "/>"


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=None, op=None):
    a = '<rect x="%s" y="%s" width="%s" height="%s"' % (f(x), f(y), f(w), f(h))
    if rx:
        a += ' rx="%s"' % f(rx)
    a += ' fill="%s"' % fill
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    if op is not None:
        a += ' opacity="%s"' % f(op)
    return a + "/>"


def path(d, fill="none", stroke=None, sw=None, op=None, extra=""):
    a = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    if op is not None:
        a += ' opacity="%s"' % f(op)
    return a + extra + "/>"


def poly(points):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + " Z"


def star(cx, cy, n, r_out, r_in, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def write(rel, text):
    p = os.path.join(ASSETS, rel + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as fh:
        fh.write(text)
    return p


# ---------------------------------------------------------------- quality

# Rim, edge and card-background colours of each quality (docs/art-direction.md).
QUALITY = [
    dict(rim="#9aa3ad", hi="#d5dbe1", edge="#5f6770", bg1="#3a4048", bg2="#1c2026"),
    dict(rim="#3d8be0", hi="#9cc8f5", edge="#1f4f8f", bg1="#1f3d66", bg2="#0d1a30"),
    dict(rim="#9b4fd6", hi="#d6a8f5", edge="#5a2384", bg1="#40205e", bg2="#1b0b2a"),
    dict(rim="#f0a830", hi="#ffe08a", edge="#9a5e12", bg1="#6b3f0c", bg2="#2a1604"),
]


def card_frame(q, size, art):
    """Square card: background by quality, the art, then the rim on top.

    Standard plain rim; Rare adds an inner ring; Epic adds gem studs; Legend
    a gold rim with beads and rays behind the art, so value rises visibly."""
    Q = QUALITY[q]
    s = size
    m = s * 0.035  # outer margin leaves room for the drop shadow
    rw = s * 0.05  # rim width
    defs = [
        rad("cardbg", s * 0.4, s * 0.35, s * 0.75, [(0, Q["bg1"]), (1, Q["bg2"])]),
        lin("rim", 0, 0, s, s, [(0, Q["hi"]), (0.45, Q["rim"]), (1, Q["edge"])]),
    ]
    body = [rect(m + s * 0.012, m + s * 0.02, s - 2 * m, s - 2 * m, "#000", rx=s * 0.09, op=0.3),
            rect(m, m, s - 2 * m, s - 2 * m, "url(#cardbg)", rx=s * 0.09)]
    if q == 3:
        defs.append(rad("rays", s / 2, s / 2, s * 0.46, [(0, ("#ffe08a", 0.55)), (1, ("#ffe08a", 0))]))
        body.append(path(star(s / 2, s / 2, 16, s * 0.46, s * 0.2), "url(#rays)"))
    body += art
    inset = m + rw / 2
    body.append(rect(inset, inset, s - 2 * inset, s - 2 * inset, "none", rx=s * 0.08,
                     stroke="url(#rim)", sw=rw))
    body.append(rect(m, m, s - 2 * m, s - 2 * m, "none", rx=s * 0.09, stroke=Q["edge"], sw=s * 0.008))
    if q >= 1:
        i2 = m + rw + s * 0.018
        body.append(rect(i2, i2, s - 2 * i2, s - 2 * i2, "none", rx=s * 0.06, stroke=Q["hi"],
                         sw=s * 0.012, op=0.9))
    if q >= 2:
        gem = "#e8d4ff" if q == 2 else "#c8102e"
        for cx in (m + rw / 2 + s * 0.03, s - m - rw / 2 - s * 0.03):
            for cy in (m + rw / 2 + s * 0.03, s - m - rw / 2 - s * 0.03):
                r = s * 0.04
                body.append(path(poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)]), gem,
                                 stroke=Q["edge"], sw=s * 0.008))
                body.append(circle(cx - r * 0.25, cy - r * 0.3, r * 0.22, "#fff", op=0.7))
    if q == 3:
        # Beads along the gold rim between the studs.
        for k in range(1, 6):
            t = m + rw / 2 + (s - 2 * m - rw) * k / 6
            for (x, y) in ((t, m + rw / 2), (t, s - m - rw / 2), (m + rw / 2, t), (s - m - rw / 2, t)):
                body.append(circle(x, y, s * 0.011, "#fff6d0", stroke=Q["edge"], sw=s * 0.004))
    return defs, body


# ---------------------------------------------------------------- boards

# Each board: frame wood (light, mid, dark), surface (centre, edge), print ink,
# the red of the baseline ends, frame inlay (None for plain wood) and rosette.
BOARDS = [
    dict(wood=("#c07a44", "#a8683a", "#5e3217"), field=("#fbe7bf", "#e3bd7f"), ink="#3b1d0e",
         red="#b3261b", inlay=None, rosette="#b3261b", bg=("#6a3a1c", "#2e1508", "#120803"),
         motif="grain", petals=8),
    dict(wood=("#7a5640", "#5a3a2a", "#2c1a12"), field=("#f1ead2", "#cfc39a"), ink="#1f5b5b",
         red="#1f8a8a", inlay=None, rosette="#1f6b6b", bg=("#1f4b52", "#102a30", "#061215"),
         motif="rain", petals=6),
    dict(wood=("#ecc08a", "#d9a066", "#9a6a38"), field=("#fdf0d2", "#ead2a0"), ink="#2f5d2a",
         red="#b3261b", inlay=None, rosette="#3f7a36", bg=("#3e5a2c", "#1e2f14", "#0b1206"),
         motif="leaves", petals=5),
    dict(wood=("#4a3226", "#2a1a14", "#0e0806"), field=("#f6e2b8", "#d9b77a"), ink="#5c3b12",
         red="#8a1c14", inlay="#d9a743", rosette="#b7842c", bg=("#3a2416", "#1a0e08", "#070302"),
         motif="arches", petals=12),
    dict(wood=("#ad8c70", "#8a6a50", "#4e3a2a"), field=("#f4ecd6", "#d6c6a0"), ink="#1d5c8c",
         red="#e0664a", inlay=None, rosette="#1d5c8c", bg=("#1d4a6e", "#0e2640", "#050d18"),
         motif="waves", petals=4),
    dict(wood=("#8a3030", "#5c1a1a", "#2a0808"), field=("#fbe9c6", "#e6c48a"), ink="#4a1f6b",
         red="#b3261b", inlay="#ffd36b", rosette="#4a1f6b", bg=("#4a1a40", "#24091f", "#0c020a"),
         motif="palace", petals=16, ornate=True),
]

FIELD = 5.095          # half-width of the playing field (the cushion line), board units
POCKET = (4.68, 4.63)  # pocket centre, first quadrant
POCKET_R = 0.45
BASE_OFF = 3.5         # baseline centre distance from the board centre
BASE_HALF = 2.8        # baseline half-length
BASE_R = 0.37          # striker radius: the baseline's half-width and end circles


class Map:
    """Board units (y up, centre 0,0) to pixels (y down)."""

    def __init__(self, cx, cy, scale):
        self.cx, self.cy, self.s = cx, cy, scale

    def __call__(self, x, y):
        return self.cx + x * self.s, self.cy - y * self.s

    def d(self, v):
        return v * self.s


def board_art(t, M, detail=True, prefix="b"):
    """Board drawing in absolute pixels through M; returns (defs, body)."""
    s = M.s
    x0, y0 = M(-6, 6)
    x1, y1 = M(6, -6)
    fx0, fy0 = M(-FIELD, FIELD)
    fw = M.d(2 * FIELD)
    wl, wm, wd = t["wood"]
    defs = [
        lin(prefix + "wood", x0, y0, x1, y1, [(0, wl), (0.5, wm), (1, wd)]),
        rad(prefix + "field", M(0, 0)[0] - M.d(1.5), M(0, 0)[1] - M.d(1.5), M.d(8.5),
            [(0, t["field"][0]), (1, t["field"][1])]),
        rad(prefix + "hole", 0, 0, 1, [(0, "#000")]),  # placeholder, replaced per pocket below
    ]
    defs.pop()
    body = []
    # Frame, with a soft shadow under it (light from the top left).
    body.append(rect(x0 + M.d(0.08), y0 + M.d(0.1), M.d(12), M.d(12), "#000", rx=M.d(0.3), op=0.3)
                if not detail else "")
    body.append(rect(x0, y0, M.d(12), M.d(12), "url(#%swood)" % prefix, rx=M.d(0.3)))
    if detail:
        # Wood grain runs along each rail.
        g = []
        for k in range(5):
            o = 5.5 + 0.1 * k + 0.05
            wob = 0.04 * (1 + k % 3)
            for sgn in (1, -1):
                # Side rails meet the top and bottom ones at the corners; their grain runs on.
                ax, ay = M(-5.45, sgn * o)
                bx, by = M(5.45, sgn * o)
                g.append("M%s %s C %s %s %s %s %s %s" % (f(ax), f(ay), f(M(-2, 0)[0]), f(ay - M.d(wob) * sgn),
                                                          f(M(2, 0)[0]), f(ay + M.d(wob) * sgn), f(bx), f(by)))
                ax, ay = M(sgn * o, -5.9)
                bx, by = M(sgn * o, 5.9)
                g.append("M%s %s C %s %s %s %s %s %s" % (f(ax), f(ay), f(ax + M.d(wob)), f(M(0, -2)[1]),
                                                          f(ax - M.d(wob)), f(M(0, 2)[1]), f(bx), f(by)))
        body.append(path(" ".join(g), stroke="#000", sw=M.d(0.025), op=0.16))
        # Bevel: bright outer top-left edge, dark bottom-right. Each bends
        # round the frame's rounded corner; a square corner would stick out
        # past the wood as a small grey patch.
        e, rc = M.d(0.05), M.d(0.3)
        ra = rc - e
        body.append(path("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" % (
            f(x0 + e), f(y1 - rc), f(x0 + e), f(y0 + rc), f(ra), f(ra), f(x0 + rc), f(y0 + e), f(x1 - rc), f(y0 + e)),
                         stroke="#fff", sw=e, op=0.25))
        body.append(path("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" % (
            f(x1 - e), f(y0 + rc), f(x1 - e), f(y1 - rc), f(ra), f(ra), f(x1 - rc), f(y1 - e), f(x0 + rc), f(y1 - e)),
                         stroke="#000", sw=e, op=0.3))
    if t["inlay"]:
        ix, iy = M(-5.69, 5.69)
        body.append(rect(ix, iy, M.d(11.38), M.d(11.38), "none", rx=M.d(0.12), stroke=t["inlay"], sw=M.d(0.05),
                         op=0.9))
        for sx in (-1, 1):
            for sy in (-1, 1):
                px, py = M(sx * 5.69, sy * 5.69)
                r = M.d(0.26)
                body.append(path(poly([(px, py - r), (px + r, py), (px, py + r), (px - r, py)]), t["inlay"],
                                 stroke="#7d5a1c", sw=M.d(0.02)))
    # Playing surface and its cushion shadow on the top and left edges.
    body.append(rect(fx0, fy0, fw, fw, "url(#%sfield)" % prefix))
    body.append(rect(fx0 - M.d(0.01), fy0 - M.d(0.01), fw + M.d(0.02), fw + M.d(0.02), "none",
                     stroke=wd, sw=M.d(0.04)))
    sh = M.d(0.1)
    body.append(path(poly([(fx0, fy0), (fx0 + fw, fy0), (fx0 + fw - sh, fy0 + sh), (fx0 + sh, fy0 + sh),
                           (fx0 + sh, fy0 + fw - sh), (fx0, fy0 + fw)]), "#000", op=0.18))
    ink = t["ink"]
    lw = M.d(0.035)
    # Outer border line of the print.
    bx, by = M(-FIELD + 0.15, FIELD - 0.15)
    body.append(rect(bx, by, M.d(2 * FIELD - 0.3), M.d(2 * FIELD - 0.3), "none", stroke=ink, sw=lw * 0.8, op=0.7))
    # Baselines: two lines a striker's diameter apart, red circles at the ends.
    lines = []
    ends = []
    for side in range(4):
        for k in (-1, 1):
            off = BASE_OFF + k * BASE_R
            if side == 0:
                a, b = M(-BASE_HALF, -off), M(BASE_HALF, -off)
            elif side == 1:
                a, b = M(-BASE_HALF, off), M(BASE_HALF, off)
            elif side == 2:
                a, b = M(-off, -BASE_HALF), M(-off, BASE_HALF)
            else:
                a, b = M(off, -BASE_HALF), M(off, BASE_HALF)
            lines.append("M%s %s L%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])))
        for e in (-BASE_HALF, BASE_HALF):
            ends.append({0: (e, -BASE_OFF), 1: (e, BASE_OFF), 2: (-BASE_OFF, e), 3: (BASE_OFF, e)}[side])
    body.append(path(" ".join(lines), stroke=ink, sw=lw))
    for ex, ey in ends:
        px, py = M(ex, ey)
        body.append(circle(px, py, M.d(BASE_R), t["red"], stroke=ink, sw=lw))
        if detail:
            body.append(circle(px, py, M.d(BASE_R * 0.55), "none", stroke=ink, sw=lw * 0.6, op=0.7))
    # Diagonal arrows towards the pockets, with the arc at their foot.
    arrows = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            a = M(sx * 2.25, sy * 2.25)
            b = M(sx * 3.85, sy * 3.85)
            arrows.append("M%s %s L%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])))
            # Head: two short strokes back from the tip.
            for dx, dy in ((0.28, 0), (0, 0.28)):
                h = M(sx * (3.85 - dx), sy * (3.85 - dy))
                arrows.append("M%s %s L%s %s" % (f(b[0]), f(b[1]), f(h[0]), f(h[1])))
            # Half-circle across the foot, bulging towards the centre.
            r = M.d(0.26)
            c = M(sx * 2.45, sy * 2.45)
            ang = math.atan2(sy, -sx)  # pixel-space direction from the foot towards the centre
            p1 = (c[0] + r * math.cos(ang + math.pi / 2), c[1] + r * math.sin(ang + math.pi / 2))
            p2 = (c[0] + r * math.cos(ang - math.pi / 2), c[1] + r * math.sin(ang - math.pi / 2))
            arrows.append("M%s %s A %s %s 0 0 0 %s %s" % (f(p1[0]), f(p1[1]), f(r), f(r), f(p2[0]), f(p2[1])))
    body.append(path(" ".join(arrows), stroke=ink, sw=lw, extra=' stroke-linecap="round"'))
    # Centre: circle, rosette and the queen's spot.
    cx, cy = M(0, 0)
    body.append(circle(cx, cy, M.d(1.6), "none", stroke=ink, sw=lw))
    if detail:
        body.append(circle(cx, cy, M.d(1.45), "none", stroke=ink, sw=lw * 0.5, op=0.6))
    if t.get("ornate"):
        # The legendary board carries a gilded sunburst behind its rosette.
        body.append(path(star(cx, cy, 24, M.d(1.4), M.d(0.9)), "#ffd36b", stroke="#b7842c", sw=lw * 0.5, op=0.8))
        body.append(circle(cx, cy, M.d(1.7), "none", stroke="#b7842c", sw=lw * 1.4))
    n = t["petals"]
    petals = []
    for i in range(n):
        a = math.radians(i * 360.0 / n - 90)
        tip = (cx + M.d(1.25) * math.cos(a), cy + M.d(1.25) * math.sin(a))
        w = 1.6 / n + 0.12  # fewer petals are drawn wider
        l = (cx + M.d(0.55) * math.cos(a - w), cy + M.d(0.55) * math.sin(a - w))
        r = (cx + M.d(0.55) * math.cos(a + w), cy + M.d(0.55) * math.sin(a + w))
        petals.append("M%s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(cx), f(cy), f(l[0]), f(l[1]), f(tip[0]), f(tip[1]),
                                                                   f(r[0]), f(r[1]), f(cx), f(cy)))
    body.append(path(" ".join(petals), t["rosette"], stroke=ink, sw=lw * 0.6, op=0.85))
    body.append(circle(cx, cy, M.d(0.3), t["red"], stroke=ink, sw=lw))
    # Pockets: dark holes with a brass ring, deeper at the lower right.
    for sx in (-1, 1):
        for sy in (-1, 1):
            px, py = M(sx * POCKET[0], sy * POCKET[1])
            gid = "%shole%d%d" % (prefix, sx + 1, sy + 1)
            defs.append(rad(gid, px - M.d(0.12), py - M.d(0.12), M.d(0.5),
                            [(0, "#000000"), (0.75, "#1a0d06"), (1, "#3a2416")]))
            body.append(circle(px, py, M.d(POCKET_R + 0.05), "none", stroke="#b7842c", sw=M.d(0.07)))
            if detail:
                body.append(circle(px, py, M.d(POCKET_R + 0.07), "none", stroke="#ffe39a", sw=M.d(0.02), op=0.6))
            body.append(circle(px, py, M.d(POCKET_R), "url(#%s)" % gid))
    return defs, [b for b in body if b]


def board_svg(t):
    defs, body = board_art(t, Map(600, 600, 100))
    return svg(1200, 1200, body, defs)


# ---------------------------------------------------------------- scene pieces

def bg_svg(t):
    """Portrait backdrop: the board's mood, dark enough for cream text."""
    c1, c2, c3 = t["bg"]
    defs = [rad("glow", 540, 860, 1150, [(0, c1), (0.5, c2), (1, c3)]),
            lin("vig", 0, 0, 1080, 0, [(0, ("#000", 0.25)), (0.5, ("#000", 0)), (1, ("#000", 0.25))])]
    body = [rect(0, 0, 1080, 1920, "url(#glow)")]
    m = t["motif"]
    if m == "grain":
        for i, y in enumerate(range(150, 1920, 230)):
            w = 30 + 15 * (i % 3)
            body.append(path("M0 %d C 300 %d 700 %d 1080 %d" % (y, y - w, y + w, y), stroke="#f3d9a4", sw=3,
                             op=0.06))
    elif m == "rain":
        d = " ".join("M%d %d l-60 180" % ((x * 97) % 1140, (x * 211) % 1900) for x in range(60))
        body.append(path(d, stroke="#bfe6ea", sw=3, op=0.1, extra=' stroke-linecap="round"'))
        body.append(path("M0 1700 C 300 1660 700 1740 1080 1690 L1080 1920 L0 1920 Z", "#061215", op=0.6))
    elif m == "leaves":
        for k in range(14):
            x, y = (k * 173) % 1080, 120 + (k * 331) % 1700
            a = (k * 47) % 360
            r = 50 + (k % 4) * 15
            leaf = "M0 %s Q %s 0 0 %s Q %s 0 0 %s Z" % (f(-r), f(r * 0.6), f(r), f(-r * 0.6), f(-r))
            body.append(path(leaf, "#b8d88a", op=0.07, extra=' transform="translate(%d %d) rotate(%d)"' % (x, y, a)))
    elif m == "arches":
        for i, x in enumerate((0, 360, 720)):
            d = "M%d 1920 L%d 700 Q %d 420 %d 420 Q %d 420 %d 700 L%d 1920" % (
                x + 40, x + 40, x + 40, x + 180, x + 320, x + 320, x + 320)
            body.append(path(d, stroke="#d9a743", sw=6, op=0.12))
        body.append(rect(0, 1500, 1080, 420, "#000", op=0.35))
    elif m == "waves":
        for i, y in enumerate(range(1100, 1920, 110)):
            d = "M0 %d" % y + "".join(" q 67 -40 135 0 t 135 0" for _ in range(4))
            body.append(path(d, stroke="#9fd0ef", sw=4, op=0.08 + 0.02 * (i % 2)))
        body.append(circle(860, 300, 110, "#ffe6b0", op=0.08))
    elif m == "palace":
        defs.append(lin("dome", 0, 1300, 0, 1920, [(0, ("#ffd36b", 0.14)), (1, ("#ffd36b", 0.02))]))
        d = ("M0 1920 L0 1500 L120 1500 L120 1400 Q 120 1300 200 1260 Q 280 1300 280 1400 L280 1500 "
             "L380 1500 Q 380 1250 540 1150 Q 700 1250 700 1500 L800 1500 L800 1400 Q 800 1300 880 1260 "
             "Q 960 1300 960 1400 L960 1500 L1080 1500 L1080 1920 Z")
        body.append(path(d, "url(#dome)"))
        stars = " ".join(star((k * 263) % 1080, 100 + (k * 157) % 900, 4, 10, 3)
                         for k in range(18))
        body.append(path(stars, "#ffe08a", op=0.25))
    body.append(rect(0, 0, 1080, 1920, "url(#vig)"))
    return svg(1080, 1920, body, defs)


def slider_svg(t):
    """Striker slider track: a grooved rail in the board's wood, brass stops."""
    wl, wm, wd = t["wood"]
    acc = t["inlay"] or "#d9a743"
    defs = [lin("rail", 0, 22, 0, 98, [(0, wl), (0.5, wm), (1, wd)]),
            lin("groove", 0, 48, 0, 72, [(0, "#000"), (1, t["ink"])]),
            rad("stop", 40, 46, 44, [(0, "#ffe39a"), (0.6, "#d9a743"), (1, "#7d5a1c")]),
            rad("stop2", 856, 46, 44, [(0, "#ffe39a"), (0.6, "#d9a743"), (1, "#7d5a1c")])]
    body = [rect(10, 30, 888, 80, "#000", rx=40, op=0.3),
            rect(4, 22, 892, 76, "url(#rail)", rx=38, stroke=wd, sw=3),
            path("M40 28 L860 28", stroke="#fff", sw=3, op=0.25, extra=' stroke-linecap="round"'),
            rect(70, 50, 760, 20, "url(#groove)", rx=10, op=0.85),
            path("M80 60 L820 60", stroke=acc, sw=2, op=0.5),
            circle(50, 60, 34, "url(#stop)", stroke="#7d5a1c", sw=3),
            circle(50, 60, 14, t["red"], stroke="#7d5a1c", sw=2),
            circle(850, 60, 34, "url(#stop2)", stroke="#7d5a1c", sw=3),
            circle(850, 60, 14, t["red"], stroke="#7d5a1c", sw=2)]
    return svg(900, 120, body, defs)


def profile_svg(t, q):
    """Profile-screen preview: the board standing on its backdrop."""
    c1, c2, c3 = t["bg"]
    Q = QUALITY[q]
    defs = [rad("pbg", 120, 120, 220, [(0, c1), (1, c3)])]
    body = [rect(4, 4, 232, 292, "url(#pbg)", rx=22, stroke=Q["rim"], sw=6)]
    bd, bb = board_art(t, Map(120, 138, 16.5), detail=False, prefix="p")
    defs += bd
    body += bb
    body.append(rect(40, 252, 160, 14, Q["rim"], rx=7, op=0.9))
    return svg(240, 300, body, defs)


def board_card_svg(t, q):
    bd, bb = board_art(t, Map(128, 128, 14.2), detail=False, prefix="c")
    defs, body = card_frame(q, 256, bb)
    return svg(256, 256, body, bd + defs)


# ---------------------------------------------------------------- halos

# Halo themes by catalogue index: main colour, bright core colour and motif.
HALOS = [
    ("#ffb347", "#fff0c0", "soft"),      # Candle Glow
    ("#3d8be0", "#bfe0ff", "ring"),      # Sapphire Aura
    ("#c8d8ff", "#ffffff", "crescent"),  # Moonbeam
    ("#2fbf71", "#c8ffd8", "flare"),     # Emerald Flare
    ("#47e0b0", "#d0b0ff", "aurora"),    # Aurora Veil
    ("#ffb020", "#fff3b0", "crown"),     # Solar Crown
    ("#d8f060", "#fbffd0", "fireflies"), # Firefly Dance
    ("#e0304a", "#ffc0c8", "nova"),      # Ruby Nova
    ("#ff8a1c", "#ffe080", "petals"),    # Diya Flame
    ("#ff9fb0", "#ffe4d0", "soft"),      # Dawn Haze
    ("#fff0a0", "#ffffff", "stars"),     # Starlight Ring
    ("#a050ff", "#e8c8ff", "pulsar"),    # Violet Pulsar
    ("#9fc0ff", "#1a1030", "eclipse"),   # Celestial Eclipse
    ("#60c8ff", "#ffffff", "bolts"),     # Thunder Arc
    ("#ff5a1c", "#ffe08a", "phoenix"),   # Phoenix Radiance
]


def halo_art(i, q, cx, cy, R, prefix="h"):
    """Glow of radius R; the striker covers the inner ~70 %, so the motif
    lives in the outer ring. Higher qualities carry more layers."""
    col, core, motif = HALOS[i]
    defs = [rad(prefix + "g", cx, cy, R, [(0, (core, 0.0)), (0.5, (core, 0.55)), (0.7, (col, 0.85)),
                                           (1, (col, 0))])]
    body = [circle(cx, cy, R, "url(#%sg)" % prefix)]
    if motif == "ring":
        body.append(circle(cx, cy, R * 0.8, "none", stroke=core, sw=R * 0.05, op=0.9))
    elif motif == "crescent":
        body.append(path("M%s %s A %s %s 0 0 1 %s %s A %s %s 0 0 0 %s %s Z" % (
            f(cx - R * 0.3), f(cy - R * 0.88), f(R * 0.9), f(R * 0.9), f(cx - R * 0.3), f(cy + R * 0.88),
            f(R * 0.78), f(R * 0.78), f(cx - R * 0.3), f(cy - R * 0.88)), core, op=0.35))
    elif motif == "flare":
        d = " ".join(poly([(cx + R * 0.72 * math.cos(a - 0.12), cy + R * 0.72 * math.sin(a - 0.12)),
                           (cx + R * 0.98 * math.cos(a), cy + R * 0.98 * math.sin(a)),
                           (cx + R * 0.72 * math.cos(a + 0.12), cy + R * 0.72 * math.sin(a + 0.12))])
                     for a in (math.radians(k * 60 + 15) for k in range(6)))
        body.append(path(d, core, op=0.75))
    elif motif == "aurora":
        defs.append(lin(prefix + "au", cx - R, cy - R, cx + R, cy + R,
                        [(0, ("#47e0b0", 0.8)), (0.5, ("#60a0ff", 0.6)), (1, ("#d050ff", 0.8))]))
        d = " ".join("M%s %s A %s %s 0 0 1 %s %s" % (
            f(cx + r * math.cos(a)), f(cy + r * math.sin(a)), f(r), f(r),
            f(cx + r * math.cos(a + 2.2)), f(cy + r * math.sin(a + 2.2)))
            for r, a in ((R * 0.78, -2.6), (R * 0.86, 0.2), (R * 0.92, 2.0)))
        body.append(path(d, stroke="url(#%sau)" % prefix, sw=R * 0.08, extra=' stroke-linecap="round"'))
    elif motif == "crown":
        body.append(path(star(cx, cy, 12, R * 0.99, R * 0.72), col, op=0.55))
        body.append(path(star(cx, cy, 12, R * 0.9, R * 0.72, rot=-75), core, op=0.7))
        body.append(circle(cx, cy, R * 0.74, "none", stroke="#fff6d0", sw=R * 0.04))
    elif motif == "fireflies":
        for k in range(9):
            a = math.radians(k * 40 + 10)
            r = R * (0.78 + 0.12 * ((k * 5) % 3) / 2)
            body.append(circle(cx + r * math.cos(a), cy + r * math.sin(a), R * 0.05, core, op=0.95))
    elif motif == "nova":
        body.append(path(star(cx, cy, 8, R * 1.0, R * 0.7), col, op=0.6))
        body.append(circle(cx, cy, R * 0.76, "none", stroke=core, sw=R * 0.03))
    elif motif == "petals":
        for k in range(8):
            a = k * 45
            body.append(path("M0 %s Q %s %s 0 %s Q %s %s 0 %s Z" % (
                f(-R * 0.7), f(R * 0.1), f(-R * 0.85), f(-R * 0.98), f(-R * 0.1), f(-R * 0.85), f(-R * 0.7)),
                core, op=0.8, extra=' transform="translate(%s %s) rotate(%d)"' % (f(cx), f(cy), a)))
    elif motif == "stars":
        body.append(circle(cx, cy, R * 0.8, "none", stroke=col, sw=R * 0.04))
        d = " ".join(star(cx + R * 0.8 * math.cos(math.radians(k * 45)), cy + R * 0.8 * math.sin(math.radians(k * 45)),
                          4, R * 0.13, R * 0.04) for k in range(8))
        body.append(path(d, core))
    elif motif == "pulsar":
        for r, o in ((0.76, 0.9), (0.86, 0.6), (0.95, 0.35)):
            body.append(circle(cx, cy, R * r, "none", stroke=core, sw=R * 0.035, op=o))
    elif motif == "eclipse":
        body.append(path(star(cx, cy, 24, R * 1.0, R * 0.74), col, op=0.5))
        body.append(circle(cx, cy, R * 0.74, "none", stroke="#ffe08a", sw=R * 0.05))
        body.append(circle(cx, cy, R * 0.82, "none", stroke="#e0ecff", sw=R * 0.025, op=0.8))
        body.append(circle(cx + R * 0.55, cy - R * 0.55, R * 0.09, "#fff6d0"))
    elif motif == "bolts":
        d = []
        for k in range(5):
            a = math.radians(k * 72 - 90)
            pts = [(0.7, 0), (0.8, 0.12), (0.86, -0.06), (0.98, 0.06)]
            d.append("M" + " L".join("%s %s" % (f(cx + R * r * math.cos(a + t)), f(cy + R * r * math.sin(a + t)))
                                      for r, t in pts))
        body.append(path(" ".join(d), stroke=core, sw=R * 0.04, extra=' stroke-linejoin="round"'))
        body.append(circle(cx, cy, R * 0.74, "none", stroke=col, sw=R * 0.03))
    elif motif == "phoenix":
        for k in range(12):
            a = k * 30
            body.append(path("M0 %s Q %s %s %s %s Q %s %s 0 %s Z" % (
                f(-R * 0.7), f(R * 0.25), f(-R * 0.8), f(R * 0.05), f(-R * 1.0), f(R * 0.02), f(-R * 0.85),
                f(-R * 0.7)), col if k % 2 else "#ffc040", op=0.8,
                extra=' transform="translate(%s %s) rotate(%d)"' % (f(cx), f(cy), a)))
        body.append(circle(cx, cy, R * 0.74, "none", stroke="#ffe08a", sw=R * 0.05))
    if q == 3 and motif not in ("crown", "eclipse", "phoenix"):
        body.append(circle(cx, cy, R * 0.74, "none", stroke="#ffe08a", sw=R * 0.04))
    return defs, body


def halo_svg(i, q):
    defs, body = halo_art(i, q, 100, 100, 98)
    return svg(200, 200, body, defs)


def halo_card_svg(i, q):
    hd, hb = halo_art(i, q, 128, 124, 92, prefix="c")
    # A plain striker disc on top shows how the glow frames the piece.
    hb += [circle(131, 129, 60, "#000", op=0.3),
           circle(128, 124, 60, "url(#cst)", stroke="#9c8a6a", sw=3),
           circle(128, 124, 40, "none", stroke="#9c8a6a", sw=2, op=0.35),
           '<ellipse cx="110" cy="104" rx="16" ry="10" fill="#fff" opacity="0.45"/>']
    hd.append(rad("cst", 110, 104, 80, [(0, "#ffffff"), (1, "#d9cbb0")]))
    defs, body = card_frame(q, 256, hb)
    return svg(256, 256, body, hd + defs)


# ---------------------------------------------------------------- main

def main():
    with open(os.path.join(ASSETS, "EquipConfig.json"), encoding="utf-8") as fh:
        cfg = json.load(fh)
    boards, halos = cfg["boards"], cfg["halos"]
    assert len(boards) == len(BOARDS) and len(halos) == len(HALOS), "a theme per catalogue entry"
    written = []
    for e, t in zip(boards, BOARDS):
        n, q = e["name"], e["quality"]
        written.append(write("Game/Board/%s Board" % n, board_svg(t)))
        written.append(write("Game/Board/%s BG" % n, bg_svg(t)))
        written.append(write("Game/Board/%s Slider" % n, slider_svg(t)))
        written.append(write("Sprites/Board/%s" % e["icon"], board_card_svg(t, q)))
        written.append(write("Sprites/BoardProfile/%s" % n, profile_svg(t, q)))
    for i, e in enumerate(halos):
        written.append(write("Game/Halo/%s" % e["name"], halo_svg(i, e["quality"])))
        written.append(write("Sprites/Halo/%s" % e["icon"], halo_card_svg(i, e["quality"])))
    for p in written:
        print(os.path.relpath(p, ROOT))


if __name__ == "__main__":
    main()
