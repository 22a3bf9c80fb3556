#!/usr/bin/env python3
"""Writes the level interface (assets/Prefabs/LevelUI.json): an overlay canvas over the level with a
top band ("NavBar": pause, record switch, restart, hint) and a bottom band ("Bottom": the ink bar
with its three star marks), the level title that fades out, and the two guide masks that dim the
screen around the hint and restart buttons.

The canvas scales with the screen height (1080x1920 reference), so the bands keep their height in
widget units on every window shape; they are low enough to stay clear of the play area on a 3:4
window and narrow enough for a 9:20 one. The hint and restart buttons carry canvases of their own so
that they can draw above a guide mask.

Usage: make_level_ui.py [--check] [--assets DIR]
  --check   exit 1 when the file on disk differs from what would be written
  --assets  the assets folder (default: assets, from the repository root)
"""
import sys

from make_dialogs import (AMBER, AMBER_DARK, BOLD, INK, MIDDLE_CENTER, PAPER, WHITE, image, rect, ref, stretch, text,
                          write_json_assets)

NAV_HEIGHT = 200      # widget units; the painter takes no strokes in this band
BOTTOM_HEIGHT = 120   # widget units
BUTTON = 136
EDGE = 96             # centre of the outer buttons from the screen's side
STEP = 158            # centre to centre of neighbouring buttons
MASK = "#000000A6"
RIM = "#2B2B2B"
TRACK = "#E2DACB"
SHADOW = "#00000026"
GUIDE_TEXT = "#FFFFFF"
ART = "Image/Level/"
GUIDE_SORTING_ORDER = 10
HAND_TIP = (0.36, 0.97)  # the finger tip in the hand picture: the pulse shrinks toward it


def anchored(size, anchor, at, pivot=None, **extra):
    return rect(size, at, anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot or (0.5, 0.5)), **extra)


def round_button(ident, name, anchor, at, icon=None, sprite=None, own_canvas=False):
    """A round button: a soft shadow, an ink rim and a paper face with its icon, or a face picture
    of its own. The button's object holds them all, so hiding it hides the whole button."""
    face = {"id": ident + "Face", "name": "Face"}
    if sprite:
        face["components"] = [stretch(), image(WHITE, sprite=sprite)]
    else:
        face["components"] = [stretch(grow=-16), image(PAPER, BUTTON / 2 - 8)]
        face["children"] = [{"name": "Icon", "components": [
            rect((BUTTON * 0.56, BUTTON * 0.56)), image(WHITE, sprite=ART + icon, preserveAspect=True, raycastTarget=False)]}]
    parts = [anchored((BUTTON, BUTTON), anchor, at),
             {"type": "Button", "targetGraphic": ref(ident + "Face"), "colors": {"pressedColor": "#C8C8C8"}}]
    if own_canvas:
        parts.append({"type": "Canvas", "sortingOrder": GUIDE_SORTING_ORDER})
    children = [{"name": "Shadow", "components": [stretch((0, -10)), image(SHADOW, BUTTON / 2, raycastTarget=False)]}]
    if not sprite:
        children.append({"name": "Rim", "components": [stretch(), image(RIM, BUTTON / 2, raycastTarget=False)]})
    children.append(face)
    return {"id": ident, "name": name, "components": parts, "children": children}


def hidden(o):
    """Left out until the level sets the interface up and shows what this level needs."""
    o["active"] = False
    return o


def nav_bar():
    left, right = (0, 0.5), (1, 0.5)
    return {"id": "navBar", "name": "NavBar", "components": [
        rect((0, NAV_HEIGHT), (0, 0), anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1])], "children": [
        round_button("pause", "Pause", left, (EDGE, 0), icon="pause"),
        hidden(round_button("recordOff", "RecordOff", left, (EDGE + STEP, 0), icon="record_off")),
        hidden(round_button("recordOn", "RecordOn", left, (EDGE + STEP, 0), icon="record_on")),
        round_button("restart", "Restart", right, (-EDGE - STEP, 0), icon="restart", own_canvas=True),
        round_button("hint", "Hint", right, (-EDGE, 0), sprite=ART + "hint_coin", own_canvas=True),
    ]}


def star_mark(ident, sprite, x):
    return {"id": ident, "name": ident[0].upper() + ident[1:], "components": [
        anchored((84, 84), (0, 0.5), (x, 6)), image(WHITE, sprite=ART + sprite, preserveAspect=True, raycastTarget=False)]}


def ink_bar():
    marks = [star_mark("star%d" % i, "star_empty", 0) for i in range(3)]
    filled = [star_mark("filledStar%d" % i, "star_full", 0) for i in range(3)]
    bar = {"id": "bar", "name": "Bar", "components": [
        rect((-220, 40), (20, 0), anchorMin=[0, 0.5], anchorMax=[1, 0.5]),
        {"type": "Slider", "fillRect": ref("fill"), "value": 1, "interactable": False},
        {"type": "StarProgressBar", "containerTransform": ref("bar"), "progressBar": ref("bar"),
         "starImages": [ref(m["id"]) for m in marks], "filledStarImages": [ref(m["id"]) for m in filled]}],
        "children": [
            {"name": "Rim", "components": [stretch(grow=14), image(RIM, 27, raycastTarget=False)]},
            {"name": "Track", "components": [stretch(), image(TRACK, 20, raycastTarget=False)]},
            {"name": "FillArea", "components": [stretch()], "children": [
                {"id": "fill", "name": "Fill", "components": [stretch(), image(INK, 20, raycastTarget=False)]}]},
        ] + marks + filled}
    drop = {"name": "Drop", "components": [
        anchored((60, 60), (0, 0.5), (58, 0)), image(WHITE, sprite=ART + "ink_drop", preserveAspect=True, raycastTarget=False)]}
    return {"id": "inkBar", "name": "InkBar", "components": [stretch()], "children": [drop, bar]}


def bottom():
    return {"id": "bottom", "name": "Bottom", "components": [
        rect((0, BOTTOM_HEIGHT), (0, 0), anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0])], "children": [ink_bar()]}


def title():
    return {"id": "levelInfoBg", "name": "Title", "active": False, "components": [
        anchored((480, 124), (0.5, 1), (0, -NAV_HEIGHT - 40), pivot=(0.5, 1)), {"type": "CanvasGroup"}], "children": [
        {"name": "Shadow", "components": [stretch((0, -10)), image(SHADOW, 62, raycastTarget=False)]},
        {"name": "Rim", "components": [stretch(), image(RIM, 62, raycastTarget=False)]},
        {"name": "Body", "components": [stretch(grow=-12), image(INK, 56, raycastTarget=False)]},
        text("Text", "LEVEL 1", 68, box=(460, 110), colour=WHITE, ident="levelinfoText"),
    ]}


def guide(ident, name, target_x, message, hand_id=None):
    """A dim layer over the screen with a note under the band and a hand pointing up at the button."""
    hand = {"name": "Hand", "components": [
        anchored((150, 150), (1, 1), (target_x, -NAV_HEIGHT / 2 - BUTTON / 2 - 6), pivot=HAND_TIP),
        image(WHITE, sprite=ART + "hand", preserveAspect=True, raycastTarget=False)]}
    if hand_id:
        hand["id"] = hand_id
    note = {"name": "Note", "components": [anchored((800, 150), (0.5, 1), (0, -NAV_HEIGHT - 260), pivot=(0.5, 1))],
            "children": [text("Text", message, 58, box=(800, 150), colour=GUIDE_TEXT, align=MIDDLE_CENTER)]}
    return {"id": ident, "name": name, "active": False, "components": [stretch(), image(MASK)], "children": [note, hand]}


def level_ui():
    fields = {"type": "LevelUI", "pauseButton": ref("pause"), "restartButton": ref("restart"),
              "starProgressBar": ref("bar"), "hintIconAd": ART + "hint_ad", "hintIconAdbright": ART + "hint_ad_bright",
              "hintIconCoin": ART + "hint_coin", "hintIconCoinbright": ART + "hint_coin_bright",
              "levelInfoBg": ref("levelInfoBg"), "levelinfoText": ref("levelinfoText"), "guideHand": ref("guideHand"),
              "recordOnButton": ref("recordOn"), "recordOffButton": ref("recordOff"), "hintButton": ref("hint"),
              "hintGuideMask": ref("hintGuide"), "inkGuideMask": ref("inkGuide")}
    return {"id": "root", "name": "LevelUI", "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1},
        fields], "children": [
        bottom(),
        nav_bar(),
        title(),
        guide("inkGuide", "InkGuide", -EDGE - STEP, "Out of ink!\nTap restart to try again."),
        guide("hintGuide", "HintGuide", -EDGE, "Stuck? This hint is free!", hand_id="guideHand"),
    ]}


def main():
    sys.exit(write_json_assets("tools/art/make_level_ui.py", {"Prefabs/LevelUI.json": level_ui()}))


if __name__ == "__main__":
    main()
