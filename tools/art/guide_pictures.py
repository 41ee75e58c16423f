#!/usr/bin/env python3
"""Writes the tutorial's pictures: the pointing finger of the two demonstrations, the glow over the
target pocket, the glow behind the held slider grip, the instruction plate and the two popups' art
(a striker and a puck before a pocket; the puck dropped in with a burst of light). No letters.

The SVGs are committed; run this again after changing the design:
    python3 tools/art/guide_pictures.py [ASSETS_DIR]

Only what SDL_image's nanosvg draws correctly: paths and basic shapes, gradients in user-space
coordinates, no text, no filters. Light comes from the top left.
"""

import os
import sys

INK = "#3a1606"
CREAM = "#fff1cf"
GOLD = "#ffd36b"


def svg(width, height, body, defs=()):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <defs>\n    %s\n  </defs>\n  %s\n</svg>\n'
            % (width, height, width, height, "\n    ".join(defs), "\n  ".join(body)))


def finger():
    # A hand pointing up and to the left: the fingertip sits near (30, 14) of 130 x 152, which the
    # code places on the slider's grip and on the striker handle.
    defs = [
        '<linearGradient id="skin" gradientUnits="userSpaceOnUse" x1="20" y1="10" x2="110" y2="150">'
        '<stop offset="0" stop-color="#ffe2c4"/><stop offset="0.6" stop-color="#f6c79c"/>'
        '<stop offset="1" stop-color="#e0a676"/></linearGradient>',
        '<linearGradient id="cuff" gradientUnits="userSpaceOnUse" x1="60" y1="120" x2="120" y2="152">'
        '<stop offset="0" stop-color="#3f8fd8"/><stop offset="1" stop-color="#1f5a99"/></linearGradient>',
    ]
    outline = 'stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"' % INK
    body = [
        # A soft touch ring under the fingertip.
        '<circle cx="30" cy="16" r="14" fill="#ffffff" fill-opacity="0.35"/>',
        '<circle cx="30" cy="16" r="8" fill="#ffffff" fill-opacity="0.55"/>',
        # The index finger, the fist and the folded fingers.
        '<path d="M22 22 C20 12 34 6 39 16 L58 62 C62 56 74 56 78 64 C82 58 94 60 96 68 '
        'C100 64 112 66 112 76 L114 104 C114 122 104 132 90 136 L70 138 C58 138 50 130 46 120 '
        'L36 92 C32 82 40 76 48 82 L52 88 Z" fill="url(#skin)" %s/>' % outline,
        '<path d="M58 62 L66 84" fill="none" %s/>' % outline,
        '<path d="M78 64 L84 86" fill="none" %s/>' % outline,
        '<path d="M96 68 L100 88" fill="none" %s/>' % outline,
        # The nail.
        '<path d="M26 18 C26 12 33 10 35 16 L37 22 C33 24 29 24 27 22 Z" fill="#fff6ec" '
        'stroke="#c98b5c" stroke-width="2"/>',
        # The sleeve's cuff.
        '<path d="M62 136 L96 134 L104 150 L66 152 Z" fill="url(#cuff)" %s/>' % outline,
    ]
    return svg(130, 152, body, defs)


def hole_light():
    defs = [
        '<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="100" cy="100" r="100">'
        '<stop offset="0" stop-color="#fff6c8" stop-opacity="0"/>'
        '<stop offset="0.34" stop-color="#fff6c8" stop-opacity="0"/>'
        '<stop offset="0.46" stop-color="#ffe27a" stop-opacity="0.95"/>'
        '<stop offset="0.62" stop-color="#ffc23d" stop-opacity="0.6"/>'
        '<stop offset="1" stop-color="#ff9d1a" stop-opacity="0"/></radialGradient>',
    ]
    body = [
        '<circle cx="100" cy="100" r="100" fill="url(#glow)"/>',
        '<circle cx="100" cy="100" r="44" fill="none" stroke="#fff3b0" stroke-width="5" stroke-opacity="0.9"/>',
    ]
    return svg(200, 200, body, defs)


def grip_glow():
    defs = [
        '<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="95" cy="95" r="95">'
        '<stop offset="0.45" stop-color="#ffe9a0" stop-opacity="0.9"/>'
        '<stop offset="0.7" stop-color="#ffc94a" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#ffb020" stop-opacity="0"/></radialGradient>',
    ]
    return svg(190, 190, ['<circle cx="95" cy="95" r="95" fill="url(#glow)"/>'], defs)


def tip_plate():
    defs = [
        '<linearGradient id="wood" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="230">'
        '<stop offset="0" stop-color="#8a4a22"/><stop offset="1" stop-color="#5a2a12"/></linearGradient>',
        '<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="980" y2="230">'
        '<stop offset="0" stop-color="#ffe39a"/><stop offset="0.5" stop-color="#d9a743"/>'
        '<stop offset="1" stop-color="#b7842c"/></linearGradient>',
    ]
    body = [
        '<rect x="6" y="10" width="968" height="216" rx="40" fill="#000000" fill-opacity="0.3"/>',
        '<rect x="4" y="4" width="972" height="214" rx="40" fill="url(#wood)" stroke="url(#brass)" stroke-width="6"/>',
        '<rect x="20" y="20" width="940" height="182" rx="28" fill="none" stroke="#f2c35a" '
        'stroke-width="2" stroke-opacity="0.45"/>',
    ]
    return svg(980, 230, body, defs)


def striker_disc(cx, cy, r):
    return [
        '<circle cx="%g" cy="%g" r="%g" fill="#000000" fill-opacity="0.25"/>' % (cx + 4, cy + 6, r),
        '<circle cx="%g" cy="%g" r="%g" fill="url(#striker)" stroke="#b89a6a" stroke-width="3"/>' % (cx, cy, r),
        '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#c0392b" stroke-width="5"/>' % (cx, cy, r * 0.62),
        '<circle cx="%g" cy="%g" r="%g" fill="#c0392b"/>' % (cx, cy, r * 0.18),
    ]


def puck_disc(cx, cy, r):
    return [
        '<circle cx="%g" cy="%g" r="%g" fill="#000000" fill-opacity="0.25"/>' % (cx + 3, cy + 5, r),
        '<circle cx="%g" cy="%g" r="%g" fill="url(#puck)" stroke="#111111" stroke-width="2"/>' % (cx, cy, r),
        '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#4a4a4a" stroke-width="2"/>' % (cx, cy, r * 0.6),
    ]


DISC_DEFS = [
    '<radialGradient id="striker" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">'
    '<stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#e6d6b4"/></radialGradient>',
    '<radialGradient id="puck" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">'
    '<stop offset="0" stop-color="#5a5a5a"/><stop offset="1" stop-color="#141414"/></radialGradient>',
]


def board_corner(defs):
    defs.append('<linearGradient id="board" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="420" y2="300">'
                '<stop offset="0" stop-color="#f3d9a4"/><stop offset="1" stop-color="#dcb574"/></linearGradient>')
    defs.append('<linearGradient id="frame" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="420" y2="300">'
                '<stop offset="0" stop-color="#8a4a22"/><stop offset="1" stop-color="#4f230e"/></linearGradient>')
    return [
        '<rect x="0" y="0" width="420" height="300" rx="30" fill="url(#frame)"/>',
        '<rect x="26" y="26" width="368" height="248" rx="8" fill="url(#board)"/>',
        # The top-right pocket and the board's red line.
        '<circle cx="356" cy="64" r="34" fill="#1a0c05" stroke="#3a1606" stroke-width="4"/>',
        '<path d="M60 240 L300 240" stroke="#b03a2e" stroke-width="4" fill="none"/>',
        '<path d="M60 226 L300 226" stroke="#b03a2e" stroke-width="2" fill="none"/>',
    ]


def start_art():
    defs = [DISC_DEFS[0] % (140, 200, 50), DISC_DEFS[1] % (262, 116, 30)]
    body = board_corner(defs)
    # The dotted aim from the striker to the puck and on into the pocket.
    body.append('<path d="M160 210 L340 78" stroke="#ffffff" stroke-width="6" stroke-dasharray="4 14" '
                'stroke-linecap="round" fill="none"/>')
    body += puck_disc(270, 122, 26)
    body += striker_disc(150, 212, 40)
    return svg(420, 300, body, defs)


def over_art():
    defs = [DISC_DEFS[0] % (140, 200, 50), DISC_DEFS[1] % (350, 60, 30)]
    body = board_corner(defs)
    # A burst of light over the pocket, the puck dropping in.
    for dx, dy in ((0, -58), (44, -40), (58, 0), (44, 40), (0, 58), (-44, 40), (-58, 0), (-44, -40)):
        body.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
                    % (356 + dx * 0.72, 64 + dy * 0.72, 356 + dx * 1.05, 64 + dy * 1.05, GOLD))
    body += puck_disc(352, 62, 22)
    body += striker_disc(190, 190, 40)
    # Three small stars of praise.
    for cx, cy, r in ((90, 90, 16), (140, 60, 10), (240, 150, 12)):
        body.append('<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="%s"/>'
                    % (cx, cy - r, cx + r * 0.35, cy, cx, cy + r, cx - r * 0.35, cy, CREAM))
        body.append('<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="%s"/>'
                    % (cx - r, cy, cx, cy - r * 0.35, cx + r, cy, cx, cy + r * 0.35, CREAM))
    return svg(420, 300, body, defs)


PICTURES = {
    "Finger": finger,
    "HoleLight": hole_light,
    "GripGlow": grip_glow,
    "TipPlate": tip_plate,
    "StartArt": start_art,
    "OverArt": over_art,
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    folder = os.path.join(assets, "Sprites", "Guide")
    os.makedirs(folder, exist_ok=True)
    for name, draw in PICTURES.items():
        path = os.path.join(folder, name + ".svg")
        with open(path, "w") as out:
            out.write(draw())
        print(path)


if __name__ == "__main__":
    main()
