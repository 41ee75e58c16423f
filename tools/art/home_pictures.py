#!/usr/bin/env python3
"""Writes the pictures of the home scene, the stake list and their popups (Sprites/Home/...).

The SVGs are committed; run this again after changing a design:
    python3 tools/art/home_pictures.py [ASSETS_DIR]

Same rules as ui_pictures.py: shapes and user-space gradients only, no text, light from the
top left, outlines a darker shade of the fill, the palette of docs/art-direction.md.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_pictures import lin, rad, shade, star, svg, write  # noqa: E402

MAHOGANY = ("#8c4a22", "#7a3b1c", "#4a2110")
BRASS = ("#ffe39a", "#d9a743", "#b7842c")
CREAM = ("#fbe7bf", "#e3bd7f")
RED = ("#b3261b", "#7d1a12")


def wood_panel(w, h, r, gid="wood", colors=MAHOGANY, rim=True, opacity=1.0):
    defs = [lin(gid, 0, 0, w, h, [(0, colors[0]), (0.5, colors[1]), (1, colors[2])]),
            lin(gid + "b", 0, 0, w, h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    body = ['<rect x="4" y="4" width="%g" height="%g" rx="%g" fill="url(#%s)" fill-opacity="%g"%s/>'
            % (w - 8, h - 8, r, gid, opacity, ' stroke="url(#%sb)" stroke-width="6"' % gid if rim else "")]
    if rim:
        body.append('<rect x="16" y="16" width="%g" height="%g" rx="%g" fill="none" stroke="#ffe39a" '
                    'stroke-opacity="0.35" stroke-width="2"/>' % (w - 32, h - 32, max(r - 10, 4)))
    return defs, body


def backdrop(glow, tint):
    defs = [rad("g", 540, 760, 1300, [(0, glow), (0.55, tint), (1, "#1a0a05")])]
    body = ['<rect width="1080" height="1920" fill="url(#g)"/>']
    # Faint wood grain running across the room.
    for i in range(14):
        y = 80 + i * 135
        body.append('<path d="M0 %d C 270 %d 540 %d 810 %d S 1080 %d 1080 %d" fill="none" stroke="#000" '
                    'stroke-opacity="0.12" stroke-width="5"/>' % (y, y - 25, y + 30, y - 10, y + 20, y))
    # A carrom board seen from afar, low in the room, as a watermark.
    body.append('<rect x="190" y="1150" width="700" height="700" rx="40" fill="#fbe7bf" fill-opacity="0.05" '
                'transform="rotate(8 540 1500)"/>')
    body.append('<circle cx="540" cy="1500" r="140" fill="none" stroke="#fbe7bf" stroke-opacity="0.06" '
                'stroke-width="10"/>')
    return svg(1080, 1920, body, defs)


def plate(w, h, r, colors=MAHOGANY, rim=True, opacity=1.0):
    defs, body = wood_panel(w, h, r, colors=colors, rim=rim, opacity=opacity)
    return svg(w, h, body, defs)


def round_button(icon_body, colors=("#d9a743", "#b7842c", "#7a531a")):
    defs = [lin("f", 10, 10, 110, 110, [(0, "#ffe39a"), (0.5, colors[0]), (1, colors[1])])]
    body = ['<circle cx="62" cy="64" r="54" fill="#000" fill-opacity="0.3"/>',
            '<circle cx="60" cy="60" r="54" fill="url(#f)" stroke="%s" stroke-width="4"/>' % colors[2],
            '<circle cx="60" cy="60" r="44" fill="#7a3b1c"/>'] + icon_body
    return svg(120, 120, body, defs)


def gear_path(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4))
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


def settings_button():
    return round_button(['<polygon points="%s" fill="#ffe39a" stroke="#b7842c" stroke-width="2"/>'
                         % gear_path(60, 60, 32, 24),
                         '<circle cx="60" cy="60" r="11" fill="#7a3b1c"/>'])


def back_button():
    return round_button(['<path d="M70 36 L44 60 L70 84" fill="none" stroke="#ffe39a" stroke-width="12" '
                         'stroke-linecap="round" stroke-linejoin="round"/>'])


def arrow(left):
    d = "M78 30 L34 75 L78 120" if left else "M32 30 L76 75 L32 120"
    defs = [lin("a", 0, 0, 110, 150, [(0, BRASS[0]), (1, BRASS[2])])]
    return svg(110, 150, ['<path d="%s" fill="none" stroke="#3a1606" stroke-opacity="0.5" stroke-width="30" '
                          'stroke-linecap="round" stroke-linejoin="round" transform="translate(3 5)"/>' % d,
                          '<path d="%s" fill="none" stroke="url(#a)" stroke-width="24" stroke-linecap="round" '
                          'stroke-linejoin="round"/>' % d], defs)


def card(back):
    w, h = 600, 880
    colors = ("#5a2a12", "#3d1a09", "#2a1208") if back else MAHOGANY
    defs, body = wood_panel(w, h, 44, colors=colors)
    if not back:
        defs.append(rad("spot", 300, 250, 230, [(0, "#ffe39a", 0.35), (1, "#ffe39a", 0)]))
        body += ['<circle cx="300" cy="195" r="200" fill="url(#spot)"/>',
                 '<rect x="60" y="395" width="480" height="270" rx="24" fill="#1a0a05" fill-opacity="0.35"/>']
    else:
        body += ['<rect x="50" y="150" width="500" height="540" rx="24" fill="#1a0a05" fill-opacity="0.4"/>',
                 '<path d="M90 130 H510" stroke="#d9a743" stroke-width="4"/>']
        for x, y in ((60, 60), (540, 60), (60, 820), (540, 820)):
            body.append('<circle cx="%d" cy="%d" r="12" fill="#d9a743" stroke="#7a531a" stroke-width="3"/>' % (x, y))
    return svg(w, h, body, defs)


def emblem(kind):
    """Each rule set its own mark: a queen on the board (Carrom), scattered pieces (Freestyle),
    a cue-ball striker with a pool pocket (Disc Pool)."""
    defs = [rad("disc", 90, 80, 150, [(0, "#fbe7bf"), (1, "#d9a066")]),
            lin("rim", 0, 0, 240, 240, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    body = ['<circle cx="124" cy="126" r="108" fill="#000" fill-opacity="0.3"/>',
            '<circle cx="120" cy="120" r="108" fill="url(#rim)" stroke="#7a531a" stroke-width="4"/>',
            '<circle cx="120" cy="120" r="92" fill="url(#disc)"/>']

    def piece(x, y, fill, edge, r=22):
        return ['<circle cx="%g" cy="%g" r="%g" fill="#000" fill-opacity="0.25"/>' % (x + 3, y + 4, r),
                '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, r, fill, edge),
                '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.6"/>'
                % (x, y, r * 0.6, edge),
                '<circle cx="%g" cy="%g" r="%g" fill="#fff" fill-opacity="0.35"/>' % (x - r * 0.35, y - r * 0.35, r * 0.3)]

    if kind == "Carrom":
        body += ['<circle cx="120" cy="120" r="58" fill="none" stroke="#3b1d0e" stroke-width="4"/>']
        body += piece(120, 120, "#b3261b", "#7d1a12", 26)
        for a in range(6):
            x = 120 + 58 * math.cos(math.radians(a * 60 + 30))
            y = 120 + 58 * math.sin(math.radians(a * 60 + 30))
            body += piece(x, y, "#fff6e0" if a % 2 else "#2b1a12", "#a8683a" if a % 2 else "#000", 16)
    elif kind == "Freestyle":
        for x, y, c in ((80, 90, "w"), (150, 75, "b"), (165, 150, "w"), (95, 160, "b"), (125, 118, "r")):
            fill, edge = {"w": ("#fff6e0", "#a8683a"), "b": ("#2b1a12", "#000"), "r": ("#b3261b", "#7d1a12")}[c]
            body += piece(x, y, fill, edge, 20)
        body.append('<path d="M52 188 C 90 150 140 200 190 60" fill="none" stroke="#3b1d0e" stroke-width="5" '
                    'stroke-dasharray="10 8" stroke-linecap="round"/>')
    else:
        body += ['<circle cx="175" cy="65" r="30" fill="#1a0a05" stroke="#b7842c" stroke-width="6"/>']
        body += piece(100, 150, "#e9f1f7", "#5f6770", 30)
        body += piece(150, 100, "#2b1a12", "#000", 18)
        body.append('<path d="M60 190 L85 165" stroke="#3b1d0e" stroke-width="6" stroke-linecap="round"/>')
    return svg(240, 240, body, defs)


def mode_button(colors):
    w, h = 920, 220
    defs = [lin("m", 0, 0, w, h, [(0, colors[0]), (1, colors[1])]),
            lin("b", 0, 0, w, h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    body = ['<rect x="10" y="14" width="%d" height="%d" rx="40" fill="#000" fill-opacity="0.3"/>' % (w - 14, h - 16),
            '<rect x="4" y="4" width="%d" height="%d" rx="40" fill="url(#m)" stroke="url(#b)" stroke-width="6"/>'
            % (w - 12, h - 14),
            '<path d="M40 22 H%d" stroke="#fff" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/>'
            % (w - 60),
            '<circle cx="130" cy="%d" r="96" fill="#1a0a05" fill-opacity="0.25"/>' % (h // 2 - 4)]
    return svg(w, h, body, defs)


def simple_rect(w, h, r, fill, stroke=None, opacity=1.0, width=4):
    s = ' stroke="%s" stroke-width="%g"' % (stroke, width) if stroke else ""
    return svg(w, h, ['<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" fill-opacity="%g"%s/>'
                      % (width, width, w - 2 * width, h - 2 * width, r, fill, opacity, s)])


def gradient_rect(w, h, r, top, bottom, stroke):
    defs = [lin("g", 0, 0, 0, h, [(0, top), (1, bottom)])]
    return svg(w, h, ['<rect x="3" y="3" width="%g" height="%g" rx="%g" fill="url(#g)" stroke="%s" '
                      'stroke-width="4"/>' % (w - 6, h - 6, r, stroke)], defs)


def tab_icon(kind):
    defs = [lin("i", 0, 0, 128, 128, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    if kind == "Home":
        body = ['<path d="M64 14 L116 58 H100 V112 H28 V58 H12 Z" fill="url(#i)" stroke="#7a531a" stroke-width="4" '
                'stroke-linejoin="round"/>',
                '<rect x="52" y="74" width="24" height="38" rx="4" fill="#7a3b1c"/>']
    elif kind == "Equip":
        body = ['<circle cx="64" cy="64" r="50" fill="url(#i)" stroke="#7a531a" stroke-width="4"/>',
                '<circle cx="64" cy="64" r="34" fill="none" stroke="#7a531a" stroke-width="4"/>',
                '<polygon points="%s" fill="#fff3b0" stroke="#7a531a" stroke-width="3"/>' % star(64, 64, 22, 10)]
    else:
        body = ['<path d="M20 44 H108 L98 112 H30 Z" fill="url(#i)" stroke="#7a531a" stroke-width="4" '
                'stroke-linejoin="round"/>',
                '<path d="M42 44 C42 14 86 14 86 44" fill="none" stroke="#b7842c" stroke-width="8"/>',
                '<circle cx="64" cy="78" r="14" fill="#7a3b1c"/>']
    return svg(128, 128, body, defs)


def item_icon(kind):
    defs = [rad("s", 48, 44, 80, [(0, "#ffffff"), (1, "#9aa3ad")]),
            rad("w", 48, 44, 80, [(0, "#fff6e0"), (1, "#d9a066")])]
    if kind == "Striker":
        body = ['<circle cx="68" cy="70" r="52" fill="#000" fill-opacity="0.3"/>',
                '<circle cx="64" cy="64" r="52" fill="url(#s)" stroke="#5f6770" stroke-width="4"/>',
                '<circle cx="64" cy="64" r="30" fill="none" stroke="#3d8be0" stroke-width="6"/>']
    elif kind == "Pucks":
        body = []
        for x, y, f, e in ((44, 48, "url(#w)", "#a8683a"), (86, 52, "#2b1a12", "#000"), (64, 88, "#b3261b", "#7d1a12")):
            body += ['<circle cx="%d" cy="%d" r="28" fill="#000" fill-opacity="0.25"/>' % (x + 3, y + 4),
                     '<circle cx="%d" cy="%d" r="28" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, f, e),
                     '<circle cx="%d" cy="%d" r="16" fill="none" stroke="%s" stroke-width="2"/>' % (x, y, e)]
    else:
        body = ['<rect x="12" y="12" width="104" height="104" rx="10" fill="#7a3b1c" stroke="#4a2110" stroke-width="4"/>',
                '<rect x="24" y="24" width="80" height="80" fill="url(#w)"/>',
                '<circle cx="64" cy="64" r="16" fill="none" stroke="#3b1d0e" stroke-width="3"/>']
        for x, y in ((28, 28), (100, 28), (100, 100), (28, 100)):
            body.append('<circle cx="%d" cy="%d" r="7" fill="#1a0a05"/>' % (x, y))
    return svg(128, 128, body, defs)


def star_picture(filled):
    defs = [lin("s", 10, 10, 120, 120, [(0, "#fff3b0"), (0.5, "#f5c542"), (1, "#d9981e")])]
    pts = star(64, 68, 58, 25)
    if filled:
        body = ['<polygon points="%s" fill="#000" fill-opacity="0.3" transform="translate(3 5)"/>' % pts,
                '<polygon points="%s" fill="url(#s)" stroke="#a8670f" stroke-width="4" stroke-linejoin="round"/>' % pts,
                '<polygon points="%s" fill="#fff" fill-opacity="0.35"/>' % star(56, 56, 18, 8)]
    else:
        body = ['<polygon points="%s" fill="#1a0a05" fill-opacity="0.5" stroke="#b7842c" stroke-width="5" '
                'stroke-linejoin="round"/>' % pts]
    return svg(128, 128, body, defs)


def flag_english():
    # A simplified Union flag: blue field, white and red saltire and cross.
    return svg(150, 100, [
        '<rect x="2" y="2" width="146" height="96" rx="8" fill="#1f3f8f"/>',
        '<path d="M2 2 L148 98 M148 2 L2 98" stroke="#fff" stroke-width="20"/>',
        '<path d="M2 2 L148 98 M148 2 L2 98" stroke="#b3261b" stroke-width="7"/>',
        '<path d="M75 2 V98 M2 50 H148" stroke="#fff" stroke-width="28"/>',
        '<path d="M75 2 V98 M2 50 H148" stroke="#b3261b" stroke-width="15"/>',
        '<rect x="2" y="2" width="146" height="96" rx="8" fill="none" stroke="#0f2354" stroke-width="4"/>'])


def flag_hindi():
    # The tricolour with the wheel at its centre.
    spokes = "".join('<path d="M75 50 L%.1f %.1f" stroke="#1f3f8f" stroke-width="1.6"/>'
                     % (75 + 12 * math.cos(math.radians(a * 15)), 50 + 12 * math.sin(math.radians(a * 15)))
                     for a in range(24))
    return svg(150, 100, [
        '<rect x="2" y="2" width="146" height="33" rx="6" fill="#f08a24"/>',
        '<rect x="2" y="34" width="146" height="33" fill="#ffffff"/>',
        '<rect x="2" y="66" width="146" height="32" rx="6" fill="#1f8a3a"/>',
        '<circle cx="75" cy="50" r="13" fill="none" stroke="#1f3f8f" stroke-width="3"/>', spokes,
        '<rect x="2" y="2" width="146" height="96" rx="8" fill="none" stroke="#8a8a8a" stroke-width="3"/>'])


def bell():
    defs = [lin("b", 0, 0, 128, 128, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    return svg(128, 128, [
        '<path d="M64 14 C40 14 30 34 30 58 V80 L18 98 H110 L98 80 V58 C98 34 88 14 64 14 Z" fill="url(#b)" '
        'stroke="#7a531a" stroke-width="4" stroke-linejoin="round"/>',
        '<circle cx="64" cy="108" r="12" fill="#b7842c" stroke="#7a531a" stroke-width="3"/>',
        '<path d="M44 40 C46 30 52 26 60 24" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="5" '
        'stroke-linecap="round"/>'], defs)


def toggle(on):
    track = "#1f8f55" if on else "#5a2a12"
    knob_x = 130 if on else 50
    return svg(180, 96, [
        '<rect x="4" y="8" width="172" height="80" rx="40" fill="%s" stroke="%s" stroke-width="4"/>'
        % (track, shade(track, 0.6)),
        '<circle cx="%d" cy="52" r="34" fill="#000" fill-opacity="0.3"/>' % (knob_x + 3),
        '<circle cx="%d" cy="48" r="34" fill="#fbe7bf" stroke="#b7842c" stroke-width="4"/>' % knob_x])


def info_icon():
    # A small scroll of rules (no letters): a rolled sheet with lines.
    return round_button(['<rect x="38" y="32" width="44" height="56" rx="6" fill="#fbe7bf" stroke="#b7842c" '
                         'stroke-width="3"/>',
                         '<path d="M46 46 H74 M46 58 H74 M46 70 H66" stroke="#7a3b1c" stroke-width="4" '
                         'stroke-linecap="round"/>'])


def ribbon():
    defs = [lin("r", 0, 0, 0, 84, [(0, "#d8392b"), (1, RED[1])])]
    return svg(380, 84, ['<path d="M0 10 H380 L356 42 L380 74 H0 L24 42 Z" fill="url(#r)" stroke="%s" '
                         'stroke-width="3" stroke-linejoin="round"/>' % RED[1],
                         '<path d="M30 18 H350" stroke="#ffe39a" stroke-opacity="0.6" stroke-width="3"/>'], defs)


def online_dot():
    return svg(32, 32, ['<circle cx="16" cy="16" r="13" fill="#3fcf80" stroke="#0c4d2b" stroke-width="3"/>',
                        '<circle cx="12" cy="12" r="4" fill="#fff" fill-opacity="0.6"/>'])


def level_badge():
    defs = [lin("l", 0, 0, 64, 64, [(0, "#3d8be0"), (1, "#1f4f8f")])]
    return svg(64, 64, ['<polygon points="32,2 60,16 60,48 32,62 4,48 4,16" fill="url(#l)" stroke="#ffe39a" '
                        'stroke-width="4" stroke-linejoin="round"/>'], defs)


def plus_icon():
    return svg(48, 48, ['<circle cx="24" cy="24" r="21" fill="#1f8f55" stroke="#0c4d2b" stroke-width="3"/>',
                        '<path d="M24 12 V36 M12 24 H36" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'])


def drop_arrow():
    return svg(56, 56, ['<path d="M12 20 L28 38 L44 20" fill="none" stroke="#7a3b1c" stroke-width="8" '
                        'stroke-linecap="round" stroke-linejoin="round"/>'])


def free_coin_button():
    defs = [lin("g", 0, 0, 0, 120, [(0, "#2fae6a"), (1, "#13703f")])]
    return svg(300, 120, ['<rect x="6" y="10" width="290" height="106" rx="50" fill="#000" fill-opacity="0.3"/>',
                          '<rect x="2" y="2" width="290" height="106" rx="50" fill="url(#g)" stroke="#0c4d2b" '
                          'stroke-width="4"/>',
                          '<path d="M40 18 H250" stroke="#fff" stroke-opacity="0.35" stroke-width="5" '
                          'stroke-linecap="round"/>'], defs)


def chest_shelf():
    defs, body = wood_panel(1068, 210, 28, colors=("#5a2a12", "#3d1a09", "#2a1208"))
    return svg(1068, 210, body, defs)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    p = "Sprites/Home/"
    pictures = {
        "Background": backdrop("#8c4a22", "#4a2110"),
        "BackgroundEquip": backdrop("#3d4f8f", "#2a1a3a"),
        "BackgroundStore": backdrop("#2f7a4a", "#1f3a22"),
        "PledgeBackdrop": backdrop("#6b3418", "#3d1a09"),
        "TitlePlate": plate(620, 120, 56),
        "InfoPanel": plate(900, 560, 44, colors=("#5a2a12", "#3d1a09", "#2a1208")),
        "Tile": plate(270, 300, 32),
        "TopBar": gradient_rect(1080, 240, 0, "#2a1208", "#4a2110", "#b7842c"),
        "TabBar": gradient_rect(1080, 160, 0, "#4a2110", "#2a1208", "#b7842c"),
        "TabSelected": gradient_rect(352, 152, 30, "#8c4a22", "#5a2a12", "#ffe39a"),
        "TabShade": simple_rect(360, 160, 0, "#000000", opacity=0.35, width=0),
        "Toast": simple_rect(760, 130, 60, "#1a0a05", stroke="#d9a743", opacity=0.92),
        "BalancePlate": simple_rect(260, 76, 38, "#1a0a05", stroke="#b7842c", opacity=0.75),
        "ExpTrack": simple_rect(250, 34, 17, "#1a0a05", stroke="#b7842c", opacity=0.8, width=3),
        "ExpFill": gradient_rect(240, 24, 12, "#7fd0ff", "#3d8be0", "#1f4f8f"),
        "Field": gradient_rect(600, 110, 30, "#fbe7bf", "#e3bd7f", "#b7842c"),
        "Dropdown": gradient_rect(600, 240, 24, "#fbe7bf", "#e3bd7f", "#b7842c"),
        "CardFront": card(False),
        "CardBack": card(True),
        "ModeCarrom": mode_button(("#b3261b", "#5a140e")),
        "ModeFreestyle": mode_button(("#1f8a8a", "#0f4545")),
        "ModeDiscPool": mode_button(("#3d5fb0", "#1f2f6b")),
        "EmblemCarrom": emblem("Carrom"),
        "EmblemFreestyle": emblem("Freestyle"),
        "EmblemDiscPool": emblem("DiscPool"),
        "SettingsButton": settings_button(),
        "BackButton": back_button(),
        "ArrowLeft": arrow(True),
        "ArrowRight": arrow(False),
        "Info": info_icon(),
        "Ribbon": ribbon(),
        "OnlineDot": online_dot(),
        "LevelBadge": level_badge(),
        "Plus": plus_icon(),
        "DropArrow": drop_arrow(),
        "FreeCoinButton": free_coin_button(),
        "ChestShelf": chest_shelf(),
        "TabHome": tab_icon("Home"),
        "TabEquip": tab_icon("Equip"),
        "TabStore": tab_icon("Store"),
        "IconStriker": item_icon("Striker"),
        "IconPucks": item_icon("Pucks"),
        "IconBoard": item_icon("Board"),
        "StarFilled": star_picture(True),
        "StarEmpty": star_picture(False),
        "FlagEnglish": flag_english(),
        "FlagHindi": flag_hindi(),
        "Bell": bell(),
        "ToggleOn": toggle(True),
        "ToggleOff": toggle(False),
    }
    for name, text in pictures.items():
        write(root, p + name, text)


if __name__ == "__main__":
    main()
