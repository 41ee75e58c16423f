#!/usr/bin/env python3
"""Writes the profile popup's pictures: its panel, the tab plate and the shade over a tab not chosen,
the tile under an avatar or frame with its selection outline, the locked shade with its padlock, the
price tag, the in-use tick, the plates of the statistics and the equipment, the scroll bar, the
rename panel with its input box, and the small pencil and clear buttons.

The SVGs are committed; run this again after changing the design:
    python3 tools/art/profile_pictures.py [ASSETS_DIR]

Only what SDL_image's nanosvg draws correctly: paths and basic shapes, gradients in user-space
coordinates, no text, no filters. Light comes from the top left (docs/art-direction.md).
"""

import os
import sys

MAHOGANY = ("#8c4a22", "#7a3b1c", "#4a2110")
BRASS = ("#ffe39a", "#d9a743", "#b7842c")
CREAM = "#FFF1CF"
INK = "#3b1d0e"


def svg(width, height, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n  <defs>\n    %s\n'
            '  </defs>\n  %s\n</svg>\n' % (width, height, width, height, "\n    ".join(defs), "\n  ".join(body)))


def linear(name, w, h, stops):
    parts = "".join('<stop offset="%g" stop-color="%s"/>' % (i / (len(stops) - 1), c) for i, c in enumerate(stops))
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="%d" y2="%d">%s</linearGradient>'
            % (name, w, h, parts))


def wood_plate(w, h, radius, rim=BRASS, rim_width=8, inner="#2a1008", inner_inset=None):
    """A mahogany plate with a brass rim and a darker inlaid field."""
    inset = inner_inset if inner_inset is not None else rim_width * 3
    defs = [linear("wood", w, h, MAHOGANY), linear("rim", w, h, rim)]
    body = [
        '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#wood)" stroke="url(#rim)" stroke-width="%g"/>'
        % (rim_width / 2, rim_width / 2, w - rim_width, h - rim_width, radius, rim_width),
        '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" fill-opacity="0.55"/>'
        % (inset, inset, w - 2 * inset, h - 2 * inset, max(radius - inset / 2, 4), inner),
        # Highlight upper left.
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.06"/>' % (w * 0.3, h * 0.12, w * 0.3,
                                                                                           h * 0.06),
    ]
    return svg(w, h, defs, body)


def panel():
    return wood_plate(1020, 1420, 48, rim_width=10, inner_inset=26)


def tab():
    w, h = 300, 110
    defs = [linear("lac", w, h, ("#d9a066", "#c98b4f", "#a8683a")), linear("rim", w, h, BRASS)]
    body = ['<rect x="4" y="4" width="%d" height="%d" rx="26" fill="url(#lac)" stroke="url(#rim)" stroke-width="6"/>'
            % (w - 8, h - 8),
            '<ellipse cx="100" cy="26" rx="80" ry="12" fill="#ffffff" fill-opacity="0.35"/>']
    return svg(w, h, defs, body)


def tab_shade():
    w, h = 300, 110
    return svg(w, h, [], ['<rect x="4" y="4" width="%d" height="%d" rx="26" fill="#1a0a05" fill-opacity="0.6"/>'
                          % (w - 8, h - 8)])


def item_tile():
    w = h = 170
    defs = ['<radialGradient id="bg" gradientUnits="userSpaceOnUse" cx="60" cy="50" r="150">'
            '<stop offset="0" stop-color="#7a3b1c"/><stop offset="1" stop-color="#2a1008"/></radialGradient>']
    body = ['<rect x="3" y="3" width="164" height="164" rx="26" fill="url(#bg)" stroke="#4a2110" stroke-width="5"/>']
    return svg(w, h, defs, body)


def outline():
    w = h = 190
    defs = [linear("rim", w, h, ("#fff6c8", "#ffd36b", "#d9a743"))]
    body = ['<rect x="6" y="6" width="178" height="178" rx="32" fill="none" stroke="url(#rim)" stroke-width="10"/>',
            '<rect x="14" y="14" width="162" height="162" rx="26" fill="none" stroke="#fff6c8" stroke-opacity="0.5" '
            'stroke-width="3"/>']
    return svg(w, h, defs, body)


def padlock(cx, cy, s):
    """A brass padlock centred at (cx, cy), s units tall."""
    bw, bh = s * 0.78, s * 0.56
    top = cy - s / 2
    shackle = ('<path d="M%g %g v%g a%g %g 0 0 1 %g 0 v%g" fill="none" stroke="#b7842c" stroke-width="%g" '
               'stroke-linecap="round"/>' % (cx - bw * 0.3, top + s * 0.44, -s * 0.14, bw * 0.3, bw * 0.3,
                                            bw * 0.6, s * 0.14, s * 0.1))
    return [
        shackle,
        '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#brass)" stroke="#9a5e12" stroke-width="%g"/>'
        % (cx - bw / 2, cy - s / 2 + s * 0.44, bw, bh, s * 0.08, s * 0.03),
        '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy + s * 0.2, s * 0.07, INK),
        '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (cx - s * 0.025, cy + s * 0.22, s * 0.05, s * 0.14,
                                                                  INK),
    ]


def lock_shade():
    w = h = 170
    defs = [linear("brass", w, h, BRASS)]
    body = ['<rect x="3" y="3" width="164" height="164" rx="26" fill="#1a0a05" fill-opacity="0.62"/>']
    body += padlock(85, 72, 70)
    return svg(w, h, defs, body)


def price_tag():
    w, h = 150, 52
    defs = [linear("tag", w, h, ("#5a2384", "#3a145c"))]
    body = ['<rect x="2" y="2" width="146" height="48" rx="24" fill="url(#tag)" stroke="#9b4fd6" stroke-width="3"/>',
            '<ellipse cx="50" cy="14" rx="36" ry="6" fill="#ffffff" fill-opacity="0.18"/>']
    return svg(w, h, defs, body)


def tick():
    w = h = 64
    defs = [linear("g", w, h, ("#6fd36a", "#2e8f3a"))]
    body = ['<circle cx="32" cy="32" r="29" fill="url(#g)" stroke="#1c5a24" stroke-width="3"/>',
            '<path d="M17 33 L28 44 L48 21" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
            'stroke-linejoin="round"/>']
    return svg(w, h, defs, body)


def stat_plate():
    w, h = 440, 104
    return svg(w, h, [], ['<rect x="2" y="2" width="436" height="100" rx="20" fill="#1a0a05" fill-opacity="0.45" '
                          'stroke="#d9a743" stroke-opacity="0.45" stroke-width="3"/>'])


def equip_plate():
    w, h = 224, 330
    defs = ['<radialGradient id="bg" gradientUnits="userSpaceOnUse" cx="80" cy="70" r="300">'
            '<stop offset="0" stop-color="#7a3b1c"/><stop offset="1" stop-color="#2a1008"/></radialGradient>',
            linear("rim", w, h, BRASS)]
    body = ['<rect x="3" y="3" width="218" height="324" rx="24" fill="url(#bg)" stroke="url(#rim)" stroke-width="5"/>']
    return svg(w, h, defs, body)


def scroll_track():
    w, h = 24, 460
    return svg(w, h, [], ['<rect x="4" y="2" width="16" height="456" rx="8" fill="#1a0a05" fill-opacity="0.6"/>'])


def scroll_handle():
    w, h = 24, 110
    defs = [linear("b", w, h, BRASS)]
    return svg(w, h, defs, ['<rect x="2" y="2" width="20" height="106" rx="10" fill="url(#b)" stroke="#9a5e12" '
                            'stroke-width="2"/>'])


def rename_panel():
    return wood_plate(860, 640, 40, rim_width=8, inner_inset=22)


def input_box():
    w, h = 640, 110
    defs = [linear("f", w, h, ("#fbe7bf", "#e3bd7f"))]
    body = ['<rect x="3" y="3" width="634" height="104" rx="22" fill="url(#f)" stroke="#a8683a" stroke-width="5"/>',
            '<rect x="14" y="12" width="612" height="14" rx="7" fill="#000000" fill-opacity="0.08"/>']
    return svg(w, h, defs, body)


def clean_button():
    w = h = 80
    defs = [linear("r", w, h, ("#d6453a", "#7d1a12"))]
    body = ['<circle cx="40" cy="40" r="36" fill="url(#r)" stroke="#5a120c" stroke-width="3"/>',
            '<path d="M27 27 L53 53 M53 27 L27 53" stroke="#FFF1CF" stroke-width="8" stroke-linecap="round"/>']
    return svg(w, h, defs, body)


def pencil_button():
    w = h = 88
    defs = [linear("b", w, h, BRASS), linear("p", w, h, ("#fbe7bf", "#d9a066"))]
    body = ['<circle cx="44" cy="44" r="40" fill="url(#b)" stroke="#9a5e12" stroke-width="3"/>',
            # The pencil, tip down-left.
            '<path d="M58 20 L68 30 L36 62 L24 66 L28 54 Z" fill="url(#p)" stroke="%s" stroke-width="3" '
            'stroke-linejoin="round"/>' % INK,
            '<path d="M52 26 L62 36" stroke="%s" stroke-width="3"/>' % INK,
            '<path d="M24 66 L28 54 L36 62 Z" fill="%s"/>' % INK]
    return svg(w, h, defs, body)


PICTURES = {
    "Panel": panel,
    "Tab": tab,
    "TabShade": tab_shade,
    "ItemTile": item_tile,
    "Outline": outline,
    "LockShade": lock_shade,
    "PriceTag": price_tag,
    "Tick": tick,
    "StatPlate": stat_plate,
    "EquipPlate": equip_plate,
    "ScrollTrack": scroll_track,
    "ScrollHandle": scroll_handle,
    "RenamePanel": rename_panel,
    "InputBox": input_box,
    "Clean": clean_button,
    "Pencil": pencil_button,
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    folder = os.path.join(assets, "Sprites", "Profile")
    os.makedirs(folder, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(folder, name + ".svg"), "w") as out:
            out.write(draw())


if __name__ == "__main__":
    main()
