#!/usr/bin/env python3
"""Writes the shop's and the reward dialogs' assets in the dialogs' shared look (see
make_dialogs.py): the shop page (assets/Dialogs/ShopDialog.json) with the prefabs of its two
kinds of row (assets/Prefabs/ShopBallElement.json, ShopCoinElement.json), the welcome-back gift
(WelcomeBackDialog.json), the lucky spin (LuckySpinDialog.json) and the more-solutions page
(GameContinueDialog.json). Their pictures come from make_shop_art.py and make_reward_art.py.

Usage: make_shop_dialogs.py [--check] [--assets DIR]
  --check   exit 1 when a file on disk differs from what would be written
  --assets  the assets folder (default: assets, from the repository root)
"""
import math
import sys

from make_dialogs import (AMBER, AMBER_DARK, BLUE, BOLD, GREEN, GREEN_DARK, GREY, INK, MIDDLE_CENTER, MIDDLE_LEFT,
                          PAPER, PURPLE, RED, SHADOW, WHITE, anchored, card, close_button, dialog, group, hidden,
                          image, moving_button, picture, rect, ref, round_button, stars_row, stretch, text,
                          write_json_assets)

VIDEO, VIDEO_DARK = "#6A73BD", "#545B95"
PAGE = "#F4EFE3"
TAB_IDLE = "#6D675D"
REFERENCE = {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}

# The lucky spin's results in their order, with the sector colours of the wheel (make_reward_art.py)
# and the names of their labels.
SPIN_RESULTS = [("Text30M", "#E53935"), ("Text5M", "#1E88E5"), ("Text10M", "#43A047"), ("Text20M", "#8E24AA"),
                ("Text5M2", "#1E88E5"), ("Text10M2", "#43A047")]


def labelled(button, ident):
    """Names the label of a moving_button so that the code can set it."""
    face = button["children"][1]
    for child in face["children"]:
        if child["name"] == "Label":
            child["id"] = ident
    return button


def tinted(button, colours):
    """Gives a moving_button's Button its own colour tints (its face is drawn white under them)."""
    button["components"][1]["colors"] = colours
    button["children"][1]["components"][1]["color"] = WHITE
    return button


def balance(ident_prefix=""):
    """A balance pill on a page's bar: the coin the flying coins land on and the counting number."""
    return {"name": "Balance", "components": [rect((330, 110))], "children": [
        {"name": "Back", "components": [stretch(), image("#00000055", 55, raycastTarget=False)]},
        picture("Coin", "Image/Dialogs/coin", (100, 100), (-110, 0), ident=ident_prefix + "target"),
        {"name": "Count", "components": [
            rect((200, 100), (50, 0)),
            {"type": "Text", "text": "0", "font": BOLD, "fontSize": 60, "color": WHITE, "alignment": MIDDLE_LEFT,
             "raycastTarget": False},
            {"type": "CoinUpdater"}]}]}


def nav_bar(title):
    back = round_button("backButton", "arrow_left.png", anchored((120, 120), (0, 0.5), (100, 0)), INK, "#000000", size=120)
    slot = {"name": "CoinSlot", "components": [anchored((330, 110), (1, 0.5), (-210, 0))], "children": [balance()]}
    return {"name": "NavBar", "components": [rect((0, 200), (0, 0), anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1])],
            "children": [back, text("Title", title, 84, box=(400, 140)), slot]}


def scroll_view(ident, content, top, bottom=40):
    """A vertical scroll view between `top` and `bottom` (insets from the page's edges), clipping its
    content; the content's own layout places the rows."""
    return {"id": ident, "name": ident[0].upper() + ident[1:], "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, -(top + bottom)],
         "anchoredPosition": [0, (bottom - top) / 2]},
        image("#00000000"), {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": ref(content["id"]), "horizontal": False, "vertical": True,
         "movementType": 1}], "children": [content]}


def scroll_content(ident, width, layout, children=()):
    return {"id": ident, "name": "Content", "components": [
        rect((width, 0), (0, 0), anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1]), layout,
        {"type": "ContentSizeFitter", "verticalFit": 2}], "children": list(children)}


def tab(ident, label, at, selected_colour):
    # The chosen tab is the one that cannot be pressed: its disabled tint is its bright colour.
    b = moving_button(ident, label, at, WHITE, "#00000000", size=(370, 116), font=54)
    b["children"][0]["components"][1]["color"] = "#00000000"
    labelled(b, ident + "Text")
    return tinted(b, {"normalColor": TAB_IDLE, "highlightedColor": TAB_IDLE, "pressedColor": "#5A544A",
                      "disabledColor": selected_colour})


def video_row():
    """The coins tab's video offer: 100 coins for a rewarded video."""
    watch = moving_button("watchVideoBtn2", None, (300, 0), VIDEO, VIDEO_DARK, size=(290, 120))
    watch["children"][1]["children"] = [
        {"id": "watchVideoFlag", "name": "Ready", "components": [rect((290, 120))], "children": [
            picture("Video", "Image/Dialogs/video", (86, 86), (-80, 0)),
            text("Label", "FREE", 50, (40, 0), box=(170, 110), colour=WHITE)]},
        text("Loading", "Loading...", 42, box=(270, 110), colour=WHITE, ident="watchVideoLoaing")]
    watch["components"][1]["colors"] = {"normalColor": WHITE, "highlightedColor": WHITE, "pressedColor": "#D0D0D0",
                                        "disabledColor": "#B8B8B8"}
    return {"id": "watchVideoBtn", "name": "VideoOffer", "components": [
        rect((960, 220)), {"type": "Button", "targetGraphic": ref("videoRowBody"), "colors": {"pressedColor": "#E8E2D6"}}],
        "children": card((960, 220), [])[:2] + [
            {"id": "videoRowBody", "name": "Body", "components": [stretch(), image("#EDE7FF", 56)]},
            picture("Coin", "Image/Dialogs/coin", (150, 150), (-360, 0), ident="videoCoinImage"),
            text("Amount", "+100", 80, (-110, 28), box=(300, 100), align=MIDDLE_LEFT, colour=AMBER_DARK),
            text("Note", "Watch a video", 40, (-110, -48), box=(320, 60), align=MIDDLE_LEFT, colour=GREY, bold=False),
            watch]}


def shop_dialog():
    coins = scroll_view("coinScroScrollView", scroll_content(
        "coinScrollContent", 980,
        {"type": "VerticalLayoutGroup", "spacing": 28, "padding": [0, 0, 24, 40], "childAlignment": 1,
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
         "childForceExpandHeight": False}, [video_row()]), top=400)
    balls = scroll_view("ballScroScrollView", scroll_content(
        "ballScrollContent", 1020,
        {"type": "GridLayoutGroup", "cellSize": [320, 430], "spacing": [30, 34], "padding": [0, 0, 24, 40],
         "childAlignment": 1, "constraint": 1, "constraintCount": 3}), top=400)
    tabs = {"name": "Tabs", "components": [anchored((800, 150), (0.5, 1), (0, -300))], "children": [
        {"name": "Track", "components": [stretch(), image(INK, 75, raycastTarget=False)]},
        tab("coinTab", "COINS", (-195, 0), AMBER),
        tab("ballTab", "BALLS", (195, 0), BLUE)]}
    page = {"id": "panel", "name": "Page", "components": [stretch()], "children": [
        nav_bar("SHOP"), tabs, coins, balls,
        {"id": "coinAnimContainer", "name": "FlyingCoins", "components": [stretch()]}]}
    fields = {"type": "ShopDialog", "canvasGroup": ref("root"), "mainPanel": ref("panel"), "viewRectTransform": ref("panel"),
              "ShopBallElementPrefab": "Prefabs/ShopBallElement", "ShopCoinElementPrefab": "Prefabs/ShopCoinElement",
              "coinTabText": ref("coinTabText"), "ballTabText": ref("ballTabText")}
    for ident in ("backButton", "coinTab", "ballTab", "watchVideoBtn", "watchVideoBtn2", "watchVideoLoaing", "watchVideoFlag",
                  "coinScroScrollView", "ballScroScrollView", "ballScrollContent", "coinScrollContent", "target",
                  "coinAnimContainer", "videoCoinImage"):
        fields[ident] = ref(ident)
    return {"id": "root", "name": "ShopDialog", "components": [
        {"type": "Canvas"}, REFERENCE, {"type": "CanvasGroup"}, fields], "children": [
        {"id": "dim", "name": "Background", "components": [stretch(), image(PAGE)]}, page]}


def shop_ball_element():
    buy = moving_button("buy", "0", (0, -146), AMBER, AMBER_DARK, size=(260, 104), font=50)
    face = buy["children"][1]
    face["children"][0]["components"][0]["anchoredPosition"] = [28, 0]
    face["children"][0]["id"] = "price"
    face["children"].insert(0, picture("Coin", "Image/Dialogs/coin", (64, 64), (-82, 0)))
    use = labelled(tinted(moving_button("use", "USE", (0, -146), WHITE, "#00000059", size=(260, 104), font=50),
                          {"normalColor": GREEN, "highlightedColor": GREEN, "pressedColor": GREEN_DARK,
                           "disabledColor": INK}), "useText")
    return {"id": "row", "name": "ShopBallElement", "components": [
        rect((320, 430)),
        {"type": "ShopBallElement", "useButton": ref("use"), "useButtonText": ref("useText"), "buyButton": ref("buy"),
         "ballImage": ref("ball"), "priceInfo": ref("price")}], "children": card((320, 430), [
        {"name": "Stand", "components": [rect((220, 40), (0, -60)), image("#E9E2D2", 20, raycastTarget=False)]},
        picture("Ball", "Image/Shop/ball_1", (200, 200), (0, 50), ident="ball"),
        use, buy])}


def shop_coin_element():
    buy = labelled(moving_button("buy", "$0.00", (318, 0), GREEN, GREEN_DARK, size=(270, 118), font=52), "price")
    body = {"id": "item", "name": "Body", "components": [stretch(), image(PAPER, 56), {"type": "Button", "colors": {
        "pressedColor": "#E8E2D6"}}]}
    return {"id": "row", "name": "ShopCoinElement", "components": [
        rect((960, 230)),
        {"type": "ShopCoinElement", "itemButton": ref("item"), "buyButton": ref("buy"), "coinCountImage": ref("heap"),
         "coinImage": ref("coin"), "priceText": ref("price"), "coinext": ref("coins")}], "children": card((960, 230), [])[:2] + [
        body,
        picture("Heap", "Image/Shop/coin_2", (200, 200), (-352, 0), ident="heap"),
        picture("Coin", "Image/Dialogs/coin", (76, 76), (-170, 0), ident="coin"),
        text("Coins", "0", 84, (20, 0), box=(300, 120), align=MIDDLE_LEFT, colour=AMBER_DARK, ident="coins"),
        buy]}


def welcome_back_dialog():
    size = (860, 1060)
    watch = moving_button("watchADButton", None, (0, -250), VIDEO, VIDEO_DARK, size=(560, 140))
    watch["components"][1]["colors"] = {"normalColor": WHITE, "highlightedColor": WHITE, "pressedColor": "#D0D0D0",
                                        "disabledColor": "#B8B8B8"}
    watch["children"][1]["children"] = [
        picture("Video", "Image/Dialogs/video", (104, 104), (-150, 0), ident="videoImage"),
        text("Multiple", "X1", 64, (50, 0), box=(300, 120), colour=WHITE, ident="countMultiple"),
        text("Loading", "Loading...", 44, (-150, 0), box=(220, 110), colour=WHITE, ident="watchADButtonLoading")]
    claim = moving_button("claimButton", "CLAIM", (0, -420), GREEN, GREEN_DARK, size=(560, 140), font=64)
    root = dialog("WelBackDialog", size, [
        text("Title", "WELCOME BACK!", 76, (0, 420)),
        text("Note", "A gift for coming back", 48, (0, 335), colour=GREY, bold=False),
        {"name": "Glow", "components": [rect((420, 420), (0, 110)),
                                        image(WHITE, sprite="Image/Reward/light", raycastTarget=False)]},
        picture("Gift", "Image/Dialogs/gift", (260, 260), (0, 120)),
        picture("Coin", "Image/Dialogs/coin", (100, 100), (-100, -70)),
        text("Amount", "+30", 96, (110, -70), box=(300, 130), align=MIDDLE_LEFT, colour=AMBER_DARK, ident="initCountText"),
        watch, claim,
        close_button("closeButton", size),
    ], {"watchADButton": ref("watchADButton"), "claimButton": ref("claimButton"), "closeButton": ref("closeButton"),
        "watchADButtonLoading": ref("watchADButtonLoading"), "coinAnimContainer": ref("coinAnimContainer"),
        "videoImage": ref("videoImage"), "initCountText": ref("initCountText"), "countMultiple": ref("countMultiple"),
        "coinImage": ref("flyingCoin"), "target": ref("target"), "mainPanel": ref("root")})
    root["name"] = "WelcomeBackDialog"
    # The balance the coins fly to stays at the top while the panel slides away; the flying coins
    # start from the middle of the screen.
    root["children"] += [
        {"name": "CoinSlot", "components": [anchored((330, 110), (0.5, 1), (0, -100))], "children": [balance()]},
        {"id": "coinAnimContainer", "name": "FlyingCoins", "components": [rect((10, 10))], "children": [
            hidden(picture("Coin", "Image/Dialogs/coin", (110, 110), ident="flyingCoin"))]}]
    return root


def spin_label(name, colour, index, radius=262):
    # The labels sit on the sectors' middles (see make_reward_art.py) and turn with the wheel.
    a = math.radians(90.0 - 60.0 * index)
    return text(name, "0", 64, (round(radius * math.cos(a)), round(radius * math.sin(a))), box=(190, 110), colour=WHITE,
                ident=name)


def prize(index, colour):
    """The prize shown once the wheel stops on result `index`; its text is set to the coins won."""
    return hidden({"id": "prize%d" % index, "name": "Prize%d" % index, "components": [rect((520, 420))], "children": [
        picture("Heap", "Image/Shop/coin_10", (250, 250), (0, 70)),
        {"name": "Ribbon", "components": [rect((420, 130), (0, -120))], "children": [
            {"name": "Underside", "components": [stretch((0, -10)), image(INK, 65, raycastTarget=False)]},
            {"name": "Face", "components": [stretch(), image(colour, 65, raycastTarget=False)], "children": [
                text("Amount", "0", 84, box=(400, 130), colour=WHITE)]}]}]})


def lucky_spin_dialog():
    size = (960, 1400)
    wheel_y = 70
    wheel = {"id": "spinImage", "name": "Wheel", "components": [
        rect((800, 800), (0, wheel_y)), image(WHITE, sprite="Image/Reward/wheel", raycastTarget=False)],
        "children": [spin_label(name, colour, i) for i, (name, colour) in enumerate(SPIN_RESULTS)]}
    tap = {"id": "tapButton", "name": "Tap", "components": [rect((800, 800), (0, wheel_y)), image("#00000000", 400),
                                                           {"type": "Button", "transition": 0}]}
    mask = {"name": "MaskGroup", "components": [rect((804, 804), (0, wheel_y)), {"type": "CanvasGroup", "alpha": 0.82,
                                                                                 "blocksRaycasts": False}],
            "children": [{"id": "resultMask", "name": "Mask", "components": [stretch(), image(INK, 402, raycastTarget=False)]}]}
    light = {"id": "resultLight", "name": "Light", "components": [
        rect((760, 760), (0, wheel_y)), image(WHITE, sprite="Image/Reward/light", raycastTarget=False)]}
    result = {"id": "resultGroup", "name": "Result", "components": [
        rect((600, 500), (0, wheel_y)), {"type": "CanvasGroup", "blocksRaycasts": False}], "children": [
        {"id": "resultContainer", "name": "Container", "components": [rect((520, 420))]}]}
    prizes = {"name": "Prizes", "components": [rect((10, 10))],
              "children": [prize(i, colour) for i, (_, colour) in enumerate(SPIN_RESULTS)]}
    spin = labelled(moving_button("spinButton", "SPIN", (0, -580), GREEN, GREEN_DARK, size=(540, 150), font=72), "spinText")
    spin["components"][1]["colors"]["disabledColor"] = "#B8B8B8"
    root = dialog("LuckySpinDialog", size, [
        text("Title", "LUCKY SPIN", 84, (0, 600)),
        wheel,
        picture("Pointer", "Image/Reward/pointer", (120, 120), (0, wheel_y + 405)),
        tap, mask, light, result, prizes, spin,
        close_button("closeButton", size),
    ], {"panel": ref("panel"), "resultObjs": [ref("prize%d" % i) for i in range(len(SPIN_RESULTS))],
        "resultContainer": ref("resultContainer"), "resultCanvasGroup": ref("resultGroup"),
        "closeButton": ref("closeButton"), "tapButton": ref("tapButton"), "spinImage": ref("spinImage"),
        "spinButton": ref("spinButton"), "spinButtonText": ref("spinText"), "resultMaskImage": ref("resultMask"),
        "resultLightImage": ref("resultLight"), **{name: ref(name) for name, _ in SPIN_RESULTS}})
    # The wheel's panel fades in on its own group while the dialog pops up.
    root["children"][0]["components"].append({"type": "CanvasGroup"})
    return root


def game_continue_dialog():
    size = (880, 1140)
    top = group("topContainer", "Top", (880, 520), (0, 250), [
        text("Title", "LEVEL COMPLETE", 56, (0, 200), colour=GREY),
        text("Level", "Level 1", 92, (0, 115), ident="levelText"),
        stars_row("cont"),
    ])
    top["children"][2]["components"][0]["anchoredPosition"] = [0, -80]
    watch = moving_button("watchAdBtn", None, (80, 0), VIDEO, VIDEO_DARK, size=(520, 150))
    watch["components"][1]["colors"] = {"normalColor": WHITE, "highlightedColor": WHITE, "pressedColor": "#D0D0D0",
                                        "disabledColor": "#B8B8B8"}
    watch["children"][1]["children"] = [
        picture("Video", "Image/Dialogs/video", (104, 104), (-170, 0)),
        text("Label", "Continue", 60, (50, 0), box=(340, 130), colour=WHITE, ident="buttonText")]
    clock = {"name": "Countdown", "components": [rect((170, 170), (-300, 0))], "children": [
        {"name": "Track", "components": [stretch(), image("#E2DACB", sprite="Image/Reward/ring", raycastTarget=False)]},
        {"id": "countDownImage", "name": "Fill", "components": [stretch(), image(
            AMBER, sprite="Image/Reward/ring", raycastTarget=False, imageType=1, fillMethod=2, fillOrigin=2,
            fillAmount=1.0)]}]}
    buttons = group("buttonAreaContainer", "Buttons", (880, 200), (0, -330), [clock, watch])
    root = dialog("GameContinueDialog", size, [
        top,
        text("Message", "Want to see it solved\nwith less ink?", 50, (0, -110), box=(800, 170), colour=GREY,
             bold=False),
        buttons,
        close_button("closeBtn", size),
    ], {"levelText": ref("levelText"), "buttonText": ref("buttonText"), "starArea": ref("contStars"),
        "countDownImage": ref("countDownImage"), "topContainer": ref("topContainer"),
        "buttonAreaContainer": ref("buttonAreaContainer"), "watchAdBtn": ref("watchAdBtn"), "closeBtn": ref("closeBtn")})
    return root


ASSETS = [("Dialogs", shop_dialog), ("Prefabs", shop_ball_element), ("Prefabs", shop_coin_element),
          ("Dialogs", welcome_back_dialog), ("Dialogs", lucky_spin_dialog), ("Dialogs", game_continue_dialog)]


def main():
    assets = [(folder, make()) for folder, make in ASSETS]
    sys.exit(write_json_assets("tools/art/make_shop_dialogs.py",
                               {f"{folder}/{asset['name']}.json": asset for folder, asset in assets}))


if __name__ == "__main__":
    main()
