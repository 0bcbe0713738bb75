#!/usr/bin/env python3
"""Writes the village of level 0 and the harvest-node templates it places.

    python3 tools/levelgen/make_village.py      # from the repository root

Outputs (what the game loads; the same every run):
  content/levels/LevelTemplate0.json   the level registry and everything it lists
  content/levels/LevelTemplate0.nav    its navigation mesh, baked by tools/navbake (build it first)
  content/templates/Tree.json          a pine with 4 pieces and 8 snow clumps
  content/templates/IronRock.json      an iron rock with 3 pieces
  content/templates/CoalRock.json      a stone (coal) rock with 3 pieces

Coordinates: x to the right of the screen, z up the screen, y up. The character starts at
(0, 0, -8), south of the campfire; the end-to-end tests walk from there along straight lines to
the first-wood pile (north), Tree00 (west), IronRock00 (east), CoalRock00 (south) and the snow
area (south-west), so keep those lines clear when moving things.
"""

import math
import random

import readable
import scenery
from nodes import bake_navigation, colour, obj, shape, write

import production
from tutorial import add_tutorial_targets
import villagers


# ---------------------------------------------------------------- harvest-node templates

TREE_HEALTH = 4
ROCK_HEALTH = 3


def tree_template():
    pieces, clumps = [], []
    layers = []
    for i in range(TREE_HEALTH):
        # Lowest layer first: the first strike takes the bottom tier.
        y = 1.3 + i * 0.75
        width = 2.2 - i * 0.45
        name = "Piece%d" % i
        pieces.append(name)
        layers.append(obj(name, [0, y, 0], [shape("cone", "#2E6B3A")], scale=[width, 1.1, width]))
    for i in range(2 * TREE_HEALTH):
        tier = i // 2
        angle = (i % 2) * math.pi + tier * 0.9
        r = (2.2 - tier * 0.45) * 0.28
        y = 1.45 + tier * 0.75
        name = "Snow%d" % i
        clumps.append(name)
        layers.append(obj(name, [r * math.cos(angle), y, r * math.sin(angle)],
                          [{"type": "SnowPieceComponent"}, shape("sphere", "#F4F8FC")], scale=0.38))
    return obj("Tree", None, [
        {"type": "WorkSlot", "m_health": TREE_HEALTH, "m_workSlotType": 1,
         "m_meshPieces": pieces, "m_snowPieces": clumps},
        {"type": "SphereCollider", "isTrigger": True, "radius": 2.0, "center": [0, 0.5, 0]},
    ], [
        obj("Trunk", [0, 0.6, 0], [shape("cylinder", "#6B4A2B"),
                                   {"type": "CapsuleCollider", "radius": 0.5, "height": 2},
                                   {"type": "NavObstacle", "size": [1, 2, 1]}], scale=[0.35, 0.6, 0.35]),
    ] + layers, tag="Wood")


def rock_template(name, tag, slot_type, body, fleck):
    pieces = []
    children = []
    offsets = [(0, 0.55, 0, 1.2), (0.5, 0.35, 0.3, 0.8), (-0.45, 0.3, -0.25, 0.7)]
    for i, (x, y, z, s) in enumerate(offsets[:ROCK_HEALTH]):
        pname = "Piece%d" % i
        pieces.append(pname)
        children.append(obj(pname, [x, y, z], [shape("sphere", body)], children=[
            obj("Fleck", [0.3, 0.25, -0.2], [shape("box", fleck)], scale=0.25, rotation=[30, 40, 10]),
        ], scale=[s, s * 0.8, s]))
    children.append(obj("Core", [0, 0.4, 0], [{"type": "SphereCollider", "radius": 0.6},
                                              {"type": "NavObstacle", "size": [1.2, 1, 1.2]}]))
    return obj(name, None, [
        {"type": "WorkSlot", "m_health": ROCK_HEALTH, "m_workSlotType": slot_type, "m_meshPieces": pieces},
        {"type": "SphereCollider", "isTrigger": True, "radius": 2.0, "center": [0, 0.5, 0]},
    ], children, tag=tag)


# ---------------------------------------------------------------- level parts

def world_canvas(name, position, children, size=(2, 0.6), active=True):
    return obj(name, position, [{"type": "Canvas", "worldSpace": True},
                                {"type": "UiRect", "size": [size[0] * 100, size[1] * 100]}],
               children, active=active, scale=0.01)


def label(name, text, size=(200, 60), font=40, hex_text="#FFFFFF", active=True):
    return obj(name, None, [{"type": "UiRect", "size": list(size)},
                            {"type": "Label", "text": text, "fontSize": font, "color": colour(hex_text)}],
               active=active)


def image(name, sprite, size=(100, 100), **fields):
    c = {"type": "Image", "sprite": sprite}
    c.update(fields)
    return obj(name, None, [{"type": "UiRect", "size": list(size)}, c])


def level_sign(position):
    """The "LV n" sign on its board, hidden until the building is bought."""
    return world_canvas("Sign", position, [image("Board", readable.SIGN_BOARD, readable.SIGN_SIZE),
                                           label("Level", "LV 0", readable.SIGN_SIZE, font=readable.SIGN_FONT,
                                                 hex_text=readable.SIGN_TEXT)],
                        size=readable.SIGN_CANVAS, active=False)


def time_canvas(position):
    """The countdown display over a site, hidden until a purchase."""
    return world_canvas("TimeCanvas", position, [label("Time", "00:00:00", readable.TIME_SIZE, font=readable.TIME_FONT,
                                                       hex_text=readable.TIME_TEXT)],
                        size=readable.TIME_CANVAS, active=False)


def burst():
    return obj("Particle", [0, 1.5, 0], [{"type": "ParticleSystem", "playOnAwake": False, "looping": False,
                                          "duration": 0.3, "burst": 40, "rate": 0, "lifetime": 0.9, "speed": 3.5,
                                          "spread": 80, "size": 0.25, "gravity": 4}])


# A struck tree swells by half (radius 2, scale up to 1.2), and the character's radius is 0.4: a tree
# closer than this to a building's zone would brush the character standing there, and leaving any
# trigger closes the building panels.
STRUCK_TREE_REACH = 2.0 * 1.2 * 1.5 + 0.4


def zone_box(site):
    """A site's zone on the ground: (x0, x1, z0, z1)."""
    trigger = next(c for c in site["components"] if c.get("type") == "BoxCollider" and c.get("isTrigger"))
    x, _, z = site["position"]
    cx, _, cz = trigger["center"]
    sx, _, sz = trigger["size"]
    return (x + cx - sx / 2, x + cx + sx / 2, z + cz - sz / 2, z + cz + sz / 2)


def zone_gap(x, z, zone):
    """The distance on the ground from (x, z) to a zone box."""
    x0, x1, z0, z1 = zone
    return math.hypot(max(x0 - x, 0, x - x1), max(z0 - z, 0, z - z1))


def building(name, tag, cls, position, fields, house, zone=(3.2, 2.2), extra_children=(), facing=0, shown=False):
    """A building site: the root carries the building, its tag and its trigger pad in front of the
    door (towards -z before `facing` turns it); children draw the two variants of the house, the
    model before purchase and the construction site, and hold the sign, the countdown, the
    open-panel fill and the panel camera. A site stands on the navigation mesh as an obstacle
    whether it is shown or not; a locked building is hidden until the campfire opens it."""
    w, d, h, wall, roof = house

    def house_variant(vname, scale, wall_colour, roof_colour, extra=()):
        hw, hd, hh = w * scale, d * scale, h * scale
        return obj(vname, [0, 0, 0], [{"type": "MeshComponent"}], [
            obj("House", [0, hh / 2, 1.5], [shape("box", wall_colour), {"type": "BoxCollider", "size": [1, 1, 1]}],
                scale=[hw, hh, hd]),
            obj("Roof", [0, hh + 0.7 * scale, 1.5], [shape("cone", roof_colour)], scale=[hw * 1.25, 1.4 * scale, hd * 1.25]),
            obj("Door", [0, 0.7, 1.5 - hd / 2 - 0.02], [shape("box", "#5A3A22")], scale=[0.9, 1.4, 0.1]),
        ] + list(extra), active=False)

    tower = [obj("Tower", [w * 0.45, h * 0.9, 1.5 + d * 0.35], [shape("box", wall)], scale=[0.9, h * 1.8, 0.9])]
    children = [
        obj("Footprint", [0, h / 2, 1.5], [{"type": "NavObstacle", "size": [w * 1.15, h, d * 1.15], "evenWhenHidden": True}]),
        house_variant("Mesh01", 1.0, wall, roof),
        house_variant("Mesh02", 1.15, wall, roof, tower),
        obj("BeforeBought", [0, 0, 1.5], None, [
            obj("Frame", [0, 0.15, 0], [shape("box", "#C9B79C")], scale=[w * 0.9, 0.3, d * 0.9]),
            obj("Stakes", [0, 0.6, 0], [shape("box", "#8B6B4A")], scale=[w * 0.9, 0.9, 0.12]),
        ]),
        obj("Insaat", [0, 0, 1.5], [{"type": "Animator", "controller": "controllers/ConstructionSite.json"}], [
            obj("Scaffold", [0, h / 2, 0], [shape("box", "#D9A441")], scale=[w * 0.95, h, d * 0.95]),
            obj("Beam", [0, h + 0.1, 0], [shape("box", "#8B5A2B")], scale=[w * 1.05, 0.2, 0.25]),
        ], active=False),
        obj("Canvas", [0, 0, 0], None, active=False),
        obj("Pad", [0, 0.02, -1.2], [shape("plane", "#C9B79C", False)], scale=[zone[0] / 10, 1, zone[1] / 10]),
        # Clear of the house's side and in front of it, whole from the player's camera.
        level_sign([w / 2 + 1.4, 1.6, -0.5]),
        time_canvas([0, h + 1.8, 0]),
        burst(),
        world_canvas("OpenPanel", [0, 2.2, -1.2], [
            image("Fill", readable.PANEL_FILL, (120, 120), fill=0, fillMethod="radial", fillOrigin="top"),
        ], size=(1.2, 1.2)),
        obj("BuildCamera", [0, 9, -11], [{"type": "VirtualCamera", "priority": 0, "lookAt": name + "/Footprint"}]),
    ] + list(extra_children)
    comp = {"type": cls, "BuildName": fields.pop("BuildName"), "TourCamera": name + "/BuildCamera",
            "m_buildCamera": name + "/BuildCamera", "m_openPanelSlider": name + "/OpenPanel/Fill",
            "m_tabelaObject": name + "/Sign", "m_levelText": name + "/Sign/Level",
            "m_leftTimeCanvas": name + "/TimeCanvas", "m_leftTimeText": name + "/TimeCanvas/Time",
            "m_buyAndUpgradeParticle": name + "/Particle",
            "MeshComponents": [name + "/Mesh01", name + "/Mesh02"], "m_insaat": name + "/Insaat",
            "m_beforeBoughtModel": name + "/BeforeBought", "m_canvas": name + "/Canvas"}
    comp.update(fields)
    extra = {} if shown else {"active": False}
    return obj(name, position, [
        comp,
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, -1.2], "size": [zone[0], 1, zone[1]]},
    ], children, tag=tag, rotation=[0, facing, 0], **extra)


def pile(name, tag, component, position, piece_type, piece_shape, piece_colour, count, open_pieces=False,
         parent_active=True, extra=None):
    logs = []
    for i in range(count):
        row, col = divmod(i, 4)
        logs.append(obj("Piece%d" % i, [-0.75 + col * 0.5, 0.2 + row * 0.4, 0],
                        [{"type": piece_type, "IsOpen": open_pieces}, shape(piece_shape, piece_colour)],
                        active=open_pieces, rotation=[90, 0, 0] if piece_shape == "cylinder" else [0, 0, 0],
                        scale=[0.35, 0.9, 0.35] if piece_shape == "cylinder" else 0.38))
    comp = {"type": component}
    comp.update(extra or {})
    children = [obj("Pieces", [0, 0, 0], None, logs, active=parent_active),
                obj("Base", [0, 0.02, 0], [shape("plane", "#B59A74", False)], scale=[0.28, 1, 0.22])]
    return obj(name, position, [comp, {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0],
                                       "size": [2.6, 1, 2]}], children, tag=tag), \
        ["%s/Pieces/Piece%d" % (name, i) for i in range(count)]


def tutorial_pile(name, position, flag):
    """A free pile of the tutorial: open logs under a hidden parent, flown from its Spawn point."""
    root, logs = pile(name, "WoodStackArea", "WoodStackArea", position, "WoodComponent", "cylinder", "#A0522D", 8,
                      open_pieces=True, parent_active=False,
                      extra={flag: True, "m_woodsParent": name + "/Pieces", "m_spawnWoodPos": name + "/Spawn",
                             "m_woodObject": "templates/FlyingLog.json"})
    root["children"].append(obj("Spawn", [0, 0.5, 0]))
    root["components"][0]["m_woods"] = logs
    return root


def village():
    rng = random.Random(20261227)
    children = []

    # Ground, paths and the fence that keeps the character in the village.
    children.append(obj("Ground", [0, 0, 0], [shape("plane", "#E6EEF5", False), {"type": "NavWalkable", "size": [70, 70]}],
                        scale=[7, 1, 7]))
    for pname, pos, sc in (("PathNorth", [0, 0.01, 9], [0.25, 1, 1.4]), ("PathEast", [9, 0.01, -4], [1.6, 1, 0.25]),
                           ("PathWest", [-9, 0.01, -4], [1.6, 1, 0.25]), ("PathSouth", [0, 0.01, -11], [0.25, 1, 1.0])):
        children.append(obj(pname, pos, [shape("plane", "#CFC3B0", False)], scale=sc))
    for fname, pos, size in (("FenceNorth", [0, 0.6, 34], [70, 1.2, 0.4]), ("FenceSouth", [0, 0.6, -34], [70, 1.2, 0.4]),
                             ("FenceEast", [34, 0.6, 0], [0.4, 1.2, 70]), ("FenceWest", [-34, 0.6, 0], [0.4, 1.2, 70])):
        children.append(obj(fname, pos, [shape("box", "#7A5C3E"), {"type": "BoxCollider"},
                                         {"type": "NavObstacle"}], scale=size))

    # The campfire at the centre, with its marker.
    # The buildings each campfire level opens, in the order the tutorial visits them.
    unlocks = [["Lumberjack", "Hut1", "DiningHall"], ["WaterTank", "Hospital", "IronMine"], ["StoneMine"],
               ["Hut2", "Hut3"], ["Hut4", "Hut5"], ["Hut6", "Hut7"]]
    fires = [obj("Fire%d" % (i + 1), [0, 0.6 + 0.12 * i, 0], [shape("cone", "#FF8C1A", False)],
                 scale=[0.5 + 0.12 * i, 0.7 + 0.2 * i, 0.5 + 0.12 * i], active=False) for i in range(len(unlocks))]
    campfire = obj("CampFire", [0, 0, 0], [
        {"type": "CampFireComponent", "BuildName": "Campfire", "m_id": 0, "TourCamera": "CampFire/BuildCamera",
         "m_buildCamera": "CampFire/BuildCamera", "m_openPanelSlider": "CampFire/OpenPanel/Fill",
         "m_tabelaObject": "CampFire/Sign", "m_levelText": "CampFire/Sign/Level",
         "m_leftTimeCanvas": "CampFire/TimeCanvas", "m_leftTimeText": "CampFire/TimeCanvas/Time",
         "m_buyAndUpgradeParticle": "CampFire/Particle",
         "m_campFireAllObjects": ["CampFire/" + f["name"] for f in fires],
         "m_allLevelBlendValue": [0.0, 20.0, 35.0, 50.0, 65.0, 80.0, 100.0], "m_blendCompleteTime": 1.5,
         "m_skinnedMeshRendererForBlendShape": "CampFire/Flame",
         "m_upgradeBuildCanvas": "CampFire/Marker", "m_3dArrow": "CampFire/Marker/Model",
         "m_buildComponentsForOpenPerLevel": [{"UpcomingBuildComponents": names} for names in unlocks]},
        {"type": "SphereCollider", "isTrigger": True, "radius": 2.2, "center": [0, 0.5, 0]},
    ], [
        obj("Stones", [0, 0.15, 0], [shape("cylinder", "#8E8E8E"), {"type": "SphereCollider", "radius": 0.6},
                                      {"type": "NavObstacle", "size": [2, 1, 2]}], scale=[1.8, 0.15, 1.8]),
        obj("LogA", [0, 0.35, 0], [shape("cylinder", "#6B4A2B")], rotation=[90, 30, 0], scale=[0.25, 0.7, 0.25]),
        obj("LogB", [0, 0.35, 0], [shape("cylinder", "#6B4A2B")], rotation=[90, -30, 0], scale=[0.25, 0.7, 0.25]),
        obj("Flame", [0, 0.9, 0], [shape("cone", "#FF8C1A", False),
                                    {"type": "BlendShapes", "shapes": [{"name": "Size", "weight": 0.0}]}],
            scale=[0.8, 1.1, 0.8]),
        time_canvas([0, 3.6, 0]),
        burst(),
    ] + fires + [
        level_sign([1.8, 1.6, 0]),
        world_canvas("OpenPanel", [0, 2.6, 0], [
            image("Fill", readable.PANEL_FILL, (120, 120), fill=0, fillMethod="radial", fillOrigin="top")], size=(1.2, 1.2)),
        obj("BuildCamera", [0, 8, -9], [{"type": "VirtualCamera", "priority": 0, "lookAt": "CampFire/Flame"}]),
        obj("Marker", [0, 0, 0], [{"type": "UpgradePanelCanvasComponent", "UpgradeModel": "CampFire/Marker/Model"},
                                  {"type": "SphereCollider", "isTrigger": True, "radius": 2.2}], [
            obj("Model", [0, 3.4, 0], None, [
                obj("Arrow", [0, 0, 0], [shape("cone", "#3FA34D")], rotation=[180, 0, 0], scale=[0.02, 0.03, 0.02]),
            ], active=False, scale=0),
        ], tag="UpgradeCanvas"),
    ], tag="CampFireComponent")
    children.append(campfire)

    def marker(owner):
        return obj("Marker", [0, 0, -1.2], [{"type": "UpgradePanelCanvasComponent", "UpgradeModel": owner + "/Marker/Model"},
                                            {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0],
                                             "size": [3.2, 1, 2.2]}], [
            obj("Model", [0, 3.6, 0], None, [
                obj("Arrow", [0, 0, 0], [shape("cone", "#3FA34D")], rotation=[180, 0, 0], scale=[0.02, 0.03, 0.02]),
            ], active=False, scale=0),
        ], tag="UpgradeCanvas")

    # The producer piles (closed until their buildings fill them).
    wood_pile, wood_pieces = pile("WoodPile", "WoodStackArea", "WoodStackArea", [-14, 0, -6], "WoodComponent",
                                  "cylinder", "#8B5A2B", 8, extra={"WoodFactoryComponent": "Lumberjack"})
    iron_pile, iron_pieces = pile("IronPile", "IronStackArea", "IronStackArea", [14, 0, -8], "IronComponent",
                                  "box", "#B7410E", 8, extra={"IronFactoryComponent": "IronMine"})
    coal_pile, coal_pieces = pile("CoalPile", "CoalStackArea", "CoalStackArea", [14, 0, -18], "CoalComponent",
                                  "sphere", "#4A4A4A", 8, extra={"CoalMineComponent": "StoneMine"})
    water_pile, water_pieces = pile("WaterPile", "WaterStackArea", "WaterStackArea", [-18, 0, -24], "WaterComponent",
                                    "cylinder", "#3FA9F5", 8, extra={"WaterTankComponent": "WaterTank"})
    # The two free tutorial piles: open logs under a hidden parent. The first-wood pile shows while
    # its wood is unclaimed; the dining hall's only when its tutorial step sends the player there.
    tutorial = tutorial_pile("TutorialWoods", [0, 0, -5], "IsTutorialWoods")
    dining_woods = tutorial_pile("DiningHallWoods", [6, 0, 1], "IsDiningHallWoods")
    children += [wood_pile, iron_pile, coal_pile, water_pile, tutorial, dining_woods]

    # The eight kinds of building; the campfire is above. (w, d, h, wall colour, roof colour)
    hut = (3.0, 3.0, 2.2, "#B5835A", "#7B2E2E")
    huts = [("Hut1", [-9, 0, 6]), ("Hut2", [-9, 0, 14]), ("Hut3", [-3, 0, 15]), ("Hut4", [3, 0, 15]),
            ("Hut5", [-16, 0, 10]), ("Hut6", [-16, 0, 17]), ("Hut7", [16, 0, 12])]
    sites = [
        building(hname, "RefugeComponent", "RefugeComponent", pos,
                 {"BuildName": "Hut %d" % (i + 1), "m_id": i,
                  **({"m_upgradeBuildCanvas": "Hut1/Marker", "m_3dArrow": "Hut1/Marker/Model"} if i == 0 else {})},
                 hut, extra_children=[marker(hname)] if i == 0 else ())
        for i, (hname, pos) in enumerate(huts)
    ] + [
        building("DiningHall", "DiningHallComponent", "DiningHallComponent", [9, 0, 6],
                 {"BuildName": "Dining Hall", "m_id": 0, "m_upgradeBuildCanvas": "DiningHall/Marker",
                  "m_3dArrow": "DiningHall/Marker/Model"},
                 (4.5, 3.5, 2.6, "#C79A5B", "#8E3B1F"), extra_children=[marker("DiningHall")]),
        building("Hospital", "HospitalComponent", "HospitalComponent", [9, 0, 14], {"BuildName": "Hospital", "m_id": 0},
                 (4.0, 3.5, 2.6, "#EDEDED", "#C0392B")),
        building("Lumberjack", "WoodFactoryComponent", "WoodFactoryComponent", [-16, 0, -2],
                 {"BuildName": "Lumberjack", "m_id": 0, "m_woods": wood_pieces, "m_woodSlotsParent": "Lumberjack/WoodSlots",
                  "m_woodsStackArea": "WoodPile", "m_upgradeBuildCanvas": "Lumberjack/Marker",
                  "m_3dArrow": "Lumberjack/Marker/Model"},
                 (3.6, 3.0, 2.4, "#8B5E3C", "#4E342E"),
                 extra_children=[marker("Lumberjack"), obj("WoodSlots", [2.6, 0, 0], None, active=False)]),
        building("IronMine", "IronFactoryComponent", "IronFactoryComponent", [17, 0, -3],
                 {"BuildName": "Iron Mine", "m_id": 0, "m_irons": iron_pieces, "m_workSlotParent": "IronMine/WorkSlots"},
                 (3.6, 3.0, 2.4, "#7D7D7D", "#B7410E"),
                 extra_children=[obj("WorkSlots", [-2.6, 0, 0], None, active=False)]),
        building("StoneMine", "CoalMineComponent", "CoalMineComponent", [17, 0, -14],
                 {"BuildName": "Stone Mine", "m_id": 0, "m_coals": coal_pieces, "m_workSlotParent": "StoneMine/WorkSlots"},
                 (3.6, 3.0, 2.4, "#6E6E6E", "#3B3B3B"),
                 extra_children=[obj("WorkSlots", [-2.6, 0, 0], None, active=False)]),
        building("WaterTank", "WaterTankComponent", "WaterTankComponent", [-18, 0, -19],
                 {"BuildName": "Water Tank", "m_id": 0, "m_waters": water_pieces, "m_kova": "WaterTank/Bucket",
                  "m_snowArea": "SnowArea"},
                 (3.0, 3.0, 3.2, "#5DADE2", "#2E86C1"),
                 extra_children=[obj("Bucket", [1.9, 0.3, -0.6], [shape("cylinder", "#8E8E8E")], scale=[0.35, 0.3, 0.35],
                                     active=False)]),
    ]
    children += sites
    production.furnish(children, write)

    # The snow area, with the zone whose leaving cancels a grant under way; the water tank shows it
    # from its first level on.
    snow_mounds = [obj("Mound%d" % i, [rng.uniform(-3, 3), 0.1, rng.uniform(-3, 3)], [shape("sphere", "#FFFFFF")],
                       scale=[rng.uniform(1.2, 2.2), 0.2, rng.uniform(1.2, 2.2)]) for i in range(6)]
    children.append(obj("SnowArea", [-6, 0, -20], [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [8, 1, 8]},
    ], [
        obj("Snow", [0, 0.03, 0], [shape("plane", "#FFFFFF", False)], scale=[0.8, 1, 0.8]),
        obj("AfterSnowZone", [0, 0, 0], [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0],
                                          "size": [8, 1, 8]}], tag="AfterSnowObject"),
    ] + snow_mounds, tag="SnowArea", active=False))

    # Harvest nodes: the named ones on the tests' lines, then the forest and the rock fields. No node
    # may reach a building's zone when a strike swells it (see zone_gap).
    zones = [zone_box(site) for site in sites]
    nodes = [{"template": "templates/Tree.json", "name": "Tree00", "position": [-6, 0, -8]},
             {"template": "templates/IronRock.json", "name": "IronRock00", "position": [6, 0, -8]},
             {"template": "templates/CoalRock.json", "name": "CoalRock00", "position": [0, 0, -14]}]

    def clear(x, z):
        keep_out = [(-22, -6, 12, 1), (-12, 12, -3, 4), (-12, 12, 4, 18), (-22, -14, -26, -14), (-11, -1, -25, -15),
                    (11, 22, -21, 1), (-4, 4, -16, -3), (-9, 9, -10, -6), (-5, 5, -16, -12)]
        return (all(not (x0 <= x <= x1 and z0 <= z <= z1) for x0, x1, z0, z1 in keep_out)
                and all(zone_gap(x, z, zone) > STRUCK_TREE_REACH for zone in zones))

    count = 1
    for gx in range(-30, 31, 5):
        for gz in range(-30, 31, 5):
            x, z = gx + rng.uniform(-1.2, 1.2), gz + rng.uniform(-1.2, 1.2)
            edge = abs(gx) >= 22 or gz >= 20 or (gx <= -20 and gz >= -12)
            if not edge or not clear(x, z) or abs(x) > 31 or abs(z) > 31:
                continue
            s = round(rng.uniform(0.85, 1.2), 2)
            nodes.append({"template": "templates/Tree.json", "name": "Tree%02d" % count, "position": [round(x, 2), 0, round(z, 2)],
                          "rotation": [0, rng.randrange(0, 360, 15), 0], "scale": s})
            count += 1
    for i, (x, z) in enumerate([(22, -6), (24, -2), (21, 2), (25, 5)], start=1):
        nodes.append({"template": "templates/IronRock.json", "name": "IronRock%02d" % i, "position": [x, 0, z],
                      "rotation": [0, i * 50, 0]})
    for i, (x, z) in enumerate([(23, -17), (24, -20), (20, -24), (25, -12)], start=1):
        nodes.append({"template": "templates/CoalRock.json", "name": "CoalRock%02d" % i, "position": [x, 0, z],
                      "rotation": [0, i * 40, 0]})
    children += nodes

    # Villagers: their parent, the points they appear at and the points they wander to.
    children.append(obj("Humans", [0, 0, 0]))
    creates = [("CreatePoint%d" % i, p) for i, p in enumerate([[-3, 0, 3], [3, 0, 3], [0, 0, 5]])]
    children.append(obj("CreatePoints", [0, 0, 0], None, [obj(n, p) for n, p in creates]))
    walk = []
    for i, (p, open_, kind) in enumerate([([-4, 0, -2], True, 0), ([4, 0, -2], True, 0), ([-4, 0, 9], True, 0),
                                          ([4, 0, 9], True, 0), ([-12, 0, 10], False, 1), ([12, 0, 10], False, 2),
                                          ([12, 0, 18], False, 3)]):
        walk.append(obj("WalkPoint%d" % i, p, [
            {"type": "HumanRandomWalkPointComponent", "IsOpen": open_, "m_id": i, "m_walkPointType": kind},
            {"type": "SphereCollider", "isTrigger": True, "radius": 0.5}], tag="RandomWalkPoint"))
    children.append(obj("WalkPoints", [0, 0, 0], None, walk))

    add_tutorial_targets(children)
    level = {
        "type": "LevelComponent",
        "m_allBuildComponents": ["CampFire", "DiningHall", "Hospital", "Lumberjack", "IronMine", "StoneMine", "WaterTank"],
        "m_allRefugeComponents": [n for n, _ in huts],
        "m_allDiningHallComponents": ["DiningHall"],
        "m_allHospitalComponents": ["Hospital"],
        "m_allWaterTankComponents": ["WaterTank"],
        "m_allWoodFactoryComponents": ["Lumberjack"],
        "m_allIronFactoryComponents": ["IronMine"],
        "m_allCoalMineComponents": ["StoneMine"],
        "m_campFireComponent": "CampFire",
        "m_allWalkPoints": ["WalkPoints/WalkPoint%d" % i for i in range(len(walk))],
        "m_allHumanCreatePoints": ["CreatePoints/" + n for n, _ in creates],
        "m_humanComponentsParent": "Humans",
        "m_woodStackArea": "TutorialWoods",
        "m_diningHallWoodStackArea": "DiningHallWoods",
    }
    root = {"//": "Written by tools/levelgen/make_village.py; edit the generator, not this file.", "name": "Level0",
            "components": [level, {"type": "BuildingDevKeys"}],
            "children": children + scenery.beyond_the_fence(obj, shape)}
    villagers.add_to_village(root)
    return scenery.matte_snow(root)


def main():
    tree = tree_template()
    tree["//"] = "Written by tools/levelgen/make_village.py."
    write("templates/Tree.json", scenery.matte_snow(tree))
    iron = rock_template("IronRock", "Iron", 2, "#8C8C8C", "#C0642D")
    iron["//"] = "Written by tools/levelgen/make_village.py."
    write("templates/IronRock.json", iron)
    coal = rock_template("CoalRock", "Coal", 4, "#5E5E5E", "#2B2B2B")
    coal["//"] = "Written by tools/levelgen/make_village.py."
    write("templates/CoalRock.json", coal)
    write("levels/LevelTemplate0.json", village())
    villagers.write_templates()
    # Last: the mesh is baked from the level and the templates it places, as written above.
    bake_navigation("levels/LevelTemplate0.json")


if __name__ == "__main__":
    main()
