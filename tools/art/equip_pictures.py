#!/usr/bin/env python3
"""Writes the pictures of the equipment page and its popups (Sprites/Equip/...).

The SVGs are committed; run this again after changing a design:
    python3 tools/art/equip_pictures.py [ASSETS_DIR]

Same rules as ui_pictures.py: shapes and user-space gradients only, no letters, light from the
top left, outlines a darker shade of the fill, the palette and the quality table of
docs/art-direction.md. Each picture is drawn at the size the screen shows it.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_pictures import lin, rad, shade, svg, write  # noqa: E402

BRASS = ("#ffe39a", "#d9a743", "#b7842c")
# Quality: frame colour and the tile's background from light to dark (as the reward card).
QUALITY = {
    "Standard": ("#9aa3ad", ("#4b545e", "#262c33")),
    "Rare": ("#3d8be0", ("#1f4f8f", "#0f2748")),
    "Epic": ("#9b4fd6", ("#55237e", "#2a0f40")),
    "Legend": ("#f0a830", ("#7a4a10", "#3a1f05")),
}
TILE_W, TILE_H = 330, 440


def tile(quality):
    colour, (top, bottom) = QUALITY[quality]
    w, h = TILE_W, TILE_H
    defs = [lin("bg", 0, 0, 0, h, [(0, top), (1, bottom)]),
            lin("rim", 0, 0, w, h, [(0, shade(colour, 1.45)), (0.5, colour), (1, shade(colour, 0.6))]),
            rad("stage", w / 2, 150, 150, [(0, shade(colour, 1.4), 0.45), (1, colour, 0)])]
    body = ['<rect x="4" y="6" width="%d" height="%d" rx="26" fill="#000" fill-opacity="0.35"/>' % (w - 6, h - 8),
            '<rect x="3" y="3" width="%d" height="%d" rx="26" fill="url(#bg)" stroke="url(#rim)" stroke-width="6"/>'
            % (w - 8, h - 8),
            '<circle cx="%g" cy="150" r="150" fill="url(#stage)"/>' % (w / 2),
            # The name band and the foot where the progress and buttons sit.
            '<rect x="16" y="14" width="%d" height="64" rx="16" fill="#000" fill-opacity="0.3"/>' % (w - 34),
            '<rect x="16" y="%d" width="%d" height="120" rx="18" fill="#000" fill-opacity="0.25"/>'
            % (h - 140, w - 34)]
    if quality == "Legend":
        for i in range(12):
            a = math.radians(i * 30)
            body.append('<path d="M%g %g L%g %g" stroke="#ffe08a" stroke-opacity="0.18" stroke-width="10"/>'
                        % (w / 2 + 40 * math.cos(a), 150 + 40 * math.sin(a),
                           w / 2 + 140 * math.cos(a), 150 + 140 * math.sin(a)))
    return svg(w, h, body, defs)


def tile_mask():
    return svg(TILE_W, TILE_H, ['<rect x="3" y="3" width="%d" height="%d" rx="26" fill="#0b0502" fill-opacity="0.5"/>'
                                % (TILE_W - 8, TILE_H - 8)])


def selected():
    w, h = TILE_W, TILE_H
    defs = [lin("g", 0, 0, w, h, [(0, "#fff6c8"), (0.5, "#ffd36b"), (1, "#f0a830")])]
    return svg(w, h, ['<rect x="5" y="5" width="%d" height="%d" rx="26" fill="none" stroke="url(#g)" '
                      'stroke-width="10"/>' % (w - 12, h - 12),
                      '<rect x="14" y="14" width="%d" height="%d" rx="20" fill="none" stroke="#fff6c8" '
                      'stroke-opacity="0.45" stroke-width="3"/>' % (w - 30, h - 30)], defs)


def tick():
    defs = [lin("t", 0, 0, 76, 76, [(0, "#9bf29b"), (1, "#2f9a3a")])]
    return svg(76, 76, ['<circle cx="39" cy="40" r="34" fill="#000" fill-opacity="0.3"/>',
                        '<circle cx="38" cy="38" r="34" fill="url(#t)" stroke="#1d6326" stroke-width="4"/>',
                        '<path d="M22 39 L33 50 L55 27" fill="none" stroke="#fff" stroke-width="8" '
                        'stroke-linecap="round" stroke-linejoin="round"/>'], defs)


def halo_base():
    defs = [lin("b", 0, 0, 0, 60, [(0, "#8c5a2e"), (1, "#3b1d0e")]),
            rad("glow", 100, 22, 90, [(0, "#ffe39a", 0.5), (1, "#ffe39a", 0)])]
    return svg(200, 60, ['<ellipse cx="100" cy="36" rx="94" ry="20" fill="url(#b)" stroke="#2a1408" stroke-width="3"/>',
                         '<ellipse cx="100" cy="30" rx="86" ry="14" fill="#a8683a" stroke="#d9a743" '
                         'stroke-width="2"/>',
                         '<ellipse cx="100" cy="26" rx="90" ry="22" fill="url(#glow)"/>'], defs)


def tab():
    w, h = 204, 130
    defs = [lin("t", 0, 0, 0, h, [(0, "#7a3b1c"), (1, "#3b1d0e")]),
            lin("r", 0, 0, w, h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    return svg(w, h, ['<rect x="3" y="3" width="%d" height="%d" rx="22" fill="url(#t)" stroke="url(#r)" '
                      'stroke-width="5"/>' % (w - 6, h - 6),
                      '<rect x="12" y="10" width="%d" height="22" rx="11" fill="#fff" fill-opacity="0.12"/>'
                      % (w - 24)], defs)


def tab_mask():
    return svg(204, 130, ['<rect x="3" y="3" width="198" height="124" rx="22" fill="#0b0502" fill-opacity="0.55"/>'])


def icon_halo():
    defs = [rad("h", 38, 38, 36, [(0, "#fff3b0", 0), (0.55, "#fff3b0", 0.1), (0.75, "#ffd36b", 0.95),
                                  (1, "#f0a830", 0)])]
    return svg(76, 76, ['<circle cx="38" cy="38" r="36" fill="url(#h)"/>',
                        '<circle cx="38" cy="38" r="25" fill="none" stroke="#ffe39a" stroke-width="4"/>',
                        '<circle cx="38" cy="38" r="13" fill="#d9a066" stroke="#a8683a" stroke-width="3"/>'], defs)


def icon_trail():
    defs = [lin("tr", 4, 60, 60, 16, [(0, "#8cc2f7", 0), (1, "#8cc2f7", 0.95)])]
    return svg(76, 76, ['<path d="M6 66 Q 24 30 48 26" fill="none" stroke="url(#tr)" stroke-width="12" '
                        'stroke-linecap="round"/>',
                        '<circle cx="54" cy="24" r="15" fill="#d9a066" stroke="#a8683a" stroke-width="3"/>',
                        '<circle cx="50" cy="20" r="5" fill="#fff" fill-opacity="0.5"/>'], defs)


def banner():
    w, h = 1040, 64
    defs = [lin("b", 0, 0, 0, h, [(0, "#3b1d0e"), (1, "#1f0e06")])]
    return svg(w, h, ['<rect x="2" y="2" width="%d" height="%d" rx="30" fill="url(#b)" fill-opacity="0.85" '
                      'stroke="#d9a743" stroke-opacity="0.7" stroke-width="3"/>' % (w - 4, h - 4)], defs)


def trail_empty():
    # An empty board corner with a faint dotted path where a trail would run.
    defs = [rad("s", 150, 150, 150, [(0, "#2f5d2a", 0.9), (1, "#173016", 0)])]
    body = ['<circle cx="150" cy="150" r="146" fill="url(#s)"/>']
    for i in range(9):
        t = i / 8
        x = 40 + 170 * t
        y = 250 - 180 * t + 40 * math.sin(t * math.pi)
        body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#8cc2f7" fill-opacity="%.2f"/>'
                    % (x, y, 5 + 4 * t, 0.15 + 0.35 * t))
    body += ['<circle cx="232" cy="72" r="34" fill="#d9a066" stroke="#a8683a" stroke-width="5"/>',
             '<circle cx="222" cy="62" r="10" fill="#fff" fill-opacity="0.45"/>']
    return svg(300, 300, body, defs)


def chest_slot():
    w, h = 270, 290
    defs = [lin("c", 0, 0, 0, h, [(0, "#5e3a1e"), (1, "#2a1408")]),
            lin("r", 0, 0, w, h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    return svg(w, h, ['<rect x="3" y="3" width="%d" height="%d" rx="24" fill="url(#c)" stroke="url(#r)" '
                      'stroke-width="5"/>' % (w - 6, h - 6),
                      '<rect x="14" y="%d" width="%d" height="62" rx="16" fill="#000" fill-opacity="0.3"/>'
                      % (h - 82, w - 28)], defs)


def row_highlight():
    w, h = 840, 120
    defs = [lin("g", 0, 0, w, 0, [(0, "#8cf2b0", 0), (0.2, "#8cf2b0", 0.55), (0.8, "#8cf2b0", 0.55),
                                  (1, "#8cf2b0", 0)])]
    return svg(w, h, ['<rect x="0" y="6" width="%d" height="%d" rx="40" fill="url(#g)"/>' % (w, h - 12)], defs)


def close():
    defs = [lin("x", 0, 0, 96, 96, [(0, "#e0584a"), (1, "#8f1f16")])]
    return svg(96, 96, ['<circle cx="50" cy="51" r="42" fill="#000" fill-opacity="0.3"/>',
                        '<circle cx="48" cy="48" r="42" fill="url(#x)" stroke="#d9a743" stroke-width="5"/>',
                        '<path d="M33 33 L63 63 M63 33 L33 63" stroke="#fff" stroke-width="10" '
                        'stroke-linecap="round"/>'], defs)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for quality in QUALITY:
        write(root, "Sprites/Equip/Tile" + quality, tile(quality))
    write(root, "Sprites/Equip/TileMask", tile_mask())
    write(root, "Sprites/Equip/Selected", selected())
    write(root, "Sprites/Equip/Tick", tick())
    write(root, "Sprites/Equip/HaloBase", halo_base())
    write(root, "Sprites/Equip/Tab", tab())
    write(root, "Sprites/Equip/TabMask", tab_mask())
    write(root, "Sprites/Equip/IconHalo", icon_halo())
    write(root, "Sprites/Equip/IconTrail", icon_trail())
    write(root, "Sprites/Equip/Banner", banner())
    write(root, "Sprites/Equip/TrailEmpty", trail_empty())
    write(root, "Sprites/Equip/ChestSlot", chest_slot())
    write(root, "Sprites/Equip/RowHighlight", row_highlight())
    write(root, "Sprites/Equip/Close", close())


if __name__ == "__main__":
    main()
