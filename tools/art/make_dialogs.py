#!/usr/bin/env python3
"""Writes the simple dialogs' assets (assets/Dialogs/*.json) in one shared look: a dim background
over the screen, a rounded paper panel with an ink rim and a soft shadow, bold titles, pill
buttons with a darker underside, and a round close button on the panel's corner.

Every dialog root carries its canvas (1080x1920 reference), its canvas group and the dim image;
the panel is the dialog's content (mainPanel, viewRectTransform).

Usage: make_dialogs.py [--check] [--assets DIR]
  --check   exit 1 when a file on disk differs from what would be written
  --assets  the assets folder (default: assets, from the repository root)
"""
import argparse
import json
import sys
from pathlib import Path

INK = "#2B2B2B"
PAPER = "#FBF7EE"
DIM = "#00000066"
SHADOW = "#00000033"
WHITE = "#FFFFFF"
GREY = "#8A857B"
GREEN, GREEN_DARK = "#43A047", "#2E7D32"
BLUE, BLUE_DARK = "#1E88E5", "#1565C0"
AMBER, AMBER_DARK = "#FFB300", "#E08E00"
RED, RED_DARK = "#E53935", "#B71C1C"
PURPLE, PURPLE_DARK = "#8E24AA", "#6A1B9A"
LIGHT, LIGHT_DARK = "#BDBDBD", "#8E8E8E"

MIDDLE_LEFT, MIDDLE_CENTER = 3, 4
BOLD = "DejaVuSans-Bold"


def rect(size, at=(0, 0), **extra):
    r = {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(at)}
    r.update(extra)
    return r


def stretch(offset=(0, 0), grow=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [grow, grow], "anchoredPosition": list(offset)}


def image(colour, radius=0, **extra):
    i = {"type": "Image", "color": colour}
    if radius:
        i["cornerRadius"] = radius
    i.update(extra)
    return i


def text(name, value, size, at=(0, 0), box=(760, 120), colour=INK, align=MIDDLE_CENTER, bold=True, ident=None):
    o = {"name": name, "components": [
        rect(box, at),
        {"type": "Text", "text": value, "font": BOLD if bold else "DejaVuSans", "fontSize": size,
         "color": colour, "alignment": align, "raycastTarget": False}]}
    if ident:
        o["id"] = ident
    return o


def button(ident, label, at, colour, dark, size=(560, 130), font=60):
    """A pill: its darker underside, then the face that takes presses (the Button's object)."""
    w, h = size
    return {"name": ident[0].upper() + ident[1:], "components": [rect(size, at)], "children": [
        {"name": "Underside", "components": [stretch((0, -12)), image(dark, h / 2, raycastTarget=False)]},
        {"id": ident, "name": "Face", "components": [
            stretch(), image(colour, h / 2), {"type": "Button", "colors": {"pressedColor": "#D0D0D0"}}],
         "children": [text("Label", label, font, box=(w - 40, h), colour=WHITE)]}]}


def close_button(ident, panel_size):
    w, h = panel_size
    b = button(ident, "X", (w / 2 - 36, h / 2 - 36), RED, RED_DARK, size=(120, 120), font=60)
    b["name"] = "Close"
    return b


def panel(size, children):
    """The content panel: shadow, ink rim and paper body under everything else."""
    w, h = size
    return {"id": "panel", "name": "Panel", "components": [rect(size)], "children": [
        {"name": "Shadow", "components": [stretch((0, -22), 8), image(SHADOW, 64, raycastTarget=False)]},
        {"name": "Rim", "components": [stretch(grow=12), image(INK, 62)]},
        {"name": "Body", "components": [stretch(), image(PAPER, 56)]},
    ] + children}


def dialog(name, panel_size, children, fields=None):
    component = {"type": name, "canvasGroup": {"ref": "root"}, "mainPanel": {"ref": "panel"},
                 "viewRectTransform": {"ref": "panel"}}
    component.update(fields or {})
    return {"id": "root", "name": name, "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1},
        {"type": "CanvasGroup"},
        image(DIM),
        component], "children": [panel(panel_size, children)]}


def ref(ident):
    return {"ref": ident}


def switch(ident, at):
    return {"id": ident, "name": ident[0].upper() + ident[1:], "components": [
        rect((200, 96), at), image(WHITE, sprite="Image/Dialogs/switch_off"), {"type": "Button"},
        {"type": "Switch", "bgImage": ref(ident), "onHandleImage": ref(ident + "On"),
         "offHandleImage": ref(ident + "Off"), "onBgSprite": "Image/Dialogs/switch_on",
         "offBgSprite": "Image/Dialogs/switch_off"}], "children": [
        {"id": ident + "On", "name": "OnHandle", "components": [rect((76, 76), (52, 0)), image(WHITE, 38, raycastTarget=False)]},
        {"id": ident + "Off", "name": "OffHandle", "components": [rect((76, 76), (-52, 0)), image(WHITE, 38, raycastTarget=False)]}]}


def divider(y, width=720):
    return {"name": "Divider", "components": [rect((width, 6), (0, y)), image("#E2DACB", 3, raycastTarget=False)]}


def setting_dialog():
    size = (880, 1240)
    return dialog("SettingDialog", size, [
        text("Title", "SETTINGS", 84, (0, 510)),
        divider(420),
        text("SoundLabel", "Sound", 60, (-120, 300), box=(480, 110), align=MIDDLE_LEFT),
        switch("soundSwitch", (250, 300)),
        text("NotificationLabel", "Notifications", 60, (-120, 150), box=(480, 110), align=MIDDLE_LEFT),
        switch("notificationSwitch", (250, 150)),
        divider(40),
        button("feedback", "FEEDBACK", (0, -90), BLUE, BLUE_DARK),
        button("rate", "RATE US", (0, -250), AMBER, AMBER_DARK),
        button("share", "SHARE", (0, -410), GREEN, GREEN_DARK),
        text("Version", "v", 40, (0, -550), colour=GREY, bold=False, ident="version"),
        close_button("close", size),
    ], {"closeButton": ref("close"), "feedbackButton": ref("feedback"), "rateButton": ref("rate"),
        "shareButton": ref("share"), "soundSwitch": ref("soundSwitch"),
        "notificationSwitch": ref("notificationSwitch"), "versionText": ref("version")})


def pause_dialog():
    size = (800, 1040)
    return dialog("GamePauseDialog", size, [
        text("Title", "PAUSED", 84, (0, 400)),
        divider(310, 640),
        button("resume", "RESUME", (0, 160), GREEN, GREEN_DARK),
        button("levels", "LEVELS", (0, -10), BLUE, BLUE_DARK),
        button("home", "HOME", (0, -180), AMBER, AMBER_DARK),
        button("shop", "SHOP", (0, -350), PURPLE, PURPLE_DARK),
    ], {"closeButton": ref("resume"), "levelsButton": ref("levels"), "homeButton": ref("home"),
        "shopButton": ref("shop")})


def prompt_dialog():
    size = (860, 800)
    return dialog("PromptDialog", size, [
        text("Title", "", 80, (0, 280), ident="title"),
        text("Message", "", 54, (0, 40), box=(760, 300), ident="message"),
        button("confirm", "PLAY", (0, -250), GREEN, GREEN_DARK),
        close_button("close", size),
    ], {"closeButton": ref("close"), "confirmButton": ref("confirm"), "titleText": ref("title"),
        "messageText": ref("message")})


def loading_dialog():
    return dialog("LoadingDialog", (560, 260), [text("Label", "Loading...", 64, box=(500, 200))])


def unlock_tip_dialog():
    size = (820, 820)
    return dialog("UnlockTipDialog", size, [
        text("Title", "LOCKED", 80, (0, 300)),
        {"name": "Star", "components": [rect((150, 150), (-120, 110)),
                                        image(WHITE, sprite="Image/Dialogs/star", preserveAspect=True, raycastTarget=False)]},
        text("Stars", "0", 120, (85, 110), box=(240, 160), align=MIDDLE_LEFT, ident="stars"),
        text("Message", "to unlock this chapter", 54, (0, -70), ident="message"),
        button("ok", "OK", (0, -260), GREEN, GREEN_DARK, size=(420, 130)),
    ], {"closeButton": ref("ok"), "requiredStarsText": ref("stars"), "messageText": ref("message")})


def diffcult_guide_dialog():
    size = (880, 900)
    return dialog("DiffcultGuideDialog", size, [
        text("Title", "NORMAL LEVELS", 76, (0, 330)),
        text("Message", "Normal levels are open!\nPlay them from the\ndifficulty list?", 54, (0, 70),
             box=(780, 300)),
        button("no", "NO", (-190, -280), LIGHT, LIGHT_DARK, size=(320, 130)),
        button("confirm", "YES", (190, -280), GREEN, GREEN_DARK, size=(320, 130)),
        close_button("close", size),
    ], {"closeButton": ref("close"), "noButton": ref("no"), "confirmButton": ref("confirm")})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    out = Path(args.assets) / "Dialogs"
    stale = []
    for make in (setting_dialog, pause_dialog, prompt_dialog, loading_dialog, unlock_tip_dialog,
                 diffcult_guide_dialog):
        asset = make()
        path = out / (asset["name"] + ".json")
        text = json.dumps(asset, indent=1) + "\n"
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(str(path))
        else:
            out.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    if stale:
        print("not what tools/art/make_dialogs.py writes: " + ", ".join(stale))
        sys.exit(1)


if __name__ == "__main__":
    main()
