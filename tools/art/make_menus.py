#!/usr/bin/env python3
"""Writes the menu screens (assets/Scenes/Home, Difficulity, ChapterList, LevelList) and the level
list's cell and star templates (assets/Prefabs/LevelElement, Star) in the dialogs' look: paper
ground, ink rims, bold titles, pill and round buttons with a darker underside.

Widths stay within 860 canvas units around the centre, so every screen fits from 9:20 to 3:4
(the canvas matches the 1920-unit height); tests/menus/MenuFitTest.cpp checks it.

Usage: make_menus.py [--check] [--assets DIR]
"""
import sys

from make_dialogs import (AMBER, AMBER_DARK, BLUE, BLUE_DARK, BOLD, GREEN, GREEN_DARK, GREY, INK, MENU,
                          MIDDLE_CENTER, MIDDLE_LEFT, PAPER, PURPLE, PURPLE_DARK, RED, RED_DARK, SHADOW, WHITE,
                          back_button, icon, image, rect, ref, round_button, stretch, text, write_json_assets)

GROUND = "#F4EFE1"
LINE = "#E2DACB"


def anchored(size, at, anchor, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(at)}


def pill(ident, label, at, colour, dark, size, font, glyph=None, transform=None, extra=None, disabled=None):
    """A pill button whose own object takes presses (so hiding or moving it takes all of it): an
    underside, the face, and an optional glyph before the label. With a `disabled` colour the
    button's tint paints the face, so that a button that cannot be pressed greys over instead of
    fading to show its underside."""
    w, h = size
    face, press = colour, {"type": "Button", "targetGraphic": ref(ident + "Face")}
    if disabled:
        press["colors"] = {"normalColor": colour, "highlightedColor": colour, "pressedColor": dark, "disabledColor": disabled}
        face = WHITE
        dark = "#00000040"  # a shadow, dark under either face
    face_children = []
    if glyph:
        face_children.append(icon("Icon", glyph, (h * 0.5, h * 0.5), (-w / 2 + h * 0.55, 0)))
        face_children.append(text("Label", label, font, (h * 0.25, 0), box=(w - h, h), colour=WHITE))
    else:
        face_children.append(text("Label", label, font, box=(w - 40, h), colour=WHITE))
    return {"id": ident, "name": ident[0].upper() + ident[1:], "components": [
        transform or rect(size, at), image("#00000000"), press] + (extra or []), "children": [
        {"name": "Underside", "components": [stretch((0, -14)), image(dark, h / 2, raycastTarget=False)]},
        {"id": ident + "Face", "name": "Face", "components": [stretch(), image(face, h / 2, raycastTarget=False)],
         "children": face_children}]}


def heading(value, ident=None, y=-110):
    o = {"name": "Title", "components": [anchored((520, 140), (0, y), (0.5, 1)),
                                          {"type": "Text", "text": value, "font": BOLD, "fontSize": 72, "color": INK,
                                           "alignment": MIDDLE_CENTER, "raycastTarget": False}]}
    if ident:
        o["id"] = ident
    return o


def ground():
    """The paper and a few faint ruled lines."""
    lines = [{"name": "Rule", "components": [
        {"type": "RectTransform", "anchorMin": [0, y], "anchorMax": [1, y], "sizeDelta": [0, 4]},
        image(LINE, raycastTarget=False)]} for y in (0.12, 0.3, 0.48, 0.66, 0.84)]
    return [{"name": "Background", "components": [stretch(), image(GROUND)]}] + lines


def screen(children, controller):
    return {"objects": [
        {"name": "Canvas", "components": [
            {"type": "Canvas"},
            {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}],
         "children": ground() + children},
        {"name": controller["type"], "components": [controller]}]}


def card(name, size, children, at=(0, 0), radius=48, body=PAPER, transform=None, extra=None):
    """A paper card with an ink rim and a soft shadow."""
    o = {"name": name, "components": [transform or rect(size, at)] + (extra or []), "children": [
        {"name": "Shadow", "components": [stretch((0, -16), 6), image(SHADOW, radius + 6, raycastTarget=False)]},
        {"name": "Rim", "components": [stretch(grow=10), image(INK, radius + 5, raycastTarget=False)]},
        {"name": "Body", "components": [stretch(), image(body, radius)]},
    ] + children}
    return o


def home():
    doodle = [
        {"name": "Ramp", "rotation": -10, "components": [rect((560, 24), (-80, 120)), image(INK, 12, raycastTarget=False)]},
        {"name": "Goal", "children": [
            {"name": "Post", "components": [rect((16, 150), (360, 150)), image(INK, 8, raycastTarget=False)]},
            {"name": "Flag", "components": [rect((110, 70), (415, 190)), image(GREEN, 14, raycastTarget=False)]},
            {"name": "Cup", "components": [rect((170, 40), (330, 72)), image(GREEN_DARK, 20, raycastTarget=False)]}],
         "components": [rect((0, 0))]},
        {"name": "Ball", "components": [rect((130, 130), (-280, 225)),
                                        image(WHITE, sprite=MENU + "ball.png", raycastTarget=False),
                                        {"type": "IdleHop", "height": 90, "duration": 0.8, "rest": 0.6}]},
    ]
    title = [
        {"name": "Title", "components": [anchored((820, 240), (0, -380), (0.5, 1)),
                                          {"type": "Text", "text": "TAMBLIN", "font": BOLD, "fontSize": 150, "color": INK,
                                           "alignment": MIDDLE_CENTER, "raycastTarget": False}]},
        {"name": "Tagline", "components": [anchored((820, 80), (0, -530), (0.5, 1)),
                                            {"type": "Text", "text": "draw a line, roll the ball home", "font": "DejaVuSans",
                                             "fontSize": 46, "color": GREY, "alignment": MIDDLE_CENTER, "raycastTarget": False}]},
    ]
    play = pill("start", "PLAY", (0, -260), GREEN, GREEN_DARK, (600, 190), 84, glyph="play.png",
                extra=[{"type": "Blink", "playOnAwake": True}])
    challenge = pill("challenge", "CHALLENGE", (0, -480), AMBER, AMBER_DARK, (600, 150), 54, glyph="trophy.png")
    challenge["children"].append({"id": "challengeDot", "name": "Dot", "components": [
        rect((56, 56), (275, 55)), image(RED, 28, raycastTarget=False)]})
    corners = [
        round_button("noAd", "no_ads.png", anchored((150, 150), (130, -130), (0, 1)), RED, RED_DARK, "NO ADS"),
        round_button("setting", "gear.png", anchored((150, 150), (-130, -130), (1, 1)), BLUE, BLUE_DARK, "SETTINGS"),
        round_button("skin", "skin.png", anchored((150, 150), (0, 230), (0.5, 0)), PURPLE, PURPLE_DARK, "SKINS"),
    ]
    return screen(title + doodle + [play, challenge] + corners, {
        "type": "HomeController", "tapToStartButton": ref("start"), "challengeButton": ref("challenge"),
        "noAdButton": ref("noAd"), "skinButton": ref("skin"), "settingButton": ref("setting"),
        "blink": ref("start"), "challengeDot": ref("challengeDot")})


def difficulty_card(ident, title, levels, at, colour, dark, lock_id=None, guide=False):
    w, h = 780, 300
    children = [
        {"name": "Underside", "components": [stretch((0, -16)), image(dark, 56, raycastTarget=False)]},
        {"id": ident, "name": "Face", "components": [stretch(), image(colour, 56), {"type": "Button"}], "children": [
            text("Name", title, 92, (-120, 40), box=(480, 130), colour=WHITE, align=MIDDLE_LEFT),
            text("Levels", levels, 44, (-120, -60), box=(480, 70), colour=WHITE, align=MIDDLE_LEFT, bold=False),
            {"name": "Count", "components": [rect((230, 110), (250, 0)), image("#00000033", 55, raycastTarget=False)],
             "children": [text("Value", "0/0", 56, box=(230, 110), colour=WHITE, ident=ident + "Count")]}]}]
    if lock_id:
        # Locked: the card greys over entirely, underside and all, and says what opens it.
        hint = "Pass level 20 to open" if ident == "normal" else "Pass level 80 to open"
        children.append({"id": lock_id, "name": "Lock", "components": [stretch(), image("#00000000", raycastTarget=False)],
                         "children": [
            {"name": "Underside", "components": [stretch((0, -16)), image("#B3AB9C", 56, raycastTarget=False)]},
            {"name": "Face", "components": [stretch(), image("#D6CFC2", 56, raycastTarget=False)]},
            text("Name", title, 92, (-120, 40), box=(480, 130), colour="#8A857B", align=MIDDLE_LEFT),
            text("Hint", hint, 40, (-100, -60), box=(520, 70), colour=INK, align=MIDDLE_LEFT, bold=False),
            icon("Padlock", "lock.png", (120, 120), (270, 0), INK)]})
    if guide:
        children.append({"id": "normalGuide", "name": "Guide", "active": False, "components": [
            rect((170, 170), (330, -120)), image(WHITE, sprite="Image/Level/hand.png", preserveAspect=True, raycastTarget=False)]})
    return {"name": ident[0].upper() + ident[1:], "components": [rect((w, h), at)], "children": children}


def difficulity():
    cards = [
        difficulty_card("easy", "EASY", "Levels 1-50", (0, 360), GREEN, GREEN_DARK),
        difficulty_card("normal", "NORMAL", "Levels 51-110", (0, 0), BLUE, BLUE_DARK, "normalLock", guide=True),
        difficulty_card("hard", "HARD", "Levels 111-170", (0, -360), RED, RED_DARK, "hardLock"),
    ]
    return screen([heading("DIFFICULTY"), back_button()] + cards, {
        "type": "DifficulityController", "EasyButton": ref("easy"), "NormalButton": ref("normal"),
        "DifficultButton": ref("hard"), "EasyText": ref("easyCount"), "NormalText": ref("normalCount"),
        "DifficulText": ref("hardCount"), "NormalLock": ref("normalLock"), "DifficultLock": ref("hardLock"),
        "NormalGuide": ref("normalGuide"), "BackButton": ref("back")})


def blank(grow, radius, ball):
    """What a frame shows while it has no picture: paper with a faint ball pressed into it."""
    return {"name": "Blank", "components": [stretch(grow=grow), image("#E9E2D2", radius, raycastTarget=False)],
            "children": [{"name": "Ball", "components": [rect((ball, ball)), image("#DDD4C1", ball / 2, raycastTarget=False)]}]}


def chapter_card():
    w, h = 600, 960
    thumb = (480, 541)
    return card("ChapterCard", (w, h), [
        {"id": "cardButton", "name": "Press", "components": [stretch(), image("#00000000"), {"type": "Button"}]},
        text("Name", "", 62, (0, 395), box=(540, 110), ident="cardName"),
        {"name": "Frame", "components": [rect((thumb[0] + 16, thumb[1] + 16), (0, 30)), image(INK, 28, raycastTarget=False)],
         "children": [
            blank(-16, 20, 200),
            {"id": "cardShot", "name": "Screenshot", "components": [stretch(grow=-16), {"type": "RawImage", "raycastTarget": False}]},
            {"id": "cardLocked", "name": "Locked", "components": [stretch(grow=-16), image("#2B2B2BB3", 20, raycastTarget=False)],
             "children": [
                icon("Padlock", "lock_white.png", (180, 180), (0, 90)),
                {"name": "Star", "components": [rect((90, 90), (-70, -70)),
                                                image(WHITE, sprite="Image/Dialogs/star", preserveAspect=True, raycastTarget=False)]},
                text("Need", "0", 84, (50, -70), box=(170, 110), colour=WHITE, align=MIDDLE_LEFT, ident="cardNeed"),
                text("Caption", "stars to open", 44, (0, -170), box=(440, 70), colour=WHITE, bold=False)]},
            {"id": "cardPassed", "name": "Passed", "components": [rect((120, 120), (thumb[0] / 2 - 20, thumb[1] / 2 - 20)),
                                                                   image(GREEN, 60, raycastTarget=False)],
             "children": [icon("Check", "check.png", (84, 84))]}]},
        {"id": "cardStars", "name": "Stars", "components": [rect((360, 110), (0, -365)), image("#00000014", 55, raycastTarget=False)],
         "children": [
            {"name": "Star", "components": [rect((80, 80), (-105, 0)),
                                            image(WHITE, sprite="Image/Dialogs/star", preserveAspect=True, raycastTarget=False)]},
            text("Count", "0/0", 60, (40, 0), box=(230, 100), align=MIDDLE_LEFT, ident="cardStarCount")]},
    ], transform=rect((w, h)), extra=[{"type": "ChapterElement", "myButton": ref("cardButton"),
                                        "screenshotImage": ref("cardShot"), "nameText": ref("cardName"),
                                        "passedImage": ref("cardPassed"), "lockedObject": ref("cardLocked"),
                                        "lockedText": ref("cardNeed"), "starObject": ref("cardStars"),
                                        "starCountText": ref("cardStarCount")}])


def chapter_list():
    template = chapter_card()
    template["id"] = "chapterCard"
    template["active"] = False
    pager = {"id": "pageContainer", "name": "Pages", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 1000], "anchoredPosition": [0, 20]},
        image("#00000000"),
        {"type": "ScrollPageView", "pageContainer": ref("pageContainer"), "pageNode": ref("pageNode"),
         "paginationNode": ref("dots"), "pageItemPrefab": ref("chapterCard"), "paginationPrefab": ref("dot"),
         "defaultPaginationSizeFactor": 1.0, "focusPaginationSizeFactor": 1.6, "arrowLeft": ref("arrowLeft"),
         "arrowRight": ref("arrowRight"), "SnapDistance": 120, "SnapTime": 0.35, "SnapBackTime": 0.2, "SnapEase": "OutCubic"}],
        "children": [
            template,
            {"id": "pageNode", "name": "Strip", "components": [
                {"type": "RectTransform", "pivot": [0, 0.5], "sizeDelta": [600, 1000]},
                {"type": "HorizontalLayoutGroup", "spacing": 480, "childAlignment": 3}]}]}
    dots = {"name": "Pagination", "components": [anchored((420, 60), (0, 170), (0.5, 0)), {"type": "RectMask2D"}], "children": [
        # A dot takes presses on a square twice its size, so that it is easy to hit.
        {"id": "dot", "name": "Dot", "active": False, "components": [
            rect((60, 60)), image("#00000000"), {"type": "Button", "targetGraphic": ref("dotPip")}], "children": [
            {"id": "dotPip", "name": "Pip", "components": [rect((30, 30)), image(INK, 15, raycastTarget=False)]}]},
        {"id": "dots", "name": "Dots", "components": [
            {"type": "RectTransform", "pivot": [0, 0.5], "sizeDelta": [0, 60]},
            {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": 3}]}]}
    arrows = [
        round_button("arrowLeft", "arrow_left.png", anchored((100, 100), (-365, 20), (0.5, 0.5)), INK, "#000000", size=100),
        round_button("arrowRight", "arrow_right.png", anchored((100, 100), (365, 20), (0.5, 0.5)), INK, "#000000", size=100),
    ]
    return screen([heading("CHAPTERS"), back_button(), pager, dots] + arrows, {
        "type": "ChapterListController", "backButton": ref("back"), "chapterList": ref("pageContainer")})


def level_list():
    grid = {"id": "grid", "name": "Grid", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "sizeDelta": [840, -520], "anchoredPosition": [0, -20]},
        image("#00000000"),
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": ref("gridContent"), "horizontal": False, "vertical": True, "movementType": 1},
        {"type": "ScrollGridView", "container": ref("gridContent"), "padding": [10, 10, 30, 40], "cellSize": [250, 300],
         "spacing": [30, 30], "numberOfColumns": 3, "contentLayoutElement": ref("gridContent")}],
        "children": [{"id": "gridContent", "name": "Content", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
            {"type": "LayoutElement"}]}]}
    next_chapter = pill("nextChapter", "NEXT CHAPTER", (0, 0), BLUE, BLUE_DARK, (640, 140), 50, glyph="arrow_right.png",
                        transform=anchored((640, 140), (0, 150), (0.5, 0)), disabled="#BDB6A8")
    return screen([heading("", ident="levelTitle"), back_button(), grid, next_chapter], {
        "type": "LevelListController", "backButton": ref("back"), "gridView": ref("grid"),
        "nextChapterButton": ref("nextChapter"), "titleText": ref("levelTitle")})


def level_element():
    # Four rows of these fit the grid's view, so a chapter of ten opens whole.
    w, h = 250, 300
    shot = (200, 200)
    element = card("LevelElement", (w, h), [
        {"id": "press", "name": "Press", "components": [stretch(), image("#00000000"), {"type": "Button"}]},
        {"name": "Frame", "components": [rect((shot[0] + 10, shot[1] + 10), (0, 32)), image(INK, 20, raycastTarget=False)],
         "children": [
            blank(-10, 14, 100),
            {"id": "shot", "name": "Screenshot", "components": [stretch(grow=-10), {"type": "RawImage", "raycastTarget": False}]}]},
        {"id": "locked", "name": "Locked", "components": [rect((shot[0], shot[1]), (0, 32)), image("#2B2B2BB3", 14, raycastTarget=False)],
         "children": [icon("Padlock", "lock_white.png", (110, 110), colour=WHITE)]},
        {"name": "Badge", "components": [rect((90, 90), (-88, 112)), image(INK, 45, raycastTarget=False)],
         "children": [text("Number", "", 38, box=(90, 90), colour=WHITE, ident="number")]},
        {"id": "gallery", "name": "Gallery", "components": [rect((80, 80), (90, 112)), image(PURPLE, 40), {"type": "Button"}],
         "children": [icon("Icon", "play.png", (48, 48))]},
        {"id": "stars", "name": "Stars", "components": [
            rect((200, 64), (0, -106)), {"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": 4}]},
    ], radius=32, transform=rect((w, h)), extra=[
        {"type": "LevelElement", "myButton": ref("press"), "levelText": ref("number"), "lockedImage": ref("locked"),
         "screenshotImage": ref("shot"), "gameCenter": ref("gallery"), "starContainer": ref("stars")}])
    return element


def star():
    return {"name": "Star", "components": [
        rect((60, 60)), image(WHITE, sprite="Image/Level/star_full", preserveAspect=True, raycastTarget=False),
        {"type": "Star", "statImage": ref("self"), "sprites": ["Image/Level/star_full", "Image/Level/star_empty"]}],
        "id": "self"}


def outputs():
    return {
        "Scenes/Home.json": home(), "Scenes/Difficulity.json": difficulity(), "Scenes/ChapterList.json": chapter_list(),
        "Scenes/LevelList.json": level_list(), "Prefabs/LevelElement.json": level_element(), "Prefabs/Star.json": star(),
    }


def main():
    sys.exit(write_json_assets("tools/art/make_menus.py", outputs()))


if __name__ == "__main__":
    main()
