#!/usr/bin/env python3
"""Writes the pictures of the chest and slot popups and the slot row's marks (Sprites/ChestPopup/...).

The SVGs are committed; run this again after changing a design:
    python3 tools/art/chest_pictures.py [ASSETS_DIR]

Same rules as ui_pictures.py: shapes and user-space gradients only, no text, light from the
top left, outlines a darker shade of the fill, the palette of docs/art-direction.md.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_pictures import lin, rad, svg, write  # noqa: E402

MAHOGANY = ("#8c4a22", "#7a3b1c", "#4a2110")
BRASS = ("#ffe39a", "#d9a743", "#b7842c")
CREAM = "#fbe7bf"
INK = "#3b1d0e"

POINTER = 40  # height of the pointer under the panel's body


def pointer_panel(w, h, at):
    """A mahogany panel with a brass rim whose pointer, at fraction `at` of the width, points down."""
    body_h = h - POINTER
    px = w * at
    defs = [lin("wood", 0, 0, w, body_h, [(0, MAHOGANY[0]), (0.5, MAHOGANY[1]), (1, MAHOGANY[2])]),
            lin("rim", 0, 0, w, body_h, [(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])])]
    r = 36
    # One outline for body and pointer, so the rim runs around the pointer without a seam.
    left, top, right, bottom = 6, 6, w - 6, body_h
    outline = ("M%g %g H%g A%g %g 0 0 1 %g %g V%g A%g %g 0 0 1 %g %g H%g L%g %g L%g %g H%g "
               "A%g %g 0 0 1 %g %g V%g A%g %g 0 0 1 %g %g Z"
               % (left + r, top, right - r, r, r, right, top + r, bottom - r, r, r, right - r, bottom,
                  px + 34, px, h - 4, px - 34, bottom, left + r, r, r, left, bottom - r, top + r, r, r, left + r, top))
    body = ['<path d="%s" transform="translate(5 8)" fill="#000" fill-opacity="0.35"/>' % outline,
            '<path d="%s" fill="url(#wood)" stroke="url(#rim)" stroke-width="6" stroke-linejoin="round"/>' % outline,
            '<rect x="20" y="20" width="%g" height="%g" rx="24" fill="none" stroke="#ffe39a" stroke-opacity="0.3" '
            'stroke-width="2"/>' % (w - 40, body_h - 40),
            # The title's band of darker wood.
            '<rect x="24" y="26" width="%g" height="96" rx="20" fill="#4a2110" fill-opacity="0.55"/>' % (w - 48)]
    return svg(w, h, body, defs)


def tip_arrow():
    """A small brass arrow bobbing over a chest that waits to be started: tap here."""
    defs = [lin("b", 0, 0, 48, 48, [(0, BRASS[0]), (0.6, BRASS[1]), (1, BRASS[2])])]
    return svg(48, 48, [
        '<circle cx="25" cy="26" r="21" fill="#000" fill-opacity="0.3"/>',
        '<circle cx="24" cy="24" r="21" fill="url(#b)" stroke="#7a531a" stroke-width="3"/>',
        '<path d="M24 12 V32 M15 24 L24 34 L33 24" fill="none" stroke="%s" stroke-width="5" '
        'stroke-linecap="round" stroke-linejoin="round"/>' % INK,
    ], defs)


def slot_tip():
    """The faint place where a won chest will land in an open slot."""
    return svg(96, 96, [
        '<path d="M18 46 V38 C18 26 32 20 48 20 C64 20 78 26 78 38 V46 M18 46 H78 V76 H18 Z" fill="#fbe7bf" '
        'fill-opacity="0.14" stroke="#fbe7bf" stroke-opacity="0.35" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M48 50 V66 M40 58 H56" stroke="#fbe7bf" stroke-opacity="0.45" stroke-width="5" '
        'stroke-linecap="round"/>',
    ])


def slot_mask():
    """The shade over a slot that cannot be bought yet."""
    return svg(240, 280, [
        '<rect x="2" y="2" width="232" height="268" rx="26" fill="#1a0a05" fill-opacity="0.72"/>',
        '<path d="M40 140 H196" stroke="#000" stroke-opacity="0.35" stroke-width="10" stroke-linecap="round"/>',
    ])


def big_lock():
    """The slot popup's padlock, larger and brighter than the slot's own."""
    defs = [lin("brass", 0, 70, 0, 160, [(0, "#ffe39a"), (0.5, "#e0ad4a"), (1, "#9a6412")]),
            lin("steel", 0, 10, 0, 90, [(0, "#eef2f5"), (1, "#7b838c")])]
    return svg(160, 170, [
        '<ellipse cx="82" cy="160" rx="50" ry="8" fill="#000" fill-opacity="0.3"/>',
        '<path d="M46 84 V56 C46 30 62 14 80 14 C98 14 114 30 114 56 V84" fill="none" stroke="#4a5058" '
        'stroke-width="22"/>',
        '<path d="M46 84 V56 C46 30 62 14 80 14 C98 14 114 30 114 56 V84" fill="none" stroke="url(#steel)" '
        'stroke-width="15"/>',
        '<rect x="24" y="72" width="112" height="82" rx="16" fill="url(#brass)" stroke="#7a4f12" stroke-width="5"/>',
        '<path d="M34 86 H126" stroke="#fff" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>',
        '<path d="M80 100 m-10 0 a10 10 0 1 1 20 0 l-4 8 v18 h-12 v-18 Z" fill="#3d1a09"/>',
    ], defs)


def clock_icon():
    defs = [lin("c", 0, 0, 64, 64, [(0, "#fff3cf"), (1, "#e3bd7f")])]
    return svg(64, 64, [
        '<circle cx="33" cy="34" r="27" fill="#000" fill-opacity="0.3"/>',
        '<circle cx="32" cy="32" r="27" fill="url(#c)" stroke="%s" stroke-width="4"/>' % INK,
        '<path d="M32 14 V32 L44 40" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % INK,
    ], defs)


def video_icon():
    """A film screen with a play mark: the button plays a reward video."""
    defs = [lin("s", 0, 0, 64, 64, [(0, "#ff8a6a"), (1, "#b3261b")])]
    return svg(64, 64, [
        '<rect x="5" y="13" width="56" height="42" rx="9" fill="#000" fill-opacity="0.3"/>',
        '<rect x="3" y="10" width="56" height="42" rx="9" fill="url(#s)" stroke="#7d1a12" stroke-width="4"/>',
        '<path d="M25 21 L41 31 L25 41 Z" fill="#fbe7bf" stroke="#fbe7bf" stroke-width="3" stroke-linejoin="round"/>',
    ], defs)


def cards_icon():
    """Three fanned cards: item cards in the chest."""
    defs = [lin("k", 0, 0, 64, 64, [(0, "#f3d9a6"), (1, "#c98b4f")])]
    card = ('<rect x="20" y="10" width="28" height="40" rx="5" fill="url(#k)" stroke="#7a3b1c" stroke-width="3" '
            'transform="rotate(%d 34 54)"/>')
    return svg(64, 64, [card % -18, card % 0,
                        card % 18,
                        '<path d="M34 22 L38 30 L34 38 L30 30 Z" fill="#3d8be0" stroke="#1f4f8f" stroke-width="2" '
                        'transform="rotate(18 34 54)"/>'], defs)


def glow():
    defs = [rad("g", 130, 130, 130, [(0, "#fff6c8", 0.8), (0.5, "#ffd35a", 0.35), (1, "#ffd35a", 0)])]
    return svg(260, 260, ['<circle cx="130" cy="130" r="130" fill="url(#g)"/>'], defs)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    p = "Sprites/ChestPopup/"
    pictures = {}
    for variant, at in enumerate((0.18, 0.5, 0.82)):
        pictures["Panel%d" % variant] = pointer_panel(640, 600, at)
        pictures["SlotPanel%d" % variant] = pointer_panel(600, 440, at)
    pictures.update({
        "Tip": tip_arrow(),
        "SlotTip": slot_tip(),
        "SlotMask": slot_mask(),
        "Lock": big_lock(),
        "Clock": clock_icon(),
        "Video": video_icon(),
        "Cards": cards_icon(),
        "Glow": glow(),
    })
    for name, text in pictures.items():
        write(root, p + name, text)


if __name__ == "__main__":
    main()
