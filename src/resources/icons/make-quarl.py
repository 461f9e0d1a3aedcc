#!/usr/bin/env python3
"""Writes the "quarl" icon theme: the icons Ornel falls back to when the
desktop's own theme lacks one (or there is none). Every icon is drawn on the
same 24x24 grid with the same pen: a dark outline with round ends, and the
one blue accent for what the action adds or does. Run it after changing a
drawing; the SVG files it writes are committed."""
import os
import sys

INK = "#3b4252"
ACCENT = "#2e7dd7"
WARN = "#d04a3a"
PAPER = "#ffffff"


def path(d, color=INK, fill="none", width=1.5):
    return f'<path d="{d}" fill="{fill}" stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def solid(d, color=ACCENT):
    return f'<path d="{d}" fill="{color}"/>'


def circle(cx, cy, r, color=INK, fill="none", width=1.5):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{color}" stroke-width="{width}"/>'


def dot(cx, cy, r, color=INK):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}"/>'


# Shapes several icons share.
def page(fold=True):
    if fold:
        return path("M6 2.75h8l4.25 4.25v14.25h-12.25z", fill=PAPER) + path("M14 2.75v4.25h4.25")
    return path("M6 2.75h12.25v18.5h-12.25z", fill=PAPER)


def lines(x1, x2, ys, color=INK):
    return "".join(path(f"M{x1} {y}H{x2}", color=color) for y in ys)


def plus(cx, cy, r=3, color=ACCENT):
    return path(f"M{cx - r} {cy}h{2 * r}M{cx} {cy - r}v{2 * r}", color=color, width=2)


def minus(cx, cy, r=3, color=ACCENT):
    return path(f"M{cx - r} {cy}h{2 * r}", color=color, width=2)


def cross(cx, cy, r=3, color=INK, width=1.75):
    return path(f"M{cx - r} {cy - r}l{2 * r} {2 * r}M{cx + r} {cy - r}l{-2 * r} {2 * r}", color=color, width=width)


def check(color=ACCENT, width=2.25):
    return path("M5 12.5l4.5 4.5 9.5-10", color=color, width=width)


def lens(cx=10, cy=10, r=5.75):
    return circle(cx, cy, r, fill=PAPER) + path(f"M{cx + r * 0.72} {cy + r * 0.72}L{cx + r * 0.72 + 5.5} {cy + r * 0.72 + 5.5}", width=2.25)


def floppy():
    return (path("M4.25 3.75h12.5l3 3v13.5h-15.5z", fill=PAPER) + path("M8 3.75v5h7v-5")
            + path("M7.25 20.25v-6.5h9.5v6.5"))


def folder(open_=False):
    back = path("M2.75 6.25v12.5a1 1 0 0 0 1 1h16a1 1 0 0 0 1-1v-10a1 1 0 0 0-1-1h-8.5l-2-2.5h-5.5a1 1 0 0 0-1 1z", fill=PAPER)
    if not open_:
        return back
    return back + path("M2.75 19.75l3-8.5h17l-3 8.5z", fill=PAPER)


def printer():
    return (path("M7 9V3.75h10V9") + path("M4.75 9h14.5a1 1 0 0 1 1 1v6.75h-3.25M6.75 16.75h-3v-6.75a1 1 0 0 1 1-1", fill="none")
            + path("M7 13.75h10v6.5h-10z", fill=PAPER) + dot(17.5, 11.5, 0.9, ACCENT))


def arrow(direction, color=ACCENT, width=2):
    d = {"left": "M19 12H5M10.5 6.5L5 12l5.5 5.5", "right": "M5 12h14M13.5 6.5L19 12l-5.5 5.5",
         "up": "M12 19V5M6.5 10.5L12 5l5.5 5.5", "down": "M12 5v14M6.5 13.5L12 19l5.5-5.5"}[direction]
    return path(d, color=color, width=width)


def chevron(direction, color=INK, width=2):
    d = {"left": "M14.5 6l-6 6 6 6", "right": "M9.5 6l6 6-6 6", "up": "M6 14.5l6-6 6 6", "down": "M6 9.5l6 6 6-6"}[direction]
    return path(d, color=color, width=width)


def undo_arrow(mirror=False):
    body = path("M9 6.5L4.5 11 9 15.5", color=ACCENT, width=2) + path("M4.5 11h10a4.75 4.75 0 0 1 0 9.5h-3", width=2)
    return f'<g transform="matrix(-1 0 0 1 24 0)">{body}</g>' if mirror else body


def gear(cx=12, cy=12, scale=1.0, color=INK):
    import math
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        x1, y1 = cx + math.cos(a) * 6.2 * scale, cy + math.sin(a) * 6.2 * scale
        x2, y2 = cx + math.cos(a) * 8.6 * scale, cy + math.sin(a) * 8.6 * scale
        teeth.append(f"M{x1:.2f} {y1:.2f}L{x2:.2f} {y2:.2f}")
    return (path("".join(teeth), color=color, width=2.5 * scale) + circle(cx, cy, 5.75 * scale, color, PAPER, 1.5)
            + circle(cx, cy, 2.25 * scale, color))


def circular_arrow(reverse=False):
    body = path("M19.25 12a7.25 7.25 0 1 1-2.12-5.13", width=2) + path("M19.5 3.75v4.5h-4.5", color=ACCENT, width=2)
    return f'<g transform="matrix(-1 0 0 1 24 0)">{body}</g>' if reverse else body


def trophy():
    return (path("M7.5 3.75h9v5.5a4.5 4.5 0 0 1-9 0z", fill=PAPER) + path("M7.5 5.5h-3a3 3 0 0 0 3 4.25M16.5 5.5h3a3 3 0 0 1-3 4.25")
            + path("M12 13.75v3.5M8.5 20.25h7l-1-3h-5z"))


def small_badge(inner):
    return circle(18, 18, 4.75, ACCENT, PAPER, 1.5) + inner


ICONS = {
    # File
    "document-new": page() + plus(16.5, 17.5),
    "document-open": folder(open_=True),
    "document-open-folder": folder(open_=True),
    "document-open-recent": folder() + circle(16.5, 16.5, 4.75, ACCENT, PAPER) + path("M16.5 14v2.75l1.75 1.25", color=ACCENT),
    "document-save": floppy(),
    "document-save-as": floppy() + path("M14.5 21.25l1-3.5 5.5-5.5 2.5 2.5-5.5 5.5z", color=ACCENT, fill=PAPER),
    "document-save-all": path("M2.75 6.25v13.5a1 1 0 0 0 1 1h12", width=1.5)
    + '<g transform="translate(2.5 -1.5) scale(0.9)">' + floppy() + "</g>",
    "document-revert": page() + path("M9 13.5a3.75 3.75 0 1 1 1.1 2.65", color=ACCENT) + path("M8.75 10.75v2.75h2.75", color=ACCENT),
    "document-close": page() + cross(12, 14, 3, WARN),
    "document-print": printer(),
    "document-print-preview": page() + lens(11, 12, 4) ,
    "mail-send": path("M3 11.5L21 3.5l-6 17-3.5-6.5z", fill=PAPER) + path("M11.5 14L21 3.5", color=ACCENT),
    "application-exit": path("M13.25 4.25h-7.5v15.5h7.5") + arrow("right") ,
    "window-close": cross(12, 12, 6, INK, 2),
    # Edit
    "edit-undo": undo_arrow(),
    "edit-redo": undo_arrow(mirror=True),
    "edit-cut": circle(7, 17.5, 3) + circle(17, 17.5, 3) + path("M9 15.25L17.5 3.5M15 15.25L6.5 3.5"),
    "edit-copy": path("M8.75 8.75h11.5v11.5h-11.5z", fill=PAPER) + path("M15.25 5.75v-2h-11.5v11.5h2"),
    "edit-paste": path("M5.25 5.25h13.5v15.5h-13.5z", fill=PAPER) + path("M9 3.25h6v3.5h-6z", color=ACCENT, fill=PAPER)
    + lines(8.5, 15.5, [11, 14, 17]),
    "edit-clear": path("M9 5.25h11.25v13.5h-11.25l-5.75-6.75z", fill=PAPER) + cross(14.25, 12, 2.75, ACCENT),
    "edit-clear-locationbar-ltr": path("M9 5.25h11.25v13.5h-11.25l-5.75-6.75z", fill=PAPER) + cross(14.25, 12, 2.75, ACCENT),
    "edit-clear-locationbar-rtl": path("M15 5.25h-11.25v13.5h11.25l5.75-6.75z", fill=PAPER) + cross(9.75, 12, 2.75, ACCENT),
    "edit-delete": path("M4.5 6.5h15M9.5 6.5v-2.75h5v2.75") + path("M6.25 6.5l1 14h9.5l1-14", fill=PAPER) + path("M10.25 10v7M13.75 10v7", color=WARN),
    "user-trash": path("M4.5 6.5h15M9.5 6.5v-2.75h5v2.75") + path("M6.25 6.5l1 14h9.5l1-14", fill=PAPER) + path("M10.25 10v7M13.75 10v7"),
    "edit-rename": path("M3.75 7.25h11M3.75 16.75h6", width=1.5) + path("M3.75 7.25v9.5", width=1.5)
    + path("M12.5 19.5l1-3.5 6.5-6.5 2.5 2.5-6.5 6.5z", color=ACCENT, fill=PAPER),
    "edit-select-all": path("M4.25 4.25h15.5v15.5h-15.5z", width=1.5) .replace('/>', ' stroke-dasharray="2.5 2"/>')
    + solid("M8 8h8v8h-8z"),
    "edit-select-none": path("M4.25 4.25h15.5v15.5h-15.5z", width=1.5).replace('/>', ' stroke-dasharray="2.5 2"/>'),
    "edit-find": lens(),
    "search": lens(),
    "edit-find-replace": lens(9, 9, 5) + path("M14.5 20.25h6.5M18.5 17.75l2.5 2.5-2.5 2.5", color=ACCENT),
    "go-down-search": lens(9, 9, 5) + chevron("down", ACCENT, 2).replace('M6 9.5l6 6 6-6', 'M15 17.5l3 3 3-3'),
    "go-up-search": lens(9, 9, 5) + chevron("up", ACCENT, 2).replace('M6 14.5l6-6 6 6', 'M15 20.5l3-3 3 3'),
    # View
    "zoom-in": lens() + plus(10, 10, 2.5),
    "zoom-out": lens() + minus(10, 10, 2.5),
    "zoom-original": lens() + path("M8 8h4v4h-4z", color=ACCENT),
    "zoom-select": path("M3.75 3.75h11v11h-11z").replace('/>', ' stroke-dasharray="2.5 2"/>') + path("M13 13l7 7", width=2.25)
    + solid("M13 13l7 3.5-3.5 3.5z", ACCENT),
    "zoom-fit-page": path("M4.75 4.75h14.5v14.5h-14.5z") + path("M8 11V8h3M16 13v3h-3", color=ACCENT, width=2),
    "zoom-fit-width": path("M4.75 4.75h14.5v14.5h-14.5z") + path("M7.5 12h9M9.5 10l-2 2 2 2M14.5 10l2 2-2 2", color=ACCENT, width=1.75),
    "zoom-fit-height": path("M4.75 4.75h14.5v14.5h-14.5z") + path("M12 7.5v9M10 9.5l2-2 2 2M10 14.5l2 2 2-2", color=ACCENT, width=1.75),
    "view-fullscreen": path("M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5", width=2) + path("M8 8l3 3M16 8l-3 3M16 16l-3-3M8 16l3-3", color=ACCENT),
    "view-refresh": circular_arrow(),
    "view-statistics": path("M3.75 20.25h16.5") + solid("M5.5 12h3v7h-3zM10.5 7h3v12h-3zM15.5 14h3v5h-3z"),
    "show-menu": path("M4.5 6.5h15M4.5 12h15M4.5 17.5h15", width=2),
    # Go
    "go-home": path("M3.75 11.25L12 4l8.25 7.25") + path("M6 9.5v10.75h4.5v-6h3v6h4.5v-10.75", fill=PAPER),
    "go-up": arrow("up"),
    "go-down": arrow("down"),
    "go-next": arrow("right"),
    "go-previous": arrow("left"),
    "arrow-right": chevron("right"),
    "go-first-view-page": path("M5.5 5.5v13", width=2) + chevron("left", ACCENT).replace("M14.5 6l-6 6 6 6", "M16.5 6l-6 6 6 6"),
    "go-last-view-page": path("M18.5 5.5v13", width=2) + chevron("right", ACCENT).replace("M9.5 6l6 6-6 6", "M7.5 6l6 6-6 6"),
    "go-next-view-page": page(False) + chevron("right", ACCENT).replace("M9.5 6l6 6-6 6", "M10.5 8.5l3.5 3.5-3.5 3.5"),
    "go-previous-view-page": page(False) + chevron("left", ACCENT).replace("M14.5 6l-6 6 6 6", "M13.5 8.5l-3.5 3.5 3.5 3.5"),
    "go-jump": path("M4.5 18.5c0-7 4.5-11 12-11", width=2) + path("M13.5 4l3.5 3.5-3.5 3.5", color=ACCENT, width=2),
    # Bookmarks, tools
    "bookmark-new": path("M6.25 3.75h11.5v16.75l-5.75-4.5-5.75 4.5z", fill=PAPER) + plus(12, 9.5, 2.5),
    "bookmarks-organize": path("M6.25 3.75h11.5v16.75l-5.75-4.5-5.75 4.5z", fill=PAPER) + lines(9, 15, [8, 11], ACCENT),
    "tools-check-spelling": lines(3.75, 13, [5.5, 9.5]) + lines(3.75, 9, [13.5]) + path("M10.5 16.5l3.5 3.5 6.5-8", color=ACCENT, width=2.25),
    "tools-report-bug": path("M8.25 10.5a3.75 3.75 0 0 1 7.5 0v4.25a3.75 3.75 0 0 1-7.5 0z", fill=PAPER)
    + path("M12 10.5v8.25M8.25 12.5h-4M15.75 12.5h4M8.5 16.5l-3.5 2.5M15.5 16.5l3.5 2.5M9.5 7.75l-2-3M14.5 7.75l2-3")
    + dot(12, 8.5, 0.01),
    # Settings
    "configure": gear(),
    "configure-shortcuts": path("M2.75 6.75h18.5v10.5h-18.5z", fill=PAPER) + solid("M5.5 9.25h2v2h-2zM9 9.25h2v2h-2zM12.5 9.25h2v2h-2zM16 9.25h2.5v2h-2.5z", INK)
    + solid("M7.5 13.25h9v1.75h-9z"),
    "configure-toolbars": path("M2.75 4.75h18.5v5h-18.5z", fill=PAPER) + solid("M5 6.25h2v2h-2zM8.5 6.25h2v2h-2zM12 6.25h2v2h-2z", INK)
    + gear(16, 16.5, 0.55, ACCENT),
    "preferences-desktop-icons": path("M4.25 4.25h6.5v6.5h-6.5zM13.25 4.25h6.5v6.5h-6.5zM4.25 13.25h6.5v6.5h-6.5z", fill=PAPER)
    + solid("M13.25 13.25h6.5v6.5h-6.5z"),
    "preferences-desktop-locale": circle(12, 12, 8.25, fill=PAPER) + path("M3.75 12h16.5M12 3.75c-4.5 4.5-4.5 12 0 16.5M12 3.75c4.5 4.5 4.5 12 0 16.5", color=ACCENT),
    "internet-services": circle(12, 12, 8.25, fill=PAPER) + path("M3.75 12h16.5M12 3.75c-4.5 4.5-4.5 12 0 16.5M12 3.75c4.5 4.5 4.5 12 0 16.5", color=ACCENT),
    "preferences-desktop-notification": path("M6.25 16.5v-5.5a5.75 5.75 0 0 1 11.5 0v5.5l1.75 1.75h-15z", fill=PAPER) + path("M10 20.75h4", color=ACCENT, width=2),
    "system-lock-screen": path("M8 10.5v-3a4 4 0 0 1 8 0v3") + path("M5.25 10.5h13.5v10h-13.5z", fill=PAPER) + solid("M11 14h2v3.5h-2z"),
    # Help
    "help-contents": path("M12 6.25c-2-1.75-5.5-2-8.25-1.25v14c2.75-.75 6.25-.5 8.25 1.25 2-1.75 5.5-2 8.25-1.25v-14c-2.75-.75-6.25-.5-8.25 1.25z", fill=PAPER)
    + path("M12 6.25v14", color=ACCENT),
    "help-about": circle(12, 12, 8.25, fill=PAPER) + path("M12 11v5.5", color=ACCENT, width=2.25) + dot(12, 7.75, 1.35, ACCENT),
    "help-contextual": circle(12, 12, 8.25, fill=PAPER) + path("M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.7.3-1 .9-1 1.7v.5", color=ACCENT, width=2)
    + dot(12, 17, 1.25, ACCENT),
    "help-donate": path("M12 19.75s-7.75-4.5-7.75-10a4.25 4.25 0 0 1 7.75-2.5 4.25 4.25 0 0 1 7.75 2.5c0 5.5-7.75 10-7.75 10z", color=WARN, fill=PAPER),
    "halvo": path("M12 3l7.8 4.5v9L12 21l-7.8-4.5v-9z", fill=PAPER) + path("M9 8v8M15 8v8M9 12h6", color=ACCENT, width=2),
    "user": circle(12, 8, 3.75, fill=PAPER) + path("M4.75 20.25a7.25 7.25 0 0 1 14.5 0z", fill=PAPER),
    "accessories-text-editor": page() + lines(8.5, 15.5, [11, 14]) + lines(8.5, 12.5, [17], ACCENT),
    # Dialogs
    "dialog-ok": check(),
    "dialog-ok-apply": path("M3.5 12.5l4.5 4.5 9.5-10", color=ACCENT, width=2.25) + path("M13 17l7.5-8", color=INK, width=1.75),
    "dialog-cancel": circle(12, 12, 8.25) + path("M6.25 17.75l11.5-11.5", color=WARN, width=2),
    # Games and media
    "media-playback-start": path("M7.25 4.75l12 7.25-12 7.25z", color=ACCENT, fill=ACCENT),
    "media-playback-pause": solid("M6.5 4.75h3.75v14.5h-3.75zM13.75 4.75h3.75v14.5h-3.75z"),
    "flag": path("M5.75 21V3.75") + path("M5.75 4.25h12.5l-2.5 4 2.5 4h-12.5", color=ACCENT, fill=PAPER),
    "roll": path("M4.25 4.25h15.5v15.5h-15.5z", fill=PAPER) + dot(8.25, 8.25, 1.4) + dot(12, 12, 1.4, ACCENT) + dot(15.75, 15.75, 1.4),
    "games-highscores": trophy(),
    "games-config-highscores": trophy() + gear(18.5, 18.5, 0.42, ACCENT),
    "clear_highscore": trophy() + cross(19, 19, 2.5, WARN),
    "games-difficult": path("M3.75 17a8.25 8.25 0 0 1 16.5 0", fill=PAPER) + path("M12 17l4.5-6", color=WARN, width=2) + dot(12, 17, 1.5),
    "games-endturn": path("M6.75 3.75h10.5M6.75 20.25h10.5") + path("M8 3.75c0 4.5 8 4.5 8 8.25s-8 3.75-8 8.25M16 3.75c0 4.5-8 4.5-8 8.25s8 3.75 8 8.25", fill=PAPER)
    + solid("M9.5 19.5c0-2 5-2 5 0z"),
    "games-hint": path("M9 17.25v-1.75a6 6 0 1 1 6 0v1.75z", fill=PAPER) + path("M9.75 20.5h4.5", color=ACCENT, width=2),
    "games-solve": circle(12, 12, 8.25, fill=PAPER) + path("M8 12.25l3 3 5.25-6", color=ACCENT, width=2.25),
    "games-config-theme": path("M12 3.75a8.25 8.25 0 1 0 0 16.5c1.5 0 1.75-1.25 1-2.25-.75-1-.25-2.25 1-2.25h2.5a3.75 3.75 0 0 0 3.75-3.75c0-4.5-3.75-8.25-8.25-8.25z", fill=PAPER)
    + dot(8, 10.5, 1.3, ACCENT) + dot(11.5, 7.5, 1.3, WARN) + dot(15.5, 9, 1.3, INK),
}

INDEX = """[Icon Theme]
Name=Quarl
Comment=Ornel's own icons, shown where the desktop's icon theme has none
Directories=scalable/actions

[scalable/actions]
Size=22
MinSize=8
MaxSize=512
Type=Scalable
Context=Actions
"""


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "quarl")
    actions = os.path.join(target, "scalable", "actions")
    os.makedirs(actions, exist_ok=True)
    with open(os.path.join(target, "index.theme"), "w") as f:
        f.write(INDEX)
    for name, body in sorted(ICONS.items()):
        with open(os.path.join(actions, name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">' + body + "</svg>\n")
    print(f"{len(ICONS)} icons in {target}")


if __name__ == "__main__":
    main()
