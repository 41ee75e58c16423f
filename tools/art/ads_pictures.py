#!/usr/bin/env python3
"""Writes the reward-video card's pictures: the dark backdrop, the promo board (an illustrated carrom
board seen from above, without pieces: the card moves its pucks over it), a white, a black and a red
puck and the striker for the moving pieces, and the round close button.

The SVGs are committed; run this again after changing the design:
    python3 tools/art/ads_pictures.py [ASSETS_DIR]

Only what SDL_image's nanosvg draws correctly: paths and basic shapes, gradients in user-space
coordinates, no text, no filters. Light comes from the top left (docs/art-direction.md).
"""

import os
import sys


def svg(width, height, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n  <defs>\n    %s\n'
            '  </defs>\n  %s\n</svg>\n' % (width, height, width, height, "\n    ".join(defs), "\n  ".join(body)))


def backdrop():
    # The game's backdrop glow, opaque: the card hides the screen beneath.
    defs = ['<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="540" cy="760" r="1200">'
            '<stop offset="0" stop-color="#4a2110"/><stop offset="0.55" stop-color="#2a1008"/>'
            '<stop offset="1" stop-color="#1a0a05"/></radialGradient>']
    body = ['<rect x="0" y="0" width="1080" height="1920" fill="url(#glow)"/>']
    # Faint brass rays behind the board.
    for i in range(16):
        body.append('<path d="M540 760 L%d %d L%d %d Z" fill="#ffe39a" fill-opacity="0.05" '
                    'transform="rotate(%d 540 760)"/>' % (500, -600, 580, -600, i * 22.5))
    return svg(1080, 1920, defs, body)


def promo_board():
    """A 800 x 800 board: mahogany frame, cream field, pockets, baselines, centre circle, arrows."""
    s = 800
    c = s / 2
    unit = 62.0  # pixels per board unit: the field (+-5.095) spans about 632 px
    field = 5.095 * unit
    defs = [
        '<linearGradient id="frame" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="800" y2="800">'
        '<stop offset="0" stop-color="#8c4a22"/><stop offset="0.5" stop-color="#7a3b1c"/>'
        '<stop offset="1" stop-color="#4a2110"/></linearGradient>',
        '<radialGradient id="field" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">'
        '<stop offset="0" stop-color="#fbe7bf"/><stop offset="1" stop-color="#e3bd7f"/></radialGradient>'
        % (c - 80, c - 80, field * 1.5),
        '<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="800" y2="800">'
        '<stop offset="0" stop-color="#ffe39a"/><stop offset="0.5" stop-color="#d9a743"/>'
        '<stop offset="1" stop-color="#b7842c"/></linearGradient>',
    ]
    body = [
        '<rect x="14" y="22" width="780" height="780" rx="36" fill="#000000" fill-opacity="0.3"/>',
        '<rect x="4" y="4" width="780" height="780" rx="36" fill="url(#frame)" stroke="#3a1606" stroke-width="6"/>',
        '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#field)"/>' % (c - field - 6, c - field - 6,
                                                                            2 * field, 2 * field),
        '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#3b1d0e" stroke-width="2"/>'
        % (c - field + 3, c - field + 3, 2 * field - 18, 2 * field - 18),
    ]
    cx, cy = c - 6, c - 6
    ink = "#3b1d0e"
    # Pockets with brass rings.
    for sx in (-1, 1):
        for sy in (-1, 1):
            px, py = cx + sx * 4.68 * unit, cy + sy * 4.63 * unit
            body.append('<circle cx="%g" cy="%g" r="%g" fill="url(#brass)"/>' % (px, py, 0.55 * unit))
            body.append('<circle cx="%g" cy="%g" r="%g" fill="#1a0a05"/>' % (px, py, 0.45 * unit))
    # Baselines: two lines 0.74 apart closed by red circles.
    for side in range(4):
        for off in (3.5 - 0.37, 3.5 + 0.37):
            if side in (0, 1):
                y = cy + (off if side == 0 else -off) * unit
                body.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="3"/>'
                            % (cx - 2.8 * unit, y, cx + 2.8 * unit, y, ink))
            else:
                x = cx + (off if side == 2 else -off) * unit
                body.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="3"/>'
                            % (x, cy - 2.8 * unit, x, cy + 2.8 * unit, ink))
        for end in (-2.8, 2.8):
            if side in (0, 1):
                x, y = cx + end * unit, cy + (3.5 if side == 0 else -3.5) * unit
            else:
                x, y = cx + (3.5 if side == 2 else -3.5) * unit, cy + end * unit
            body.append('<circle cx="%g" cy="%g" r="%g" fill="#b3261b" stroke="#7d1a12" stroke-width="2"/>'
                        % (x, y, 0.37 * unit))
    # Diagonal arrows towards the pockets.
    for sx in (-1, 1):
        for sy in (-1, 1):
            x1, y1 = cx + sx * 2.25 * unit, cy + sy * 2.25 * unit
            x2, y2 = cx + sx * 3.85 * unit, cy + sy * 3.85 * unit
            body.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="3"/>' % (x1, y1, x2, y2, ink))
            body.append('<path d="M%g %g L%g %g L%g %g" fill="none" stroke="%s" stroke-width="3"/>'
                        % (x2 - sx * 14, y2, x2, y2, x2, y2 - sy * 14, ink))
    # Centre circle, rosette of eight petals, queen's spot.
    body.append('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="3"/>' % (cx, cy, 1.6 * unit, ink))
    for i in range(8):
        body.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#b3261b" fill-opacity="0.75" '
                    'transform="rotate(%d %g %g)"/>' % (cx, cy - 0.85 * unit, 0.18 * unit, 0.5 * unit, i * 45, cx, cy))
    body.append('<circle cx="%g" cy="%g" r="%g" fill="#fbe7bf" stroke="%s" stroke-width="3"/>' % (cx, cy, 0.3 * unit, ink))
    # Highlight on the frame, upper left.
    body.append('<ellipse cx="330" cy="36" rx="180" ry="16" fill="#ffffff" fill-opacity="0.12"/>')
    return svg(s, s, defs, body)


def piece(fill_light, fill_mid, fill_dark, ring):
    defs = ['<radialGradient id="body" gradientUnits="userSpaceOnUse" cx="36" cy="34" r="60">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.6" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (fill_light, fill_mid, fill_dark)]
    body = [
        '<circle cx="54" cy="56" r="42" fill="#000000" fill-opacity="0.3"/>',
        '<circle cx="50" cy="50" r="42" fill="url(#body)" stroke="%s" stroke-width="3"/>' % fill_dark,
        '<circle cx="50" cy="50" r="28" fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.7"/>' % ring,
        '<ellipse cx="36" cy="32" rx="14" ry="8" fill="#ffffff" fill-opacity="0.4"/>',
    ]
    return svg(100, 100, defs, body)


def close_button():
    defs = ['<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="20" y1="20" x2="100" y2="100">'
            '<stop offset="0" stop-color="#ffe39a"/><stop offset="0.5" stop-color="#d9a743"/>'
            '<stop offset="1" stop-color="#b7842c"/></linearGradient>']
    body = [
        '<circle cx="60" cy="60" r="56" fill="#4a2110"/>',
        '<circle cx="60" cy="60" r="51" fill="none" stroke="url(#brass)" stroke-width="5"/>',
        '<path d="M40 40 L80 80 M80 40 L40 80" stroke="#FFF1CF" stroke-width="11" stroke-linecap="round"/>',
    ]
    return svg(120, 120, defs, body)


def pill():
    # The countdown's dark pill with a brass edge.
    defs = []
    body = ['<rect x="3" y="3" width="594" height="114" rx="57" fill="#1a0a05" fill-opacity="0.85" '
            'stroke="#d9a743" stroke-width="4"/>']
    return svg(600, 120, defs, body)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    folder = os.path.join(assets, "Sprites", "Ads")
    os.makedirs(folder, exist_ok=True)
    pictures = {
        "Backdrop": backdrop(),
        "PromoBoard": promo_board(),
        "PuckWhite": piece("#fffaf0", "#f1e4c8", "#b89d6e", "#c9a66b"),
        "PuckBlack": piece("#6b5a50", "#2e2420", "#120c0a", "#8a7a70"),
        "PuckRed": piece("#ff7a6a", "#c8321f", "#7d1a12", "#ffd0c0"),
        "Striker": piece("#fffbe6", "#ffe39a", "#b7842c", "#b3261b"),
        "Close": close_button(),
        "Pill": pill(),
    }
    for name, text in pictures.items():
        path = os.path.join(folder, name + ".svg")
        with open(path, "w") as out:
            out.write(text)
        print(path)


if __name__ == "__main__":
    main()
