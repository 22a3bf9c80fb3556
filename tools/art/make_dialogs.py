#!/usr/bin/env python3
"""Writes the simple dialogs' assets (assets/Dialogs/*.json) in one shared look: a dim background
over the screen, a rounded paper panel with an ink rim and a soft shadow, bold titles, pill
buttons with a darker underside, and a round close button on the panel's corner. The pieces of
that look live here, the round icon buttons and the back arrow the menu screens share among them.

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
MENU = "Image/Menu/"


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


def icon(name, sprite, size, at=(0, 0), colour=WHITE, ident=None, active=None):
    o = {"name": name, "components": [rect(size, at), image(colour, sprite=MENU + sprite, preserveAspect=True, raycastTarget=False)]}
    if ident:
        o["id"] = ident
    if active is not None:
        o["active"] = active
    return o


def round_button(ident, glyph, transform, colour, dark, caption=None, size=150):
    """A round button whose own object takes presses, so moving the button moves all of it."""
    children = [
        {"name": "Underside", "components": [stretch((0, -10)), image(dark, size / 2, raycastTarget=False)]},
        {"id": ident + "Face", "name": "Face", "components": [stretch(), image(colour, size / 2, raycastTarget=False)],
         "children": [icon("Icon", glyph, (size * 0.6, size * 0.6))]}]
    if caption:
        children.append(text("Caption", caption, 34, (0, -size / 2 - 38), box=(260, 60), colour=INK))
    return {"id": ident, "name": ident[0].upper() + ident[1:] + "Button", "components": [
        transform, image("#00000000"), {"type": "Button", "targetGraphic": ref(ident + "Face")}], "children": children}


def back_button():
    """The back arrow of every screen, in the top-left corner of its parent (the screen, or a bar
    along its top edge)."""
    corner = {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
              "sizeDelta": [120, 120], "anchoredPosition": [95, -110]}
    return round_button("back", "arrow_left.png", corner, INK, "#000000", size=120)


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


def moving_button(ident, label, at, colour, dark, size=(560, 130), font=60, radius=None, icon=None):
    """A pill (or, with `radius`, a rounded square) whose whole object is the button, so that it
    slides, pops and pulses with its underside; the face is the button's graphic."""
    w, h = size
    r = h / 2 if radius is None else radius
    face_children = []
    if icon:
        face_children.append(picture("Icon", icon, (h * 0.66, h * 0.66)))
    if label:
        face_children.append(text("Label", label, font, box=(w - 40, h), colour=WHITE))
    return {"id": ident, "name": ident[0].upper() + ident[1:], "components": [
        rect(size, at), {"type": "Button", "targetGraphic": ref(ident + "Face"), "colors": {"pressedColor": "#D0D0D0"}}],
        "children": [
        {"name": "Underside", "components": [stretch((0, -12)), image(dark, r, raycastTarget=False)]},
        {"id": ident + "Face", "name": "Face", "components": [stretch(), image(colour, r)], "children": face_children}]}


def anchored(size, anchor, at, pivot=(0.5, 0.5)):
    return rect(size, at, anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot))


def picture(name, sprite, size, at=(0, 0), ident=None):
    o = {"name": name, "components": [rect(size, at), image(WHITE, sprite=sprite, preserveAspect=True, raycastTarget=False)]}
    if ident:
        o["id"] = ident
    return o


def group(ident, name, size, at, children, extra=()):
    return {"id": ident, "name": name, "components": [rect(size, at)] + list(extra), "children": children}


def card(size, children):
    """A paper card like the dialogs' panel, for pages made of several parts."""
    return [{"name": "Shadow", "components": [stretch((0, -22), 8), image(SHADOW, 64, raycastTarget=False)]},
            {"name": "Rim", "components": [stretch(grow=12), image(INK, 62, raycastTarget=False)]},
            {"name": "Body", "components": [stretch(), image(PAPER, 56, raycastTarget=False)]}] + children


def stacked_card(ident, name, width, at, children, padding=(0, 0, 50, 60), spacing=10):
    """A card whose parts stack from its top down and whose height follows them: a part that is
    hidden takes no room, so the card never shows an empty stretch."""
    backing = card((width, 0), [])
    for part in backing:
        part["components"].append({"type": "LayoutElement", "ignoreLayout": True})
    layout = [{"type": "VerticalLayoutGroup", "padding": list(padding), "spacing": spacing, "childAlignment": 1},
              {"type": "ContentSizeFitter", "verticalFit": 2}]
    return group(ident, name, (width, 0), at, backing + children, extra=layout)


def coin_counter():
    """The balance on the page's bar: a pill with the coin the flying coins land on."""
    coin = picture("Coin", "Image/Dialogs/coin", (100, 100), (-110, 0), ident="target")
    coin["components"][1]["raycastTarget"] = True
    coin["components"].append({"type": "Button"})
    return {"id": "coinCount", "name": "CoinCount", "components": [
        rect((330, 110), (0, 0)), {"type": "CanvasGroup"},
        {"type": "CoinCanvasBtn", "CoinBtn": ref("target"), "CoinTextBtn": ref("coinCountBack")}], "children": [
        {"id": "coinCountBack", "name": "Back", "components": [stretch(), image("#00000055", 55), {"type": "Button"}]},
        coin,
        {"name": "Count", "components": [
            rect((200, 100), (50, 0)),
            {"type": "Text", "text": "0", "font": BOLD, "fontSize": 60, "color": WHITE, "alignment": MIDDLE_LEFT,
             "raycastTarget": False},
            {"type": "CoinUpdater"}]}]}


def empty_stars():
    """The three star slots, none filled: what a failed run earned."""
    return {"name": "Stars", "components": [rect((700, 220))], "children": [
        picture("Slot%d" % i, "Image/Level/star_empty", (170, 170), (x, y)) for i, (x, y) in
        enumerate(((-200, -18), (0, 18), (200, -18)))]}


def star_coins():
    """The coins a win's new stars pay: the coin the flight starts from and the amount, side by
    side and centred together; the row takes no room once both are hidden."""
    coin = picture("CoinImage", "Image/Dialogs/coin", (110, 110), ident="coinImage")
    coin["components"].append({"type": "LayoutElement", "preferredWidth": 110})
    amount = text("Amount", "+0", 96, box=(300, 130), align=MIDDLE_LEFT, ident="amountText", colour=AMBER_DARK)
    return {"name": "StarCoins", "components": [
        rect((760, 130)),
        {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": MIDDLE_CENTER, "childControlWidth": True},
        {"type": "ContentSizeFitter", "verticalFit": 2}], "children": [coin, amount]}


def stars_row(prefix):
    slots = [picture("Slot%d" % i, "Image/Level/star_empty", (190, 190), (x, y)) for i, (x, y) in
             enumerate(((-220, -20), (0, 20), (220, -20)))]
    stars = [picture("Star%d" % i, "Image/Level/star_full", (190, 190), (x, y), ident="%sStar%d" % (prefix, i)) for i, (x, y) in
             enumerate(((-220, -20), (0, 20), (220, -20)))]
    return {"id": prefix + "Stars", "name": "Stars", "components": [
        rect((700, 240), (0, 30)),
        {"type": "StarArea", "stars": [ref("%sStar%d" % (prefix, i)) for i in range(3)]}],
        "children": slots + stars}


# The result page's cards stay inside the narrowest window the game is made for (9:20, 864 canvas
# units across), rim and all.
CARD_WIDTH = 820


def level_result_dialog():
    # Both cards end with what the page offers, so where it offers nothing they end under the stars
    # (a win) or the message (a failure).
    win_card = stacked_card("rewardContainer", "RewardContainer", CARD_WIDTH, (0, 138), [
        text("Title", "LEVEL COMPLETE", 56, box=(760, 70), colour=GREY),
        text("Level", "Level 1", 92, box=(760, 110), ident="levelText"),
        stars_row("win"),
        star_coins(),
        {"id": "successAdBtnContainer", "name": "AdButtons", "components": [rect((620, 150))], "children": [
            watch_button("watchVideoBtn", "multiplierText", "winVideoImage", "watchVideoLoading"),
            box_button()]},
    ])
    fail_card = stacked_card("failRewardContainer", "FailRewardContainer", CARD_WIDTH, (0, 138), [
        text("Title", "LEVEL FAILED", 56, box=(760, 70), colour=RED_DARK),
        text("Level", "Level 1", 92, box=(760, 110), ident="failLevelText"),
        empty_stars(),
        text("Message", "The ball did not make it.\nTry another line!", 50, box=(760, 140), colour=GREY, bold=False),
        watch_button("failWatchVideoBtn", "failAmountText", "failVideoImage", "failWatchVideoLoading", label="+20"),
    ])
    win_buttons = group("successButtonsContainer", "SuccessButtons", (880, 330), (0, -575), [
        button("nextLevelBtn", "NEXT", (0, 80), GREEN, GREEN_DARK, size=(620, 150), font=72),
        button("successReplayBtn", "REPLAY", (-160, -95), BLUE, BLUE_DARK, size=(300, 120), font=52),
        button("successGoLevelsBtn", "LEVELS", (160, -95), AMBER, AMBER_DARK, size=(300, 120), font=52),
    ])
    fail_buttons = group("failButtonsContainer", "FailButtons", (880, 330), (0, -575), [
        button("failReplayBtn", "RETRY", (0, 80), GREEN, GREEN_DARK, size=(620, 150), font=72),
        button("failGoLevelsBtn", "LEVELS", (0, -95), AMBER, AMBER_DARK, size=(300, 120), font=52),
    ])
    nav = {"id": "navBar", "name": "NavBar", "components": [
        rect((0, 200), (0, 0), anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1])], "children": [
        back_button(),
        {"name": "CoinSlot", "components": [anchored((330, 110), (1, 1), (-210, -110))], "children": [coin_counter()]}]}
    hint = moving_button("hintButton", None, (390, 520), PURPLE, PURPLE_DARK, size=(150, 150),
                         icon="Image/Level/hint_coin")
    sheet = moving_button("gameCenterButton", None, (390, 520), GREEN, GREEN_DARK, size=(150, 150),
                          icon="Image/Level/hint_ad")
    notice = {"id": "hintNotice", "name": "HintNotice", "components": [rect((260, 84), (330, 690))], "children": [
        {"name": "Bubble", "components": [stretch(), image(RED, 42, raycastTarget=False)]},
        text("Label", "SOLUTIONS", 36, box=(250, 84), colour=WHITE)]}
    # The replay's buttons and the challenge entry sit between the card and the bar.
    upload = group("uploadVideoContainer", "Replay", (520, 110), (0, 20), [
        button("playBackButton", "PLAY", (-135, 0), BLUE, BLUE_DARK, size=(240, 100), font=44),
        button("shareVideoButton", "SHARE", (135, 0), GREEN, GREEN_DARK, size=(240, 100), font=44)])
    challenge = moving_button("challengeButton", "CHALLENGE", (0, 220), RED, RED_DARK, size=(420, 110), font=48)
    entries = {"name": "Entries", "components": [rect((1080, 400), (0, 600))], "children": [upload, challenge]}
    remove_ads = moving_button("removeAdButton", "REMOVE ADS", (0, -830), GREY, INK, size=(460, 110), font=46)
    confetti = {"id": "confetti", "name": "Confetti", "active": False, "components": [
        rect((10, 10), (0, 700)),
        {"type": "ParticleBurst", "count": 90, "lifetime": 2.4, "speed": 900, "speedVariation": 0.5, "size": 26,
         "endSize": 18, "gravity": 900, "direction": 90, "spread": 140, "useUnscaledTime": True, "playOnAwake": False,
         "colors": ["#E53935", "#FFB300", "#43A047", "#1E88E5", "#8E24AA"], "sortingOrder": 5}]}
    content = {"id": "panel", "name": "Page", "components": [stretch()], "children": [
        {"id": "rewardPanel", "name": "WinPage", "components": [stretch()], "children": [win_card, win_buttons]},
        {"id": "failRewardPanel", "name": "FailPage", "components": [stretch()], "children": [fail_card, fail_buttons]},
        entries, hidden(hint), hidden(sheet), hidden(notice), hidden(remove_ads), nav,
        {"id": "coinAnimContainer", "name": "FlyingCoins", "components": [stretch()]},
        confetti]}
    fields = {"canvasGroup": ref("root"), "mainPanel": ref("panel"), "viewRectTransform": ref("panel"),
              "panelArea": ref("dim"), "navBarTransform": ref("navBar"), "coinCountTransform": ref("coinCount"),
              "systemConfetti": ref("confetti"), "starArea": ref("winStars")}
    fields["backButton"] = ref("back")
    for ident in ("target", "hintButton", "gameCenterButton", "hintNotice", "removeAdButton", "coinAnimContainer",
                  "uploadVideoContainer", "playBackButton", "shareVideoButton", "challengeButton",
                  "coinImage", "rewardPanel", "rewardContainer", "amountText", "levelText", "nextLevelBtn",
                  "successGoLevelsBtn", "successReplayBtn", "successAdBtnContainer", "successChapterBoxBtn",
                  "watchVideoBtn", "winVideoImage", "multiplierText", "watchVideoLoading", "successButtonsContainer",
                  "failRewardPanel", "failRewardContainer", "failLevelText", "failReplayBtn", "failGoLevelsBtn",
                  "failWatchVideoBtn", "failVideoImage", "failAmountText", "failWatchVideoLoading",
                  "failButtonsContainer"):
        fields[ident] = ref(ident)
    fields["type"] = "LevelResultDialog"
    return {"id": "root", "name": "LevelResultDialog", "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1},
        {"type": "CanvasGroup"},
        fields], "children": [
        {"id": "dim", "name": "Background", "components": [stretch(), image("#F4EFE3")]}, content]}


def hidden(o):
    o["active"] = False
    return o


def watch_button(ident, label_id, icon_id, loading_id, label="+0"):
    """The video button: a video mark and the reward, or a loading note while no video is ready."""
    label = text("Label", label, 60, (50, 0), box=(300, 120), colour=WHITE, ident=label_id)
    return {"id": ident, "name": ident[0].upper() + ident[1:], "components": [
        rect((560, 140)),
        {"type": "Button", "targetGraphic": ref(ident + "Face"),
         "colors": {"normalColor": "#6A73BD", "highlightedColor": "#6A73BD", "pressedColor": "#545B95",
                    "disabledColor": "#B8B8B8"}}], "children": [
        {"name": "Underside", "components": [stretch((0, -12)), image("#545B95", 70, raycastTarget=False)]},
        {"id": ident + "Face", "name": "Face", "components": [stretch(), image(WHITE, 70)], "children": [
            picture("Video", "Image/Dialogs/video", (110, 110), (-150, 0), ident=icon_id),
            label,
            text("Loading", "Loading...", 44, (-150, 0), box=(220, 110), colour=WHITE, ident=loading_id)]}]}


def box_button():
    b = moving_button("successChapterBoxBtn", "LUCKY BOX", (0, 0), AMBER, AMBER_DARK, size=(560, 140), font=56)
    face = b["children"][1]
    face["children"][0]["components"][0]["anchoredPosition"] = [50, 0]
    face["children"].append(picture("Gift", "Image/Dialogs/gift", (120, 120), (-200, 6)))
    return b


def balance_row(y):
    return {"name": "Balance", "components": [rect((400, 110), (0, y))], "children": [
        picture("Coin", "Image/Dialogs/coin", (96, 96), (-80, 0)),
        text("Coins", "0", 72, (110, 0), box=(260, 110), align=MIDDLE_LEFT, ident="coinText")]}


def check_row(y, checked):
    mark = {"id": "checkMark", "name": "Check", "active": checked, "components": [rect((80, 80))], "children": [
        text("Mark", "\u2713", 64, box=(80, 80), colour=GREEN_DARK)]}
    return {"name": "Reminder", "components": [rect((620, 100), (0, y))], "children": [
        {"id": "checkBox", "name": "Box", "components": [
            rect((84, 84), (-240, 0)), image(INK, 18), {"type": "Button"}], "children": [
            {"name": "Inside", "components": [stretch(grow=-12), image(WHITE, 14, raycastTarget=False)]}, mark]},
        text("Label", "Don't ask me again", 46, (50, 0), box=(480, 100), align=MIDDLE_LEFT, bold=False)]}


def hint_reminder_dialog():
    size = (860, 880)
    watch = button("submit", "WATCH", (0, -300), "#6A73BD", "#545B95", size=(520, 140), font=64)
    watch["children"][1]["children"][0]["components"][0]["anchoredPosition"] = [50, 0]
    watch["children"][1]["children"].append(picture("Video", "Image/Dialogs/video", (100, 100), (-150, 0)))
    return dialog("HintReminderDialog", size, [
        text("Title", "HINT", 84, (0, 330)),
        balance_row(200),
        text("Subtitle", "Watch a video to get hint.", 52, (0, 60), box=(760, 130), colour=GREY, ident="subtitle"),
        check_row(-110, False),
        watch,
        close_button("close", size),
    ], {"closeBtn": ref("close"), "submitBtn": ref("submit"), "checkBox": ref("checkBox"),
        "reminderCheckImage": ref("checkMark"), "coinText": ref("coinText"), "subtitle": ref("subtitle"),
        "Box": ref("checkBox")})


def hint_by_coin_dialog():
    size = (860, 880)
    ok = button("submit", "200", (0, -300), GREEN, GREEN_DARK, size=(520, 140), font=64)
    ok["children"][1]["children"][0]["components"][0]["anchoredPosition"] = [40, 0]
    ok["children"][1]["children"].append(picture("Coin", "Image/Dialogs/coin", (90, 90), (-90, 0)))
    return dialog("HintByCoinDialog", size, [
        text("Title", "HINT", 84, (0, 330)),
        balance_row(200),
        text("Message", "Use 200 coins to see\nhow this level is solved?", 50, (0, 50), box=(760, 150), colour=GREY),
        check_row(-110, False),
        ok,
        close_button("close", size),
    ], {"closeBtn": ref("close"), "submitBtn": ref("submit"), "checkBox": ref("checkBox"),
        "reminderCheckImage": ref("checkMark"), "coinText": ref("coinText")})


def write_json_assets(script, files):
    """The command line of a script that writes JSON assets: files maps a path under the assets to
    its content. With --check, nothing is written and the exit status is 1 when a file on disk
    differs from what would be written."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    stale = []
    for name, content in files.items():
        path = Path(args.assets) / name
        text = json.dumps(content, indent=1) + "\n"
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(str(path))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    if stale:
        print(f"not what {script} writes: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


def main():
    dialogs = (setting_dialog, pause_dialog, prompt_dialog, loading_dialog, unlock_tip_dialog,
               diffcult_guide_dialog, level_result_dialog, hint_reminder_dialog, hint_by_coin_dialog)
    assets = [make() for make in dialogs]
    sys.exit(write_json_assets("tools/art/make_dialogs.py", {f"Dialogs/{a['name']}.json": a for a in assets}))


if __name__ == "__main__":
    main()
