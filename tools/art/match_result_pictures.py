#!/usr/bin/env python3
"""Writes the pictures of the matching screen and the result screen: the backdrop, the
portrait plates, level and winner badges, the speech bubble, the pot, the coin pile, the
win rays, the fee plates and the mark over a chest lost to full slots.

The SVGs are committed; run this again after changing a design:
    python3 tools/art/match_result_pictures.py [ASSETS_DIR]

Same rules as ui_pictures.py (whose helpers this uses): shapes, paths and user-space
gradients only, no text, light from the top left, outlines a darker shade of the fill.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_pictures import lin, polar, rad, shade, star, svg, write  # noqa: E402

MAHOGANY = ("#4a2110", "#7a3b1c", "#8c4a22")
BRASS = ("#ffe39a", "#d9a743", "#b7842c")
CREAM = "#fbe7bf"
INK = "#3b1d0e"


def rounded(x, y, w, h, r, fill, stroke=None, stroke_width=0, extra=""):
    s = ' stroke="%s" stroke-width="%g"' % (stroke, stroke_width) if stroke else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s%s/>' % (x, y, w, h, r, fill, s, extra)


def background():
    defs = [rad("glow", 540, 700, 1100, [(0, MAHOGANY[1]), (0.55, MAHOGANY[0]), (1, "#1a0a05")]),
            lin("floor", 0, 1300, 0, 1920, [(0, "#000", 0), (1, "#000", 0.45)])]
    body = ['<rect width="1080" height="1920" fill="url(#glow)"/>']
    # Faint wood grain: long soft waves across the backdrop.
    for i in range(14):
        y = 80 + i * 135
        body.append('<path d="M0 %g C270 %g 810 %g 1080 %g" fill="none" stroke="%s" stroke-opacity="0.10" '
                    'stroke-width="10"/>' % (y, y - 30, y + 30, y, MAHOGANY[2]))
    # A brass band under the title and a pale stage behind the portraits.
    body.append('<rect x="90" y="232" width="900" height="6" rx="3" fill="%s" fill-opacity="0.7"/>' % BRASS[1])
    body.append('<ellipse cx="540" cy="680" rx="520" ry="360" fill="%s" fill-opacity="0.06"/>' % CREAM)
    body.append('<rect width="1080" height="1920" fill="url(#floor)"/>')
    return svg(1080, 1920, body, defs)


def portrait_plate():
    defs = [lin("wood", 0, 0, 420, 560, [(0, MAHOGANY[2]), (1, MAHOGANY[0])]),
            lin("rim", 0, 0, 420, 560, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    body = [rounded(6, 6, 408, 548, 36, "url(#wood)", "url(#rim)", 8),
            rounded(24, 24, 372, 512, 26, "none", shade(BRASS[2], 0.8), 2, ' stroke-opacity="0.6"'),
            '<ellipse cx="150" cy="90" rx="110" ry="40" fill="#fff" fill-opacity="0.10"/>']
    return svg(420, 560, body, defs)


def portrait_shade():
    return svg(420, 560, [rounded(6, 6, 408, 548, 36, "#120603", extra=' fill-opacity="0.62"')])


def level_badge():
    defs = [lin("cream", 0, 0, 0, 70, [(0, "#fff6df"), (1, "#e3bd7f")])]
    return svg(220, 70, [rounded(3, 3, 214, 64, 32, "url(#cream)", BRASS[2], 4)], defs)


def win_badge():
    defs = [lin("gold", 20, 10, 130, 140, [(0, "#fff3b0"), (0.45, "#f5c542"), (1, "#b7842c")])]
    body = ['<circle cx="78" cy="79" r="62" fill="#000" fill-opacity="0.28"/>']
    # Laurel: leaves along two arcs.
    for side in (-1, 1):
        for k in range(6):
            a = 120 + k * 22 if side < 0 else 60 - k * 22
            x, y = polar(75, 80, 60, a)
            rot = a + (90 if side < 0 else -90)
            body.append('<ellipse cx="%.1f" cy="%.1f" rx="9" ry="17" transform="rotate(%.1f %.1f %.1f)" '
                        'fill="#6fae3c" stroke="#3d6b1c" stroke-width="2"/>' % (x, y, rot, x, y))
    body.append('<circle cx="75" cy="75" r="46" fill="url(#gold)" stroke="#8a5310" stroke-width="4"/>')
    body.append('<polygon points="%s" fill="#fff3b0" stroke="#a8670f" stroke-width="3" stroke-linejoin="round"/>'
                % star(75, 75, 32, 14, 5))
    return svg(150, 150, body, defs)


def bubble():
    # The tail points down to the left, at the portrait below.
    path = ("M40 12 H420 Q448 12 448 40 V120 Q448 148 420 148 H130 L70 186 L86 148 H40 "
            "Q12 148 12 120 V40 Q12 12 40 12 Z")
    body = ['<path d="%s" transform="translate(5 5)" fill="#000" fill-opacity="0.25"/>' % path,
            '<path d="%s" fill="#fffaf0" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (path, "#c9a36a")]
    return svg(460, 190, body)


def rays():
    defs = [rad("fade", 540, 540, 540, [(0, "#ffe08a", 0.85), (0.6, "#f0a830", 0.35), (1, "#f0a830", 0)])]
    body = []
    for k in range(16):
        a0 = k * 22.5 - 5
        a1 = k * 22.5 + 5
        x0, y0 = polar(540, 540, 560, a0)
        x1, y1 = polar(540, 540, 560, a1)
        body.append('<polygon points="540,540 %.1f,%.1f %.1f,%.1f" fill="url(#fade)"/>' % (x0, y0, x1, y1))
    body.append('<circle cx="540" cy="540" r="180" fill="url(#fade)"/>')
    return svg(1080, 1080, body, defs)


def coin_face(cx, cy, rx, ry):
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#coin)" stroke="#8a5310" stroke-width="3"/>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="#a8670f" stroke-width="2"/>'
            % (cx, cy, rx, ry, cx, cy, rx * 0.7, ry * 0.7))


def pot():
    defs = [lin("brass", 40, 90, 280, 240, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            lin("coin", 0, 0, 320, 240, [(0, "#fff3b0"), (0.5, "#f5c542"), (1, "#b7842c")])]
    body = ['<ellipse cx="166" cy="226" rx="130" ry="12" fill="#000" fill-opacity="0.3"/>']
    # Coins heaped in the bowl.
    for cx, cy in ((110, 92), (160, 78), (210, 92), (135, 66), (185, 64), (160, 50)):
        body.append(coin_face(cx, cy, 34, 15))
    body.append('<path d="M30 100 H290 Q284 200 200 222 H120 Q36 200 30 100 Z" fill="url(#brass)" '
                'stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % shade(BRASS[2], 0.6))
    body.append('<rect x="22" y="92" width="276" height="20" rx="10" fill="%s" stroke="%s" stroke-width="4"/>'
                % (BRASS[0], shade(BRASS[2], 0.6)))
    body.append('<path d="M60 130 Q70 180 110 200" fill="none" stroke="#fff" stroke-opacity="0.5" '
                'stroke-width="8" stroke-linecap="round"/>')
    return svg(320, 240, body, defs)


def coin_pile():
    defs = [lin("coin", 0, 0, 260, 220, [(0, "#fff3b0"), (0.5, "#f5c542"), (1, "#b7842c")]),
            lin("edge", 0, 0, 260, 0, [(0, "#b7842c"), (0.5, "#e0b040"), (1, "#8a5310")])]
    body = ['<ellipse cx="134" cy="206" rx="110" ry="12" fill="#000" fill-opacity="0.3"/>']
    for base_x, height in ((80, 6), (180, 4), (130, 8)):
        for k in range(height):
            y = 190 - k * 16
            body.append('<rect x="%g" y="%g" width="84" height="16" fill="url(#edge)" stroke="#8a5310" '
                        'stroke-width="2"/>' % (base_x - 42, y - 8))
            body.append(coin_face(base_x, y - 8, 42, 11))
    return svg(260, 220, body, defs)


def fee_plate():
    defs = [lin("wood", 0, 0, 0, 100, [(0, MAHOGANY[1]), (1, MAHOGANY[0])])]
    return svg(340, 100, [rounded(4, 4, 332, 92, 46, "url(#wood)", BRASS[2], 4)], defs)


def versus():
    defs = [lin("brass", 0, 0, 170, 170, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    body = ['<circle cx="89" cy="89" r="76" fill="#000" fill-opacity="0.3"/>',
            '<circle cx="85" cy="85" r="76" fill="url(#brass)" stroke="%s" stroke-width="5"/>' % shade(BRASS[2], 0.6),
            '<circle cx="85" cy="85" r="58" fill="%s"/>' % MAHOGANY[0]]
    # Two strikers meeting: crossed discs with a spark between them.
    body.append('<circle cx="60" cy="85" r="24" fill="%s" stroke="%s" stroke-width="4"/>' % (CREAM, "#c9a36a"))
    body.append('<circle cx="110" cy="85" r="24" fill="#b3261b" stroke="#7d1a12" stroke-width="4"/>')
    body.append('<polygon points="85,52 92,78 112,70 96,88 104,114 85,96 66,114 74,88 58,70 78,78" '
                'fill="#ffe08a" stroke="#a8670f" stroke-width="2"/>')
    return svg(170, 170, body, defs)


def chest_lost():
    # A "no" sign in lacquer red over a chest the full slots could not take:
    # a ring and a slash, each with its darker edge drawn under it.
    red, edge = "#b3261b", "#7d1a12"
    body = []
    for colour, width in ((edge, 30), (red, 22)):
        body.append('<circle cx="120" cy="120" r="96" fill="none" stroke="%s" stroke-width="%d"/>' % (colour, width))
        body.append('<line x1="52" y1="188" x2="188" y2="52" stroke="%s" stroke-width="%d" stroke-linecap="round"/>'
                    % (colour, width))
    return svg(240, 240, body)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    write(root, "Sprites/Match/Background", background())
    write(root, "Sprites/Match/Versus", versus())
    write(root, "Sprites/Match/FeePlate", fee_plate())
    write(root, "Sprites/Result/PortraitPlate", portrait_plate())
    write(root, "Sprites/Result/PortraitShade", portrait_shade())
    write(root, "Sprites/Result/LevelBadge", level_badge())
    write(root, "Sprites/Result/WinBadge", win_badge())
    write(root, "Sprites/Result/Bubble", bubble())
    write(root, "Sprites/Result/Rays", rays())
    write(root, "Sprites/Result/Pot", pot())
    write(root, "Sprites/Result/CoinPile", coin_pile())
    write(root, "Sprites/Result/ChestLost", chest_lost())


if __name__ == "__main__":
    main()
