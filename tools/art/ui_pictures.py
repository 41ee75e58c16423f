#!/usr/bin/env python3
"""Writes the interface pictures: avatars, avatar frames, chests, chest-slot tiles, coin and gem.

The SVGs are committed; run this again after changing a design:
    python3 tools/art/ui_pictures.py [ASSETS_DIR]

The game rasterises SVG with SDL_image's nanosvg, so every picture sticks to what it draws
correctly: paths and basic shapes, gradients in user-space coordinates, no text, no <use>,
no filters or masks. Light comes from the top left; outlines are a darker shade of the fill.
"""

import math
import os
import sys


# ---------------------------------------------------------------- helpers

def shade(color, factor):
    """Darkens (factor < 1) or lightens (factor > 1, towards white) a #rrggbb colour."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (round(c * factor) for c in (r, g, b))
    else:
        t = min(factor - 1, 1)
        r, g, b = (round(c + (255 - c) * t) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def stops(pairs):
    out = []
    for p in pairs:
        offset, color = p[0], p[1]
        opacity = "" if len(p) < 3 else ' stop-opacity="%g"' % p[2]
        out.append('<stop offset="%g" stop-color="%s"%s/>' % (offset, color, opacity))
    return "".join(out)


def lin(gid, x1, y1, x2, y2, pairs):
    return ('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g" gradientUnits="userSpaceOnUse">%s'
            '</linearGradient>' % (gid, x1, y1, x2, y2, stops(pairs)))


def rad(gid, cx, cy, r, pairs):
    return ('<radialGradient id="%s" cx="%g" cy="%g" r="%g" gradientUnits="userSpaceOnUse">%s'
            '</radialGradient>' % (gid, cx, cy, r, stops(pairs)))


def svg(width, height, body, defs=()):
    d = "\n  <defs>\n    " + "\n    ".join(defs) + "\n  </defs>" if defs else ""
    lines = "\n  ".join(body)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s\n  %s\n</svg>\n'
            % (width, height, width, height, d, lines))


def polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star(cx, cy, r_out, r_in, points=5, rotate=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        x, y = polar(cx, cy, r, rotate + i * 180 / points)
        pts.append("%.1f,%.1f" % (x, y))
    return " ".join(pts)


def diamond(cx, cy, rx, ry):
    return "%g,%g %g,%g %g,%g %g,%g" % (cx, cy - ry, cx + rx, cy, cx, cy + ry, cx - rx, cy)


# ---------------------------------------------------------------- avatars
# 256 x 256, the background fills the square so any round crop shows it; the face sits in
# the middle 200 px so a circular crop never cuts it.

INK = "#2b1a12"


def avatar(bg, subject, defs=()):
    base = [rad("bg", 90, 70, 220, [(0, shade(bg, 1.35)), (1, shade(bg, 0.8))])]
    body = ['<rect width="256" height="256" fill="url(#bg)"/>']
    return svg(256, 256, body + subject, base + list(defs))


def eyes(y=120, dx=22, color=INK, r=7):
    return ['<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (128 - dx, y, r - 1, r + 1, color),
            '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (128 + dx, y, r - 1, r + 1, color),
            '<circle cx="%d" cy="%d" r="2.5" fill="#fff"/>' % (128 - dx - 2, y - 3),
            '<circle cx="%d" cy="%d" r="2.5" fill="#fff"/>' % (128 + dx - 2, y - 3)]


def smile(y=146, w=20, depth=16, color="#8a2a1c", width=5):
    return ['<path d="M%d %d Q128 %d %d %d" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>'
            % (128 - w, y, y + depth, 128 + w, y, color, width)]


HAIR_BACK = {
    "long": "M62 124 C54 62 94 42 128 42 C164 42 204 62 194 124 L200 204 C184 210 170 204 164 192 "
            "L92 192 C86 204 72 210 56 204 Z",
    "afro": "M128 24 C184 24 212 62 208 110 C206 140 196 152 184 156 L72 156 C60 152 50 140 48 110 "
            "C44 62 72 24 128 24 Z",
    "bob": "M64 128 C56 66 94 44 128 44 C162 44 200 66 192 128 L194 166 C180 172 170 166 166 158 "
           "L90 158 C86 166 76 172 62 166 Z",
}
HAIR_FRONT = {
    "short": "M70 114 C66 70 96 50 128 50 C162 50 192 70 186 114 C180 96 170 86 150 82 C130 90 100 92 80 88 "
             "C74 96 72 104 70 114 Z",
    "long": "M70 118 C66 72 96 52 128 52 C160 52 190 72 186 118 C178 94 160 80 132 78 C118 92 94 100 70 118 Z",
    "afro": "M72 104 C80 78 102 70 128 70 C154 70 176 78 184 104 C170 92 150 88 128 88 C106 88 86 92 72 104 Z",
    "spiky": "M70 112 L66 80 L84 88 L86 56 L104 72 L114 44 L128 66 L142 44 L152 72 L170 56 L172 88 L190 80 "
             "L186 112 C176 96 156 88 128 88 C100 88 80 96 70 112 Z",
    "bob": "M68 122 C64 72 96 52 128 52 C160 52 192 72 188 122 C182 100 172 90 164 86 L92 86 "
           "C84 90 74 100 68 122 Z",
    "side": "M70 116 C64 70 96 50 130 50 C164 50 192 72 186 112 C176 92 150 80 124 86 C102 90 84 100 70 116 Z",
}


def person(skin, hair, style, shirt, extras=()):
    """A friendly head-and-shoulders figure; extras add headwear, glasses, a beard and so on."""
    dark = shade(skin, 0.78)
    defs = [rad("skin", 104, 96, 90, [(0, shade(skin, 1.12)), (1, skin)]),
            lin("shirt", 0, 186, 0, 256, [(0, shade(shirt, 1.15)), (1, shade(shirt, 0.8))])]
    out = []
    if style in HAIR_BACK:
        out.append('<path d="%s" fill="%s"/>' % (HAIR_BACK[style], hair))
    if "bun" in extras:
        out.append('<circle cx="128" cy="42" r="24" fill="%s" stroke="%s" stroke-width="3"/>'
                   % (hair, shade(hair, 0.7)))
    out += ['<path d="M40 256 C44 208 82 188 128 188 C174 188 212 208 216 256 Z" fill="url(#shirt)" stroke="%s" '
            'stroke-width="4"/>' % shade(shirt, 0.65),
            '<path d="M110 160 L110 192 C118 202 138 202 146 192 L146 160 Z" fill="%s"/>' % dark,
            '<circle cx="72" cy="124" r="13" fill="%s" stroke="%s" stroke-width="3"/>' % (skin, dark),
            '<circle cx="184" cy="124" r="13" fill="%s" stroke="%s" stroke-width="3"/>' % (skin, dark),
            '<ellipse cx="128" cy="118" rx="56" ry="62" fill="url(#skin)" stroke="%s" stroke-width="4"/>' % dark]
    if "earrings" in extras:
        out += ['<circle cx="70" cy="142" r="5" fill="#ffd45a" stroke="#b7842c" stroke-width="2"/>',
                '<circle cx="186" cy="142" r="5" fill="#ffd45a" stroke="#b7842c" stroke-width="2"/>']
    out += ['<circle cx="96" cy="142" r="10" fill="#e0604a" fill-opacity="0.25"/>',
            '<circle cx="160" cy="142" r="10" fill="#e0604a" fill-opacity="0.25"/>']
    out += eyes()
    out.append('<path d="M96 100 Q106 94 116 100 M140 100 Q150 94 160 100" fill="none" stroke="%s" '
               'stroke-width="4" stroke-linecap="round"/>' % shade(hair, 0.8))
    out.append('<path d="M126 124 Q122 136 130 138" fill="none" stroke="%s" stroke-width="3" '
               'stroke-linecap="round"/>' % dark)
    if "beard" in extras:
        out.append('<path d="M74 128 C76 168 100 184 128 184 C156 184 180 168 182 128 C174 150 162 156 150 152 '
                   'C140 148 116 148 106 152 C94 156 82 150 74 128 Z" fill="%s"/>' % hair)
        out += smile(154, 14, 8, "#f3d9c6", 4)
    else:
        out += smile()
    if style in HAIR_FRONT:
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (HAIR_FRONT[style], hair,
                                                                              shade(hair, 0.7)))
    if "curls" in extras:
        for x, y in ((82, 86), (100, 66), (128, 58), (156, 66), (174, 86), (90, 74), (166, 74)):
            out.append('<circle cx="%d" cy="%d" r="18" fill="%s" stroke="%s" stroke-width="3"/>'
                       % (x, y, hair, shade(hair, 0.7)))
    if "grey" in extras:
        out += ['<path d="M68 130 C62 96 72 78 86 72 C84 92 82 108 80 130 Z" fill="#e8e4df" stroke="#b9b2aa" '
                'stroke-width="3"/>',
                '<path d="M188 130 C194 96 184 78 170 72 C172 92 174 108 176 130 Z" fill="#e8e4df" '
                'stroke="#b9b2aa" stroke-width="3"/>']
    if "glasses" in extras:
        out += ['<g fill="#fff" fill-opacity="0.2" stroke="#3a2a22" stroke-width="4">',
                '<circle cx="106" cy="120" r="16"/><circle cx="150" cy="120" r="16"/></g>',
                '<path d="M122 118 Q128 112 134 118 M90 116 L74 112 M166 116 L182 112" fill="none" '
                'stroke="#3a2a22" stroke-width="4"/>']
    if "turban" in extras:
        col = extras["turban"] if isinstance(extras, dict) else "#e8892b"
        out += ['<path d="M64 112 C56 52 96 30 128 30 C160 30 200 52 192 112 C176 90 156 84 128 84 '
                'C100 84 80 90 64 112 Z" fill="%s" stroke="%s" stroke-width="4"/>' % (col, shade(col, 0.7)),
                '<path d="M72 96 C96 60 150 52 186 92 M80 74 C110 48 150 46 178 70" fill="none" stroke="%s" '
                'stroke-width="4" stroke-opacity="0.6"/>' % shade(col, 0.7),
                '<circle cx="128" cy="78" r="8" fill="#ffe39a" stroke="#b7842c" stroke-width="2"/>']
    if "scarf" in extras:
        col = extras["scarf"]
        out += ['<path d="M128 40 C80 40 58 78 62 128 C64 170 80 196 60 224 C90 216 104 200 128 200 '
                'C152 200 166 216 196 224 C176 196 192 170 194 128 C198 78 176 40 128 40 Z M128 62 C98 62 78 86 '
                '78 118 C78 156 100 178 128 178 C156 178 178 156 178 118 C178 86 158 62 128 62 Z" '
                'fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="4"/>' % (col, shade(col, 0.7)),
                '<path d="M80 100 C92 74 112 66 128 66" fill="none" stroke="#fff" stroke-opacity="0.3" '
                'stroke-width="6" stroke-linecap="round"/>']
    if "cap" in extras:
        col = extras["cap"]
        out += ['<path d="M68 104 C66 60 96 44 128 44 C160 44 190 60 188 104 Z" fill="%s" stroke="%s" '
                'stroke-width="4"/>' % (col, shade(col, 0.65)),
                '<path d="M120 100 C150 92 196 94 214 108 C200 116 160 112 120 108 Z" fill="%s" stroke="%s" '
                'stroke-width="4"/>' % (shade(col, 0.85), shade(col, 0.6)),
                '<circle cx="128" cy="46" r="6" fill="%s"/>' % shade(col, 0.7)]
    if "braids" in extras:
        for x in (70, 186):
            for y in (150, 174, 198):
                out.append('<ellipse cx="%d" cy="%d" rx="11" ry="14" fill="%s" stroke="%s" stroke-width="3"/>'
                           % (x, y, hair, shade(hair, 0.7)))
    return out, defs


def person_avatar(bg, skin, hair, style, shirt, extras=()):
    subject, defs = person(skin, hair, style, shirt, extras)
    return avatar(bg, subject, defs)


def face_disc(color, cx=128, cy=128, rx=80, ry=74, outline=None):
    return '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="%s" stroke-width="5"/>' % (
        cx, cy, rx, ry, color, outline or shade(color, 0.7))


def shadow():
    return '<ellipse cx="134" cy="232" rx="76" ry="12" fill="#000" fill-opacity="0.25"/>'


def cat():
    fur, dark = "#f0a04b", "#b8641e"
    defs = [rad("fur", 104, 96, 110, [(0, "#ffc27a"), (1, fur)])]
    return avatar("#5fa8d3", [
        shadow(),
        '<path d="M58 110 L64 36 L112 76 Z M198 110 L192 36 L144 76 Z" fill="%s" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/>' % (fur, dark),
        '<path d="M72 92 L74 56 L100 78 Z M184 92 L182 56 L156 78 Z" fill="#f7b7b0"/>',
        '<ellipse cx="128" cy="136" rx="86" ry="76" fill="url(#fur)" stroke="%s" stroke-width="5"/>' % dark,
        '<path d="M110 66 L114 92 M128 62 L128 90 M146 66 L142 92" stroke="%s" stroke-width="6" '
        'stroke-linecap="round"/>' % dark,
        '<ellipse cx="128" cy="166" rx="38" ry="26" fill="#fff1dc"/>',
        '<ellipse cx="98" cy="128" rx="13" ry="15" fill="#7bc043"/><ellipse cx="158" cy="128" rx="13" ry="15" '
        'fill="#7bc043"/>',
        '<ellipse cx="98" cy="130" rx="5" ry="12" fill="%s"/><ellipse cx="158" cy="130" rx="5" ry="12" '
        'fill="%s"/>' % (INK, INK),
        '<circle cx="94" cy="122" r="3" fill="#fff"/><circle cx="154" cy="122" r="3" fill="#fff"/>',
        '<path d="M120 154 L136 154 L128 164 Z" fill="#e86f7a"/>',
        '<path d="M128 164 Q128 176 116 176 M128 164 Q128 176 140 176" fill="none" stroke="%s" stroke-width="4" '
        'stroke-linecap="round"/>' % INK,
        '<path d="M90 160 L52 152 M90 168 L54 172 M166 160 L204 152 M166 168 L202 172" stroke="%s" '
        'stroke-width="3" stroke-linecap="round"/>' % dark,
    ], defs)


def dog():
    fur, dark = "#b97a45", "#6e4220"
    defs = [rad("fur", 104, 96, 110, [(0, "#d9a06a"), (1, fur)])]
    return avatar("#f2c14e", [
        shadow(),
        '<ellipse cx="128" cy="128" rx="74" ry="78" fill="url(#fur)" stroke="%s" stroke-width="5"/>' % dark,
        '<path d="M64 70 C40 74 32 120 44 160 C52 176 70 170 74 150 C78 124 80 96 64 70 Z M192 70 C216 74 224 120 '
        '212 160 C204 176 186 170 182 150 C178 124 176 96 192 70 Z" fill="%s" stroke="%s" stroke-width="4"/>'
        % (shade(dark, 0.9), shade(dark, 0.6)),
        '<ellipse cx="150" cy="112" rx="22" ry="20" fill="#f3e2c8" fill-opacity="0.9"/>',
        '<ellipse cx="128" cy="166" rx="44" ry="34" fill="#f3e2c8" stroke="%s" stroke-width="3"/>' % dark,
    ] + eyes(114, 24) + [
        '<ellipse cx="128" cy="152" rx="16" ry="11" fill="%s"/>' % INK,
        '<circle cx="122" cy="148" r="3" fill="#fff"/>',
        '<path d="M128 162 L128 172 M110 174 Q128 186 146 174" fill="none" stroke="%s" stroke-width="4" '
        'stroke-linecap="round"/>' % INK,
        '<path d="M120 178 C120 196 136 196 136 178 Z" fill="#ef6f80" stroke="#b8434f" stroke-width="2"/>',
    ], defs)


def panda():
    defs = [rad("fur", 104, 96, 110, [(0, "#ffffff"), (1, "#dedad4")])]
    return avatar("#7cc47f", [
        shadow(),
        '<circle cx="66" cy="68" r="26" fill="#2a2a2e"/><circle cx="190" cy="68" r="26" fill="#2a2a2e"/>',
        '<ellipse cx="128" cy="132" rx="84" ry="76" fill="url(#fur)" stroke="#8e8a84" stroke-width="5"/>',
        '<ellipse cx="96" cy="124" rx="20" ry="26" fill="#2a2a2e" transform="rotate(30 96 124)"/>',
        '<ellipse cx="160" cy="124" rx="20" ry="26" fill="#2a2a2e" transform="rotate(-30 160 124)"/>',
        '<circle cx="98" cy="122" r="7" fill="#fff"/><circle cx="158" cy="122" r="7" fill="#fff"/>',
        '<circle cx="99" cy="123" r="3.5" fill="%s"/><circle cx="157" cy="123" r="3.5" fill="%s"/>' % (INK, INK),
        '<ellipse cx="128" cy="156" rx="13" ry="9" fill="#2a2a2e"/>',
    ] + smile(168, 14, 12, "#2a2a2e", 4) + [
        '<circle cx="84" cy="160" r="10" fill="#f39a9a" fill-opacity="0.45"/>',
        '<circle cx="172" cy="160" r="10" fill="#f39a9a" fill-opacity="0.45"/>',
    ], defs)


def fox():
    fur, dark = "#e8702a", "#9c3f10"
    defs = [lin("fur", 60, 60, 200, 200, [(0, "#ff9a52"), (1, fur)])]
    return avatar("#3e7c6b", [
        shadow(),
        '<path d="M54 118 L58 34 L116 80 Z M202 118 L198 34 L140 80 Z" fill="%s" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/>' % (fur, dark),
        '<path d="M62 54 L58 34 L80 52 Z M194 54 L198 34 L176 52 Z" fill="%s"/>' % INK,
        '<path d="M68 96 L70 60 L98 82 Z M188 96 L186 60 L158 82 Z" fill="#fff1dc"/>',
        '<path d="M40 118 C44 78 84 66 128 66 C172 66 212 78 216 118 C214 160 160 206 128 212 C96 206 42 160 40 '
        '118 Z" fill="url(#fur)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % dark,
        '<path d="M44 122 C70 134 100 144 116 170 L128 212 C96 206 50 166 44 122 Z M212 122 C186 134 156 144 140 '
        '170 L128 212 C160 206 206 166 212 122 Z" fill="#fff6ea"/>',
    ] + eyes(122, 30) + [
        '<ellipse cx="128" cy="192" rx="13" ry="9" fill="%s"/>' % INK,
        '<circle cx="123" cy="189" r="3" fill="#fff"/>',
    ], defs)


def robot():
    metal = "#aeb8c4"
    defs = [lin("metal", 60, 60, 196, 200, [(0, "#e6ecf2"), (1, "#8793a0")]),
            rad("glow", 128, 128, 60, [(0, "#9ff6ff"), (1, "#27b5d9")])]
    return avatar("#e76f51", [
        shadow(),
        '<path d="M128 58 L128 34" stroke="#5d6773" stroke-width="6"/>',
        '<circle cx="128" cy="30" r="10" fill="#ffd45a" stroke="#b7842c" stroke-width="3"/>',
        '<rect x="40" y="106" width="18" height="44" rx="6" fill="#5d6773"/>',
        '<rect x="198" y="106" width="18" height="44" rx="6" fill="#5d6773"/>',
        '<rect x="54" y="56" width="148" height="148" rx="34" fill="url(#metal)" stroke="%s" stroke-width="5"/>'
        % shade(metal, 0.6),
        '<rect x="74" y="86" width="108" height="82" rx="18" fill="#1d2a36" stroke="#0e151c" stroke-width="3"/>',
        '<circle cx="104" cy="120" r="13" fill="url(#glow)"/><circle cx="152" cy="120" r="13" fill="url(#glow)"/>',
        '<path d="M106 148 Q128 162 150 148" fill="none" stroke="#7fe9ff" stroke-width="5" '
        'stroke-linecap="round"/>',
        '<g fill="#6e7884"><circle cx="68" cy="70" r="5"/><circle cx="188" cy="70" r="5"/>'
        '<circle cx="68" cy="190" r="5"/><circle cx="188" cy="190" r="5"/></g>',
        '<path d="M90 184 H166" stroke="#6e7884" stroke-width="6" stroke-linecap="round" '
        'stroke-dasharray="10 8"/>',
        '<path d="M66 74 C70 64 78 62 90 62" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="5" '
        'stroke-linecap="round"/>',
    ], defs)


def owl():
    fur, dark = "#8d6a4a", "#4f3420"
    defs = [rad("fur", 104, 90, 130, [(0, "#b48b64"), (1, fur)])]
    return avatar("#2f4858", [
        shadow(),
        '<path d="M60 92 L52 40 L98 68 Z M196 92 L204 40 L158 68 Z" fill="%s" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/>' % (fur, dark),
        '<path d="M46 132 C46 78 86 56 128 56 C170 56 210 78 210 132 C210 188 172 222 128 222 C84 222 46 188 46 '
        '132 Z" fill="url(#fur)" stroke="%s" stroke-width="5"/>' % dark,
        '<path d="M96 178 L104 170 L112 178 M120 192 L128 184 L136 192 M144 178 L152 170 L160 178" fill="none" '
        'stroke="%s" stroke-width="3"/>' % dark,
        '<circle cx="96" cy="124" r="30" fill="#f6ead2" stroke="%s" stroke-width="4"/>' % dark,
        '<circle cx="160" cy="124" r="30" fill="#f6ead2" stroke="%s" stroke-width="4"/>' % dark,
        '<circle cx="96" cy="124" r="16" fill="#f7b733"/><circle cx="160" cy="124" r="16" fill="#f7b733"/>',
        '<circle cx="96" cy="124" r="9" fill="%s"/><circle cx="160" cy="124" r="9" fill="%s"/>' % (INK, INK),
        '<circle cx="92" cy="119" r="3.5" fill="#fff"/><circle cx="156" cy="119" r="3.5" fill="#fff"/>',
        '<path d="M118 146 L138 146 L128 168 Z" fill="#f08a24" stroke="#a5520d" stroke-width="3" '
        'stroke-linejoin="round"/>',
    ], defs)


def frog():
    skin, dark = "#6cc24a", "#2f7a20"
    defs = [rad("fur", 104, 100, 130, [(0, "#9be27a"), (1, skin)])]
    return avatar("#f4a259", [
        shadow(),
        '<circle cx="86" cy="86" r="32" fill="%s" stroke="%s" stroke-width="5"/>' % (skin, dark),
        '<circle cx="170" cy="86" r="32" fill="%s" stroke="%s" stroke-width="5"/>' % (skin, dark),
        '<ellipse cx="128" cy="148" rx="92" ry="64" fill="url(#fur)" stroke="%s" stroke-width="5"/>' % dark,
        '<circle cx="86" cy="86" r="26" fill="#9be27a"/><circle cx="170" cy="86" r="26" fill="#9be27a"/>',
        '<circle cx="86" cy="88" r="18" fill="#fff"/><circle cx="170" cy="88" r="18" fill="#fff"/>',
        '<circle cx="90" cy="90" r="10" fill="%s"/><circle cx="166" cy="90" r="10" fill="%s"/>' % (INK, INK),
        '<circle cx="86" cy="86" r="3.5" fill="#fff"/><circle cx="162" cy="86" r="3.5" fill="#fff"/>',
        '<circle cx="74" cy="164" r="12" fill="#f78c8c" fill-opacity="0.5"/>',
        '<circle cx="182" cy="164" r="12" fill="#f78c8c" fill-opacity="0.5"/>',
        '<path d="M82 156 Q128 200 174 156" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
        % shade(dark, 0.7),
        '<circle cx="118" cy="134" r="3" fill="%s"/><circle cx="138" cy="134" r="3" fill="%s"/>' % (dark, dark),
    ], defs)


def bear():
    fur, dark = "#8b5a33", "#4f2e15"
    defs = [rad("fur", 104, 96, 110, [(0, "#b07a4c"), (1, fur)])]
    return avatar("#9ad1d4", [
        shadow(),
        '<circle cx="66" cy="70" r="28" fill="%s" stroke="%s" stroke-width="5"/>' % (fur, dark),
        '<circle cx="190" cy="70" r="28" fill="%s" stroke="%s" stroke-width="5"/>' % (fur, dark),
        '<circle cx="66" cy="70" r="14" fill="#d8a47a"/><circle cx="190" cy="70" r="14" fill="#d8a47a"/>',
        '<ellipse cx="128" cy="134" rx="82" ry="78" fill="url(#fur)" stroke="%s" stroke-width="5"/>' % dark,
        '<ellipse cx="128" cy="166" rx="40" ry="30" fill="#e2b98f" stroke="%s" stroke-width="3"/>' % dark,
    ] + eyes(124, 28) + [
        '<ellipse cx="128" cy="154" rx="15" ry="10" fill="%s"/>' % INK,
        '<path d="M128 164 L128 172 M114 176 Q128 186 142 176" fill="none" stroke="%s" stroke-width="4" '
        'stroke-linecap="round"/>' % INK,
    ], defs)


def rabbit():
    fur, dark = "#ecebf0", "#9b98a6"
    defs = [rad("fur", 104, 110, 110, [(0, "#ffffff"), (1, fur)])]
    return avatar("#b388eb", [
        shadow(),
        '<ellipse cx="94" cy="62" rx="20" ry="50" fill="%s" stroke="%s" stroke-width="5" '
        'transform="rotate(-12 94 62)"/>' % (fur, dark),
        '<ellipse cx="162" cy="62" rx="20" ry="50" fill="%s" stroke="%s" stroke-width="5" '
        'transform="rotate(12 162 62)"/>' % (fur, dark),
        '<ellipse cx="94" cy="66" rx="9" ry="36" fill="#f5b4c4" transform="rotate(-12 94 66)"/>',
        '<ellipse cx="162" cy="66" rx="9" ry="36" fill="#f5b4c4" transform="rotate(12 162 66)"/>',
        '<ellipse cx="128" cy="150" rx="76" ry="66" fill="url(#fur)" stroke="%s" stroke-width="5"/>' % dark,
    ] + eyes(142, 28) + [
        '<path d="M120 162 L136 162 L128 171 Z" fill="#ef7f9a"/>',
        '<path d="M128 171 Q128 180 118 180 M128 171 Q128 180 138 180" fill="none" stroke="%s" '
        'stroke-width="3.5" stroke-linecap="round"/>' % INK,
        '<rect x="121" y="180" width="14" height="14" rx="3" fill="#fff" stroke="%s" stroke-width="2"/>' % dark,
        '<circle cx="88" cy="168" r="11" fill="#f5b4c4" fill-opacity="0.55"/>',
        '<circle cx="168" cy="168" r="11" fill="#f5b4c4" fill-opacity="0.55"/>',
    ], defs)


def lion():
    mane, face = "#b8621b", "#f2b64c"
    defs = [rad("mane", 110, 100, 130, [(0, "#e08a2e"), (1, mane)]),
            rad("fur", 108, 110, 80, [(0, "#ffd67a"), (1, face)])]
    petals = []
    for i in range(14):
        x, y = polar(128, 128, 82, i * 360 / 14)
        petals.append('<circle cx="%.1f" cy="%.1f" r="30"/>' % (x, y))
    return avatar("#4d9de0", [
        shadow(),
        '<g fill="url(#mane)" stroke="%s" stroke-width="4">%s</g>' % (shade(mane, 0.7), "".join(petals)),
        '<circle cx="128" cy="128" r="86" fill="url(#mane)"/>',
        '<circle cx="84" cy="76" r="16" fill="%s" stroke="%s" stroke-width="4"/>' % (face, shade(face, 0.7)),
        '<circle cx="172" cy="76" r="16" fill="%s" stroke="%s" stroke-width="4"/>' % (face, shade(face, 0.7)),
        '<ellipse cx="128" cy="134" rx="62" ry="60" fill="url(#fur)" stroke="%s" stroke-width="4"/>'
        % shade(face, 0.7),
        '<ellipse cx="128" cy="166" rx="32" ry="22" fill="#fff0cf"/>',
    ] + eyes(126, 24) + [
        '<path d="M116 150 L140 150 L128 162 Z" fill="#7a3b1c" stroke="#4a2110" stroke-width="2" '
        'stroke-linejoin="round"/>',
        '<path d="M128 162 Q128 174 116 174 M128 162 Q128 174 140 174" fill="none" stroke="%s" stroke-width="4" '
        'stroke-linecap="round"/>' % INK,
    ], defs)


def avatars():
    """Twenty-one faces: people of many skin tones and styles alternate with animals and a robot."""
    return [
        person_avatar("#e76f51", "#8d5524", "#2b1b10", "short", "#2a9d8f"),
        cat(),
        person_avatar("#8ecae6", "#c68642", "#1b1210", "long", "#e63946", ("earrings",)),
        dog(),
        person_avatar("#f4a261", "#5c3a21", "#120c08", "afro", "#457b9d", ("curls",)),
        panda(),
        person_avatar("#90be6d", "#f1c27d", "#b5451b", "side", "#6a4c93", ("bun",)),
        fox(),
        person_avatar("#ffd166", "#a16e4b", "#1d130c", "short", "#1d3557", {"turban": "#e8892b", "beard": 1}),
        robot(),
        person_avatar("#cdb4db", "#7d4a2c", "#1b1210", "none", "#2a9d8f", {"scarf": "#2f9e8f"}),
        owl(),
        person_avatar("#a8dadc", "#ffdbac", "#d9d4cf", "none", "#8c4a22", ("grey", "glasses")),
        frog(),
        person_avatar("#ffafcc", "#e0ac69", "#3b2314", "short", "#f4a261", {"cap": "#c1121f"}),
        bear(),
        person_avatar("#80ed99", "#4a2c1a", "#0d0805", "long", "#ffb703", ("braids", "earrings")),
        rabbit(),
        person_avatar("#bde0fe", "#f6d5b8", "#f2c94c", "bob", "#3a86ff"),
        lion(),
        person_avatar("#ffc8dd", "#3b2219", "#0d0805", "spiky", "#06d6a0", ("glasses",)),
    ]


# ---------------------------------------------------------------- frames
# 256 x 256 rings with a transparent centre of radius 100: the avatar is drawn inside at
# about 200 px. Fourteen steps from a plain wood ring to gold with gems and filigree, in the
# quality colours of the art direction: wood, pewter (Standard), sapphire (Rare),
# amethyst (Epic), gold (Legend).

C = 128

WOOD = ("#b5651d", "#7a3b1c", "#4a2110")
TEAK = ("#d9a066", "#a86b32", "#6e4220")
PEWTER = ("#e4e8ec", "#9aa3ad", "#5f6771")
SAPPHIRE = ("#9cc8ff", "#3d8be0", "#1d4f8f")
AMETHYST = ("#d7a9ff", "#9b4fd6", "#5a2388")
GOLD = ("#fff3b0", "#f0a830", "#9a6412")
BRASS = ("#ffe39a", "#d9a845", "#8a5f1c")


def ring_gradient(gid, colors):
    light, mid, dark = colors
    return lin(gid, 40, 30, 216, 226, [(0, light), (0.45, mid), (1, dark)])


def band(r, width, paint, edge, edge_width=2):
    return ['<circle cx="128" cy="128" r="%g" fill="none" stroke="%s" stroke-width="%g"/>' % (r, edge, width + 2 *
                                                                                               edge_width),
            '<circle cx="128" cy="128" r="%g" fill="none" stroke="%s" stroke-width="%g"/>' % (r, paint, width)]


def studs(count, r, size, fill, edge, offset=0, shape="circle"):
    out = []
    for i in range(count):
        x, y = polar(C, C, r, offset + i * 360 / count)
        if shape == "circle":
            out.append('<circle cx="%.1f" cy="%.1f" r="%g" fill="%s" stroke="%s" stroke-width="2"/>' % (
                x, y, size, fill, edge))
        else:
            out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (
                diamond(round(x, 1), round(y, 1), size * 0.8, size * 1.1), fill, edge))
            out.append('<polygon points="%s" fill="#fff" fill-opacity="0.5"/>' % diamond(
                round(x - size * 0.2, 1), round(y - size * 0.35, 1), size * 0.25, size * 0.35))
    return out


def glint(r):
    """A highlight arc on the upper left of a ring, where the light falls."""
    x1, y1 = polar(C, C, r, 200)
    x2, y2 = polar(C, C, r, 250)
    return ('<path d="M%.1f %.1f A%g %g 0 0 1 %.1f %.1f" fill="none" stroke="#fff" stroke-opacity="0.55" '
            'stroke-width="3" stroke-linecap="round"/>' % (x1, y1, r, r, x2, y2))


def frame(level):
    defs, out = [], []
    shadow = '<circle cx="131" cy="132" r="%g" fill="none" stroke="#000" stroke-opacity="0.3" stroke-width="%g"/>'
    if level <= 2:
        colors = WOOD if level < 2 else TEAK
        width = (8, 14, 16)[level]
        r = 100 + width / 2 + 1
        defs.append(ring_gradient("ring", colors))
        out.append(shadow % (r, width))
        out += band(r, width, "url(#ring)", colors[2])
        if level >= 1:
            out.append('<circle cx="128" cy="128" r="%g" fill="none" stroke="%s" stroke-opacity="0.45" '
                       'stroke-width="2" stroke-dasharray="18 10 6 12"/>' % (r + 2, colors[2]))
        if level == 2:
            defs.append(ring_gradient("brass", BRASS))
            out += band(103, 4, "url(#brass)", BRASS[2], 1)
        out.append(glint(r))
    elif level <= 5:
        defs.append(ring_gradient("ring", PEWTER))
        width = (12, 16, 14)[level - 3]
        r = 100 + width / 2 + 2
        out.append(shadow % (r, width))
        out += band(r, width, "url(#ring)", PEWTER[2])
        if level >= 4:
            out += studs(8, r, 3.5, "#f4f6f8", PEWTER[2], 22.5)
        if level == 5:
            out += band(r + width / 2 + 6, 5, "url(#ring)", PEWTER[2], 1.5)
        out.append(glint(r))
    elif level <= 7:
        defs += [ring_gradient("ring", SAPPHIRE), ring_gradient("silver", PEWTER)]
        r = 112
        out.append(shadow % (r + 2, 20))
        out += band(r, 16, "url(#ring)", SAPPHIRE[2])
        out += band(102, 3, "url(#silver)", PEWTER[2], 1)
        out += band(121, 3, "url(#silver)", PEWTER[2], 1)
        if level == 7:
            out += studs(4, 112, 6, "url(#silver)", PEWTER[2], 45)
            out += studs(4, 112, 7, "#cfe6ff", SAPPHIRE[2], 0, "gem")
        out.append(glint(r))
    elif level <= 10:
        defs += [ring_gradient("ring", AMETHYST), ring_gradient("silver", PEWTER), ring_gradient("gold", GOLD)]
        trim = "url(#silver)" if level < 10 else "url(#gold)"
        trim_dark = PEWTER[2] if level < 10 else GOLD[2]
        r = 112
        out.append(shadow % (r + 2, 22))
        out += band(r, 16, "url(#ring)", AMETHYST[2])
        out += band(102, 3, trim, trim_dark, 1)
        out += band(122, 4, trim, trim_dark, 1)
        if level >= 9:
            out += studs(4 if level == 9 else 8, 112, 8, "#e9c8ff", AMETHYST[2], 0 if level == 9 else 22.5, "gem")
        if level == 10:
            out += studs(8, 112, 3.5, trim, trim_dark, 0)
        out.append(glint(r))
    else:
        defs += [ring_gradient("ring", GOLD),
                 rad("glow", 128, 128, 128, [(0, "#ffe08a", 0), (0.8, "#ffe08a", 0), (0.88, "#ffd35a", 0.75),
                                              (1, "#ffd35a", 0)])]
        if level == 13:
            rays = []
            for i in range(16):
                a = i * 22.5
                x1, y1 = polar(C, C, 104, a - 4)
                x2, y2 = polar(C, C, 128, a)
                x3, y3 = polar(C, C, 104, a + 4)
                rays.append("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x1, y1, x2, y2, x3, y3))
            out.append('<path d="%s" fill="#ffe08a" fill-opacity="0.8"/>' % " ".join(rays))
        out.append('<circle cx="128" cy="128" r="128" fill="url(#glow)"/>')
        r = 111
        out.append(shadow % (r + 2, 22))
        out += band(r, 18, "url(#ring)", GOLD[2])
        out += band(100.5, 3, "url(#ring)", GOLD[2], 1)
        out += studs(32, 121, 2.6, "#fff3b0", GOLD[2], 5.6)
        if level == 13:
            scrolls = []
            for i in range(8):
                a = 22.5 + i * 45
                x0, y0 = polar(C, C, 111, a - 14)
                x1, y1 = polar(C, C, 104, a - 7)
                x2, y2 = polar(C, C, 111, a)
                x3, y3 = polar(C, C, 118, a + 7)
                x4, y4 = polar(C, C, 111, a + 14)
                scrolls.append("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f" % (
                    x0, y0, x1, y1, x2, y2, x3, y3, x4, y4))
            out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (
                " ".join(scrolls), GOLD[2]))
        if level >= 12:
            gems = ["#e23b2e", "#2f7fe0", "#2fbf71", "#9b4fd6"]
            for i in range(8 if level == 12 else 4):
                a = i * (45 if level == 12 else 90)
                x, y = polar(C, C, 111, a)
                col = gems[i % 4] if level == 12 else gems[0]
                out.append('<circle cx="%.1f" cy="%.1f" r="8" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
                    x, y, col, GOLD[2]))
                out.append('<circle cx="%.1f" cy="%.1f" r="2.5" fill="#fff" fill-opacity="0.8"/>' % (x - 3, y - 3))
        if level == 13:
            for i in range(4):
                a = 45 + i * 90
                x, y = polar(C, C, 111, a)
                col = ["#2f7fe0", "#2fbf71", "#9b4fd6", "#2f7fe0"][i]
                out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
                    diamond(round(x, 1), round(y, 1), 8, 11), col, GOLD[2]))
            # A crown jewel on top, the mark of the last frame.
            out.append('<path d="M104 14 L112 0 L120 10 L128 -2 L136 10 L144 0 L152 14 L150 20 L106 20 Z" '
                       'transform="translate(0 4)" fill="url(#ring)" stroke="%s" stroke-width="2.5" '
                       'stroke-linejoin="round"/>' % GOLD[2])
            out.append('<circle cx="128" cy="16" r="4" fill="#e23b2e" stroke="%s" stroke-width="1.5"/>' % GOLD[2])
        out.append(glint(r))
    return svg(256, 256, out, defs)


# ---------------------------------------------------------------- chests
# 256 x 256, a chest seen slightly from above, standing on its shadow. The three match chests
# are humble wood that gets richer, then the store chests: vines, steel and silver, gold and gems.

CHESTS = {
    "Free0": dict(wood=("#e2b06e", "#b7793e", "#7d4f24"), metal=("#b9c0c7", "#7b838c", "#4a5058"), corners=False),
    "Free1": dict(wood=("#c47f45", "#945327", "#5e3113"), metal=("#ffe39a", "#d9a845", "#8a5f1c"), corners=False),
    "Free2": dict(wood=("#8c4a22", "#6b3418", "#3d1a09"), metal=("#ffe39a", "#d9a845", "#8a5f1c"), corners=True),
    "Tree": dict(wood=("#b98450", "#8a5a2e", "#54351a"), metal=("#ffe39a", "#c99a3e", "#7a531a"), corners=True,
                 leaves=True),
    "Silver": dict(wood=("#e7edf3", "#a9b4c0", "#5d6874"), metal=("#ffffff", "#c9d2dc", "#6b7785"), corners=True,
                   gem="#3d8be0", studs=True),
    "Gold": dict(wood=("#ffe08a", "#f0a830", "#a8670f"), metal=("#fff3b0", "#e39a1f", "#8a5310"), corners=True,
                 gem="#e23b2e", studs=True, gems=True, glow=True),
}


def chest_defs(look):
    wl, wm, wd = look["wood"]
    ml, mm, md = look["metal"]
    return [lin("body", 0, 118, 0, 218, [(0, wm), (1, wd)]),
            lin("lid", 0, 40, 0, 118, [(0, wl), (1, wm)]),
            lin("inside", 0, 24, 0, 104, [(0, shade(wm, 0.85)), (1, shade(wd, 0.55))]),
            lin("metal", 0, 40, 0, 220, [(0, ml), (0.5, mm), (1, md)]),
            rad("light", 128, 108, 96, [(0, "#fffbe0", 0.9), (0.4, "#ffe58a", 0.45), (1, "#ffd35a", 0)]),
            rad("aura", 128, 140, 128, [(0, "#ffe08a", 0.7), (0.7, "#ffd35a", 0.25), (1, "#ffd35a", 0)])]


def leaf(x, y, angle, size=1.0):
    return ('<path d="M0 0 C6 -10 20 -12 28 -2 C20 8 6 8 0 0 Z" transform="translate(%g %g) rotate(%g) scale(%g)" '
            'fill="#4caf50" stroke="#1f6b2a" stroke-width="2"/>' % (x, y, angle, size))


def chest_front(look, open_):
    """The body with its bands, corners and lock: the part that is the same whether open or closed."""
    wd = look["wood"][2]
    md = look["metal"][2]
    out = ['<rect x="36" y="118" width="184" height="100" rx="10" fill="url(#body)" stroke="%s" '
           'stroke-width="5"/>' % shade(wd, 0.75),
           '<path d="M40 152 H216 M40 186 H216" stroke="%s" stroke-opacity="0.35" stroke-width="3"/>' % shade(wd, 0.6)]
    out += ['<rect x="58" y="118" width="18" height="100" fill="url(#metal)" stroke="%s" stroke-width="3"/>' % md,
            '<rect x="180" y="118" width="18" height="100" fill="url(#metal)" stroke="%s" stroke-width="3"/>' % md,
            '<rect x="32" y="112" width="192" height="14" rx="4" fill="url(#metal)" stroke="%s" stroke-width="3"/>'
            % md]
    if look.get("corners"):
        out.append('<path d="M36 190 V218 H64 Z M220 190 V218 H192 Z" fill="url(#metal)" stroke="%s" '
                   'stroke-width="3" stroke-linejoin="round"/>' % md)
    if look.get("studs"):
        for x in (67, 189):
            for y in (140, 166, 192):
                out.append('<circle cx="%d" cy="%d" r="3.5" fill="%s" stroke="%s" stroke-width="1.5"/>' % (
                    x, y, look["metal"][0], md))
    if look.get("gems"):
        for x, col in ((100, "#2f7fe0"), (156, "#2fbf71")):
            out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
                diamond(x, 176, 10, 13), col, md))
            out.append('<polygon points="%s" fill="#fff" fill-opacity="0.55"/>' % diamond(x - 3, 171, 3, 4))
    # The lock plate hangs down when the chest is open.
    if open_:
        out.append('<path d="M112 120 H144 V150 C144 160 136 164 128 164 C120 164 112 160 112 150 Z" '
                   'fill="url(#metal)" stroke="%s" stroke-width="3"/>' % md)
    else:
        out.append('<path d="M110 100 H146 V140 C146 152 138 156 128 156 C118 156 110 152 110 140 Z" '
                   'fill="url(#metal)" stroke="%s" stroke-width="3"/>' % md)
        if look.get("gem"):
            out.append('<circle cx="128" cy="118" r="8" fill="%s" stroke="%s" stroke-width="2"/>' % (look["gem"], md))
            out.append('<circle cx="125" cy="115" r="2.5" fill="#fff" fill-opacity="0.8"/>')
        out.append('<path d="M128 128 m-5 0 a5 5 0 1 1 10 0 l-2 4 v10 h-6 v-10 Z" fill="%s"/>' % shade(md, 0.5))
    if look.get("leaves"):
        out.append('<path d="M36 200 C60 180 70 210 96 196 M220 200 C196 180 186 210 160 196" fill="none" '
                   'stroke="#2e7d32" stroke-width="4" stroke-linecap="round"/>')
        for x, y, a, s in ((40, 198, -60, 1), (62, 190, -20, 0.8), (88, 200, 20, 0.9),
                           (216, 198, 240, 1), (194, 190, 200, 0.8), (168, 200, 160, 0.9)):
            out.append(leaf(x, y, a, s))
    return out


def chest(name, open_):
    look = CHESTS[name]
    wd = look["wood"][2]
    md = look["metal"][2]
    out = []
    if look.get("glow"):
        out.append('<circle cx="128" cy="140" r="128" fill="url(#aura)"/>')
    out.append('<ellipse cx="132" cy="224" rx="100" ry="14" fill="#000" fill-opacity="0.3"/>')
    if open_:
        # The lid swung back, its inside showing, and light pouring out of the chest.
        out += ['<path d="M40 112 L52 36 C76 24 180 24 204 36 L216 112 Z" fill="url(#inside)" stroke="%s" '
                'stroke-width="5" stroke-linejoin="round"/>' % shade(wd, 0.6),
                '<path d="M64 110 L72 32 M184 110 L192 32" stroke="url(#metal)" stroke-width="14"/>',
                '<path d="M46 104 H210 L216 120 H40 Z" fill="%s"/>' % shade(wd, 0.3)]
        if look.get("leaves"):
            for x, y, a, s in ((44, 100, -70, 1), (50, 64, -100, 0.9), (212, 100, 250, 1), (206, 64, 280, 0.9)):
                out.append(leaf(x, y, a, s))
        rays = []
        for a in range(-150, -20, 16):
            x1, y1 = polar(128, 112, 40, a - 5)
            x2, y2 = polar(128, 112, 150, a - 5)
            x3, y3 = polar(128, 112, 150, a + 5)
            x4, y4 = polar(128, 112, 40, a + 5)
            rays.append("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x1, y1, x2, y2, x3, y3, x4, y4))
        out.append('<path d="%s" fill="#fff3b0" fill-opacity="0.3"/>' % " ".join(rays))
        out.append('<ellipse cx="128" cy="106" rx="96" ry="54" fill="url(#light)"/>')
        coin = '<circle cx="%d" cy="%d" r="11" fill="#ffd45a" stroke="#b7842c" stroke-width="3"/>'
        out += [coin % (96, 112), coin % (120, 106), coin % (146, 110), coin % (168, 114), coin % (108, 118)]
        if look.get("gems"):
            out.append('<polygon points="%s" fill="#e23b2e" stroke="#7a1410" stroke-width="2"/>' % diamond(
                134, 100, 9, 12))
    else:
        out += ['<path d="M36 118 V94 C36 58 80 44 128 44 C176 44 220 58 220 94 V118 Z" fill="url(#lid)" '
                'stroke="%s" stroke-width="5"/>' % shade(wd, 0.75),
                '<path d="M58 118 V60 M198 118 V60" stroke="%s" stroke-width="22"/>' % md,
                '<path d="M58 117 V61 M198 117 V61" stroke="url(#metal)" stroke-width="16"/>',
                '<path d="M60 66 C84 54 110 52 128 52" fill="none" stroke="#fff" stroke-opacity="0.45" '
                'stroke-width="5" stroke-linecap="round"/>']
        if look.get("leaves"):
            out.append('<path d="M40 96 C70 70 100 86 128 62 C156 86 186 70 216 96" fill="none" stroke="#2e7d32" '
                       'stroke-width="5" stroke-linecap="round"/>')
            for x, y, a, s in ((52, 84, -40, 1), (84, 76, 10, 0.9), (112, 68, -50, 0.9), (128, 62, -90, 1.1),
                               (144, 68, 230, 0.9), (172, 76, 170, 0.9), (204, 84, 220, 1)):
                out.append(leaf(x, y, a, s))
        if look.get("gems"):
            for x, col in ((92, "#2f7fe0"), (164, "#2fbf71")):
                out.append('<circle cx="%d" cy="%d" r="8" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, 74, col,
                                                                                                       md))
    out += chest_front(look, open_)
    return svg(256, 256, out, chest_defs(look))


# ---------------------------------------------------------------- chest slots, coin, gem
# Slot tiles are 240 x 280: the home screen's row of seven is laid out from this aspect.

def slot_tile(kind):
    defs = []
    if kind == "Locked":
        defs = [lin("panel", 0, 0, 0, 280, [(0, "#4a2110"), (1, "#2a1208")]),
                lin("well", 0, 20, 0, 260, [(0, "#1c0c05"), (1, "#2e150a")])]
    else:
        defs = [lin("panel", 0, 0, 0, 280, [(0, "#8c4a22"), (1, "#5a2a12")]),
                lin("well", 0, 20, 0, 260, [(0, "#f3d9a6"), (1, "#d9ad6a")]),
                lin("brass", 0, 0, 0, 280, [(0, "#ffe39a"), (1, "#b7842c")])]
    if kind == "Ready":
        defs.append(rad("glow", 120, 130, 120, [(0, "#fff6c8", 1), (0.6, "#ffe08a", 0.6), (1, "#ffd35a", 0)]))
    out = ['<rect x="6" y="10" width="232" height="268" rx="26" fill="#000" fill-opacity="0.3"/>',
           '<rect x="2" y="2" width="232" height="268" rx="26" fill="url(#panel)" stroke="%s" stroke-width="4"/>'
           % ("#1a0a04" if kind == "Locked" else "#3d1a09")]
    if kind == "Locked":
        out += ['<rect x="18" y="18" width="200" height="236" rx="16" fill="url(#well)"/>',
                '<path d="M20 40 C20 28 28 20 40 20 H196" fill="none" stroke="#000" stroke-opacity="0.45" '
                'stroke-width="6" stroke-linecap="round"/>',
                '<path d="M8 34 C8 18 18 8 34 8 H200" fill="none" stroke="#c98a4f" stroke-opacity="0.25" '
                'stroke-width="3" stroke-linecap="round"/>']
    else:
        out += ['<rect x="16" y="16" width="204" height="240" rx="18" fill="url(#brass)"/>',
                '<rect x="21" y="21" width="194" height="230" rx="14" fill="url(#well)"/>',
                '<path d="M24 44 C24 32 32 24 44 24 H192" fill="none" stroke="#8c4a22" stroke-opacity="0.35" '
                'stroke-width="5" stroke-linecap="round"/>',
                '<path d="M8 34 C8 18 18 8 34 8 H200" fill="none" stroke="#e0a26a" stroke-opacity="0.55" '
                'stroke-width="3" stroke-linecap="round"/>']
    if kind == "Empty":
        # Where a chest will stand: a faint outline, so the empty place reads as a waiting slot.
        out += ['<path d="M62 136 V122 C62 102 88 94 118 94 C148 94 174 102 174 122 V136 M62 136 H174 V192 H62 Z" '
                'fill="none" stroke="#8c4a22" stroke-opacity="0.35" stroke-width="6" stroke-dasharray="14 9" '
                'stroke-linejoin="round"/>']
    if kind == "Ready":
        out.append('<rect x="21" y="21" width="194" height="230" rx="14" fill="url(#glow)"/>')
        out.append('<rect x="12" y="12" width="212" height="248" rx="20" fill="none" stroke="#fff3b0" '
                   'stroke-width="4"/>')
    return svg(240, 280, out, defs)


def padlock():
    defs = [lin("brass", 0, 50, 0, 120, [(0, "#ffe39a"), (0.5, "#e0ad4a"), (1, "#9a6412")]),
            lin("steel", 0, 8, 0, 64, [(0, "#eef2f5"), (1, "#7b838c")])]
    return svg(128, 128, [
        '<ellipse cx="66" cy="120" rx="38" ry="6" fill="#000" fill-opacity="0.3"/>',
        '<path d="M36 62 V42 C36 22 50 10 64 10 C78 10 92 22 92 42 V62" fill="none" stroke="#4a5058" '
        'stroke-width="18"/>',
        '<path d="M36 62 V42 C36 22 50 10 64 10 C78 10 92 22 92 42 V62" fill="none" stroke="url(#steel)" '
        'stroke-width="12"/>',
        '<rect x="20" y="54" width="88" height="62" rx="12" fill="url(#brass)" stroke="#7a4f12" stroke-width="4"/>',
        '<path d="M28 64 H98" stroke="#fff" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>',
        '<path d="M64 74 m-8 0 a8 8 0 1 1 16 0 l-3 6 v14 h-10 v-14 Z" fill="#3d1a09"/>',
    ], defs)


def coin():
    defs = [lin("gold", 20, 10, 108, 118, [(0, "#fff3b0"), (0.45, "#f5c542"), (1, "#b7842c")]),
            lin("face", 108, 118, 20, 10, [(0, "#ffe08a"), (1, "#d9981e")])]
    return svg(128, 128, [
        '<circle cx="67" cy="68" r="58" fill="#000" fill-opacity="0.25"/>',
        '<circle cx="64" cy="64" r="58" fill="url(#gold)" stroke="#8a5310" stroke-width="4"/>',
        '<circle cx="64" cy="64" r="42" fill="url(#face)" stroke="#a8670f" stroke-width="4"/>',
        '<polygon points="%s" fill="#fff3b0" stroke="#a8670f" stroke-width="3" stroke-linejoin="round"/>'
        % star(64, 66, 28, 12),
        '<path d="M26 50 C32 32 46 20 64 17" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="6" '
        'stroke-linecap="round"/>',
    ], defs)


def gem():
    # An emerald cut seen from above: a flat table in the middle, facets falling away in
    # lighter shades towards the light and darker ones away from it.
    out = ['<ellipse cx="66" cy="120" rx="40" ry="6" fill="#000" fill-opacity="0.3"/>',
           '<polygon points="40,8 88,8 120,40 120,88 88,120 40,120 8,88 8,40" fill="#1f8f55" stroke="#0c4d2b" '
           'stroke-width="4" stroke-linejoin="round"/>',
           '<polygon points="40,8 88,8 80,30 48,30" fill="#8ff0b8"/>',
           '<polygon points="8,40 40,8 48,30 30,48" fill="#b8ffd6"/>',
           '<polygon points="8,40 30,48 30,80 8,88" fill="#5fd996"/>',
           '<polygon points="88,8 120,40 98,48 80,30" fill="#4cc784"/>',
           '<polygon points="120,40 120,88 98,80 98,48" fill="#23a05e"/>',
           '<polygon points="120,88 88,120 80,98 98,80" fill="#13703f"/>',
           '<polygon points="88,120 40,120 48,98 80,98" fill="#178049"/>',
           '<polygon points="40,120 8,88 30,80 48,98" fill="#2fae6a"/>',
           '<polygon points="48,30 80,30 98,48 98,80 80,98 48,98 30,80 30,48" fill="#3fcf80" stroke="#0c4d2b" '
           'stroke-opacity="0.4" stroke-width="2"/>',
           '<polygon points="38,44 56,34 62,40 44,52" fill="#fff" fill-opacity="0.75"/>']
    return svg(128, 128, out)


# ---------------------------------------------------------------- writing

def write(root, path, text):
    full = os.path.join(root, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for i, text in enumerate(avatars()):
        write(root, "Sprites/Avatar/%d" % i, text)
    for i in range(14):
        write(root, "Sprites/Frame/%d" % i, frame(i))
    for name in CHESTS:
        write(root, "Sprites/Chest/%s" % name, chest(name, False))
        write(root, "Sprites/Chest/%s Open" % name, chest(name, True))
    for kind in ("Locked", "Open", "Empty", "Ready"):
        write(root, "Sprites/ChestSlot/%s" % kind, slot_tile(kind))
    write(root, "Sprites/ChestSlot/Lock", padlock())
    write(root, "Sprites/Coin", coin())
    write(root, "Sprites/Gem", gem())


if __name__ == "__main__":
    main()
