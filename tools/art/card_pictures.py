#!/usr/bin/env python3
"""Writes the pictures of the reward card and of the store page (Sprites/Card/..., Sprites/Store/...).

The SVGs are committed; run this again after changing a design:
    python3 tools/art/card_pictures.py [ASSETS_DIR]

Same rules as ui_pictures.py: shapes and user-space gradients only, no letters, light from the
top left, outlines a darker shade of the fill, the palette and the quality table of
docs/art-direction.md. The card is 520 x 700 layout units; its pictures are drawn at that size.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_pictures import lin, padlock, rad, shade, star, svg, write  # noqa: E402

W, H = 520, 700
BRASS = ("#ffe39a", "#d9a743", "#b7842c")

# Quality: frame colour, frame edge, card background (darkening towards the frame's colour).
QUALITY = {
    "Standard": ("#9aa3ad", "#5f6770", ("#4b545e", "#262c33")),
    "Rare": ("#3d8be0", "#1f4f8f", ("#1f4f8f", "#0f2748")),
    "Epic": ("#9b4fd6", "#5a2384", ("#55237e", "#2a0f40")),
    "Legend": ("#f0a830", "#9a5e12", ("#7a4a10", "#3a1f05")),
}
# Where the item's picture sits on the card (the art's centre), in picture pixels.
ART_Y = 255


def card_body(gid, colors, radius=36):
    defs = [lin(gid, 0, 0, W, H, [(0, colors[0]), (1, colors[1])]),
            rad(gid + "s", 170, 160, 420, [(0, "#ffffff", 0.18), (1, "#ffffff", 0)])]
    body = ['<rect x="6" y="6" width="%d" height="%d" rx="%d" fill="url(#%s)"/>' % (W - 12, H - 12, radius, gid),
            '<rect x="6" y="6" width="%d" height="%d" rx="%d" fill="url(#%ss)"/>' % (W - 12, H - 12, radius, gid)]
    return defs, body


def rim(colour, edge, inset, width, radius, opacity=1.0):
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-opacity="%g"/>' % (inset, inset, W - 2 * inset, H - 2 * inset, radius, colour, width, opacity)
            + '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="2"/>'
            % (inset - width / 2, inset - width / 2, W - 2 * inset + width, H - 2 * inset + width, radius + width / 2,
               edge))


def gem_stud(cx, cy, r, fill, edge):
    pts = "%g,%g %g,%g %g,%g %g,%g" % (cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy)
    return ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (pts, fill, edge),
            '<polygon points="%g,%g %g,%g %g,%g" fill="#fff" fill-opacity="0.55"/>'
            % (cx - r * 0.55, cy - r * 0.1, cx, cy - r * 0.7, cx + r * 0.1, cy - r * 0.2)]


def rays(cx, cy, r_in, r_out, count, colour, opacity):
    out = []
    for i in range(count):
        a0 = math.radians(i * 360 / count - 360 / count / 4)
        a1 = math.radians(i * 360 / count + 360 / count / 4)
        pts = [(cx + r_in * math.cos(a0), cy + r_in * math.sin(a0)), (cx + r_out * math.cos(a0), cy + r_out * math.sin(a0)),
               (cx + r_out * math.cos(a1), cy + r_out * math.sin(a1)), (cx + r_in * math.cos(a1), cy + r_in * math.sin(a1))]
        out.append('<polygon points="%s" fill="%s" fill-opacity="%g"/>'
                   % (" ".join("%.1f,%.1f" % p for p in pts), colour, opacity))
    return out


def front(quality):
    colour, edge, background = QUALITY[quality]
    defs, body = card_body("bg", background)
    light = shade(colour, 1.45)
    defs.append(lin("frame", 0, 0, W, H, [(0, light), (0.5, colour), (1, edge)]))
    # The art's stage: a soft spot of the quality's colour behind the item.
    defs.append(rad("stage", W / 2, ART_Y, 210, [(0, light, 0.45), (1, colour, 0)]))
    if quality == "Legend":
        body += rays(W / 2, ART_Y, 60, 250, 18, "#ffe08a", 0.22)
    body.append('<circle cx="%d" cy="%d" r="200" fill="url(#stage)"/>' % (W / 2, ART_Y))
    # The lower band where the level, the progress and the properties are read.
    body.append('<rect x="34" y="420" width="%d" height="250" rx="22" fill="#000" fill-opacity="0.28"/>' % (W - 68))
    # The title band at the top.
    body.append('<rect x="34" y="28" width="%d" height="96" rx="20" fill="#000" fill-opacity="0.22"/>' % (W - 68))
    body.append(rim("url(#frame)", edge, 14, 14, 30))
    if quality in ("Rare", "Epic", "Legend"):
        body.append('<rect x="32" y="32" width="%d" height="%d" rx="18" fill="none" stroke="%s" stroke-width="4" '
                    'stroke-opacity="0.9"/>' % (W - 64, H - 64, light))
    if quality in ("Epic", "Legend"):
        body.append('<rect x="40" y="40" width="%d" height="%d" rx="14" fill="none" stroke="%s" stroke-width="2"/>'
                    % (W - 80, H - 80, edge))
        gem_fill = "#e04a6a" if quality == "Legend" else shade(colour, 1.25)
        for x, y in ((24, 24), (W - 24, 24), (24, H - 24), (W - 24, H - 24)):
            body += gem_stud(x, y, 18, gem_fill, edge)
    if quality == "Legend":
        # Notched beads along the ornate rim.
        for i in range(1, 8):
            x = 24 + i * (W - 48) / 8
            for y in (14, H - 14):
                body.append('<circle cx="%.1f" cy="%d" r="6" fill="#ffe08a" stroke="%s" stroke-width="2"/>' % (x, y, edge))
        for i in range(1, 11):
            y = 24 + i * (H - 48) / 11
            for x in (14, W - 14):
                body.append('<circle cx="%d" cy="%.1f" r="6" fill="#ffe08a" stroke="%s" stroke-width="2"/>' % (x, y, edge))
    # Highlight of the light from the top left.
    body.append('<path d="M40 90 C60 50 110 34 170 32" fill="none" stroke="#fff" stroke-opacity="0.35" '
                'stroke-width="8" stroke-linecap="round"/>')
    return svg(W, H, body, defs)


def back():
    defs, body = card_body("bg", ("#5a2a12", "#2a1208"))
    defs.append(lin("frame", 0, 0, W, H, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]))
    body.append(rim("url(#frame)", "#7a531a", 14, 12, 30))
    cx, cy = W / 2, H / 2
    # A carrom board's centre: the circle, the rosette and the queen's spot, in brass on dark wood.
    body.append('<circle cx="%d" cy="%d" r="150" fill="none" stroke="#d9a743" stroke-width="6"/>' % (cx, cy))
    body.append('<circle cx="%d" cy="%d" r="128" fill="none" stroke="#d9a743" stroke-width="2" stroke-opacity="0.6"/>'
                % (cx, cy))
    for i in range(8):
        a = i * 45
        body.append('<ellipse cx="%d" cy="%d" rx="22" ry="92" fill="#d9a743" fill-opacity="0.35" stroke="#b7842c" '
                    'stroke-width="2" transform="rotate(%d %d %d) translate(0 -40)"/>' % (cx, cy, a, cx, cy))
    body.append('<circle cx="%d" cy="%d" r="30" fill="#b3261b" stroke="#7d1a12" stroke-width="4"/>' % (cx, cy))
    for x, y in ((70, 70), (W - 70, 70), (70, H - 70), (W - 70, H - 70)):
        body.append('<circle cx="%d" cy="%d" r="20" fill="#1a0a05" stroke="#b7842c" stroke-width="5"/>' % (x, y))
    return svg(W, H, body, defs)


def question():
    defs, body = card_body("bg", ("#3a2a5e", "#160f2a"))
    defs.append(lin("frame", 0, 0, W, H, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]))
    defs.append(lin("mark", 0, 120, 0, 460, [(0, "#fff3b0"), (1, "#d9981e")]))
    defs.append(rad("glow", W / 2, 270, 220, [(0, "#ffe39a", 0.35), (1, "#ffe39a", 0)]))
    body.append('<circle cx="%d" cy="270" r="220" fill="url(#glow)"/>' % (W / 2))
    body += rays(W / 2, 270, 80, 260, 16, "#ffe39a", 0.10)
    body.append(rim("url(#frame)", "#7a531a", 14, 12, 30))
    # A question mark drawn as a hook and a dot (a shape, not a letter of any script).
    hook = "M190 200 C190 130 330 120 330 200 C330 250 262 258 262 320 V340"
    body.append('<path d="%s" fill="none" stroke="#5a3a0a" stroke-width="62" stroke-linecap="round" '
                'transform="translate(6 8)" stroke-opacity="0.5"/>' % hook)
    body.append('<path d="%s" fill="none" stroke="url(#mark)" stroke-width="52" stroke-linecap="round"/>' % hook)
    body.append('<circle cx="262" cy="420" r="32" fill="url(#mark)" stroke="#9a5e12" stroke-width="4"/>')
    return svg(W, H, body, defs)


def info_panel():
    w, h = 460, 90
    return svg(w, h, ['<rect x="2" y="2" width="%d" height="%d" rx="20" fill="#1a0a05" fill-opacity="0.55" '
                      'stroke="#d9a743" stroke-opacity="0.5" stroke-width="3"/>' % (w - 4, h - 4)])


def bar(w, h, colours, track=False):
    r = h / 2
    if track:
        return svg(w, h, ['<rect x="1" y="1" width="%g" height="%g" rx="%g" fill="#0d0603" fill-opacity="0.8" '
                          'stroke="#d9a743" stroke-opacity="0.6" stroke-width="2"/>' % (w - 2, h - 2, r - 1)])
    defs = [lin("f", 0, 0, 0, h, [(0, colours[0]), (1, colours[1])])]
    return svg(w, h, ['<rect x="3" y="3" width="%g" height="%g" rx="%g" fill="url(#f)"/>' % (w - 6, h - 6, r - 3),
                      '<rect x="%g" y="5" width="%g" height="%g" rx="%g" fill="#fff" fill-opacity="0.35"/>'
                      % (r, w - 2 * r, h * 0.22, h * 0.11)], defs)


def property_icon(kind):
    defs = [lin("d", 0, 0, 64, 64, [(0, "#fbe7bf"), (1, "#d9a066")])]
    body = ['<circle cx="32" cy="32" r="29" fill="#7a3b1c" stroke="#d9a743" stroke-width="4"/>']
    if kind == "Force":
        # A striker with the speed lines of a hard shot.
        body += ['<circle cx="38" cy="32" r="13" fill="url(#d)" stroke="#a8683a" stroke-width="2"/>',
                 '<path d="M10 24 H22 M8 32 H22 M10 40 H22" stroke="#ffe39a" stroke-width="4" stroke-linecap="round"/>']
    elif kind == "Aim":
        body += ['<circle cx="32" cy="32" r="15" fill="none" stroke="#ffe39a" stroke-width="4"/>',
                 '<path d="M32 10 V22 M32 42 V54 M10 32 H22 M42 32 H54" stroke="#ffe39a" stroke-width="4" '
                 'stroke-linecap="round"/>',
                 '<circle cx="32" cy="32" r="4" fill="#b3261b"/>']
    else:
        body += ['<circle cx="32" cy="32" r="18" fill="url(#d)" stroke="#a8683a" stroke-width="2"/>',
                 '<path d="M32 20 V32 L41 38" fill="none" stroke="#3b1d0e" stroke-width="4" stroke-linecap="round" '
                 'stroke-linejoin="round"/>']
    return svg(64, 64, body, defs)


def video_icon():
    defs = [lin("v", 0, 0, 80, 64, [(0, "#fff3b0"), (1, "#e0ad4a")])]
    return svg(80, 64, ['<rect x="4" y="10" width="52" height="44" rx="10" fill="url(#v)" stroke="#7a4f12" stroke-width="3"/>',
                        '<polygon points="56,26 76,14 76,50 56,38" fill="url(#v)" stroke="#7a4f12" stroke-width="3" '
                        'stroke-linejoin="round"/>',
                        '<polygon points="24,22 40,32 24,42" fill="#7a3b1c"/>'], defs)


def count_badge():
    w, h = 132, 72
    defs = [lin("b", 0, 0, 0, h, [(0, "#b3261b"), (1, "#7d1a12")])]
    return svg(w, h, ['<rect x="4" y="6" width="%d" height="%d" rx="%d" fill="#000" fill-opacity="0.3"/>'
                      % (w - 6, h - 8, (h - 8) / 2),
                      '<rect x="2" y="2" width="%d" height="%d" rx="%d" fill="url(#b)" stroke="#ffe39a" '
                      'stroke-width="4"/>' % (w - 6, h - 8, (h - 8) / 2)], defs)


# ---------------------------------------------------------------- store page

def chest_tile(colours):
    w, h = 320, 470
    defs = [lin("t", 0, 0, w, h, [(0, colours[0]), (1, colours[1])]),
            lin("b", 0, 0, w, h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])]),
            rad("g", w / 2, 190, 150, [(0, "#ffe39a", 0.4), (1, "#ffe39a", 0)])]
    return svg(w, h, ['<rect x="4" y="4" width="%d" height="%d" rx="30" fill="url(#t)" stroke="url(#b)" stroke-width="6"/>'
                      % (w - 8, h - 8),
                      '<circle cx="%d" cy="190" r="150" fill="url(#g)"/>' % (w / 2),
                      '<rect x="24" y="360" width="%d" height="86" rx="24" fill="#000" fill-opacity="0.35"/>' % (w - 48),
                      '<rect x="16" y="16" width="%d" height="%d" rx="22" fill="none" stroke="#ffe39a" '
                      'stroke-opacity="0.35" stroke-width="2"/>' % (w - 32, h - 32)], defs)


def flag():
    # A brass pennant on a pole with a scroll on it: "about this chest".
    defs = [lin("p", 0, 0, 96, 96, [(0, "#ffe39a"), (0.5, "#d9a743"), (1, "#b7842c")])]
    return svg(96, 96, ['<circle cx="50" cy="50" r="44" fill="#000" fill-opacity="0.3"/>',
                        '<circle cx="48" cy="48" r="44" fill="url(#p)" stroke="#7a531a" stroke-width="4"/>',
                        '<circle cx="48" cy="48" r="35" fill="#1f5b3a"/>',
                        '<rect x="30" y="24" width="36" height="46" rx="5" fill="#fbe7bf" stroke="#b7842c" stroke-width="3"/>',
                        '<path d="M37 36 H59 M37 46 H59 M37 56 H53" stroke="#1f5b3a" stroke-width="4" '
                        'stroke-linecap="round"/>'], defs)


def free_rewards_panel():
    w, h = 960, 300
    defs = [lin("s", 0, 0, w, h, [(0, "#2f5d2a"), (1, "#173016")]),
            lin("b", 0, 0, w, h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    return svg(w, h, ['<rect x="4" y="4" width="%d" height="%d" rx="30" fill="url(#s)" fill-opacity="0.85" '
                      'stroke="url(#b)" stroke-width="5"/>' % (w - 8, h - 8),
                      '<rect x="16" y="16" width="%d" height="%d" rx="22" fill="none" stroke="#ffe39a" '
                      'stroke-opacity="0.3" stroke-width="2" stroke-dasharray="14 10"/>' % (w - 32, h - 32)], defs)


def light():
    return svg(800, 800, ['<defs>%s</defs>' % rad("l", 400, 400, 400, [(0, "#fff3b0", 0.55), (1, "#fff3b0", 0)]),
                          '<circle cx="400" cy="400" r="400" fill="url(#l)"/>'] + rays(400, 400, 90, 400, 20, "#fff3b0", 0.08))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for quality in QUALITY:
        write(root, "Sprites/Card/Front" + quality, front(quality))
    write(root, "Sprites/Card/Back", back())
    write(root, "Sprites/Card/Question", question())
    write(root, "Sprites/Card/InfoPanel", info_panel())
    write(root, "Sprites/Card/Lock", padlock())
    write(root, "Sprites/Card/ProgressTrack", bar(420, 48, None, track=True))
    write(root, "Sprites/Card/ProgressFill", bar(420, 48, ("#7be07b", "#2f9a3a")))
    write(root, "Sprites/Card/ProgressFull", bar(420, 48, ("#ffe08a", "#d9981e")))
    write(root, "Sprites/Card/PropertyTrack", bar(300, 26, None, track=True))
    write(root, "Sprites/Card/PropertyFill", bar(300, 26, ("#ffd36b", "#c98b1e")))
    write(root, "Sprites/Card/PropertyBasic", bar(300, 26, ("#c98b4f", "#8c4a22")))
    write(root, "Sprites/Card/PropertyNext", bar(300, 26, ("#b8ffd6", "#3fcf80")))
    for kind in ("Force", "Aim", "Time"):
        write(root, "Sprites/Card/Icon" + kind, property_icon(kind))
    write(root, "Sprites/Card/Video", video_icon())
    write(root, "Sprites/Card/CountBadge", count_badge())
    write(root, "Sprites/Store/ChestTileTree", chest_tile(("#5e7a2a", "#2a3d12")))
    write(root, "Sprites/Store/ChestTileSilver", chest_tile(("#5f6f82", "#262f3b")))
    write(root, "Sprites/Store/ChestTileGold", chest_tile(("#9a6a12", "#4a2e05")))
    write(root, "Sprites/Store/Flag", flag())
    write(root, "Sprites/Store/FreeRewardsPanel", free_rewards_panel())
    write(root, "Sprites/Store/Light", light())


if __name__ == "__main__":
    main()
