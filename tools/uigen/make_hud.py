#!/usr/bin/env python3
"""Writes content/ui/Hud.json: the HUD canvas with the interface manager, and every panel, laid out
on the 1080x1920 reference canvas of a portrait phone. Counters run along the top, buttons sit in
thumb reach at the bottom, panels fill the screen between the HUD's two rows and the band along the
bottom that the tutorial's banner keeps (230 reference pixels), opaque and with text of at least
44 reference pixels (22 on a 540x960 window). The HUD's buttons are drawn beneath every panel, so
an open panel covers them and takes their taps.

Every object a panel or the manager names as a field is named after that field without "m_",
under a root named after its class, so input scripts and tests address them by those names
(`tap UICampFirePanel/buyWithTimeButton`). Run from anywhere; the output is reproducible."""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "ui", "Hud.json")
sys.path.insert(0, os.path.join(ROOT, "content", "defaults"))
import furniture_rows  # noqa: E402  (the rows' table, shared with the save defaults)

# The rows' defaults list of each panel, and its furniture kind (EFurnitureType).
ROW_LISTS = {"UIWoodFactoryPanel": ("UIWoodFactoryFurnitureModels", 7),
             "UIIronFactoryPanel": ("UIIronFactoryFurnitureModels", 5),
             "UICoalMinePanel": ("UICoalMineFurnitureModels", 8),
             "UIDiningHallPanel": ("UIDiningHallFurnitureModels", 3),
             "UIHospitalPanel": ("UIHospitalFurnitureModels", 4),
             "UIWaterTankPanel": ("UIWaterTankFurnitureModels", 6)}
REFUGE_KIND = 1

TEXT = 48
SMALL = 44
TITLE = 60

# The sprites drawn by make_sprites.py.
SPRITES = "ui/sprites/"
WOOD, IRON, COAL, WATER, DIAMOND = (SPRITES + n + ".png" for n in ("wood", "iron", "coal", "water", "diamond"))
TICK, CROSS, HAND = SPRITES + "tick.png", SPRITES + "cross.png", SPRITES + "hand.png"
TIME_OPEN, DIAMOND_OPEN, UPGRADE = (SPRITES + n + ".png" for n in ("button_time_open", "button_diamond_open",
                                                                  "button_upgrade"))
FRAME, CARD = "#1E2A38", "#2C3E50"
# Opaque chips under the HUD's counters: white digits read at 13:1 whatever the village behind.
CHIP = "#1B2A41"
# Every panel's frame ends this far above the bottom: the tutorial's banner lies below.
BANNER_BAND = 230
COUNTER_FONT = 56
HAND_SIZE = 130


def obj(name, components=None, children=None, active=True, position=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = position
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    r = {"type": "UiRect"}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]})
    else:
        r.update({"anchorMin": list(anchor), "anchorMax": list(anchor), "size": list(size), "position": list(pos)})
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(name, anchor, pos, size, sprite, ray=False, children=None, active=True, extra=None):
    c = [rect(anchor, pos, size), {"type": "Image", "sprite": sprite, "rayTarget": ray}]
    if extra:
        c += extra
    return obj(name, c, children, active)


def label(name, text, anchor=(0.5, 0.5), pos=(0, 0), size=(400, 70), font=TEXT, align="center",
          colour=(1, 1, 1, 1), active=True):
    return obj(name, [rect(anchor, pos, size),
                      {"type": "Label", "text": text, "fontSize": font, "align": align, "valign": "middle",
                       "color": list(colour), "rayTarget": False}], active=active)


def button(name, anchor, pos, size, sprite, target, method, children=None, active=True, interactable=True):
    b = {"type": "Button", "onClick": [{"target": target, "method": method}] if target else []}
    if not interactable:
        b["interactable"] = False
    return obj(name, [rect(anchor, pos, size), {"type": "Image", "sprite": sprite}, b], children, active)


def group(name, children, shown=False):
    """A full-screen canvas group, hidden (transparent, letting presses through) unless shown."""
    return obj(name, [rect(stretch=True), {"type": "UiGroup", "alpha": 1 if shown else 0, "blocksRays": shown}],
               children)


def frame(children, size=(1000, 1280)):
    """A panel's frame, its bottom edge on the banner's band."""
    pos = (0, BANNER_BAND + size[1] / 2 - 960)
    return image("Frame", (0.5, 0.5), pos, size, FRAME, ray=True, children=children)


def hand(name, pos, size=HAND_SIZE):
    """A tutorial hand, hidden until its step, pointing down at what lies under it and bobbing
    towards it."""
    h = image(name, (0.5, 0), pos, (size, size), HAND, active=False)
    h["components"].append({"type": "UiBob", "offset": [0, -24], "period": 0.8})
    return h


def buy_buttons(root, prefix):
    """The two purchase buttons with their faces, captions, price and time."""
    return [
        button("buyWithTimeButton", (0.5, 0), (-230, 150), (420, 170), "#00000000", root, "BuyBuild", [
            image("buyWithTimeImage", (0.5, 0.5), (0, 0), (420, 170), TIME_OPEN),
            label("withoutDiamondUpgradeText", "Upgrade", (0.5, 0.5), (0, 30), (400, 70)),
            label("buildUpgradeLeftTimeText", "00:00:00", (0.5, 0.5), (0, -40), (400, 60), SMALL),
        ]),
        button("buyWithDiamondButton", (0.5, 0), (230, 150), (420, 170), "#00000000", root, "BuyBuildWithDiamond", [
            image("buyWithDiamondImage", (0.5, 0.5), (0, 0), (420, 170), DIAMOND_OPEN),
            label("diamondUpgradeText", "Upgrade", (0.5, 0.5), (0, 30), (400, 70)),
            image("DiamondIcon", (0.5, 0.5), (-90, -40), (44, 44), DIAMOND),
            label(prefix + "diamondText" if prefix else "diamondText", "0", (0.5, 0.5), (30, -40), (240, 60), SMALL),
        ]),
    ]


def tick_row(name, text_field, tick, cross, y, text="", parent_named=None):
    return obj(parent_named or name, [rect((0.5, 1), (0, y), (900, 90)),
                                      {"type": "Image", "sprite": CARD, "rayTarget": False}], [
        label(text_field, text, (0.5, 0.5), (-40, 0), (760, 80), TEXT, "left"),
        image(tick, (1, 0.5), (-60, 0), (56, 56), TICK),
        image(cross, (1, 0.5), (-60, 0), (56, 56), CROSS, active=False),
    ])


def campfire_panel():
    root = "UICampFirePanel"
    lagging, marks = [], []
    for i in range(3):
        lagging.append(obj("LaggingRow%d" % i, [rect((0.5, 1), (0, -560 - i * 90), (900, 80))], [
            label("binaGereklilikText%d" % i, "", (0.5, 0.5), (-40, 0), (760, 70), SMALL, "left",
                  (1, 0.85, 0.85, 1)),
            image("binaGereklilikOlumsuz%d" % i, (1, 0.5), (-60, 0), (50, 50), CROSS, active=False),
        ]))
    upcoming = [label("upcomingBuildNameText%d" % i, "", (0.5, 1), (0, -320 - i * 70), (900, 64), SMALL)
                for i in range(3)]
    children = [
        label("buildNameText", "Campfire Lv. 0", (0.5, 1), (0, -70), (900, 90), TITLE),
        button("closeButton", (1, 1), (-70, -70), (100, 100), CROSS, root, "ClosePanel"),
        label("UnlocksTitle", "Unlocks next", (0.5, 1), (0, -250), (900, 64), SMALL, colour=(1, 0.9, 0.5, 1)),
        *upcoming,
        obj("upgradeBuildContainer", [rect(stretch=True)], [
            tick_row("ResourceRow", "hammaddeText", "yesilTik_01", "kirmiziOlumsuz_01", -170, "0/0"),
            *lagging,
            *buy_buttons(root, ""),
        ]),
        hand("tutorialHand", (-230, 320)),
    ]
    fields = {
        "type": "UICampFirePanel", "m_canvasGroup": "canvasGroup",
        "m_buildNameText": "canvasGroup/Frame/buildNameText",
        "m_buildUpgradeLeftTimeText": "canvasGroup/Frame/upgradeBuildContainer/buyWithTimeButton/buildUpgradeLeftTimeText",
        "m_diamondPriceText": "canvasGroup/Frame/upgradeBuildContainer/buyWithDiamondButton/diamondText",
        "m_hammaddeText": "canvasGroup/Frame/upgradeBuildContainer/ResourceRow/hammaddeText",
        "m_binaGereklilikTexts": ["canvasGroup/Frame/upgradeBuildContainer/LaggingRow%d/binaGereklilikText%d" % (i, i)
                                  for i in range(3)],
        "m_upcomingBuildNameTexts": ["canvasGroup/Frame/upcomingBuildNameText%d" % i for i in range(3)],
        "m_binaGereklilikOlumsuz": ["canvasGroup/Frame/upgradeBuildContainer/LaggingRow%d/binaGereklilikOlumsuz%d" % (i, i)
                                    for i in range(3)],
        "m_diamondUpgradeText": "canvasGroup/Frame/upgradeBuildContainer/buyWithDiamondButton/diamondUpgradeText",
        "m_withoutDiamondUpgradeText": "canvasGroup/Frame/upgradeBuildContainer/buyWithTimeButton/withoutDiamondUpgradeText",
        "m_yesilTik_01": "canvasGroup/Frame/upgradeBuildContainer/ResourceRow/yesilTik_01",
        "m_kirmiziOlumsuz_01": "canvasGroup/Frame/upgradeBuildContainer/ResourceRow/kirmiziOlumsuz_01",
        "m_buyWithDiamondButton": "canvasGroup/Frame/upgradeBuildContainer/buyWithDiamondButton",
        "m_buyWithTimeButton": "canvasGroup/Frame/upgradeBuildContainer/buyWithTimeButton",
        "m_buyWithDiamondImage": "canvasGroup/Frame/upgradeBuildContainer/buyWithDiamondButton/buyWithDiamondImage",
        "m_buyWithTimeImage": "canvasGroup/Frame/upgradeBuildContainer/buyWithTimeButton/buyWithTimeImage",
        "m_upgradeBuildContainer": "canvasGroup/Frame/upgradeBuildContainer",
        "m_tutorialHand": "canvasGroup/Frame/tutorialHand",
    }
    return root, obj(root, [rect(stretch=True), fields], [group("canvasGroup", [frame(children)])])


# The seven building panels: class, building upgrade button field, hut.
PANELS = [
    ("UIIronFactoryPanel", "m_ironFactoryUpgradeButton", "NONE"),
    ("UICoalMinePanel", "m_coalMineUpgradeButton", "NONE"),
    ("UIDiningHallPanel", "m_diningHallUpgradeButton", "DINING"),
    ("UIHospitalPanel", "m_hospitalUpgradeButton", "NONE"),
    ("UIRefugePanel", "m_RefugeUpgradeButton", "HUT"),
    ("UIWaterTankPanel", "m_waterTankUpgradeButton", "NONE"),
    ("UIWoodFactoryPanel", "m_woodFactoryUpgradeButton", "WOOD"),
]


def furniture_row(row, kind, path):
    """One row, laid out by its list: its root carries the row and is named after the furniture, so
    that a script picks one (`tap UIDiningHallPanel/Stove/selectButton`); the widgets under it are
    named after the row's fields. `path` is the root's path from the HUD's root. Closed rows start
    hidden; the panel shows them as the building's level opens them."""
    rid, name, description, _, specific, price_kind, _, _ = row
    sprite = {1: WOOD, 2: IRON, 3: COAL, 4: WATER}[price_kind]
    return obj(name, [rect((0.5, 1), (0, 0), (900, 110)), {
        "type": "UIFurnitureItem", "EsyaIsmi": name, "EsyaAciklamasi": description, "m_id": rid,
        "m_furnitureType": kind, "m_furnitureSpecificType": specific,
        "m_selectedBG": path + "/selectedBG", "m_selectButton": path + "/selectButton",
        "m_particle": path + "/particle", "m_levelText": path + "/levelText",
        "m_model_01": path + "/model_01", "m_model_02": path + "/model_02"}], [
        button("selectButton", (0.5, 0.5), (0, 0), (900, 110), CARD, path, "Select"),
        image("selectedBG", (0.5, 0.5), (0, 0), (900, 110), "#F2C94C60", active=False),
        image("model_01", (0, 0.5), (70, 0), (84, 84), sprite),
        image("model_02", (0, 0.5), (70, 0), (84, 84), "#F2C94C", active=False),
        label("RowName", name, (0, 0.5), (390, 0), (480, 70), TEXT, "left"),
        label("levelText", "0", (1, 0.5), (-80, 0), (120, 70), TEXT),
        obj("particle", [rect((0.5, 0.5), (0, 0), (10, 10)),
                         {"type": "UiParticles", "count": 10, "sprite": "#FFD54F"}]),
    ], active=False)


def furniture_tab(root, upgrade_field, name="upgradeFurnitureContainer", rows=(), kind=0, path=""):
    up = upgrade_field[2:]
    rows_path = path + "/" + name + "/Rows"
    return obj(name, [rect(stretch=True)], [
        label("buildNameInFurnitureContainer", "", (0.5, 1), (0, -70), (760, 90), TITLE),
        obj("Rows", [rect((0.5, 1), (0, -150), (920, 560), pivot=(0.5, 1)),
                     {"type": "VerticalLayout", "padding": 10, "spacing": 12}],
            [furniture_row(r, kind, rows_path + "/" + r[1]) for r in rows]),
        label("furnitureNameText", "", (0.5, 0), (0, 560), (900, 64), TEXT),
        label("furnitureDetailText", "", (0.5, 0), (0, 500), (900, 56), SMALL, colour=(0.85, 0.85, 0.85, 1)),
        label("buildUpgradePercentageText", "", (0.5, 0), (0, 430), (600, 64), TEXT),
        button("furnitureUpgradeButton", (0.5, 0), (-230, 170), (420, 170), "#00000000", root, "UpgradeFurniture", [
            image("furnitureUpgradeImage", (0.5, 0.5), (0, 0), (420, 170), UPGRADE),
            label("FurnitureCaption", "Upgrade", (0.5, 0.5), (0, 30), (400, 70)),
            image("furnitureUpgradeResourceImage", (0.5, 0.5), (-90, -40), (44, 44), WOOD),
            label("upgradeFurniturePriceText", "0", (0.5, 0.5), (30, -40), (240, 60), SMALL),
        ]),
        button(up, (0.5, 0), (230, 170), (420, 170), "#F2994A", root, "OpenBuyBuildContainer", [
            label("BuildUpgradeCaption", "Build", (0.5, 0.5), (0, 0), (400, 70)),
            obj("upgradeBuildButtonParticle", [rect((0.5, 0.5), (0, 0), (10, 10)),
                                               {"type": "UiParticles", "count": 14, "sprite": "#FFD54F"}]),
        ]),
        hand("upgradeBuildHand", (230, 320)),
        # The rows the next level opens, named on a captioned strip that shows only while it names
        # one, so that no name stands loose in the tab.
        image("nextLevelNames", (0.5, 0), (0, 340), (900, 76), CARD, children=[
            label("NextLevelCaption", "Next level:", (0, 0.5), (150, 0), (280, 60), SMALL, "left",
                  colour=(0.85, 0.85, 0.85, 1)),
            *[label("yeniYapiText%d" % i, "", (0, 0.5), (445 + 300 * i, 0), (290, 60), SMALL, "left",
                    colour=(1, 0.9, 0.5, 1)) for i in range(2)],
        ], active=False),
    ])


def building_panel(cls, upgrade_field, tutorial):
    root = cls
    hut = tutorial == "HUT"
    up = upgrade_field[2:]
    base = "canvasGroup/Frame/"
    buy = obj("upgradeBuildContainer", [rect(stretch=True)], [
        label("buildNameInBuyBuildContainer", "", (0.5, 1), (0, -70), (760, 90), TITLE),
        tick_row("CampFireRow", "gereklilikCampAtesiText", "yesilTik_01", "kirmiziOlumsuz_01", -170),
        tick_row("ResourceRow", "hammaddeText", "yesilTik_02", "kirmiziOlumsuz_02", -280),
        label("TimeTitle", "Time", (0.5, 1), (-300, -410), (260, 60), SMALL, "left"),
        image("SureBack", (0.5, 1), (100, -410), (560, 40), CARD),
        image("sureSlider", (0.5, 1), (100, -410), (560, 40), "#F2C94C",
              extra=None),
        label("ProductionTitle", "Output", (0.5, 1), (-300, -490), (260, 60), SMALL, "left"),
        image("UretimBack", (0.5, 1), (100, -490), (560, 40), CARD),
        image("uretimSlider", (0.5, 1), (100, -490), (560, 40), "#6FCF97"),
        *buy_buttons(root, ""),
    ], active=False)
    # The bars start empty and fill from the left.
    for child in buy["children"]:
        if child["name"] in ("sureSlider", "uretimSlider"):
            child["components"][1].update({"fill": 0, "fillMethod": "horizontal", "fillOrigin": "left"})
    frame_path = root + "/" + base[:-1]
    if hut:
        # One shared tab; its row area holds a container of rows per hut, only the shown hut's active.
        furniture = furniture_tab(root, upgrade_field, "furnitureMainContainer", path=frame_path)
        area = furniture["children"][1]
        area["components"] = [area["components"][0]]
        area_path = frame_path + "/furnitureMainContainer/Rows"
        for i in range(furniture_rows.HUTS):
            cname = "upgradeFurnitureContainer_%02d" % (i + 1)
            area.setdefault("children", []).append(
                obj(cname, [rect(stretch=True), {"type": "VerticalLayout", "padding": 10, "spacing": 12}],
                    [furniture_row(r, REFUGE_KIND, area_path + "/" + cname + "/" + r[1])
                     for r in furniture_rows.hut_rows(i)], active=False))
        tab = "furnitureMainContainer/"
        row_paths = ["furnitureMainContainer/Rows/upgradeFurnitureContainer_%02d/%s" % (i + 1, r[1])
                     for i in range(furniture_rows.HUTS) for r in furniture_rows.hut_rows(i)]
    else:
        listed, kind = ROW_LISTS[cls]
        rows = furniture_rows.ROWS[listed]
        furniture = furniture_tab(root, upgrade_field, rows=rows, kind=kind, path=frame_path)
        tab = "upgradeFurnitureContainer/"
        row_paths = ["upgradeFurnitureContainer/Rows/%s" % r[1] for r in rows]
    worker = worker_tab(hut)
    hands = []
    if tutorial != "NONE":
        hands.append(hand("tutorialHand", (-230, 320)))
    if tutorial == "DINING":
        # The furniture upgrade button's hand points at the button from its lower right.
        places = {"furnitureHand": (-300, 320), "upgradeFurnitureButtonHand": (-110, 120),
                  "upgradeBuildButtonHand": (100, 320), "upgradeBuildWithTimeButtonHand": (300, 320)}
        for h, place in places.items():
            hands.append(hand(h, place))
    children = [
        furniture, buy, worker,
        image("buildIconModel_01", (0, 1), (90, -70), (110, 110), "#C0A080"),
        image("buildIconModel_02", (0, 1), (90, -70), (110, 110), "#E0C090", active=False),
        button("openFurnitureButton", (0, 1), (200, 50), (380, 100), CARD, root, "OpenFurnitureContainer",
               [label("Caption", "Furniture", (0.5, 0.5), (0, 0), (360, 80), SMALL)]),
        button("openWorkerButton", (1, 1), (-200, 50), (380, 100), CARD, root, "OpenWorkerContainer",
               [label("Caption", "Workers", (0.5, 0.5), (0, 0), (360, 80), SMALL)]),
        button("closeButton", (1, 1), (-70, -70), (100, 100), CROSS, root, "ClosePanel"),
        *hands,
    ]
    b = base + "upgradeBuildContainer/"
    t = base + tab
    fields = {
        "type": cls, "m_canvasGroup": "canvasGroup", "m_furnitureItems": [base + p for p in row_paths],
        "m_buildNameInFurnitureContainer": t + "buildNameInFurnitureContainer",
        "m_buildNameInBuyBuildContainer": b + "buildNameInBuyBuildContainer",
        "m_buildNameInWorkerContainer": base + "workerContainer/buildNameInWorkerContainer",
        "m_upgradeFurniturePriceText": t + "furnitureUpgradeButton/upgradeFurniturePriceText",
        "m_buildUpgradePercentageText": t + "buildUpgradePercentageText",
        "m_buildUpgradeLeftTimeText": b + "buyWithTimeButton/buildUpgradeLeftTimeText",
        "m_gereklilikCampAtesiText": b + "CampFireRow/gereklilikCampAtesiText",
        "m_hammaddeText": b + "ResourceRow/hammaddeText",
        "m_diamondText": b + "buyWithDiamondButton/diamondText",
        "m_diamondUpgradeText": b + "buyWithDiamondButton/diamondUpgradeText",
        "m_withoutDiamondUpgradeText": b + "buyWithTimeButton/withoutDiamondUpgradeText",
        "m_furnitureNameText": t + "furnitureNameText",
        "m_furnitureDetailText": t + "furnitureDetailText",
        "m_upgradeBuildHand": t + "upgradeBuildHand",
        "m_buyWithDiamondButton": b + "buyWithDiamondButton",
        "m_buyWithTimeButton": b + "buyWithTimeButton",
        "m_buyWithDiamondImage": b + "buyWithDiamondButton/buyWithDiamondImage",
        "m_buyWithTimeImage": b + "buyWithTimeButton/buyWithTimeImage",
        "m_buildIconModel_01": base + "buildIconModel_01",
        "m_buildIconModel_02": base + "buildIconModel_02",
        "m_yesilTik_01": b + "CampFireRow/yesilTik_01",
        "m_kirmiziOlumsuz_01": b + "CampFireRow/kirmiziOlumsuz_01",
        "m_yesilTik_02": b + "ResourceRow/yesilTik_02",
        "m_kirmiziOlumsuz_02": b + "ResourceRow/kirmiziOlumsuz_02",
        "m_furnitureUpgradeImage": t + "furnitureUpgradeButton/furnitureUpgradeImage",
        "m_furnitureUpgradeResourceImage": t + "furnitureUpgradeButton/furnitureUpgradeResourceImage",
        "m_yeniYapiTexts": [t + "nextLevelNames/yeniYapiText%d" % i for i in range(2)],
        "m_yeniYapiContainer": t + "nextLevelNames",
        "m_sureSlider": b + "sureSlider",
        "m_uretimSlider": b + "uretimSlider",
        "m_woodSprite": WOOD, "m_ironSprite": IRON, "m_waterSprite": WATER, "m_coalSprite": COAL,
        "m_furnitureUpgradeButton": t + "furnitureUpgradeButton",
        upgrade_field: t + up,
        "m_openWorkerButton": base + "openWorkerButton",
        "m_openFurnitureButton": base + "openFurnitureButton",
        "m_upgradeBuildContainer": base + "upgradeBuildContainer",
        "m_workerContainer": base + "workerContainer",
        **worker_tab_fields(hut, base + "workerContainer/"),
        "m_upgradeBuildButtonParticle": t + up + "/upgradeBuildButtonParticle",
    }
    if hut:
        for i in range(7):
            fields["m_upgradeFurnitureContainer_%02d" % (i + 1)] = \
                base + "furnitureMainContainer/Rows/upgradeFurnitureContainer_%02d" % (i + 1)
        fields["m_furnitureMainContainer"] = base + "furnitureMainContainer"
    else:
        fields["m_upgradeFurnitureContainer"] = base + "upgradeFurnitureContainer"
    if tutorial != "NONE":
        fields["m_tutorialHand"] = base + "tutorialHand"
    if tutorial == "DINING":
        for h in ["furnitureHand", "upgradeFurnitureButtonHand", "upgradeBuildButtonHand",
                  "upgradeBuildWithTimeButtonHand"]:
            fields["m_" + h] = base + h
    return root, obj(root, [rect(stretch=True), fields], [group("canvasGroup", [frame(children)])])


SHOWN_WORKER_SLOTS = 4
WORKER_ICON, EMPTY_SLOT, LOCKED_SLOT = "#6FCF97", "#FFFFFF40", "#00000090"


def worker_tab(hut):
    """The worker tab: a slot per worker up to four, locked beyond the building's capacity, a worker
    icon over each taken slot, and the count. The hut's tab has no slots."""
    children = [label("buildNameInWorkerContainer", "", (0.5, 1), (0, -70), (760, 90), TITLE)]
    if not hut:
        for i in range(SHOWN_WORKER_SLOTS):
            x = -330 + 220 * i
            children.append(image("WorkerSlot%d" % i, (0.5, 1), (x, -300), (180, 180), CARD, children=[
                image("workerCloseImage%d" % i, (0.5, 0.5), (0, 0), (180, 180), LOCKED_SLOT),
                image("workerOpenImage%d" % i, (0.5, 0.5), (0, 0), (140, 140), WORKER_ICON, active=False)]))
        children.append(label("workerCount", "0/4", (0.5, 1), (0, -470), (400, 80), TITLE))
    return obj("workerContainer", [rect(stretch=True)], children, active=False)


def worker_tab_fields(hut, tab):
    if hut:
        return {}
    slots = range(SHOWN_WORKER_SLOTS)
    return {"m_workerCloseImages": [tab + "WorkerSlot%d/workerCloseImage%d" % (i, i) for i in slots],
            "m_workerOpenImages": [tab + "WorkerSlot%d/workerOpenImage%d" % (i, i) for i in slots],
            "m_workerCount": tab + "workerCount"}


# Worker management's rows: the object's name, its caption and its building kind (EFurnitureType).
MANAGE_ROWS = [("DiningHall", "Dining Hall", 3), ("Hospital", "Hospital", 4), ("WaterTank", "Water Tank", 6),
               ("IronFactory", "Iron Mine", 5), ("WoodFactory", "Lumberjack", 7), ("CoalMine", "Coal Mine", 8)]


def manage_row(name, caption, kind, y, path):
    """One row of worker management, hidden until its building is sold or first bought; `path` is
    the row's path from the HUD's root."""
    slots = range(SHOWN_WORKER_SLOTS)
    icons = []
    for i in slots:
        icons.append(image("workerDefaultImage%d" % i, (0, 0.5), (360 + 80 * i, 0), (64, 64), EMPTY_SLOT,
                           active=False))
        icons.append(image("workerGreenImage%d" % i, (0, 0.5), (360 + 80 * i, 0), (52, 52), WORKER_ICON,
                           active=False))
    return obj(name, [rect((0.5, 1), (0, y), (960, 130)), {
        "type": "UIManageItem", "m_furnitureType": kind, "m_workerCountText": path + "/workerCountText",
        "m_workerGreenImages": [path + "/workerGreenImage%d" % i for i in slots],
        "m_workerDefaultImages": [path + "/workerDefaultImage%d" % i for i in slots]}], [
        image("Back", (0.5, 0.5), (0, 0), (960, 130), CARD),
        label("Caption", caption, (0, 0.5), (160, 0), (300, 70), SMALL, "left"),
        *icons,
        label("workerCountText", "0/4", (1, 0.5), (-330, 0), (120, 70), TEXT),
        button("decreaseButton", (1, 0), (-200, 65), (110, 110), "#EB5757", path, "DecreaseWorkerInAnyBuild",
               [label("Sign", "-", (0.5, 0.5), (0, 0), (100, 100), TITLE)]),
        button("increaseButton", (1, 0), (-70, 65), (110, 110), "#27AE60", path, "IncreaseWorkerInAnyBuild",
               [label("Sign", "+", (0.5, 0.5), (0, 0), (100, 100), TITLE)]),
    ], active=False)


def worker_manage_panel():
    root = "UIWorkerManagePanel"
    frame_path = root + "/canvasGroup/Frame"
    rows = [manage_row(n, c, k, -420 - 145 * i, frame_path + "/" + n) for i, (n, c, k) in enumerate(MANAGE_ROWS)]

    def count(name, caption, x):
        return obj(name + "Box", [rect((0.5, 1), (x, -250), (220, 130))], [
            label(caption.replace(" ", ""), caption, (0.5, 1), (0, -25), (220, 50), SMALL,
                  colour=(0.85, 0.85, 0.85, 1)),
            label(name, "0", (0.5, 0), (0, 35), (220, 70), TITLE)])
    children = [
        label("Title", "Workers", (0.5, 1), (-120, -70), (500, 90), TITLE),
        label("headerPanelText", "0/0", (0.5, 1), (200, -70), (200, 90), TITLE),
        button("closeButton", (1, 1), (-70, -70), (100, 100), CROSS, root, "ClosePanel"),
        count("TotalHumanText", "Villagers", -345), count("calisanCount", "Working", -115),
        count("dinleniyorCount", "Resting", 115), count("hastaCount", "Sick", 345),
        *rows,
    ]
    b = "canvasGroup/Frame/"
    fields = {
        "type": root, "m_canvasGroup": "canvasGroup",
        "TotalHumanText": root + "/" + b + "TotalHumanTextBox/TotalHumanText",
        "m_manageItems": [b + n for n, _, _ in MANAGE_ROWS],
        "m_calisanCount": b + "calisanCountBox/calisanCount",
        "m_hastaCount": b + "hastaCountBox/hastaCount",
        "m_dinleniyorCount": b + "dinleniyorCountBox/dinleniyorCount",
        "m_headerPanelText": b + "headerPanelText",
    }
    return root, obj(root, [rect(stretch=True), fields], [group("canvasGroup", [frame(children, (1040, 1390))])])


TASK_OPEN, TASK_CLOSED = "#F2C94C", "#7F8C8D"


def task_panel():
    """The task list with its HUD button (outside the panel's group, so it shows while the list is
    hidden, and before it, so the open list covers it); the rows are made from TaskRow.json under
    `container`."""
    root = "UITaskSystemPanel"
    children = [
        label("Title", "Tasks", (0.5, 1), (0, -70), (700, 90), TITLE),
        button("closeButton", (1, 1), (-70, -70), (100, 100), CROSS, root, "ClosePanel"),
        obj("container", [rect((0.5, 1), (0, -160), (960, 1000), pivot=(0.5, 1)),
                          {"type": "VerticalLayout", "padding": 10, "spacing": 12}]),
        label("upgradeCampFireText", "Upgrade the campfire for new tasks", (0.5, 0.5), (0, 0), (900, 80), TEXT,
              active=False),
    ]
    # Inside the right edge of every panel's frame, so an open panel hides it whole.
    task_button = button("taskButton", (1, 0), (-150, 500), (200, 140), CARD, root, "OpenPanel", [
        image("taskIcon", (0.5, 0.5), (0, 15), (70, 70), TASK_CLOSED),
        label("Caption", "Tasks", (0.5, 0), (0, 30), (190, 56), SMALL),
        obj("particle", [rect((0.5, 0.5), (0, 0), (10, 10)),
                         {"type": "UiParticles", "count": 14, "sprite": "#FFD54F"}])])
    fields = {
        "type": root, "TaskIcon": root + "/taskButton/taskIcon", "OpenTask": TASK_OPEN, "CloseTask": TASK_CLOSED,
        "m_canvasGroup": "canvasGroup", "m_taskComponent": "ui/TaskRow.json",
        "m_container": "canvasGroup/Frame/container",
        "m_upgradeCampFireText": "canvasGroup/Frame/upgradeCampFireText",
        "m_particle": "taskButton/particle",
    }
    return root, obj(root, [rect(stretch=True), fields], [task_button, group("canvasGroup", [frame(children)])])


def task_row():
    """One task row: the task, the prize in diamonds, and the show or the collect button."""
    return {"//": "Generated by tools/uigen/make_hud.py: a row of the task list.", "name": "TaskRow",
            "components": [rect((0.5, 1), (0, 0), (940, 130)), {"type": "Image", "sprite": CARD, "rayTarget": False},
                           {"type": "TaskComponent", "m_taskText": "taskText", "m_prizeText": "prizeText",
                            "m_taskCompleteButton": "taskCompleteButton", "m_showButton": "showButton"}],
            "children": [
                label("taskText", "", (0, 0.5), (300, 0), (560, 70), TEXT, "left"),
                image("PrizeIcon", (1, 0.5), (-330, 0), (48, 48), DIAMOND),
                label("prizeText", "0", (1, 0.5), (-250, 0), (100, 70), TEXT),
                button("showButton", (1, 0.5), (-100, 0), (170, 100), CARD, ".", "Show",
                       [label("Caption", "Show", (0.5, 0.5), (0, 0), (160, 70), SMALL)]),
                button("taskCompleteButton", (1, 0.5), (-100, 0), (170, 100), "#27AE60", ".", "Complete",
                       [label("Caption", "Collect", (0.5, 0.5), (0, 0), (160, 70), SMALL)], active=False),
            ]}


def counter(name, sprite, x):
    return obj(name + "Counter", [rect((0, 1), (x, -70), (204, 96)),
                                  {"type": "Image", "sprite": CHIP, "rayTarget": False}], [
        image(name + "Icon", (0, 0.5), (30, 0), (46, 46), sprite),
        label(name + "Text", "0", (0, 0.5), (128, 0), (146, 90), COUNTER_FONT, "left"),
    ])


def welcome_panel():
    """What the village earned while the player was away, paid by its collect button."""
    rows = []
    for i, (field, sprite) in enumerate((("woodText", WOOD), ("ironText", IRON), ("coalText", COAL),
                                         ("waterText", WATER), ("diamondText", DIAMOND))):
        y = 215 - i * 100
        rows += [image(field + "Icon", (0.5, 0.5), (-150, y), (80, 80), sprite),
                 label(field, "0", (0.5, 0.5), (60, y), (300, 90), TEXT, "left")]
    bar = image("offlineIncomeBar", (0.5, 0.5), (0, -255), (700, 40), "#FFD54F",
                extra=None)
    bar["components"][1].update({"fill": 0, "fillMethod": "horizontal", "fillOrigin": "left"})
    root = "UIWelcomeAgainPanel"
    fields = {"type": root, "m_canvasGroup": root + "/canvasGroup", "m_offlineIncomeBar": root + "/canvasGroup/Frame/offlineIncomeBar"}
    for field in ("woodText", "ironText", "coalText", "waterText", "diamondText"):
        fields["m_" + field] = root + "/canvasGroup/Frame/" + field
    # Under the frame, a shade over the whole screen takes every tap meant for what lies beneath:
    # the panel must be answered first.
    shade = image("Shade", (0.5, 0.5), (0, 0), (0, 0), "#000000A0", ray=True)
    shade["components"][0] = rect(stretch=True)
    return obj(root, [rect(stretch=True), fields], [group("canvasGroup", [shade, frame([
        label("Title", "Welcome back!", (0.5, 1), (0, -90), (900, 90), TITLE),
        label("Subtitle", "While you were away the village earned", (0.5, 1), (0, -180), (900, 70), SMALL),
        *rows,
        image("offlineIncomeBarBack", (0.5, 0.5), (0, -255), (700, 40), "#00000080"),
        bar,
        button("collectButton", (0.5, 0), (0, 120), (420, 130), CARD, root, "ClosePanel",
               [label("Caption", "Collect", (0.5, 0.5), (0, 0), (400, 90), TEXT)]),
    ], size=(1000, 1000))])])


def hud():
    # The task list comes first: its HUD button is drawn beneath the other panels, which open over it.
    panels = [task_panel(), campfire_panel()] + [building_panel(*p) for p in PANELS]
    panels.append(worker_manage_panel())
    win = obj("UIWinPanel", [rect(stretch=True),
                             {"type": "UIWinPanel", "m_currencySlot": "UIWinPanel/canvasGroup/currencySlot",
                              "m_additiveCashText": "UIWinPanel/canvasGroup/additiveCashText",
                              "m_confettiParticle": None}],
              [group("canvasGroup", [label("additiveCashText", "+0", (0.5, 0.5), (0, 200), (600, 100), TITLE),
                                     obj("currencySlot", [rect((0.5, 0.5), (0, 0), (60, 60))])])])
    lose = obj("UILosePanel", [rect(stretch=True), {"type": "UILosePanel"}])
    people = obj("UINewPeoplePanel", [rect(stretch=True),
                                      {"type": "UINewPeoplePanel", "m_canvasGroup": "UINewPeoplePanel/canvasGroup"}],
                 [group("canvasGroup", [image("Frame", (0.5, 0.5), (0, 0), (800, 500), FRAME, ray=True, children=[
                     label("Title", "New villagers arrived", (0.5, 1), (0, -100), (760, 80), TEXT),
                     button("closeButton", (0.5, 0), (0, 110), (300, 110), CARD, "UINewPeoplePanel", "ClosePanel",
                            [label("Caption", "OK", (0.5, 0.5), (0, 0), (280, 80))])])])])
    top = [
        counter("diamond", DIAMOND, 120), counter("wood", WOOD, 330), counter("iron", IRON, 540),
        counter("water", WATER, 750), counter("coalMine", COAL, 960),
        obj("currencySlot", [rect((0, 1), (155, -70), (52, 52))]),
        image("ClockChip", (1, 1), (-130, -210), (240, 150), CHIP),
        label("saatText", "05:00", (1, 1), (-130, -175), (220, 70), COUNTER_FONT, "center"),
        label("dereceText", "-72\u00b0C", (1, 1), (-130, -245), (220, 70), COUNTER_FONT, "center"),
        # The button's own face is clear, as its tint fades it while it is not yet usable; the chip
        # under its icon and count stays opaque.
        button("resourceButton", (0, 1), (170, -195), (300, 100), "#00000000", ".",
               "OpenResourceCanvas", interactable=False, children=[
                   image("Chip", (0.5, 0.5), (0, 0), (300, 100), CHIP),
                   image("resourceIcon", (0, 0.5), (55, 0), (60, 60), WOOD),
                   label("resourceCount", "0", (0, 0.5), (180, 0), (180, 80), COUNTER_FONT, "left")]),
        button("employeeButton", (1, 0), (-150, 330), (200, 140), CARD, ".",
               "OpenWorkerManagePanel", [label("Caption", "Workers", (0.5, 0.5), (0, 0), (190, 80), SMALL)]),
        group("resourceCanvasGroup", [image("Frame", (0, 1), (300, -420), (520, 300), FRAME, children=[
            label("Title", "Resources", (0.5, 1), (0, -50), (480, 70), TEXT),
            label("Hint", "Wood, iron, stone, water", (0.5, 0.5), (0, -30), (500, 60), SMALL)])]),
        obj("prizeParticle", [rect((0.5, 0.5), (0, 300), (10, 10)),
                              {"type": "UiParticles", "count": 24, "sprite": "#FFD54F"}]),
    ]
    manager = {
        "type": "InterfaceManager",
        "m_winPanel": "UIWinPanel", "m_losePanel": "UILosePanel", "m_newPeoplePanel": "UINewPeoplePanel",
        "m_welcomeAgainPanel": "UIWelcomeAgainPanel", "m_prizeParticle": "prizeParticle",
        "m_diamondText": "diamondCounter/diamondText", "m_woodText": "woodCounter/woodText",
        "m_ironText": "ironCounter/ironText", "m_waterText": "waterCounter/waterText",
        "m_coalMineText": "coalMineCounter/coalMineText", "m_saatText": "saatText",
        "m_resourceIcon": "resourceButton/resourceIcon", "m_resourceCount": "resourceButton/resourceCount",
        "m_resourceSprites": [WOOD, IRON, COAL, WATER],
        "m_resourceCanvasGroup": "resourceCanvasGroup", "m_dereceText": "dereceText",
        "m_resourceButton": "resourceButton", "m_canvas": ".", "m_currencySlot": "currencySlot",
        "m_currencyPrefab": "ui/Coin.json",
    }
    fieldnames = {"UICampFirePanel": "m_campFirePanel", "UIIronFactoryPanel": "m_ironFactoryPanel",
                  "UICoalMinePanel": "m_coalMinePanel", "UIDiningHallPanel": "m_diningHallPanel",
                  "UIHospitalPanel": "m_hospitalPanel", "UIRefugePanel": "m_refugePanel",
                  "UIWaterTankPanel": "m_waterTankPanel", "UIWoodFactoryPanel": "m_woodFactoryPanel",
                  "UIWorkerManagePanel": "m_workerManagePanel", "UITaskSystemPanel": "m_taskSystemPanel"}
    for name, _ in panels:
        manager[fieldnames[name]] = name
    # Paths inside each panel were written from the panel's root; inside this template they start there.
    children = top + [prefix_paths(p, name) for name, p in panels] + [win, lose, people, welcome_panel()]
    return {
        "//": "Generated by tools/uigen/make_hud.py; edit the generator, not this file.",
        "name": "InterfaceManager",
        "components": [{"type": "Canvas", "sortOrder": 10}, rect(stretch=True), manager],
        "children": children,
    }


def prefix_paths(panel, name):
    """The panel's object references start at the HUD's root; its sprites stay content paths."""
    def is_reference(value):
        return isinstance(value, str) and not value.startswith("#") and not value.endswith((".png", ".json"))

    comp = panel["components"][1]
    for k, v in list(comp.items()):
        if k.startswith("m_") and is_reference(v):
            comp[k] = name + "/" + v
        elif k.startswith("m_") and isinstance(v, list):
            comp[k] = [name + "/" + x if is_reference(x) else x for x in v]
    return panel


def coin():
    return {"//": "The coin icon that flies to the currency slot.", "name": "Coin",
            "components": [{"type": "UiRect", "size": [52, 52]}, {"type": "Image", "sprite": "#FFD54F",
                                                                   "rayTarget": False}]}


def main():
    with open(OUT, "w") as f:
        json.dump(hud(), f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "content", "ui", "TaskRow.json"), "w") as f:
        json.dump(task_row(), f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "content", "ui", "Coin.json"), "w") as f:
        json.dump(coin(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
