#!/usr/bin/env python3
"""Writes the pictures of the chest opening: the backdrop, the chest's light and the broad background
light, the sparks thrown out by the lid, one halo per card quality, the vertical burst of a
Legend card, the little card stack and number plate of the count badge, the summary panel
with the cover each summary card dissolves from, and the plate of the duplicate message.

The SVGs are committed; run this again after changing a design:
    python3 tools/art/chest_open_pictures.py [ASSETS_DIR]

Same rules as ui_pictures.py (whose helpers this uses): shapes, paths and user-space
gradients only, no text, light from the top left, outlines a darker shade of the fill.
Lights and halos are soft glows on a transparent ground: the screen fades and turns them.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_pictures import lin, polar, rad, shade, star, svg, write  # noqa: E402

MAHOGANY = ("#4a2110", "#7a3b1c", "#8c4a22")
BRASS = ("#ffe39a", "#d9a743", "#b7842c")
CREAM = "#fbe7bf"

# Quality colours of the art direction: (main, edge, light).
QUALITIES = {
    "Standard": ("#9aa3ad", "#5f6770", "#e4e8ec"),
    "Rare": ("#3d8be0", "#1f4f8f", "#9cc8ff"),
    "Epic": ("#9b4fd6", "#5a2384", "#d7b0f5"),
    "Legend": ("#f0a830", "#9a5e12", "#ffe08a"),
}


def rounded(x, y, w, h, r, fill, stroke=None, stroke_width=0, extra=""):
    s = ' stroke="%s" stroke-width="%g"' % (stroke, stroke_width) if stroke else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s%s/>' % (x, y, w, h, r, fill, s, extra)


def ray_fan(cx, cy, r_in, r_out, count, width_deg, fill, opacity, offset=0.0):
    """Wedges around a centre, like light through slats."""
    out = []
    for i in range(count):
        a = offset + i * 360.0 / count
        p1 = polar(cx, cy, r_in, a - width_deg * 0.25)
        p2 = polar(cx, cy, r_out, a - width_deg * 0.5)
        p3 = polar(cx, cy, r_out, a + width_deg * 0.5)
        p4 = polar(cx, cy, r_in, a + width_deg * 0.25)
        out.append('<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="%s" fill-opacity="%g"/>'
                   % (p1[0], p1[1], p2[0], p2[1], p3[0], p3[1], p4[0], p4[1], fill, opacity))
    return out


def backdrop():
    """The room the chest is opened in: the home backdrop's mahogany glow, darker, with the
    light gathered where the chest stands."""
    defs = [rad("glow", 540, 1000, 1150, [(0, MAHOGANY[1]), (0.5, MAHOGANY[0]), (1, "#120603")]),
            lin("floor", 0, 1350, 0, 1920, [(0, "#000", 0), (1, "#000", 0.5)])]
    body = ['<rect width="1080" height="1920" fill="url(#glow)"/>']
    for i in range(14):
        y = 80 + i * 135
        body.append('<path d="M0 %g C270 %g 810 %g 1080 %g" fill="none" stroke="%s" stroke-opacity="0.08" '
                    'stroke-width="10"/>' % (y, y - 30, y + 30, y, MAHOGANY[2]))
    body.append('<ellipse cx="540" cy="1500" rx="250" ry="36" fill="#000" fill-opacity="0.25"/>')
    body.append('<rect width="1080" height="1920" fill="url(#floor)"/>')
    return svg(1080, 1920, body, defs)


def light():
    """The chest's own light: a warm core with short rays, over the open lid."""
    defs = [rad("core", 320, 320, 320, [(0, "#fffbe6", 1), (0.25, BRASS[0], 0.85), (0.6, BRASS[1], 0.3),
                                        (1, BRASS[1], 0)])]
    body = ['<circle cx="320" cy="320" r="320" fill="url(#core)"/>']
    body += ray_fan(320, 320, 60, 310, 12, 10, "#fff4c8", 0.35, offset=7)
    body.append('<circle cx="320" cy="320" r="70" fill="#fffdf2" fill-opacity="0.8"/>')
    return svg(640, 640, body, defs)


def back_light():
    """A broad, faint glow that lights the whole upper screen as the lid opens."""
    defs = [rad("glow", 540, 540, 540, [(0, "#ffd98a", 0.55), (0.45, "#f0a830", 0.25), (1, "#f0a830", 0)])]
    body = ['<circle cx="540" cy="540" r="540" fill="url(#glow)"/>']
    body += ray_fan(540, 540, 120, 540, 18, 7, "#ffe9b0", 0.10)
    return svg(1080, 1080, body, defs)


def spark():
    """A four-pointed glint."""
    defs = [rad("g", 28, 28, 28, [(0, "#fffef5", 1), (0.35, BRASS[0], 0.9), (1, BRASS[1], 0)])]
    body = ['<circle cx="28" cy="28" r="28" fill="url(#g)"/>',
            '<polygon points="28,0 32,24 56,28 32,32 28,56 24,32 0,28 24,24" fill="#fffbe6"/>']
    return svg(56, 56, body, defs)


def star_spark():
    body = ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="2"/>'
            % (star(28, 29, 26, 11), BRASS[0], BRASS[2]),
            '<ellipse cx="22" cy="20" rx="7" ry="4" fill="#fff" fill-opacity="0.5"/>']
    return svg(56, 56, body)


def halo(name):
    """Behind the big card: a turning wheel of rays in the quality's colour. Legend gets
    more and brighter rays with gold studs, so the rise in value reads at a glance."""
    main, edge, bright = QUALITIES[name]
    level = list(QUALITIES).index(name)
    defs = [rad("glow", 450, 450, 450, [(0, bright, 0.75), (0.35, main, 0.45), (0.75, main, 0.12), (1, main, 0)])]
    body = ['<circle cx="450" cy="450" r="450" fill="url(#glow)"/>']
    body += ray_fan(450, 450, 150, 445, 10 + 4 * level, 9 - level, bright, 0.22 + 0.06 * level)
    if level >= 1:
        body.append('<circle cx="450" cy="450" r="330" fill="none" stroke="%s" stroke-width="6" '
                    'stroke-opacity="0.35"/>' % bright)
    if level >= 2:
        for i in range(4 + 4 * (level - 2)):
            x, y = polar(450, 450, 330, 45 + i * 360.0 / (4 + 4 * (level - 2)))
            body.append('<circle cx="%g" cy="%g" r="12" fill="%s" stroke="%s" stroke-width="3"/>'
                        % (x, y, bright, edge))
    return svg(900, 900, body, defs)


def burst():
    """The column of light that shoots up through a Legend card."""
    defs = [lin("beam", 0, 0, 420, 0, [(0, "#ffe08a", 0), (0.35, "#ffe08a", 0.55), (0.5, "#fffdf0", 1),
                                       (0.65, "#ffe08a", 0.55), (1, "#ffe08a", 0)]),
            lin("fade", 0, 0, 0, 1900, [(0, "#fff", 0), (0.2, "#fff", 1), (0.8, "#fff", 1), (1, "#fff", 0)])]
    body = ['<rect x="0" y="0" width="420" height="1900" fill="url(#beam)"/>',
            '<rect x="170" y="0" width="80" height="1900" fill="url(#fade)" fill-opacity="0.6"/>']
    for i, y in enumerate((260, 620, 980, 1340, 1640)):
        x = 210 + (-60 if i % 2 else 60)
        body.append('<polygon points="%s" fill="#fffbe6" fill-opacity="0.85"/>' % star(x, y, 22, 8, 4, 0))
    return svg(420, 1900, body, defs)


def card_back(w, h, gid):
    """A card's neutral back: deep mahogany with a brass rim and a diamond lattice."""
    defs = [lin(gid, 0, 0, w, h, [(0, MAHOGANY[2]), (1, MAHOGANY[0])]),
            lin(gid + "Rim", 0, 0, w, h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    r = min(w, h) * 0.1
    sw = max(2.0, min(w, h) * 0.05)
    body = [rounded(sw / 2, sw / 2, w - sw, h - sw, r, "url(#%s)" % gid, "url(#%sRim)" % gid, sw)]
    cx, cy = w / 2.0, h / 2.0
    body.append('<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="none" stroke="%s" stroke-width="%g" '
                'stroke-opacity="0.7"/>' % (cx, h * 0.2, w * 0.78, cy, cx, h * 0.8, w * 0.22, cy, BRASS[1], sw * 0.6))
    body.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, min(w, h) * 0.1, BRASS[1]))
    body.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#fff" fill-opacity="0.12"/>'
                % (w * 0.32, h * 0.18, w * 0.22, h * 0.07))
    return body, defs


def stack_card():
    body, defs = card_back(64, 86, "sc")
    return svg(64, 86, body, defs)


def count_plate():
    """The round plate under the badge's number: lacquer red in a brass ring."""
    defs = [rad("red", 30, 28, 50, [(0, "#d8432f"), (1, "#7d1a12")]),
            lin("rim", 0, 0, 84, 84, [(0, BRASS[0]), (1, BRASS[2])])]
    body = ['<circle cx="42" cy="42" r="38" fill="url(#red)" stroke="url(#rim)" stroke-width="6"/>',
            '<ellipse cx="32" cy="26" rx="16" ry="8" fill="#fff" fill-opacity="0.3"/>']
    return svg(84, 84, body, defs)


def summary_panel():
    """The board the summary's cards lie on: dark wood in a brass frame."""
    w, h = 1000, 900
    defs = [lin("wood", 0, 0, w, h, [(0, MAHOGANY[1]), (1, MAHOGANY[0])]),
            lin("rim", 0, 0, w, h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    body = [rounded(6, 6, w - 12, h - 12, 44, "url(#wood)", "url(#rim)", 10),
            rounded(30, 30, w - 60, h - 60, 30, "none", shade(BRASS[2], 0.8), 3, ' stroke-opacity="0.6"')]
    for i in range(9):
        y = 90 + i * 90
        body.append('<path d="M40 %g C300 %g 700 %g 960 %g" fill="none" stroke="%s" stroke-opacity="0.12" '
                    'stroke-width="8"/>' % (y, y - 20, y + 20, y, MAHOGANY[2]))
    body.append('<ellipse cx="260" cy="80" rx="220" ry="34" fill="#fff" fill-opacity="0.08"/>')
    return svg(w, h, body, defs)


def card_cover():
    body, defs = card_back(260, 350, "cc")
    return svg(260, 350, body, defs)


def surplus_plate():
    """The plate of the duplicate message: a dark lacquer band with brass ends."""
    w, h = 860, 120
    defs = [lin("band", 0, 0, 0, h, [(0, "#5a2a14"), (1, "#2a1208")]),
            lin("rim", 0, 0, w, h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    body = [rounded(4, 4, w - 8, h - 8, 56, "url(#band)", "url(#rim)", 6),
            '<ellipse cx="230" cy="30" rx="180" ry="14" fill="#fff" fill-opacity="0.10"/>']
    # The gem picture sits on the left end; a brass star closes the right.
    body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2"/>'
                % (star(w - 40, h / 2.0, 16, 7, 4, 0), BRASS[0], BRASS[2]))
    return svg(w, h, body, defs)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    out = "Sprites/ChestOpen/"
    write(root, out + "Backdrop", backdrop())
    write(root, out + "Light", light())
    write(root, out + "BackLight", back_light())
    write(root, out + "Spark", spark())
    write(root, out + "Star", star_spark())
    for name in QUALITIES:
        write(root, out + "Halo" + name, halo(name))
    write(root, out + "Burst", burst())
    write(root, out + "StackCard", stack_card())
    write(root, out + "CountPlate", count_plate())
    write(root, out + "SummaryPanel", summary_panel())
    write(root, out + "CardCover", card_cover())
    write(root, out + "SurplusPlate", surplus_plate())


if __name__ == "__main__":
    main()
