#!/usr/bin/env python3
"""Draws the pucks, the queen, the strikers and their card pictures as SVG.

    python3 tools/art/pucks_strikers.py [--catalogue assets/EquipConfig.json] [--out assets]

File names follow the catalogue: table pictures are "Game/Puck/{name}.svg" and
"Game/Striker/{name}.svg", card pictures "Sprites/Puck/{icon}.svg" and
"Sprites/Striker/{icon}.svg"; the Legend displays' shared glow and rays go to
"Sprites/Striker/Legend/". Only the standard library is used.

The game draws these with SDL2_image's nanosvg, so the output keeps to what it
renders correctly: no text, <use>, filters, masks or CSS, and every gradient in
user-space coordinates.
"""

import argparse
import json
import math
import os
import sys

# Quality treatments shared by rims, studs and card frames: Standard pewter,
# Rare sapphire, Epic amethyst, Legend gold.
QUALITY = [
    {"name": "Standard", "rim": "#9aa3ad", "light": "#d4dae0", "dark": "#5d656e", "card": ("#6f7882", "#3b424a")},
    {"name": "Rare", "rim": "#3d8be0", "light": "#9cc8f5", "dark": "#1b4f8c", "card": ("#3d7fd0", "#173c73")},
    {"name": "Epic", "rim": "#9b4fd6", "light": "#d3a8f2", "dark": "#57217f", "card": ("#8e47c8", "#3e1763")},
    {"name": "Legend", "rim": "#f0a830", "light": "#ffe08a", "dark": "#9a5e10", "card": ("#e89a2a", "#7a3f0c")},
]


def f(v):
    """Numbers as short as they can be written."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star_points(cx, cy, n, ro, ri, rot=-90.0):
    out = []
    for k in range(2 * n):
        out.append(polar(cx, cy, ro if k % 2 == 0 else ri, rot + k * 180.0 / n))
    return out


def shade(hex_colour, amount):
    """Mixes towards black (amount < 0) or white (amount > 0)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    t = 255 if amount > 0 else 0
    a = abs(amount)
    return "#%02x%02x%02x" % tuple(round(c + (t - c) * a) for c in (r, g, b))


def stop(offset, colour, opacity):
    alpha = "" if opacity == 1 else f' stop-opacity="{opacity}"'
    return f'<stop offset="{offset}" stop-color="{colour}"{alpha}/>'


def radial(gid, cx, cy, r, stops, fx=None, fy=None):
    focus = "" if fx is None else f' fx="{f(fx)}" fy="{f(fy)}"'
    body = "".join(stop(o, c, a) for o, c, a in stops)
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{focus}>'
            f'{body}</radialGradient>')


def linear(gid, x1, y1, x2, y2, stops):
    body = "".join(stop(o, c, a) for o, c, a in stops)
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
            f'x2="{f(x2)}" y2="{f(y2)}">{body}</linearGradient>')


def svg(size, defs, body, comment):
    d = f"  <defs>\n    " + "\n    ".join(defs) + "\n  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
            f"  <!-- {comment} -->\n{d}  " + "\n  ".join(body) + "\n</svg>\n")


# ---------------------------------------------------------------------------
# Inlay patterns of the puck faces. Each draws around (c, c) within radius r
# in colour `ink` and returns SVG elements.

def inlay_rings(c, r, ink, alt):
    return [f'<circle cx="{c}" cy="{c}" r="{f(r)}" fill="none" stroke="{ink}" stroke-width="3.5"/>',
            f'<circle cx="{c}" cy="{c}" r="{f(r * 0.55)}" fill="none" stroke="{ink}" stroke-width="3"/>',
            f'<circle cx="{c}" cy="{c}" r="{f(r * 0.16)}" fill="{ink}"/>']


def inlay_mosaic(c, r, ink, alt):
    out = [f'<circle cx="{c}" cy="{c}" r="{f(r)}" fill="none" stroke="{ink}" stroke-width="3"/>']
    for k in range(8):
        a0, a1 = k * 45 + 4, k * 45 + 41
        p = [polar(c, c, r * 0.42, a0), polar(c, c, r * 0.9, a0), polar(c, c, r * 0.9, a1), polar(c, c, r * 0.42, a1)]
        out.append(f'<polygon points="{pts(p)}" fill="{ink if k % 2 else alt}"/>')
    out.append(f'<polygon points="{pts(star_points(c, c, 4, r * 0.34, r * 0.14, -45))}" fill="{ink}"/>')
    return out


def inlay_shards(c, r, ink, alt):
    out = []
    for k in range(5):
        a = -90 + k * 72
        p = [polar(c, c, r * 0.2, a - 20), polar(c, c, r * 1.0, a - 4), polar(c, c, r * 0.82, a + 14),
             polar(c, c, r * 0.2, a + 22)]
        out.append(f'<polygon points="{pts(p)}" fill="{ink if k % 2 else alt}" fill-opacity="0.9"/>')
    out.append(f'<polygon points="{pts(star_points(c, c, 5, r * 0.3, r * 0.14))}" fill="{ink}"/>')
    return out


def inlay_petals(c, r, ink, alt, n=8):
    out = []
    for k in range(n):
        a = k * 360 / n - 90
        tip, l, rr = polar(c, c, r, a), polar(c, c, r * 0.5, a - 360 / n / 2.2), polar(c, c, r * 0.5, a + 360 / n / 2.2)
        out.append(f'<path d="M{f(c)},{f(c)} Q{f(l[0])},{f(l[1])} {f(tip[0])},{f(tip[1])} '
                   f'Q{f(rr[0])},{f(rr[1])} {f(c)},{f(c)}Z" fill="{ink if k % 2 == 0 else alt}"/>')
    out.append(f'<circle cx="{c}" cy="{c}" r="{f(r * 0.2)}" fill="{alt}"/>')
    return out


def inlay_honeycomb(c, r, ink, alt):
    out = []
    h = r * 0.3
    cells = [(0, 0)] + [polar(0, 0, h * 1.8, 30 + k * 60) for k in range(6)]
    for i, (dx, dy) in enumerate(cells):
        hexagon = [polar(c + dx, c + dy, h, k * 60) for k in range(6)]
        out.append(f'<polygon points="{pts(hexagon)}" fill="{alt if i == 0 else "none"}" stroke="{ink}" '
                   f'stroke-width="3" stroke-linejoin="round"/>')
    return out


def inlay_sun(c, r, ink, alt, n=12):
    out = [f'<polygon points="{pts(star_points(c, c, n, r, r * 0.62, -90))}" fill="{ink}"/>',
           f'<circle cx="{c}" cy="{c}" r="{f(r * 0.5)}" fill="{alt}"/>',
           f'<circle cx="{c}" cy="{c}" r="{f(r * 0.5)}" fill="none" stroke="{ink}" stroke-width="2.5"/>']
    return out


def inlay_coral(c, r, ink, alt):
    # Branches grow from the bottom towards the upper rim.
    d = (f"M{c},{f(c + r * 0.9)} L{c},{f(c - r * 0.1)} M{c},{f(c + r * 0.3)} L{f(c - r * 0.5)},{f(c - r * 0.3)} "
         f"L{f(c - r * 0.6)},{f(c - r * 0.8)} M{f(c - r * 0.5)},{f(c - r * 0.3)} L{f(c - r * 0.9)},{f(c - r * 0.25)} "
         f"M{c},{f(c + r * 0.1)} L{f(c + r * 0.55)},{f(c - r * 0.4)} L{f(c + r * 0.5)},{f(c - r * 0.85)} "
         f"M{f(c + r * 0.55)},{f(c - r * 0.4)} L{f(c + r * 0.9)},{f(c - r * 0.45)} M{c},{f(c - r * 0.1)} "
         f"L{f(c + r * 0.1)},{f(c - r * 0.7)}")
    return [f'<path d="{d}" fill="none" stroke="{ink}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>',
            f'<circle cx="{f(c - r * 0.6)}" cy="{f(c + r * 0.55)}" r="{f(r * 0.14)}" fill="{alt}"/>',
            f'<circle cx="{f(c + r * 0.55)}" cy="{f(c + r * 0.45)}" r="{f(r * 0.1)}" fill="{alt}"/>']


def inlay_lacquer(c, r, ink, alt):
    # A black lacquer band with a gold cloud scroll.
    return [f'<circle cx="{c}" cy="{c}" r="{f(r * 0.95)}" fill="none" stroke="{alt}" stroke-width="{f(r * 0.32)}"/>',
            f'<circle cx="{c}" cy="{c}" r="{f(r * 0.95)}" fill="none" stroke="{ink}" stroke-width="2" '
            f'stroke-dasharray="6 5"/>',
            f'<path d="M{f(c - r * 0.45)},{c} a{f(r * 0.22)},{f(r * 0.22)} 0 1 1 {f(r * 0.45)},0 '
            f'a{f(r * 0.22)},{f(r * 0.22)} 0 1 0 {f(r * 0.45)},0" fill="none" stroke="{ink}" stroke-width="5" '
            f'stroke-linecap="round"/>']


def inlay_comet(c, r, ink, alt):
    hx, hy = c + r * 0.35, c - r * 0.35
    tail = (f"M{f(hx - r * 0.2)},{f(hy - r * 0.12)} L{f(c - r * 0.85)},{f(c + r * 0.55)} "
            f"L{f(hx + r * 0.12)},{f(hy + r * 0.2)}Z")
    return [f'<path d="{tail}" fill="{alt}" fill-opacity="0.85"/>',
            f'<circle cx="{f(hx)}" cy="{f(hy)}" r="{f(r * 0.24)}" fill="{ink}"/>',
            f'<polygon points="{pts(star_points(c - r * 0.45, c - r * 0.5, 4, r * 0.16, r * 0.05))}" fill="{ink}"/>',
            f'<polygon points="{pts(star_points(c + r * 0.6, c + r * 0.5, 4, r * 0.12, r * 0.04))}" fill="{ink}"/>']


def inlay_crescent(c, r, ink, alt):
    # The outer edge is a half circle on the left; the inner edge a flatter
    # arc through the same tips, so the moon is thick in the middle.
    top, bottom = (c, c - r * 0.85), (c, c + r * 0.85)
    return [f'<path d="M{f(top[0])},{f(top[1])} A{f(r * 0.85)},{f(r * 0.85)} 0 0 0 {f(bottom[0])},{f(bottom[1])} '
            f'A{f(r * 1.15)},{f(r * 1.15)} 0 0 1 {f(top[0])},{f(top[1])}Z" fill="{ink}" transform="translate({f(-r * 0.1)} 0)"/>',
            f'<polygon points="{pts(star_points(c + r * 0.5, c - r * 0.35, 5, r * 0.2, r * 0.08))}" fill="{alt}"/>',
            f'<polygon points="{pts(star_points(c + r * 0.55, c + r * 0.45, 4, r * 0.13, r * 0.04))}" fill="{ink}"/>']


def inlay_lagoon(c, r, ink, alt):
    # Rings spreading round a sandy islet with a palm.
    return [f'<ellipse cx="{c}" cy="{c}" rx="{f(r)}" ry="{f(r * 0.8)}" fill="none" stroke="{ink}" stroke-width="3"/>',
            f'<ellipse cx="{c}" cy="{c}" rx="{f(r * 0.72)}" ry="{f(r * 0.56)}" fill="none" stroke="{alt}" '
            f'stroke-width="3"/>',
            f'<ellipse cx="{c}" cy="{f(c + r * 0.12)}" rx="{f(r * 0.4)}" ry="{f(r * 0.22)}" fill="#f7e2a8"/>',
            f'<path d="M{c},{f(c + r * 0.1)} Q{f(c + r * 0.05)},{f(c - r * 0.2)} {f(c + r * 0.15)},{f(c - r * 0.35)} '
            f'M{f(c + r * 0.15)},{f(c - r * 0.35)} Q{f(c - r * 0.15)},{f(c - r * 0.5)} {f(c - r * 0.3)},{f(c - r * 0.25)} '
            f'M{f(c + r * 0.15)},{f(c - r * 0.35)} Q{f(c + r * 0.45)},{f(c - r * 0.5)} {f(c + r * 0.5)},{f(c - r * 0.2)}" '
            f'fill="none" stroke="#1d7a45" stroke-width="4" stroke-linecap="round"/>']


def inlay_flame(c, r, ink, alt):
    def flame(s, col):
        return (f'<path d="M{c},{f(c - r * s)} C{f(c + r * 0.55 * s)},{f(c - r * 0.35 * s)} {f(c + r * 0.75 * s)},'
                f'{f(c + r * 0.3 * s)} {c},{f(c + r * 0.85 * s)} C{f(c - r * 0.75 * s)},{f(c + r * 0.3 * s)} '
                f'{f(c - r * 0.4 * s)},{f(c - r * 0.2 * s)} {f(c - r * 0.15 * s)},{f(c - r * 0.05 * s)} '
                f'C{f(c - r * 0.05 * s)},{f(c - r * 0.5 * s)} {f(c + r * 0.1 * s)},{f(c - r * 0.6 * s)} '
                f'{c},{f(c - r * s)}Z" fill="{col}"/>')
    return [flame(1.0, ink), flame(0.55, alt)]


def inlay_waves(c, r, ink, alt):
    out = []
    for i, dy in enumerate((-0.45, 0.0, 0.45)):
        y = c + r * dy
        out.append(f'<path d="M{f(c - r * 0.85)},{f(y)} q{f(r * 0.28)},{f(-r * 0.3)} {f(r * 0.56)},0 '
                   f't{f(r * 0.56)},0 t{f(r * 0.56)},0" fill="none" stroke="{ink if i != 1 else alt}" '
                   f'stroke-width="5" stroke-linecap="round"/>')
    return out


def inlay_lotus(c, r, ink, alt):
    out = []
    for a, s in ((-90, 1.0), (-135, 0.8), (-45, 0.8), (-170, 0.6), (-10, 0.6)):
        tip = polar(c, c + r * 0.35, r * s, a)
        l = polar(c, c + r * 0.35, r * s * 0.55, a - 28)
        rr = polar(c, c + r * 0.35, r * s * 0.55, a + 28)
        out.append(f'<path d="M{c},{f(c + r * 0.35)} Q{f(l[0])},{f(l[1])} {f(tip[0])},{f(tip[1])} '
                   f'Q{f(rr[0])},{f(rr[1])} {c},{f(c + r * 0.35)}Z" fill="{ink if s != 0.8 else alt}"/>')
    out.append(f'<path d="M{f(c - r * 0.7)},{f(c + r * 0.55)} Q{c},{f(c + r * 0.8)} {f(c + r * 0.7)},{f(c + r * 0.55)}" '
               f'fill="none" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>')
    return out


def inlay_grain(c, r, ink, alt):
    out = []
    for i, dy in enumerate((-0.6, -0.3, 0.0, 0.3, 0.6)):
        y = c + r * dy
        w = r * math.sqrt(max(0.0, 1 - dy * dy)) * 0.95
        out.append(f'<path d="M{f(c - w)},{f(y)} C{f(c - w * 0.3)},{f(y - 6)} {f(c + w * 0.3)},{f(y + 6)} {f(c + w)},{f(y)}" '
                   f'fill="none" stroke="{ink if i % 2 else alt}" stroke-width="2.5" stroke-linecap="round"/>')
    out.append(f'<ellipse cx="{f(c + r * 0.25)}" cy="{f(c + r * 0.12)}" rx="{f(r * 0.16)}" ry="{f(r * 0.09)}" '
               f'fill="none" stroke="{ink}" stroke-width="2.5"/>')
    return out


def inlay_speckle(c, r, ink, alt):
    out = [f'<circle cx="{c}" cy="{c}" r="{f(r)}" fill="none" stroke="{ink}" stroke-width="3"/>']
    # A fixed scatter, the same on every run.
    for k in range(22):
        a = k * 137.5
        d = r * 0.9 * math.sqrt((k + 0.5) / 22)
        x, y = polar(c, c, d, a)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(1.6 + (k % 3))}" fill="{ink if k % 2 else alt}"/>')
    return out


def inlay_leaf(c, r, ink, alt):
    return [f'<path d="M{f(c - r * 0.7)},{f(c + r * 0.7)} C{f(c - r * 0.8)},{f(c - r * 0.4)} {f(c + r * 0.1)},'
            f'{f(c - r * 0.85)} {f(c + r * 0.8)},{f(c - r * 0.8)} C{f(c + r * 0.85)},{f(c - r * 0.05)} '
            f'{f(c + r * 0.35)},{f(c + r * 0.8)} {f(c - r * 0.7)},{f(c + r * 0.7)}Z" fill="{ink}"/>',
            f'<path d="M{f(c - r * 0.7)},{f(c + r * 0.7)} Q{f(c)},{f(c)} {f(c + r * 0.65)},{f(c - r * 0.65)}" '
            f'fill="none" stroke="{alt}" stroke-width="3.5" stroke-linecap="round"/>']


def inlay_frost(c, r, ink, alt):
    # Sea glass: soft frosted bubbles.
    out = [f'<circle cx="{c}" cy="{c}" r="{f(r)}" fill="none" stroke="{ink}" stroke-width="3" stroke-opacity="0.8"/>']
    for (dx, dy, s) in ((-0.35, -0.3, 0.22), (0.3, -0.15, 0.16), (0.05, 0.35, 0.26), (-0.45, 0.3, 0.1),
                        (0.5, 0.35, 0.11)):
        out.append(f'<circle cx="{f(c + r * dx)}" cy="{f(c + r * dy)}" r="{f(r * s)}" fill="{alt}" fill-opacity="0.8" '
                   f'stroke="{ink}" stroke-width="2"/>')
    return out


def inlay_crown(c, r, ink, alt):
    p = [(c - r * 0.75, c + r * 0.45), (c - r * 0.85, c - r * 0.45), (c - r * 0.4, c - r * 0.05),
         (c, c - r * 0.7), (c + r * 0.4, c - r * 0.05), (c + r * 0.85, c - r * 0.45), (c + r * 0.75, c + r * 0.45)]
    return [f'<polygon points="{pts(p)}" fill="{ink}" stroke-linejoin="round"/>',
            f'<rect x="{f(c - r * 0.75)}" y="{f(c + r * 0.5)}" width="{f(r * 1.5)}" height="{f(r * 0.22)}" rx="3" fill="{ink}"/>',
            f'<circle cx="{c}" cy="{f(c + r * 0.12)}" r="{f(r * 0.14)}" fill="{alt}"/>']


INLAYS = {
    "rings": inlay_rings, "mosaic": inlay_mosaic, "shards": inlay_shards, "petals": inlay_petals,
    "honeycomb": inlay_honeycomb, "sun": inlay_sun, "coral": inlay_coral, "lacquer": inlay_lacquer,
    "comet": inlay_comet, "crescent": inlay_crescent, "flame": inlay_flame, "lagoon": inlay_lagoon, "waves": inlay_waves,
    "lotus": inlay_lotus, "grain": inlay_grain, "speckle": inlay_speckle, "leaf": inlay_leaf, "frost": inlay_frost,
    "crown": inlay_crown,
}

# One colour set per puck design, by catalogue position. Designs that may look
# alike when the opponent is dressed ({1,3,4,18,21,14}, {2,7,22}, {11,14},
# {5,10}, {3,12}, {0,15}) share a colour family; every other design has a
# colour of its own. base: lit and shaded body; ink, alt: inlay colours.
PUCKS = [
    {"base": ("#fffdf6", "#e6d8bb"), "ink": "#b39c72", "alt": "#d8c6a0", "inlay": "rings"},          # 0 ivory
    {"base": ("#4a4a4e", "#141416"), "ink": "#8a8a90", "alt": "#5a5a60", "inlay": "rings"},          # 1 ebony
    {"base": ("#3fbf7a", "#0e6a3a"), "ink": "#f2cf6a", "alt": "#1f8f52", "inlay": "petals"},         # 2 jade
    {"base": ("#5c5e64", "#25262a"), "ink": "#c9ccd2", "alt": "#7d8088", "inlay": "mosaic"},         # 3 onyx mosaic
    {"base": ("#3a3446", "#0e0c14"), "ink": "#a58ad6", "alt": "#5b4c7a", "inlay": "shards"},         # 4 obsidian
    {"base": ("#c2294a", "#5c0a1e"), "ink": "#ffb347", "alt": "#ff7a2a", "inlay": "flame"},          # 5 ruby ember
    {"base": ("#ffc44a", "#c27812"), "ink": "#8a4a08", "alt": "#ffe59a", "inlay": "honeycomb"},      # 6 amber honey
    {"base": ("#d9f3e4", "#8cc9ab"), "ink": "#4f9a7e", "alt": "#eefaf3", "inlay": "frost"},          # 7 sea glass
    {"base": ("#ff9a8a", "#e0554a"), "ink": "#fff3ea", "alt": "#ffd3c4", "inlay": "coral"},          # 8 coral reef
    {"base": ("#b47ae8", "#5a2596"), "ink": "#f5e1ff", "alt": "#d6a8ff", "inlay": "lotus"},          # 9 violet lotus
    {"base": ("#d2323c", "#7a0e18"), "ink": "#f2c55a", "alt": "#1c0c0c", "inlay": "lacquer"},        # 10 crimson lacquer
    {"base": ("#3f6fe0", "#0f2a7a"), "ink": "#d6e6ff", "alt": "#7fa6f2", "inlay": "waves"},          # 11 sapphire
    {"base": ("#4a4c54", "#111216"), "ink": "#f0c04a", "alt": "#c9ccd2", "inlay": "crown"},          # 12 onyx royale
    {"base": ("#d97a52", "#8e3c1e"), "ink": "#f7d6b8", "alt": "#a84a24", "inlay": "petals4"},        # 13 terracotta
    {"base": ("#28345c", "#0a0e1e"), "ink": "#fff1cf", "alt": "#7fb5ee", "inlay": "comet"},          # 14 midnight comet
    {"base": ("#ffffff", "#dcdce8"), "ink": "#a9a2c9", "alt": "#f3d27a", "inlay": "crescent"},       # 15 pearl moon
    {"base": ("#e8c38e", "#b0824a"), "ink": "#8a5a2a", "alt": "#c99a5e", "inlay": "grain"},          # 16 sandalwood
    {"base": ("#ffe24a", "#e0a200"), "ink": "#d2581a", "alt": "#fff6b0", "inlay": "sun"},            # 17 saffron sun
    {"base": ("#54585e", "#2c2f33"), "ink": "#9aa0a8", "alt": "#3c4046", "inlay": "slate"},          # 18 charcoal slate
    {"base": ("#3fd6e0", "#0b7f98"), "ink": "#f2fdff", "alt": "#8ef0f2", "inlay": "lagoon"},          # 19 turquoise
    {"base": ("#ff9a2a", "#c2300e"), "ink": "#ffe27a", "alt": "#ff5a1a", "inlay": "flame"},          # 20 phoenix
    {"base": ("#6c6a68", "#2e2c2b"), "ink": "#b8b4ae", "alt": "#1c1b1a", "inlay": "speckle"},        # 21 granite
    {"base": ("#a6edbf", "#3fae6e"), "ink": "#1d7a45", "alt": "#e6ffef", "inlay": "leaf"},           # 22 mint leaf
]


def inlay_petals4(c, r, ink, alt):
    return inlay_petals(c, r, ink, alt, n=4) + [f'<circle cx="{c}" cy="{c}" r="{f(r)}" fill="none" stroke="{ink}" '
                                               f'stroke-width="3"/>']


def inlay_slate(c, r, ink, alt):
    out = []
    for i, dy in enumerate((-0.5, -0.17, 0.17, 0.5)):
        w = r * math.sqrt(1 - dy * dy)
        out.append(f'<line x1="{f(c - w)}" y1="{f(c + r * dy)}" x2="{f(c + w)}" y2="{f(c + r * dy)}" stroke="{ink}" '
                   f'stroke-width="{3 if i % 2 else 4.5}" stroke-linecap="round"/>')
    return out


INLAYS["petals4"] = inlay_petals4
INLAYS["slate"] = inlay_slate


def rim_elements(c, r, quality, gid, body_dark):
    """The quality treatment around a piece of radius r: Standard a plain
    edge, Rare a second sapphire ring, Epic an amethyst ring with gem studs,
    Legend an ornate gold rim with beads."""
    out = []
    edge = max(2.0, r * 0.06)
    if quality == 0:
        out.append(f'<circle cx="{c}" cy="{c}" r="{f(r - edge / 2)}" fill="none" stroke="{body_dark}" '
                   f'stroke-width="{f(edge)}"/>')
        return out
    q = QUALITY[quality]
    band = r * (0.1 if quality < 3 else 0.14)
    out.append(f'<circle cx="{c}" cy="{c}" r="{f(r - band / 2)}" fill="none" stroke="url(#{gid})" '
               f'stroke-width="{f(band)}"/>')
    out.append(f'<circle cx="{c}" cy="{c}" r="{f(r - 1)}" fill="none" stroke="{q["dark"]}" stroke-width="2"/>')
    out.append(f'<circle cx="{c}" cy="{c}" r="{f(r - band)}" fill="none" stroke="{q["dark"]}" stroke-width="1.5"/>')
    if quality == 1:
        out.append(f'<circle cx="{c}" cy="{c}" r="{f(r * 0.84)}" fill="none" stroke="{q["rim"]}" stroke-width="{f(r * 0.04)}" '
                   f'stroke-opacity="0.9"/>')
    if quality == 2:
        for k in range(4):
            x, y = polar(c, c, r - band / 2, 45 + k * 90)
            s = band * 0.75
            out.append(f'<polygon points="{pts([(x, y - s), (x + s, y), (x, y + s), (x - s, y)])}" fill="{q["light"]}" '
                       f'stroke="{q["dark"]}" stroke-width="1.2"/>')
    if quality == 3:
        for k in range(12):
            x, y = polar(c, c, r - band / 2, k * 30)
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(band * 0.28)}" fill="#fff6d0" stroke="{q["dark"]}" '
                       f'stroke-width="0.8"/>')
    return out


def rim_gradient(gid, c, r, quality):
    q = QUALITY[quality]
    return linear(gid, c - r, c - r, c + r, c + r,
                  [(0, q["light"], 1), (0.45, q["rim"], 1), (0.7, q["dark"], 1), (1, q["rim"], 1)])


def gem(c, r, colour):
    """A faceted centre stone for Legend pieces."""
    outer = [polar(c, c, r, -90 + k * 45) for k in range(8)]
    inner = [polar(c, c, r * 0.55, -90 + k * 45) for k in range(8)]
    out = [f'<polygon points="{pts(outer)}" fill="{shade(colour, -0.35)}" stroke="#7a4a08" stroke-width="1.5"/>',
           f'<polygon points="{pts(inner)}" fill="{colour}"/>',
           f'<polygon points="{pts([outer[6], outer[7], outer[0], inner[0], inner[7], inner[6]])}" fill="#ffffff" '
           f'fill-opacity="0.45"/>']
    return out


def puck_parts(design, quality):
    c, r = 64, 62
    lit, dark = design["base"]
    defs = [radial("body", 46, 40, 96, [(0, lit, 1), (1, dark, 1)])]
    body = [f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#body)"/>']
    body.append(f'<circle cx="{c}" cy="{c}" r="{f(r * 0.82)}" fill="none" stroke="{shade(dark, -0.25)}" '
                f'stroke-width="1.5" stroke-opacity="0.5"/>')
    inlay_r = r * (0.62 if quality < 3 else 0.6)
    body += INLAYS[design["inlay"]](c, inlay_r, design["ink"], design["alt"])
    if quality == 3:
        body += gem(c, r * 0.17, design["alt"] if design["inlay"] != "crown" else "#e0203a")
    if quality > 0:
        defs.append(rim_gradient("rim", c, r, quality))
    body += rim_elements(c, r, quality, "rim", shade(dark, -0.35))
    body.append(f'<ellipse cx="42" cy="34" rx="20" ry="11" transform="rotate(-30 42 34)" fill="#ffffff" '
                f'fill-opacity="0.28"/>')
    return defs, body


def puck_svg(design, quality, name):
    defs, body = puck_parts(design, quality)
    return svg(128, defs, body, f"{name}: {QUALITY[quality]['name']} puck seen from above")


def queen_svg():
    size, c, r = 128, 64, 62
    defs = [radial("body", 46, 40, 96, [(0, "#ff6a4a", 1), (0.55, "#e2241a", 1), (1, "#9a0e0a", 1)])]
    # A cream rim with a thin dark edge keeps the queen apart from a red
    # rosette or a dark print under it, on every board.
    body = [f'<circle cx="{c}" cy="{c}" r="{r}" fill="#fff1cf"/>',
            f'<circle cx="{c}" cy="{c}" r="{r - 1}" fill="none" stroke="#5a1a0e" stroke-width="2"/>',
            f'<circle cx="{c}" cy="{c}" r="{r - 8}" fill="url(#body)"/>',
            f'<circle cx="{c}" cy="{c}" r="{r - 9}" fill="none" stroke="#6e0806" stroke-width="3"/>',
            f'<circle cx="{c}" cy="{c}" r="40" fill="none" stroke="#fff1cf" stroke-width="4"/>',
            f'<circle cx="{c}" cy="{c}" r="31" fill="none" stroke="#fff1cf" stroke-width="2" stroke-opacity="0.7"/>',
            f'<polygon points="{pts(star_points(c, c, 8, 20, 9, -90))}" fill="#fff1cf"/>',
            f'<circle cx="{c}" cy="{c}" r="6" fill="#e2241a"/>',
            f'<ellipse cx="42" cy="34" rx="20" ry="11" transform="rotate(-30 42 34)" fill="#ffffff" fill-opacity="0.3"/>']
    return svg(size, defs, body, "The queen: scarlet with a cream star")


# ---------------------------------------------------------------------------
# Striker emblems, drawn in a box from -50 to 50 around the centre (placed by
# a transform), in the main colour m and the accent colour a.

def stroke(d, col, w, extra=""):
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"{extra}/>'


def fill(d, col, extra=""):
    return f'<path d="{d}" fill="{col}"{extra}/>'


def em_breeze(m, a):
    return [stroke("M-38,-14 H14 a12,12 0 1 0 -12,-12", m, 8), stroke("M-42,6 H26 a12,12 0 1 1 -12,12", a, 8),
            stroke("M-30,26 H-2", m, 6)]


def drop(x, y, s):
    return f"M{f(x)},{f(y - 16 * s)} C{f(x + 4 * s)},{f(y - 8 * s)} {f(x + 11 * s)},{f(y - 1 * s)} {f(x + 11 * s)},{f(y + 5 * s)} " \
           f"A{f(11 * s)},{f(11 * s)} 0 0 1 {f(x - 11 * s)},{f(y + 5 * s)} C{f(x - 11 * s)},{f(y - 1 * s)} " \
           f"{f(x - 4 * s)},{f(y - 8 * s)} {f(x)},{f(y - 16 * s)}Z"


def em_drizzle(m, a):
    return [fill(drop(-20, -14, 1.1), m), fill(drop(18, -20, 0.9), a), fill(drop(2, 18, 1.3), m), fill(drop(26, 20, 0.6), a)]


def em_ripple(m, a):
    return [f'<circle r="9" fill="{a}"/>', f'<circle r="24" fill="none" stroke="{m}" stroke-width="6"/>',
            f'<circle r="40" fill="none" stroke="{m}" stroke-width="4" stroke-dasharray="28 10"/>']


def em_squall(m, a):
    out = [stroke("M-40,-22 H10 a10,10 0 1 0 -10,-10", m, 7), stroke("M-40,-4 H28", m, 7)]
    for x in (-26, -6, 14):
        out.append(stroke(f"M{x + 8},12 L{x},34", a, 6))
    return out


def spiral(arms, r0, r1, turns, col, w, rot=0):
    out = []
    for k in range(arms):
        p = []
        for i in range(25):
            t = i / 24
            p.append(polar(0, 0, r0 + (r1 - r0) * t, rot + k * 360 / arms + t * 360 * turns))
        out.append(stroke("M" + " L".join(f"{f(x)},{f(y)}" for x, y in p), col, w))
    return out


def em_cyclone(m, a):
    return spiral(1, 4, 42, 1.6, m, 8) + [f'<circle r="6" fill="{a}"/>']


def bolt(s=1.0, dx=0, dy=0):
    p = [(6, -46), (-20, 4), (-2, 4), (-10, 46), (20, -8), (2, -8), (12, -46)]
    return "M" + " L".join(f"{f(x * s + dx)},{f(y * s + dy)}" for x, y in p) + "Z"


def em_tempest(m, a):
    return [f'<polygon points="{pts(star_points(0, 0, 12, 48, 34))}" fill="{m}"/>', f'<circle r="30" fill="{a}"/>',
            fill(bolt(0.62), m)]


def em_gale(m, a):
    return [stroke("M-42,-24 C-10,-34 20,-14 40,-26", m, 7), stroke("M-44,0 C-6,-10 24,10 44,-2", a, 8),
            stroke("M-38,24 C-8,14 18,32 36,22", m, 7)]


def em_comet(m, a):
    return [fill("M30,-30 L-44,34 L-30,14 L-40,40 L-14,20 L-6,38 Z", a, ' fill-opacity="0.85"'),
            fill("M22,-44 L-40,36 L44,-20 Z", a, ' fill-opacity="0.5"'),
            f'<circle cx="22" cy="-22" r="16" fill="{m}"/>']


def cloud(s=1.0, dy=0.0):
    return (f"M{f(-34 * s)},{f(10 * s + dy)} a{f(14 * s)},{f(14 * s)} 0 0 1 {f(6 * s)},{f(-26 * s)} "
            f"a{f(18 * s)},{f(18 * s)} 0 0 1 {f(34 * s)},{f(-8 * s)} a{f(14 * s)},{f(14 * s)} 0 0 1 {f(16 * s)},"
            f"{f(26 * s)} a{f(8 * s)},{f(8 * s)} 0 0 1 {f(-4 * s)},{f(8 * s)} Z")


def em_monsoon(m, a):
    out = [fill(cloud(1.0, -12), m)]
    for x in (-24, -10, 4, 18):
        out.append(stroke(f"M{x + 6},12 L{x},40", a, 5))
    return out


def em_thunderhead(m, a):
    return [fill(cloud(1.15, -14), m), fill(bolt(0.55, 2, 18), a)]


def em_avalanche(m, a):
    return [fill("M-46,38 L-12,-26 L2,-4 L16,-34 L46,38 Z", m),
            fill("M-12,-26 L-22,-6 L-12,-12 L-4,-8 Z M16,-34 L6,-14 L16,-20 L26,-12 Z", a),
            f'<circle cx="-30" cy="30" r="5" fill="{a}"/>', f'<circle cx="-16" cy="34" r="4" fill="{a}"/>']


def em_typhoon(m, a):
    return [fill("M0,-44 C-30,-44 -44,-20 -40,4 C-30,-18 -14,-22 0,-16 Z", m),
            fill("M0,44 C30,44 44,20 40,-4 C30,18 14,22 0,16 Z", m),
            f'<circle r="17" fill="none" stroke="{m}" stroke-width="8"/>', f'<circle r="6" fill="{a}"/>']


def em_maelstrom(m, a):
    return spiral(3, 6, 46, 0.8, m, 7) + spiral(3, 6, 30, 0.8, a, 4, 60) + [f'<circle r="7" fill="{a}"/>']


def em_tsunami(m, a):
    return [fill("M-46,34 C-40,-8 -8,-42 26,-36 C42,-33 48,-20 44,-10 C36,-22 18,-22 10,-10 C4,0 12,14 24,12 "
                 "C14,26 -4,30 -14,34 Z", m),
            stroke("M-46,40 Q-34,32 -22,40 T2,40 T26,40 T50,40", a, 5)]


def em_hail(m, a):
    out = []
    for x, y, r, col in ((-16, -14, 13, m), (16, -18, 10, a), (0, 14, 16, m), (24, 18, 8, a), (-28, 16, 7, a)):
        out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{col}"/>')
        out.append(f'<circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.35)}" r="{f(r * 0.3)}" fill="#ffffff" fill-opacity="0.6"/>')
    return out


def em_whirl(m, a):
    return spiral(2, 4, 40, 0.9, m, 7) + [f'<circle r="8" fill="{a}"/>']


def em_sirocco(m, a):
    return [f'<circle cx="16" cy="-18" r="16" fill="{a}"/>',
            fill("M-48,40 C-30,10 -6,8 14,26 C26,16 38,16 48,22 L48,40 Z", m),
            stroke("M-44,-18 H-4", m, 5), stroke("M-40,-4 H6", m, 5)]


def em_lightning(m, a):
    return [fill(bolt(1.0), m), fill(bolt(0.55, 2, 0), a)]


def em_tradewind(m, a):
    # A compass rose.
    return [f'<polygon points="{pts(star_points(0, 0, 4, 48, 10, -90))}" fill="{m}"/>',
            f'<polygon points="{pts(star_points(0, 0, 4, 30, 8, -45))}" fill="{a}"/>', f'<circle r="6" fill="{m}"/>']


def em_drift(m, a):
    return [stroke("M-44,-20 Q-20,-34 0,-20 T44,-20", a, 6), stroke("M-44,2 Q-20,-12 0,2 T44,2", m, 8),
            fill("M-46,40 Q-20,16 4,26 Q26,14 46,30 L46,40 Z", m)]


def em_mistral(m, a):
    return [fill("M-30,30 C-36,-6 -4,-36 34,-36 C36,-2 12,30 -30,30 Z", m),
            stroke("M-30,30 L22,-24", a, 4), stroke("M-44,40 C-30,30 -10,38 0,44", a, 4)]


def em_storm(m, a):
    out = [fill(drop(-20, 0, 1.3), m), fill(drop(18, -14, 1.0), m), fill(drop(10, 26, 0.8), m)]
    out.append(fill(bolt(0.4, -6, 4), a))
    return out


def em_meteor(m, a):
    out = [fill("M-44,44 L20,-4 L4,-20 Z", a, ' fill-opacity="0.8"'), f'<circle cx="18" cy="-18" r="18" fill="{m}"/>',
           f'<circle cx="12" cy="-22" r="5" fill="{a}"/>']
    for x, y, s in ((-28, -30, 10), (34, 26, 8), (-6, 36, 6)):
        out.append(f'<polygon points="{pts(star_points(x, y, 4, s, s * 0.3))}" fill="{m}"/>')
    return out


def em_blizzard(m, a):
    out = []
    for k in range(6):
        ang = k * 60 - 90
        x, y = polar(0, 0, 44, ang)
        bx, by = polar(0, 0, 28, ang)
        l1, l2 = polar(bx, by, 12, ang - 50), polar(bx, by, 12, ang + 50)
        out.append(stroke(f"M0,0 L{f(x)},{f(y)} M{f(bx)},{f(by)} L{f(l1[0])},{f(l1[1])} M{f(bx)},{f(by)} "
                          f"L{f(l2[0])},{f(l2[1])}", m, 6))
    out.append(f'<circle r="7" fill="{a}"/>')
    return out


def em_glacier(m, a):
    return [fill("M-44,40 L-28,-10 L-16,6 L-4,-42 L10,0 L22,-22 L44,40 Z", m),
            fill("M-4,-42 L-10,10 L10,0 Z M22,-22 L16,14 L30,4 Z", a, ' fill-opacity="0.8"')]


def em_pebble(m, a):
    return [f'<ellipse cx="0" cy="26" rx="36" ry="14" fill="{m}"/>', f'<ellipse cx="-2" cy="0" rx="26" ry="11" fill="{a}"/>',
            f'<ellipse cx="2" cy="-22" rx="16" ry="9" fill="{m}"/>']


def em_dewdrop(m, a):
    return [fill(drop(0, 2, 2.5), m), f'<ellipse cx="-10" cy="8" rx="6" ry="10" fill="{a}" fill-opacity="0.8"/>']


def em_rockslide(m, a):
    return [fill("M-40,34 L-30,12 L-10,8 L0,30 L-16,42 Z", m), fill("M2,4 L14,-16 L34,-10 L36,12 L16,18 Z", a),
            fill("M-24,-18 L-14,-38 L4,-32 L2,-14 Z", m), stroke("M20,30 L40,40", a, 4)]


def em_whirlwind(m, a):
    return [stroke("M-36,-28 H36", m, 7), stroke("M-26,-10 H26", a, 7), stroke("M-16,8 H18", m, 7),
            stroke("M-6,24 H10", a, 6), stroke("M0,36 H4", m, 6)]


def em_riptide(m, a):
    return [stroke("M-44,-14 Q-30,-28 -16,-14 T12,-14 T40,-14", m, 7), stroke("M-44,6 Q-30,-8 -16,6 T12,6 T40,6", a, 6),
            fill("M0,16 L0,34 L-10,34 L4,48 L18,34 L8,34 L8,16 Z", m)]


def em_ember(m, a):
    return [fill("M0,-46 C20,-24 32,-6 30,14 A30,30 0 0 1 -30,14 C-30,-4 -20,-14 -12,-20 C-12,-8 -6,-2 0,0 "
                 "C-4,-16 0,-30 0,-46 Z", m),
            fill("M2,-10 C14,2 18,12 16,20 A16,16 0 0 1 -14,20 C-14,10 -6,4 2,-10 Z", a)]


def em_sandstorm(m, a):
    out = [fill("M-48,40 C-28,20 -4,22 14,34 C28,24 40,26 48,30 L48,40 Z", m),
           stroke("M-44,-26 C-20,-38 10,-14 40,-28", a, 5), stroke("M-44,-6 C-18,-18 12,4 42,-8", a, 5)]
    for x, y in ((-30, 10), (-10, 6), (12, 12), (30, 4), (-20, -40), (24, -40)):
        out.append(f'<circle cx="{x}" cy="{y}" r="3" fill="{m}"/>')
    return out


def em_undertow(m, a):
    return [stroke("M-44,-26 Q-30,-40 -16,-26 T12,-26 T40,-26", a, 6),
            stroke("M24,-8 C4,-16 -20,-4 -18,14 C-16,32 8,34 16,20", m, 8),
            fill("M4,10 L26,14 L18,34 Z", m)]


def em_emperor(m, a):
    return [fill("M-40,26 L-46,-24 L-22,-2 L0,-40 L22,-2 L46,-24 L40,26 Z", m),
            f'<rect x="-40" y="30" width="80" height="12" rx="4" fill="{m}"/>', fill(bolt(0.4, 0, 2), a)]


def em_flurry(m, a):
    out = []
    for cx, cy, s, col in ((-16, -14, 22, m), (20, 6, 16, a), (-8, 28, 12, m)):
        for k in range(3):
            x1, y1 = polar(cx, cy, s, k * 60 - 90)
            x2, y2 = polar(cx, cy, s, k * 60 + 90)
            out.append(stroke(f"M{f(x1)},{f(y1)} L{f(x2)},{f(y2)}", col, 5))
    return out


def em_tornado(m, a):
    return [stroke("M-38,-34 H38", m, 7), stroke("M-30,-18 H30", m, 7), stroke("M-18,-2 H22", a, 7),
            stroke("M-8,14 H14", m, 7), stroke("M0,30 Q6,36 2,44", a, 6)]


EMBLEMS = {
    "breeze": em_breeze, "drizzle": em_drizzle, "ripple": em_ripple, "squall": em_squall, "cyclone": em_cyclone,
    "tempest": em_tempest, "gale": em_gale, "comet": em_comet, "monsoon": em_monsoon, "thunderhead": em_thunderhead,
    "avalanche": em_avalanche, "typhoon": em_typhoon, "maelstrom": em_maelstrom, "tsunami": em_tsunami,
    "hailstone": em_hail, "whirl": em_whirl, "sirocco": em_sirocco, "lightning": em_lightning,
    "tradewind": em_tradewind, "drift": em_drift, "mistral": em_mistral, "storm": em_storm, "meteor": em_meteor,
    "blizzard": em_blizzard, "surge": em_glacier, "pebble": em_pebble, "dewdrop": em_dewdrop,
    "rockslide": em_rockslide, "whirlwind": em_whirlwind, "riptide": em_riptide, "ember": em_ember,
    "sandstorm": em_sandstorm, "undertow": em_undertow, "emperor": em_emperor, "flurry": em_flurry,
    "tornado": em_tornado,
}

# Body colours by the metal or mood a striker is named after: lit, shaded, and
# the emblem's two colours.
MATERIALS = {
    "pewter": ("#b9c0c6", "#6f767d", "#2f5e6e", "#f4f7f9"),
    "brass": ("#f3d47a", "#a87a22", "#5a3a08", "#fff3c4"),
    "tin": ("#dfe4e8", "#99a1a8", "#3a6ea8", "#ffffff"),
    "cobalt": ("#5d86f0", "#1a3598", "#eef3ff", "#9fd0ff"),
    "silver": ("#f3f5f7", "#a6adb5", "#3a4658", "#7fb5ee"),
    "sunforged": ("#ffd25a", "#d0620e", "#fff6c8", "#c2300e"),
    "obsidian": ("#4a4258", "#141018", "#c9b4ff", "#ffffff"),
    "copper": ("#f0a06a", "#9a4a1c", "#fff1dc", "#5a2408"),
    "iron": ("#8a9098", "#3e4349", "#e8eef4", "#9fd0ff"),
    "thunderhead": ("#6a7fa8", "#24304e", "#dfe7f6", "#ffd84a"),
    "platinum": ("#ffffff", "#bfc6cd", "#5a7fa8", "#2c4a6e"),
    "crimson": ("#e8485a", "#7a0e20", "#fff1cf", "#ffb3b3"),
    "maelstrom": ("#2fa6b8", "#0b2e50", "#e2fbff", "#ffd86a"),
    "titanium": ("#a9b2bc", "#545d67", "#0f4a7a", "#e8f4ff"),
    "zinc": ("#c6d0d6", "#7e8990", "#2a5a7a", "#ffffff"),
    "nickel": ("#d6d0c0", "#8a8372", "#4a3a22", "#ffffff"),
    "bronze": ("#d99a5a", "#7a4618", "#fff0d6", "#4a2408"),
    "mercury": ("#e6ebf2", "#8e9aab", "#5a2aa8", "#c9b4ff"),
    "steel": ("#9aa8b6", "#45505c", "#ffffff", "#ffcf5a"),
    "granite": ("#a09a94", "#55504b", "#2e2a26", "#e8e2da"),
    "amber": ("#ffc45a", "#c0660e", "#7a2e04", "#fff3c4"),
    "quicksilver": ("#e2e8ee", "#8c97a3", "#5d6a7a", "#ffd84a"),
    "celestial": ("#5a4ad6", "#160e4a", "#fff1cf", "#8fd8ff"),
    "chrome": ("#ffffff", "#b0b9c2", "#2a8ad6", "#9fe0ff"),
    "glacier": ("#c9f2ff", "#5aaed0", "#ffffff", "#1e6e9a"),
    "gunmetal": ("#6a727c", "#262b31", "#e0e6ec", "#ff8a3a"),
    "thunder": ("#8a4ad6", "#2a0e5a", "#ffd84a", "#fff6c8"),
}


def striker_style(name, index):
    """The body colours and emblem of a striker, from the words of its name:
    the first word names the material, the last the emblem. A name the
    tables do not know still gets a body and emblem of its own by position."""
    words = name.lower().split()
    mat = next((MATERIALS[w] for w in words if w in MATERIALS), None)
    emblem = next((w for w in reversed(words) if w in EMBLEMS), None)
    if mat is None:
        mat = list(MATERIALS.values())[index % len(MATERIALS)]
    if emblem is None:
        emblem = list(EMBLEMS)[index % len(EMBLEMS)]
    return mat, emblem


STRIKER_SIZE = 168  # pieces are 0.28 units in radius and strikers 0.37: 128 × 0.37 / 0.28


def striker_body(c, r, quality, mat, emblem, name):
    lit, dark, m, a = mat
    defs = [radial("body", c - r * 0.3, c - r * 0.36, r * 1.55, [(0, lit, 1), (1, dark, 1)])]
    body = [f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="url(#body)"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r * 0.74)}" fill="{shade(dark, -0.2)}" fill-opacity="0.25"/>',
            f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r * 0.74)}" fill="none" stroke="{shade(dark, -0.3)}" '
            f'stroke-width="{f(r * 0.025)}" stroke-opacity="0.6"/>']
    s = r * 0.62 / 50
    body.append(f'<g transform="translate({f(c)} {f(c)}) scale({s:.3f})">')
    body += ["  " + e for e in EMBLEMS[emblem](m, a)]
    body.append("</g>")
    if quality > 0:
        defs.append(rim_gradient("rim", c, r, quality))
    body += rim_elements(c, r, quality, "rim", shade(dark, -0.35))
    body.append(f'<ellipse cx="{f(c - r * 0.36)}" cy="{f(c - r * 0.46)}" rx="{f(r * 0.32)}" ry="{f(r * 0.16)}" '
                f'transform="rotate(-30 {f(c - r * 0.36)} {f(c - r * 0.46)})" fill="#ffffff" fill-opacity="0.3"/>')
    return defs, body


def striker_svg(name, quality, index):
    mat, emblem = striker_style(name, index)
    c = STRIKER_SIZE / 2
    defs, body = striker_body(c, c - 2, quality, mat, emblem, name)
    return svg(STRIKER_SIZE, defs, body, f"{name}: {QUALITY[quality]['name']} striker, {emblem} emblem")


# ---------------------------------------------------------------------------
# Card pictures: the piece large on a card in its quality's colours, framed
# by the quality treatment.

CARD = 256


def card_svg(piece_defs, piece_body, piece_size, quality, comment):
    q = QUALITY[quality]
    top, bottom = q["card"]
    defs = [linear("card", 0, 0, 0, CARD, [(0, top, 1), (1, bottom, 1)]),
            radial("spot", 118, 100, 130, [(0, "#ffffff", 0.35), (1, "#ffffff", 0)]),
            linear("frame", 0, 0, CARD, CARD, [(0, q["light"], 1), (0.5, q["rim"], 1), (1, q["dark"], 1)])]
    body = [f'<rect x="4" y="4" width="248" height="248" rx="28" fill="url(#card)"/>',
            f'<rect x="4" y="4" width="248" height="248" rx="28" fill="url(#spot)"/>']
    if quality == 3:
        defs.append(radial("glow", 128, 124, 120, [(0, "#fff3b0", 0.9), (0.6, "#ffd060", 0.35), (1, "#ffd060", 0)]))
        rays = []
        for k in range(16):
            a0, a1 = k * 22.5 - 4, k * 22.5 + 4
            rays.append(f"M128,124 L{f(polar(128, 124, 150, a0)[0])},{f(polar(128, 124, 150, a0)[1])} "
                        f"L{f(polar(128, 124, 150, a1)[0])},{f(polar(128, 124, 150, a1)[1])}Z")
        body.append(f'<path d="{" ".join(rays)}" fill="#fff3b0" fill-opacity="0.22"/>')
        body.append('<circle cx="128" cy="124" r="120" fill="url(#glow)"/>')
    # Soft shadow below and right of the piece, the light being top left.
    body.append('<ellipse cx="136" cy="214" rx="78" ry="14" fill="#000000" fill-opacity="0.3"/>')
    scale = 176 / piece_size
    offset_x, offset_y = 128 - piece_size * scale / 2, 120 - piece_size * scale / 2
    body.append(f'<g transform="translate({f(offset_x)} {f(offset_y)}) scale({scale:.4f})">')
    body += ["  " + e for e in piece_body]
    body.append("</g>")
    # The frame: pewter plain, sapphire doubled, amethyst with corner gems,
    # gold with ornate corners.
    body.append('<rect x="6" y="6" width="244" height="244" rx="26" fill="none" stroke="url(#frame)" stroke-width="8"/>')
    body.append(f'<rect x="2" y="2" width="252" height="252" rx="30" fill="none" stroke="{q["dark"]}" stroke-width="3"/>')
    if quality >= 1:
        body.append(f'<rect x="16" y="16" width="224" height="224" rx="18" fill="none" stroke="{q["light"]}" '
                    f'stroke-width="3" stroke-opacity="0.85"/>')
    if quality == 2:
        for x, y in ((22, 22), (234, 22), (22, 234), (234, 234)):
            body.append(f'<polygon points="{pts([(x, y - 11), (x + 11, y), (x, y + 11), (x - 11, y)])}" '
                        f'fill="{q["light"]}" stroke="{q["dark"]}" stroke-width="2"/>')
    if quality == 3:
        for x, y in ((24, 24), (232, 24), (24, 232), (232, 232)):
            body.append(f'<polygon points="{pts(star_points(x, y, 4, 18, 6, -90))}" fill="#fff6d0" '
                        f'stroke="{q["dark"]}" stroke-width="2"/>')
            body.append(f'<circle cx="{x}" cy="{y}" r="5" fill="#e0203a" stroke="{q["dark"]}" stroke-width="1.5"/>')
        for x, y in ((128, 10), (128, 246), (10, 128), (246, 128)):
            body.append(f'<circle cx="{x}" cy="{y}" r="6" fill="#fff6d0" stroke="{q["dark"]}" stroke-width="1.5"/>')
    # The piece's gradients are renamed so they do not clash with the card's.
    piece_defs = [d.replace('id="', 'id="p') for d in piece_defs]
    text = svg(CARD, defs + piece_defs, body, comment)
    return text.replace('url(#body)', 'url(#pbody)').replace('url(#rim)', 'url(#prim)')


# ---------------------------------------------------------------------------
# Pictures shared by every Legend striker's animated display.

def legend_glow_svg():
    defs = [radial("glow", 128, 128, 128, [(0, "#fff6c8", 1), (0.45, "#ffd060", 0.75), (0.75, "#f0a830", 0.25),
                                           (1, "#f0a830", 0)])]
    return svg(256, defs, ['<circle cx="128" cy="128" r="128" fill="url(#glow)"/>'], "Legend display: soft gold glow")


def legend_rays_svg():
    rays = []
    for k in range(12):
        a0, a1 = k * 30 - 5, k * 30 + 5
        (x0, y0), (x1, y1) = polar(128, 128, 128, a0), polar(128, 128, 128, a1)
        rays.append(f"M128,128 L{f(x0)},{f(y0)} L{f(x1)},{f(y1)}Z")
    defs = [radial("ray", 128, 128, 128, [(0, "#ffe08a", 0.9), (0.6, "#ffe08a", 0.45), (1, "#ffe08a", 0)])]
    return svg(256, defs, [f'<path d="{" ".join(rays)}" fill="url(#ray)"/>'], "Legend display: turning rays")


def legend_sparkle_svg():
    body = [f'<polygon points="{pts(star_points(32, 32, 4, 30, 6))}" fill="#fffbe8"/>',
            '<circle cx="32" cy="32" r="6" fill="#ffffff"/>']
    return svg(64, [], body, "Legend display: sparkle")


# ---------------------------------------------------------------------------

def write(path, text, written):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    written.add(os.path.normpath(path))


def check_file_name(kind, value):
    if not value or "/" in value or "\\" in value or value in (".", "..") or value != value.strip():
        sys.exit(f"{kind} {value!r} cannot be a file name; fix it in the catalogue")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--catalogue", default=os.path.join(root, "assets", "EquipConfig.json"))
    parser.add_argument("--out", default=os.path.join(root, "assets"))
    args = parser.parse_args()

    with open(args.catalogue, encoding="utf-8") as src:
        catalogue = json.load(src)
    pucks, strikers = catalogue["pucks"], catalogue["strikers"]
    if len(pucks) != len(PUCKS):
        sys.exit(f"the catalogue has {len(pucks)} puck sets, the designs here are for {len(PUCKS)}")

    out = args.out
    written = set()
    for i, entry in enumerate(pucks):
        check_file_name("puck name", entry["name"])
        check_file_name("puck icon", entry["icon"])
        q = int(entry["quality"])
        write(os.path.join(out, "Game", "Puck", entry["name"] + ".svg"), puck_svg(PUCKS[i], q, entry["name"]), written)
        defs, body = puck_parts(PUCKS[i], q)
        write(os.path.join(out, "Sprites", "Puck", entry["icon"] + ".svg"),
              card_svg(defs, body, 128, q, f"{entry['name']}: {QUALITY[q]['name']} puck card"), written)
    write(os.path.join(out, "Game", "Puck", "Red.svg"), queen_svg(), written)

    for i, entry in enumerate(strikers):
        check_file_name("striker name", entry["name"])
        check_file_name("striker icon", entry["icon"])
        q = int(entry["quality"])
        write(os.path.join(out, "Game", "Striker", entry["name"] + ".svg"), striker_svg(entry["name"], q, i), written)
        mat, emblem = striker_style(entry["name"], i)
        c = STRIKER_SIZE / 2
        defs, body = striker_body(c, c - 2, q, mat, emblem, entry["name"])
        write(os.path.join(out, "Sprites", "Striker", entry["icon"] + ".svg"),
              card_svg(defs, body, STRIKER_SIZE, q, f"{entry['name']}: {QUALITY[q]['name']} striker card"), written)

    legend = os.path.join(out, "Sprites", "Striker", "Legend")
    write(os.path.join(legend, "Glow.svg"), legend_glow_svg(), written)
    write(os.path.join(legend, "Rays.svg"), legend_rays_svg(), written)
    write(os.path.join(legend, "Sparkle.svg"), legend_sparkle_svg(), written)

    # Pictures of items the catalogue no longer has would linger unnoticed.
    for folder in ("Game/Puck", "Game/Striker", "Sprites/Puck", "Sprites/Striker", "Sprites/Striker/Legend"):
        full = os.path.join(out, folder)
        for name in os.listdir(full):
            path = os.path.normpath(os.path.join(full, name))
            if name.endswith(".svg") and path not in written:
                os.remove(path)
                print("removed", path)
    print(f"wrote {len(written)} pictures under {out}")


if __name__ == "__main__":
    main()
