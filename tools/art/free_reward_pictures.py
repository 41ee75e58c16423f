#!/usr/bin/env python3
"""Writes the pictures of the free rewards: the free-coin ladder's rows, gift box, coin stack,
countdown face, taken mark, shade and badge, the coin shortage's light (under Sprites/FreeCoin/),
and the daily free pack's band, light, coin and gem heaps and its store button, open and taken
(under Sprites/DailyPack/).

The SVGs are committed; run this again after changing the design:
    python3 tools/art/free_reward_pictures.py [ASSETS_DIR]

Only what SDL_image's nanosvg draws correctly: paths and basic shapes, gradients in user-space
coordinates, no text, no filters. Light comes from the top left (docs/art-direction.md).
"""

import math
import os
import sys

BRASS = ('<stop offset="0" stop-color="#ffe39a"/><stop offset="0.5" stop-color="#d9a743"/>'
         '<stop offset="1" stop-color="#b7842c"/>')


def svg(width, height, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n  <defs>\n    %s\n'
            '  </defs>\n  %s\n</svg>\n' % (width, height, width, height, "\n    ".join(defs), "\n  ".join(body)))


def coin(cx, cy, r, gid):
    """One coin seen from the front: brass rim, darker face, a star and a highlight."""
    star = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r * (0.45 if i % 2 == 0 else 0.2)
        star.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return ['<circle cx="%g" cy="%g" r="%g" fill="#000" fill-opacity="0.25"/>' % (cx + r * 0.06, cy + r * 0.07, r),
            '<circle cx="%g" cy="%g" r="%g" fill="url(#%s)" stroke="#8a5310" stroke-width="%g"/>'
            % (cx, cy, r, gid, r * 0.07),
            '<circle cx="%g" cy="%g" r="%g" fill="#e9ad2e" stroke="#a8670f" stroke-width="%g"/>'
            % (cx, cy, r * 0.72, r * 0.06),
            '<polygon points="%s" fill="#fff3b0" stroke="#a8670f" stroke-width="%g" stroke-linejoin="round"/>'
            % (" ".join(star), r * 0.05),
            '<path d="M%g %g A%g %g 0 0 1 %g %g" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="%g" '
            'stroke-linecap="round"/>' % (cx - r * 0.65, cy - r * 0.2, r * 0.7, r * 0.7, cx - r * 0.1, cy - r * 0.72,
                                          r * 0.1)]


def coin_gradient(gid, x1, y1, x2, y2):
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g">'
            '<stop offset="0" stop-color="#fff3b0"/><stop offset="0.45" stop-color="#f5c542"/>'
            '<stop offset="1" stop-color="#b7842c"/></linearGradient>' % (gid, x1, y1, x2, y2))


def coin_edge(cx, cy, rx, ry):
    """A coin lying flat, seen from the side: the lower rim shows as a brass band."""
    return ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#b7842c" stroke="#8a5310" stroke-width="3"/>'
            % (cx, cy + ry * 0.55, rx, ry),
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#flat)" stroke="#8a5310" stroke-width="3"/>'
            % (cx, cy, rx, ry),
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="#a8670f" stroke-width="2"/>'
            % (cx, cy, rx * 0.7, ry * 0.7)]


def coin_stack():
    """Coins stacked in three piles, one coin leaning in front (the ladder's and the store's coin picture)."""
    defs = ['<linearGradient id="flat" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="160" y2="160">'
            '<stop offset="0" stop-color="#fff3b0"/><stop offset="1" stop-color="#e0a73a"/></linearGradient>',
            coin_gradient("front", 60, 70, 150, 160)]
    body = ['<ellipse cx="84" cy="150" rx="70" ry="9" fill="#000" fill-opacity="0.3"/>']
    for x, count in ((48, 4), (112, 3)):
        for i in range(count):
            body += coin_edge(x, 138 - i * 14, 34, 12)
    body += coin(98, 108, 40, "front")
    return svg(160, 160, defs, body)


def gift():
    """The timed gift: a red lacquer box with a brass ribbon and bow."""
    defs = ['<linearGradient id="box" gradientUnits="userSpaceOnUse" x1="20" y1="60" x2="140" y2="160">'
            '<stop offset="0" stop-color="#d9443a"/><stop offset="1" stop-color="#7d1a12"/></linearGradient>',
            '<linearGradient id="lid" gradientUnits="userSpaceOnUse" x1="14" y1="50" x2="146" y2="80">'
            '<stop offset="0" stop-color="#e85a4e"/><stop offset="1" stop-color="#9c2318"/></linearGradient>',
            '<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="40" y1="10" x2="120" y2="160">'
            + BRASS + '</linearGradient>']
    body = ['<ellipse cx="84" cy="152" rx="66" ry="8" fill="#000" fill-opacity="0.3"/>',
            '<rect x="24" y="74" width="112" height="76" rx="6" fill="url(#box)" stroke="#5e140d" stroke-width="4"/>',
            '<rect x="16" y="54" width="128" height="28" rx="6" fill="url(#lid)" stroke="#5e140d" stroke-width="4"/>',
            '<rect x="70" y="54" width="20" height="96" fill="url(#brass)" stroke="#8a5310" stroke-width="2"/>',
            '<path d="M80 54 C60 20 30 28 44 46 C52 56 70 56 80 54 Z" fill="url(#brass)" stroke="#8a5310" '
            'stroke-width="3"/>',
            '<path d="M80 54 C100 20 130 28 116 46 C108 56 90 56 80 54 Z" fill="url(#brass)" stroke="#8a5310" '
            'stroke-width="3"/>',
            '<circle cx="80" cy="54" r="9" fill="#ffe39a" stroke="#8a5310" stroke-width="3"/>',
            '<ellipse cx="42" cy="64" rx="16" ry="5" fill="#fff" fill-opacity="0.4"/>']
    return svg(160, 160, defs, body)


def row():
    """A ladder row: a dark-wood plate with a brass edge."""
    defs = ['<linearGradient id="wood" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="820" y2="172">'
            '<stop offset="0" stop-color="#7a3b1c"/><stop offset="1" stop-color="#4a2110"/></linearGradient>',
            '<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="820" y2="172">'
            + BRASS + '</linearGradient>']
    body = ['<rect x="3" y="3" width="814" height="166" rx="26" fill="url(#wood)" stroke="url(#brass)" '
            'stroke-width="5"/>',
            '<rect x="18" y="16" width="784" height="40" rx="18" fill="#fff" fill-opacity="0.06"/>']
    return svg(820, 172, defs, body)


def shade():
    """Laid over a row that cannot be taken yet, or is taken: the row shows through, darkened."""
    return svg(820, 172, [], ['<rect x="0" y="0" width="820" height="172" rx="26" fill="#1a0a05" '
                              'fill-opacity="0.62"/>'])


def time_face():
    """The gift's countdown face: a dark pill with a brass edge (the text is a label)."""
    defs = ['<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="270" y2="124">'
            + BRASS + '</linearGradient>']
    body = ['<rect x="4" y="4" width="262" height="116" rx="58" fill="#2a1008" stroke="url(#brass)" '
            'stroke-width="5"/>']
    return svg(270, 124, defs, body)


def taken():
    """The taken mark: a green disc in a brass ring with a cream tick."""
    defs = ['<linearGradient id="green" gradientUnits="userSpaceOnUse" x1="20" y1="20" x2="100" y2="100">'
            '<stop offset="0" stop-color="#4cc784"/><stop offset="1" stop-color="#13703f"/></linearGradient>',
            '<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="116" y2="116">'
            + BRASS + '</linearGradient>']
    body = ['<circle cx="61" cy="62" r="52" fill="#000" fill-opacity="0.3"/>',
            '<circle cx="58" cy="58" r="52" fill="url(#brass)" stroke="#8a5310" stroke-width="3"/>',
            '<circle cx="58" cy="58" r="42" fill="url(#green)" stroke="#0c4d2b" stroke-width="3"/>',
            '<path d="M34 60 L51 77 L83 42" fill="none" stroke="#fff1cf" stroke-width="12" stroke-linecap="round" '
            'stroke-linejoin="round"/>']
    return svg(116, 116, defs, body)


def badge():
    """The free-coin button's badge: the number sits on a lacquer-red disc in a brass ring."""
    defs = ['<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="64" y2="64">'
            + BRASS + '</linearGradient>',
            '<radialGradient id="red" gradientUnits="userSpaceOnUse" cx="24" cy="22" r="34">'
            '<stop offset="0" stop-color="#e0493c"/><stop offset="1" stop-color="#7d1a12"/></radialGradient>']
    body = ['<circle cx="32" cy="32" r="30" fill="url(#brass)"/>',
            '<circle cx="32" cy="32" r="24" fill="url(#red)"/>']
    return svg(64, 64, defs, body)


def rays(size, count, colour, opacity, inner, core_opacity):
    """A wheel of soft rays around a warm core (brass and cream, never white)."""
    c = size / 2
    defs = ['<radialGradient id="core" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">'
            '<stop offset="0" stop-color="#fff1cf" stop-opacity="%g"/><stop offset="1" stop-color="%s" '
            'stop-opacity="0"/></radialGradient>' % (c, c, c, core_opacity, colour)]
    body = []
    half = math.pi / count / 2
    for i in range(count):
        a = 2 * math.pi * i / count
        x1, y1 = c + c * math.cos(a - half), c + c * math.sin(a - half)
        x2, y2 = c + c * math.cos(a + half), c + c * math.sin(a + half)
        ix, iy = c + inner * math.cos(a), c + inner * math.sin(a)
        body.append('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s" fill-opacity="%g"/>'
                    % (ix, iy, x1, y1, x2, y2, colour, opacity))
    body.append('<circle cx="%g" cy="%g" r="%g" fill="url(#core)"/>' % (c, c, c))
    return svg(size, size, defs, body)


def band():
    """The daily pack's band: dark lacquer between two brass rules (stretched from 18 to 396 units high)."""
    defs = ['<linearGradient id="lacquer" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="396">'
            '<stop offset="0" stop-color="#4a2110"/><stop offset="0.5" stop-color="#7a3b1c"/>'
            '<stop offset="1" stop-color="#4a2110"/></linearGradient>',
            '<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="1080" y2="0">'
            '<stop offset="0" stop-color="#b7842c" stop-opacity="0"/><stop offset="0.5" stop-color="#ffe39a"/>'
            '<stop offset="1" stop-color="#b7842c" stop-opacity="0"/></linearGradient>']
    body = ['<rect x="0" y="0" width="1080" height="396" fill="url(#lacquer)" fill-opacity="0.92"/>',
            '<rect x="0" y="0" width="1080" height="8" fill="url(#brass)"/>',
            '<rect x="0" y="388" width="1080" height="8" fill="url(#brass)"/>']
    return svg(1080, 396, defs, body)


def coin_heap():
    """A heap of coins for the daily pack."""
    defs = ['<linearGradient id="flat" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="230" y2="230">'
            '<stop offset="0" stop-color="#fff3b0"/><stop offset="1" stop-color="#e0a73a"/></linearGradient>',
            coin_gradient("front", 70, 60, 190, 190)]
    body = ['<ellipse cx="118" cy="206" rx="100" ry="14" fill="#000" fill-opacity="0.3"/>']
    for x, y in ((60, 190), (118, 196), (176, 190), (88, 172), (148, 172), (118, 152)):
        body += coin_edge(x, y, 44, 15)
    body += coin(118, 100, 60, "front")
    return svg(236, 236, defs, body)


def gem(cx, cy, s):
    """One cut gem in the game's green, s = its width."""
    k = s / 128.0

    def pts(values):
        return " ".join("%.1f,%.1f" % (cx + (values[i] - 64) * k, cy + (values[i + 1] - 64) * k)
                        for i in range(0, len(values), 2))
    return ['<polygon points="%s" fill="#1f8f55" stroke="#0c4d2b" stroke-width="%g" stroke-linejoin="round"/>'
            % (pts([40, 8, 88, 8, 120, 40, 120, 88, 88, 120, 40, 120, 8, 88, 8, 40]), 4 * k),
            '<polygon points="%s" fill="#8ff0b8"/>' % pts([40, 8, 88, 8, 80, 30, 48, 30]),
            '<polygon points="%s" fill="#b8ffd6"/>' % pts([8, 40, 40, 8, 48, 30, 30, 48]),
            '<polygon points="%s" fill="#13703f"/>' % pts([120, 88, 88, 120, 80, 98, 98, 80]),
            '<polygon points="%s" fill="#3fcf80"/>' % pts([48, 30, 80, 30, 98, 48, 98, 80, 80, 98, 48, 98, 30, 80,
                                                          30, 48]),
            '<polygon points="%s" fill="#fff" fill-opacity="0.75"/>' % pts([38, 44, 56, 34, 62, 40, 44, 52])]


def gem_heap():
    body = ['<ellipse cx="118" cy="206" rx="96" ry="14" fill="#000" fill-opacity="0.3"/>']
    for x, y, s in ((62, 170, 70), (174, 170, 70), (118, 178, 64), (118, 112, 110)):
        body += gem(x, y, s)
    return svg(236, 236, [], body)


def pack(taken_today):
    """The store's daily pack: a brass-bound mahogany crate with a red seal; taken, it stands open and empty."""
    defs = ['<linearGradient id="wood" gradientUnits="userSpaceOnUse" x1="10" y1="40" x2="150" y2="160">'
            '<stop offset="0" stop-color="#c98b4f"/><stop offset="1" stop-color="#7a3b1c"/></linearGradient>',
            '<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="160" y2="160">'
            + BRASS + '</linearGradient>']
    body = ['<ellipse cx="84" cy="152" rx="66" ry="8" fill="#000" fill-opacity="0.3"/>',
            '<rect x="20" y="70" width="120" height="80" rx="8" fill="url(#wood)" stroke="#4a2110" '
            'stroke-width="4"/>',
            '<rect x="20" y="100" width="120" height="10" fill="url(#brass)"/>']
    if taken_today:
        body += ['<path d="M20 70 L36 30 L150 30 L140 70 Z" fill="#4a2110" stroke="#2a1008" stroke-width="4" '
                 'stroke-linejoin="round"/>',
                 '<rect x="28" y="74" width="104" height="20" fill="#2a1008"/>']
    else:
        body += ['<rect x="14" y="52" width="132" height="26" rx="6" fill="url(#wood)" stroke="#4a2110" '
                 'stroke-width="4"/>',
                 '<rect x="72" y="52" width="16" height="98" fill="url(#brass)"/>',
                 '<circle cx="80" cy="104" r="14" fill="#b3261b" stroke="#7d1a12" stroke-width="3"/>',
                 '<ellipse cx="40" cy="60" rx="18" ry="5" fill="#fff" fill-opacity="0.4"/>']
        for i in range(4):
            a = -math.pi / 2 + (i - 1.5) * 0.5
            body.append('<path d="M%.1f %.1f L%.1f %.1f" stroke="#ffe39a" stroke-width="5" stroke-linecap="round"/>'
                        % (80 + 34 * math.cos(a), 44 + 34 * math.sin(a), 80 + 50 * math.cos(a),
                           44 + 50 * math.sin(a)))
    return svg(160, 160, defs, body)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    pictures = {
        "Sprites/FreeCoin/Row": row(),
        "Sprites/FreeCoin/Shade": shade(),
        "Sprites/FreeCoin/Gift": gift(),
        "Sprites/FreeCoin/Coins": coin_stack(),
        "Sprites/FreeCoin/TimeFace": time_face(),
        "Sprites/FreeCoin/Taken": taken(),
        "Sprites/FreeCoin/Badge": badge(),
        "Sprites/FreeCoin/ShortageLight": rays(330, 16, "#ffe39a", 0.35, 30, 0.9),
        "Sprites/DailyPack/Band": band(),
        "Sprites/DailyPack/Light": rays(560, 20, "#ffd36b", 0.28, 50, 0.8),
        "Sprites/DailyPack/Coins": coin_heap(),
        "Sprites/DailyPack/Gems": gem_heap(),
        "Sprites/DailyPack/Pack": pack(False),
        "Sprites/DailyPack/PackTaken": pack(True),
    }
    for name, text in pictures.items():
        path = os.path.join(assets, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()
