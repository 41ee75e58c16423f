#!/usr/bin/env python3
"""Writes the shot coach's picture at the table: the hint button, a brass lamp on the dark disc of
the table's round buttons (the settings button's family), without letters.

The SVG is committed; run this again after changing the design:
    python3 tools/art/coach_pictures.py [ASSETS_DIR]

Only what SDL_image's nanosvg draws correctly: paths and basic shapes, gradients in user-space
coordinates, no text, no filters. Light comes from the top left.
"""

import os
import sys

SIZE = 110


def lamp():
    defs = [
        '<linearGradient id="brass" gradientUnits="userSpaceOnUse" x1="30" y1="20" x2="82" y2="92">'
        '<stop offset="0" stop-color="#ffe39a"/><stop offset="0.5" stop-color="#d9a743"/>'
        '<stop offset="1" stop-color="#b7842c"/></linearGradient>',
        '<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="50" cy="40" r="30">'
        '<stop offset="0" stop-color="#fffbe6"/><stop offset="0.6" stop-color="#ffe9a8"/>'
        '<stop offset="1" stop-color="#f2c35a"/></radialGradient>',
    ]
    body = [
        # The dark disc and a thin brass rim, as on the settings button.
        '<circle cx="55" cy="55" r="54" fill="#4a2110"/>',
        '<circle cx="55" cy="55" r="50" fill="none" stroke="url(#brass)" stroke-width="3"/>',
        # Rays of light around the glass.
        '<g stroke="#ffe39a" stroke-width="4" stroke-linecap="round">'
        '<line x1="55" y1="9" x2="55" y2="16"/><line x1="23" y1="22" x2="28" y2="27"/>'
        '<line x1="87" y1="22" x2="82" y2="27"/><line x1="12" y1="46" x2="19" y2="46"/>'
        '<line x1="98" y1="46" x2="91" y2="46"/></g>',
        # The glass: a round bulb narrowing into the neck.
        '<path d="M55 20 C38 20 29 32 29 45 C29 56 36 62 41 68 L41 74 L69 74 L69 68 '
        'C74 62 81 56 81 45 C81 32 72 20 55 20 Z" fill="url(#glow)" stroke="#b7842c" stroke-width="3"/>',
        # The filament.
        '<path d="M47 66 L47 52 L51 47 L55 52 L59 47 L63 52 L63 66" fill="none" stroke="#b7842c" '
        'stroke-width="2.5" stroke-linejoin="round"/>',
        # A highlight on the glass.
        '<path d="M38 40 C39 32 45 27 52 26" fill="none" stroke="#ffffff" stroke-width="4" '
        'stroke-linecap="round" stroke-opacity="0.8"/>',
        # The brass screw base in three bands.
        '<rect x="40" y="74" width="30" height="7" rx="3" fill="url(#brass)" stroke="#7a5216" stroke-width="2"/>',
        '<rect x="42" y="81" width="26" height="7" rx="3" fill="url(#brass)" stroke="#7a5216" stroke-width="2"/>',
        '<path d="M46 88 L64 88 L60 95 L50 95 Z" fill="#7a5216"/>',
    ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n  <defs>\n    %s\n'
            '  </defs>\n  %s\n</svg>\n' % (SIZE, SIZE, SIZE, SIZE, "\n    ".join(defs), "\n  ".join(body)))


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    path = os.path.join(assets, "Sprites", "Table", "HintButton.svg")
    with open(path, "w") as out:
        out.write(lamp())
    print(path)


if __name__ == "__main__":
    main()
