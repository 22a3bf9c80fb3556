#!/usr/bin/env python3
"""Writes the interface of challenge mode in the dialogs' look: the bar over a round
(assets/Prefabs/ChallengeHUD.json: back, the round with the mark of unlimited ink, restart, and two
bursts of confetti for a win), the continue offer (assets/Dialogs/ChallengeContinueDialog.json:
the round, the countdown ring round the challenge ball, continue by video or for 200 coins) and the
end-of-run page (assets/Dialogs/ChallengeResultDialog.json: the round reached, the coins earned,
the five-fold video, a new run and home, under the balance the coins fly to).

Usage: make_challenge.py [--check] [--assets DIR]
  --check   exit 1 when a file on disk differs from what would be written
  --assets  the assets folder (default: assets, from the repository root)
"""
import sys

from make_dialogs import (AMBER_DARK, BLUE, BLUE_DARK, GREEN, GREEN_DARK, GREY, INK, PAPER, WHITE, close_button,
                          coin_counter, dialog, image, moving_button, picture, rect, ref, stretch, text,
                          write_json_assets)

ART = "Image/Challenge/"
NAV_HEIGHT = 200  # widget units; the painter takes no strokes in this band
BUTTON = 136
EDGE = 96
SHADOW = "#00000026"
VIDEO_FACE, VIDEO_DARK = "#6A73BD", "#545B95"


def anchored(size, anchor, at, pivot=(0.5, 0.5)):
    return rect(size, at, anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot))


def round_button(ident, name, anchor, at, sprite):
    """A round paper button with an ink rim and its icon, like the level's."""
    return {"id": ident, "name": name, "components": [
        anchored((BUTTON, BUTTON), anchor, at),
        {"type": "Button", "targetGraphic": ref(ident + "Face"), "colors": {"pressedColor": "#C8C8C8"}}], "children": [
        {"name": "Shadow", "components": [stretch((0, -10)), image(SHADOW, BUTTON / 2, raycastTarget=False)]},
        {"name": "Rim", "components": [stretch(), image(INK, BUTTON / 2, raycastTarget=False)]},
        {"id": ident + "Face", "name": "Face", "components": [stretch(grow=-16), image(PAPER, BUTTON / 2 - 8)], "children": [
            {"name": "Icon", "components": [rect((BUTTON * 0.56, BUTTON * 0.56)),
                                            image(WHITE, sprite=sprite, preserveAspect=True, raycastTarget=False)]}]}]}


def confetti(ident, direction):
    """A burst for a won round; it flies in the world (world units), from where the bar puts it."""
    return {"id": ident, "name": ident[0].upper() + ident[1:], "active": False, "components": [
        {"type": "ParticleBurst", "count": 50, "lifetime": 1.8, "speed": 7, "speedVariation": 0.5, "size": 0.28,
         "endSize": 0.16, "gravity": 10, "direction": direction, "spread": 60, "playOnAwake": False,
         "colors": ["#E53935", "#FFB300", "#43A047", "#1E88E5", "#8E24AA"], "sortingOrder": 20}]}


def challenge_hud():
    badge = {"name": "Round", "components": [anchored((480, 124), (0.5, 0.5), (0, 0))], "children": [
        {"name": "Shadow", "components": [stretch((0, -10)), image(SHADOW, 62, raycastTarget=False)]},
        {"name": "Rim", "components": [stretch(), image(INK, 62, raycastTarget=False)]},
        {"name": "Body", "components": [stretch(grow=-12), image(INK, 56, raycastTarget=False)]},
        text("Text", "ROUND 1", 56, (-50, 0), box=(340, 110), colour=WHITE, ident="roundText"),
        {"name": "Ink", "components": [rect((100, 100), (178, 0))], "children": [
            {"name": "Back", "components": [stretch(grow=-10), image(PAPER, 50, raycastTarget=False)]},
            picture("Infinity", ART + "infinity", (80, 80))]}]}
    nav = {"id": "navBar", "name": "NavBar", "components": [
        rect((0, NAV_HEIGHT), (0, 0), anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1])], "children": [
        round_button("back", "Back", (0, 0.5), (EDGE, 0), ART + "back"),
        badge,
        round_button("restart", "Restart", (1, 0.5), (-EDGE, 0), "Image/Level/restart")]}
    fields = {"type": "ChallengeHUD", "backButton": ref("back"), "restartButton": ref("restart"),
              "roundText": ref("roundText"), "system": ref("system"), "system1": ref("system1")}
    return {"id": "root", "name": "ChallengeHUD", "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1},
        fields], "children": [nav, confetti("system", 70), confetti("system1", 110)]}


def ball_with_light(ident, at, size):
    """The challenge ball with the light that flares behind it (ChallengeBallAnim)."""
    return {"id": ident, "name": "ChallengeBall", "components": [
        rect((size, size), at),
        {"type": "ChallengeBallAnim", "ball": ref(ident + "Ball"), "light": ref(ident + "Light")}], "children": [
        {"id": ident + "Light", "name": "Light", "components": [
            rect((size * 1.9, size * 1.9)), image(WHITE, sprite=ART + "light", raycastTarget=False)]},
        {"id": ident + "Ball", "name": "Ball", "components": [
            rect((size, size)), image(WHITE, sprite=ART + "ball", preserveAspect=True, raycastTarget=False)]}]}


def icon_button(ident, label, at, colour, dark, icon, size=(600, 150), font=60, label_id=None):
    """A moving pill with an icon on the left of its label."""
    b = moving_button(ident, label, at, colour, dark, size=size, font=font)
    face = b["children"][1]
    label_object = face["children"][0]
    label_object["components"][0]["anchoredPosition"] = [50, 0]
    if label_id:
        label_object["id"] = label_id
    face["children"].append(picture("Icon", icon, (100, 100), (-size[0] / 2 + 90, 0)))
    return b


def challenge_continue_dialog():
    size = (880, 1180)
    ring_track = {"name": "RingTrack", "components": [
        rect((420, 420), (0, 150)), image("#FFFFFF50", sprite=ART + "ring", raycastTarget=False)]}
    ring = {"id": "countDown", "name": "Ring", "components": [
        rect((420, 420), (0, 150)),
        image(WHITE, sprite=ART + "ring", raycastTarget=False, imageType=1, fillMethod=2, fillOrigin=2,
              fillAmount=1, fillClockwise=False)]}
    return dialog("ChallengeContinueDialog", size, [
        text("Title", "CONTINUE?", 84, (0, 480)),
        text("Round", "ROUND 1", 56, (0, 390), colour=GREY, ident="roundText"),
        ring_track, ring,
        ball_with_light("continueBall", (0, 150), 220),
        icon_button("watch", "CONTINUE", (0, -190), VIDEO_FACE, VIDEO_DARK, "Image/Dialogs/video"),
        icon_button("coin", "200", (0, -380), GREEN, GREEN_DARK, "Image/Dialogs/coin", label_id="coinText"),
        close_button("cancel", size),
    ], {"cancelBtn": ref("cancel"), "watchBtn": ref("watch"), "coinBtn": ref("coin"), "countDownImage": ref("countDown"),
        "roundText": ref("roundText"), "CoinText": ref("coinText")})


def challenge_result_dialog():
    size = (880, 1180)
    coins = {"name": "Coins", "components": [rect((500, 140), (0, -30))], "children": [
        picture("CoinImage", "Image/Dialogs/coin", (120, 120), (-110, 0), ident="coinImage"),
        text("Count", "0", 110, (90, 0), box=(300, 140), colour=AMBER_DARK, ident="coinCountText")]}
    root = dialog("ChallengeResultDialog", size, [
        text("Title", "CHALLENGE OVER", 60, (0, 500), colour=GREY),
        text("Round", "ROUND 1", 110, (0, 405), box=(760, 140), ident="levelText"),
        ball_with_light("resultBall", (0, 210), 220),
        coins,
        icon_button("watchVideo", "x5", (0, -190), VIDEO_FACE, VIDEO_DARK, "Image/Dialogs/video",
                    label_id="multiplierText"),
        moving_button("restart", "PLAY AGAIN", (0, -355), GREEN, GREEN_DARK, size=(600, 150), font=64),
        moving_button("home", "HOME", (0, -495), BLUE, BLUE_DARK, size=(400, 120), font=52),
    ], {"homeBtn": ref("home"), "restartBtn": ref("restart"), "watchVideoBtn": ref("watchVideo"),
        "coinCountText": ref("coinCountText"), "levelText": ref("levelText"), "multiplierText": ref("multiplierText"),
        "coinImage": ref("coinImage"), "coinAnimContainer": ref("flyingCoins"), "target": ref("target")})
    # The balance stays put between the round's bar and the panel while the panel pops; the coins
    # fly above both.
    slot = {"name": "CoinSlot", "components": [anchored((330, 110), (0.5, 1), (0, -NAV_HEIGHT - 85))],
            "children": [coin_counter()]}
    root["children"] += [slot, {"id": "flyingCoins", "name": "FlyingCoins", "components": [stretch()]}]
    return root


ASSETS = {
    "Prefabs/ChallengeHUD.json": challenge_hud,
    "Dialogs/ChallengeContinueDialog.json": challenge_continue_dialog,
    "Dialogs/ChallengeResultDialog.json": challenge_result_dialog,
}


def main():
    sys.exit(write_json_assets("tools/art/make_challenge.py", {name: make() for name, make in ASSETS.items()}))


if __name__ == "__main__":
    main()
