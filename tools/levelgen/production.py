"""The production side of the village: every building's furniture pieces in both variants, its
roof list, its walls and name sign, the working buildings' work slots, and the six worker
templates with their two looks (animation controllers). make_village.py calls furnish() on the
level's children, which also writes the templates and controllers; content/defaults/
make_defaults.py calls piece_defaults() for the pieces' default records, so the two files always
agree on the piece ids.

Piece ids: a building's number (BUILDINGS order) times 100, plus 10 for the second variant, plus
the piece's place in its list.
"""

import json

from nodes import colour

NONE, BUNK, BED, STOVE, COUNTER, TABLE, BOILER, STORE, WOOD_BENCH, IRON_BENCH, STONE_BENCH = range(11)

# The first variant shows at levels 1 to 3, the second from 4; the second repeats the first's
# pieces (the level-4 pass shows them) and adds its own. (type, unlock level, opens a walk point)
FIRST = {
    "RefugeComponent": [(BUNK, 1, False), (BUNK, 2, False), (NONE, 3, True)],
    # The tables come first (the hall's first furniture row), the stove and counter a level later.
    "DiningHallComponent": [(STOVE, 2, False), (COUNTER, 2, False), (TABLE, 1, True), (TABLE, 2, False),
                            (TABLE, 3, False)],
    "HospitalComponent": [(BED, 1, False), (BED, 2, True), (BED, 3, False)],
    "WaterTankComponent": [(STORE, 1, False), (BOILER, 2, False), (NONE, 3, False)],
    "WoodFactoryComponent": [(WOOD_BENCH, 1, False), (NONE, 2, False), (NONE, 3, False)],
    "IronFactoryComponent": [(IRON_BENCH, 1, False), (NONE, 2, False), (NONE, 3, False)],
    "CoalMineComponent": [(STONE_BENCH, 1, False), (NONE, 2, False), (NONE, 3, False)],
}
SECOND_ONLY = {
    "RefugeComponent": [(BUNK, 4, False), (BUNK, 5, False), (NONE, 6, False)],
    "DiningHallComponent": [(TABLE, 4, False), (STOVE, 5, False), (TABLE, 6, False)],
    "HospitalComponent": [(BED, 4, False), (BED, 5, False), (BED, 6, False)],
    "WaterTankComponent": [(BOILER, 4, False), (STORE, 5, False), (NONE, 6, False)],
    "WoodFactoryComponent": [(NONE, 4, False), (NONE, 5, False), (NONE, 6, False)],
    "IronFactoryComponent": [(NONE, 4, False), (NONE, 5, False), (NONE, 6, False)],
    "CoalMineComponent": [(NONE, 4, False), (NONE, 5, False), (NONE, 6, False)],
}
BUILDINGS = ["Hut1", "Hut2", "Hut3", "Hut4", "Hut5", "Hut6", "Hut7", "DiningHall", "Hospital", "Lumberjack",
             "IronMine", "StoneMine", "WaterTank"]
KIND_OF = {"DiningHall": "DiningHallComponent", "Hospital": "HospitalComponent", "Lumberjack": "WoodFactoryComponent",
           "IronMine": "IronFactoryComponent", "StoneMine": "CoalMineComponent", "WaterTank": "WaterTankComponent"}
BUILD_TYPE = {"RefugeComponent": 1, "HospitalComponent": 2, "DiningHallComponent": 3, "WoodFactoryComponent": 4,
              "IronFactoryComponent": 5, "CoalMineComponent": 6, "WaterTankComponent": 8}
# Walk point ids of the pieces, above the level's own.
FIRST_WALK_POINT_ID = 100
# The job benches stand outside, beside the work slots; the rest inside the house.
BENCHES = (WOOD_BENCH, IRON_BENCH, STONE_BENCH, STORE)
COLOURS = {NONE: "#9C7A54", BUNK: "#6D8FB3", BED: "#F2F2F2", STOVE: "#3B3B3B", COUNTER: "#A47148", TABLE: "#8B5A2B",
           BOILER: "#7F8C8D", STORE: "#2E86C1", WOOD_BENCH: "#A0522D", IRON_BENCH: "#5D6D7E", STONE_BENCH: "#7B7D7D"}


def kind_of(name):
    return "RefugeComponent" if name.startswith("Hut") else KIND_OF[name]


def pieces(name):
    """[(variant, id, type, unlock level, walk point)] of one building, in opening order."""
    base = (BUILDINGS.index(name) + 1) * 100
    kind = kind_of(name)
    out = []
    for variant, listed in ((0, FIRST[kind]), (1, FIRST[kind] + SECOND_ONLY[kind])):
        for i, (ptype, unlock, walk) in enumerate(listed):
            out.append((variant, base + 10 * variant + i, ptype, unlock, walk))
    return out


def piece_defaults():
    """The default record of every piece of the village, in the save-file format."""
    return [{"$type": "FurnitureComponentModel, GameAssembly", "ID": pid, "Level": 0, "IsOpen": False,
             "IsChaged": False, "IsGameSettingsDefault": True}
            for name in BUILDINGS for _, pid, _, _, _ in pieces(name)]


def _rounded(values):
    return [round(v, 3) for v in values]


def _piece_object(pid, ptype, unlock, index, inside, walk_path):
    if ptype in BENCHES:
        position, scale = [-2.4, 0.45, 0.6 + 0.9 * index], [1.2, 0.9, 0.7]
    else:
        col, row = index % 3, index // 3
        position, scale = [(col - 1) * inside[0] * 0.3, 0.3, 1.5 + (row - 0.5) * inside[1] * 0.3], [0.7, 0.6, 0.5]
    comp = {"type": "FurnitureComponent", "m_id": pid, "m_upcomingLevel": unlock,
            "m_furnitureComponentModel": {"ID": pid}, "m_specificFurnitureType": ptype}
    if walk_path:
        comp["m_openWalkPoint"] = walk_path
    return {"name": "Piece%d" % pid, "active": False, "position": _rounded(position), "scale": scale,
            "components": [comp, {"type": "ShapeRenderer", "shape": "box", "color": colour(COLOURS[ptype])}]}


def _house_size(variant_object):
    house = next(c for c in variant_object["children"] if c["name"] == "House")
    return house["scale"][0], house["scale"][2]


def _furnish_building(site, walk_ids):
    name = site["name"]
    kind = kind_of(name)
    comp = site["components"][0]
    variants = {c["name"]: c for c in site["children"] if c["name"] in ("Mesh01", "Mesh02")}
    walk_points = []
    listed = {"Mesh01": [], "Mesh02": []}
    for variant, pid, ptype, unlock, walk in pieces(name):
        vname = "Mesh0%d" % (variant + 1)
        v = variants[vname]
        walk_path = None
        if walk:
            wid = walk_ids.pop(0)
            wname = "WalkPoint%d" % wid
            walk_path = "%s/PieceWalkPoints/%s" % (name, wname)
            walk_points.append({"name": wname, "tag": "RandomWalkPoint", "active": False,
                                "position": [1.6 + 0.5 * len(walk_points), 0, -1.6], "components": [
                                    {"type": "HumanRandomWalkPointComponent", "IsOpen": True, "m_id": wid,
                                     "m_walkPointType": 0},
                                    {"type": "SphereCollider", "isTrigger": True, "radius": 0.5}]})
        index = len(listed[vname])
        v["children"].append(_piece_object(pid, ptype, unlock, index, _house_size(v), walk_path))
        listed[vname].append("%s/%s/Piece%d" % (name, vname, pid))
    for vname, v in variants.items():
        v["components"][0].update({"m_allFurniture": listed[vname], "m_roofObjects": ["%s/%s/Roof" % (name, vname)]})
    if walk_points:
        site["children"].append({"name": "PieceWalkPoints", "position": [0, 0, 0], "children": walk_points})
    # The walls: the house and the pad in front of its door, so the roof stays hidden while the
    # character stands at the panel.
    w, d = _house_size(variants["Mesh02"])
    front, back = -2.6, 1.5 + d / 2 + 0.75
    site["children"].append({"name": "Wall", "position": [0, 0, 0], "components": [
        {"type": "BuildWallComponent", "m_buildType": BUILD_TYPE[kind], "m_buildComponent": name},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, round((front + back) / 2, 3)],
         "size": [round(w + 1.5, 3), 2, round(back - front, 3)]}]})
    # The name sign over the door, faded in for half a second when the character walks in.
    site["children"].append({"name": "NameSign", "position": [0, 3.4, -0.6], "scale": 0.01, "components": [
        {"type": "Canvas", "worldSpace": True}, {"type": "UiRect", "size": [300, 70]},
        {"type": "UiGroup", "alpha": 0}], "children": [
        {"name": "Name", "components": [{"type": "UiRect", "size": [300, 70]},
                                        {"type": "Label", "text": "", "fontSize": 48,
                                         "color": [1.0, 1.0, 1.0, 1.0]}]}]})
    comp["m_buildNameCanvasGroup"] = name + "/NameSign"
    comp["m_buildName"] = name + "/NameSign/Name"


# ---------------------------------------------------------------- workers

# The job clips strike once a pass; the speed parameters scale them by the building's level.
JOBS = [("Chop", 1.2, 0.6, "EarnWood", "isWorkerWoodCutting", "woodSpeed"),
        ("Dig", 1.4, 0.7, "EarnIron", "isWorkerIronDigging", "ironSpeed"),
        ("Mine", 1.2, 0.6, "EarnMine", "isCoalMine", "coalSpeed"),
        ("Cook", 2.0, None, None, "isDining", None)]
LOOKS = {"WorkerA": 2.0, "WorkerB": 2.6}  # the looks differ in their idle sway


def worker_controller(idle):
    parameters = [{"name": p, "type": "bool", "default": False} for _, _, _, _, p, _ in JOBS]
    parameters += [{"name": "isWalk", "type": "bool", "default": False}]
    parameters += [{"name": f, "type": "float", "default": 1} for _, _, _, _, _, f in JOBS if f]
    clips = [{"name": "Idle", "length": idle, "loop": True}, {"name": "Walk", "length": 0.8, "loop": True}]
    states = [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk"}]
    transitions = [{"from": "*", "to": "Walk", "conditions": [{"bool": "isWalk", "equals": True}]},
                   {"from": "Walk", "to": "Idle", "conditions": [{"bool": "isWalk", "equals": False}]}]
    for name, length, strike, method, flag, speed in JOBS:
        clip = {"name": name, "length": length, "loop": True}
        if method:
            clip["events"] = [{"time": strike, "method": method}]
        clips.append(clip)
        state = {"name": name, "clip": name}
        if speed:
            state["speedParameter"] = speed
        states.append(state)
        transitions += [{"from": "Idle", "to": name, "conditions": [{"bool": flag, "equals": True}]},
                        {"from": name, "to": "Idle", "conditions": [{"bool": flag, "equals": False}]}]
    return {"parameters": parameters, "clips": clips, "defaultState": "Idle", "states": states,
            "transitions": transitions}


# (template, settings field, coat colour, tool)
WORKERS = [("WoodWorker", "WoodWorkerComponent", "#2E7D32", "axe"),
           ("IronWorker", "IronWorkerComponent", "#5D4037", "hammer"),
           ("CoalWorker", "CoalMineComponent", "#455A64", "pickaxe"),
           ("DoctorWorker", "HospitalWorkerComponent", "#ECEFF1", None),
           ("CookWorker", "DinnerHallWorkerComponent", "#FFF3E0", None),
           ("SnowWorker", "WaterTankWorkerComponent", "#1565C0", "shovel")]


def _shape(name, kind, hex_text, position, scale, rotation=None):
    o = {"name": name, "position": position, "scale": scale,
         "components": [{"type": "ShapeRenderer", "shape": kind, "color": colour(hex_text)}]}
    if rotation:
        o["rotation"] = rotation
    return o


def worker_template(name, coat, tool):
    comp = {"type": "WorkerComponent", "m_coalPNG": "Canvas/Icons/Coal", "m_ironPNG": "Canvas/Icons/Iron",
            "Controllers": ["controllers/%s.json" % look for look in LOOKS], "m_animator": ".",
            "m_canvas": "Canvas", "m_earnedResourceItem": "templates/ShowResourcesItem.json"}
    components = [{"type": "RigidBody", "isKinematic": True},
                  {"type": "SphereCollider", "isTrigger": True, "radius": 0.5, "center": [0, 0.8, 0]},
                  {"type": "Animator", "controller": "controllers/WorkerA.json"}, comp]
    children = [_shape("Body", "capsule", coat, [0, 0.7, 0], [0.6, 0.42, 0.5]),
                _shape("Head", "sphere", "#F1C27D", [0, 1.4, 0], 0.4),
                _shape("Cap", "cone", coat, [0, 1.72, 0], [0.4, 0.3, 0.4])]
    if tool:
        children.append({"name": "Hand", "position": [0.38, 0.85, 0.15], "rotation": [60, 0, 0], "children": [
            _shape("Handle", "cylinder", "#6B4A2B", [0, 0.3, 0], [0.06, 0.35, 0.06]),
            _shape("Head", "box", "#9E9E9E", [0.08, 0.62, 0], [0.2, 0.14, 0.05])]})
    if name == "SnowWorker":
        comp.update({"m_navmeshAgent": ".", "m_trailRenderer": "Trail", "m_snowParticle": "SnowParticle"})
        components.insert(3, {"type": "NavAgent", "speed": 2.5, "stoppingDistance": 0.2})
        children.append({"name": "Trail", "active": False, "position": [0, 0.05, 0], "components": [
            {"type": "TrailRenderer", "time": 1.0, "width": 0.4, "color": [0.85, 0.9, 0.97, 1]}]})
        children.append({"name": "SnowParticle", "active": False, "components": [
            {"type": "ParticleSystem", "rate": 10, "lifetime": 0.6, "speed": 1.0, "spread": 60, "size": 0.1,
             "gravity": 2, "color": [1, 1, 1, 1], "endColor": [1, 1, 1, 0]}]})
    children.append({"name": "Canvas", "position": [0, 2.2, 0], "scale": 0.01, "components": [
        {"type": "Canvas", "worldSpace": True}, {"type": "UiRect", "size": [200, 100]}], "children": [
        {"name": "Icons", "active": False, "children": [
            {"name": "Coal", "components": [{"type": "UiRect", "size": [50, 50]}, {"type": "Image", "sprite": "#4A4A4A"}]},
            {"name": "Iron", "components": [{"type": "UiRect", "size": [50, 50]},
                                            {"type": "Image", "sprite": "#B7410E"}]}]}]})
    return {"//": "Written by tools/levelgen/production.py.", "name": name, "components": components,
            "children": children}


def write_workers(write):
    for look, idle in LOOKS.items():
        controller = worker_controller(idle)
        write("controllers/%s.json" % look, controller)
    for name, _, coat, tool in WORKERS:
        write("templates/%s.json" % name, worker_template(name, coat, tool))


# Work slots in list order: (position in the building, YPos, canvas turn). The producers' slots
# stand by their job benches; the water tank's run from beside the tank into the snow area.
SLOTS = {
    "IronMine": [([-3.3, 0, 0.6 + 0.9 * i], 90.0, -90.0) for i in range(4)],
    "StoneMine": [([-3.3, 0, 0.6 + 0.9 * i], 90.0, -90.0) for i in range(4)],
    "DiningHall": [([-1.6 + 1.05 * i, 0, -0.5], 180.0, 0.0) for i in range(4)],
    "Hospital": [([-1.5 + 1.0 * i, 0, -0.5], 180.0, 0.0) for i in range(4)],
    "WaterTank": [([2.5, 0, -1.0], 0.0, 0.0), ([10.0, 0, -2.0], 0.0, 0.0), ([13.5, 0, 1.0], 0.0, 0.0),
                  ([11.0, 0, 2.5], 0.0, 0.0)],
}
SLOT_TYPES = {"IronMine": 2, "StoneMine": 4, "DiningHall": 6, "Hospital": 5, "WaterTank": 3}
SLOT_OWNERS = {"IronMine": "m_ironFactoryComponent", "StoneMine": "m_coalMineComponent",
               "DiningHall": "m_diningHallComponent", "Hospital": "m_hospitalComponent",
               "WaterTank": "m_waterTankComponent"}
# The lumberjack's slots are trees of its own, the worker at each tree's east side. They stand east
# of the lumberjack, clear of its zone and of the first hut's even when a strike swells them.
LUMBERJACK_TREES = [[2.6, 0, -1.6], [4.1, 0, 0.2], [2.6, 0, 2.0], [4.1, 0, -3.4]]


def _work_slots(site):
    name = site["name"]
    comp = site["components"][0]
    if name == "Lumberjack":
        parent = next(c for c in site["children"] if c["name"] == "WoodSlots")
        trees = []
        for i, p in enumerate(LUMBERJACK_TREES):
            slot = "Slot%d" % i
            trees.append({"template": "templates/Tree.json", "name": slot, "position": p,
                          "children": [{"name": "WorkPoint", "position": [1.3, 0.6, 0], "rotation": [0, -90, 0]}],
                          "set": [{"type": "WorkSlot", "m_workTransform": "Lumberjack/WoodSlots/%s/WorkPoint" % slot,
                                   "m_woodFactoryComponent": "Lumberjack"}]})
        parent["children"] = parent.get("children", []) + trees
        comp["m_workSlots"] = ["Lumberjack/WoodSlots/Slot%d" % i for i in range(len(trees))]
        return
    if name not in SLOTS:
        return
    # The mines' slots hang under their work-slot parent, shown once the mine is built; the others
    # under a group of their own.
    parent = next((c for c in site["children"] if c["name"] == "WorkSlots"), None)
    if parent is None:
        parent = {"name": "WorkSlots", "position": [0, 0, 0]}
        site["children"].append(parent)
    origin = parent["position"]
    slots = []
    for i, (p, ypos, canvas) in enumerate(SLOTS[name]):
        local = [round(p[k] - origin[k], 3) for k in range(3)]
        slots.append({"name": "Slot%d" % i, "position": local, "rotation": [0, ypos, 0], "components": [
            {"type": "WorkSlot", "m_workSlotType": SLOT_TYPES[name], "YPos": ypos, "CanvasYRotate": canvas,
             "m_workTransform": "%s/WorkSlots/Slot%d/WorkPoint" % (name, i), SLOT_OWNERS[name]: name}],
            "children": [{"name": "WorkPoint", "position": [0, 0, 0]}]})
    parent["children"] = parent.get("children", []) + slots
    comp["m_workSlots"] = ["%s/WorkSlots/Slot%d" % (name, i) for i in range(len(slots))]


# ---------------------------------------------------------------- output piles

PILE_PIECES = 10
# (pile, building, field of its pieces, field of its flying copy, copy template, shape, colour)
PILES = [("WoodPile", "Lumberjack", "m_woods", "m_woodObject", "FlyingLog", None, None),
         ("IronPile", "IronMine", "m_irons", "m_ironObject", "FlyingIron", "box", "#B7410E"),
         ("CoalPile", "StoneMine", "m_coals", "m_coalObject", "FlyingCoal", "sphere", "#4A4A4A"),
         ("WaterPile", "WaterTank", "m_waters", "m_waterObject", "FlyingWater", "cylinder", "#3FA9F5")]


def _fill_pile(by_name, pile, building, pieces_field, copy_field, copy):
    """Grows the pile to PILE_PIECES pieces in its rows of four, and gives its building the spawn
    point and the template of the flying copies."""
    site = by_name[pile]
    holder = next(c for c in site["children"] if c["name"] == "Pieces")
    pieces = holder["children"]
    model = pieces[0]
    while len(pieces) < PILE_PIECES:
        i = len(pieces)
        row, col = divmod(i, 4)
        piece = json.loads(json.dumps(model))
        piece["name"] = "Piece%d" % i
        piece["position"] = [round(-0.75 + col * 0.5, 3), round(0.2 + row * 0.4, 3), 0]
        pieces.append(piece)
    site["children"].append({"name": "Spawn", "position": [0, 0.5, 0]})
    comp = by_name[building]["components"][0]
    comp[pieces_field] = ["%s/Pieces/Piece%d" % (pile, i) for i in range(len(pieces))]
    comp["m_spawnWoodPos"] = pile + "/Spawn"
    comp[copy_field] = "templates/%s.json" % copy


def flying_copy(name, kind, hex_text):
    return {"//": "Written by tools/levelgen/production.py: one flying copy of a collected pile.", "name": name,
            "scale": [0.3, 0.3, 0.3],
            "components": [{"type": "ShapeRenderer", "shape": kind, "color": colour(hex_text)}]}


def furnish(children, write=None):
    """Adds the pieces, roofs, walls, name signs and work slots to the buildings among `children`,
    and fills the producers' piles; with `write`, also writes the worker templates, controllers
    and flying copies through it."""
    walk_ids = list(range(FIRST_WALK_POINT_ID, FIRST_WALK_POINT_ID + 100))
    by_name = {c["name"]: c for c in children}
    for name in BUILDINGS:
        _furnish_building(by_name[name], walk_ids)
        _work_slots(by_name[name])
    for pile, building, pieces_field, copy_field, copy, _, _ in PILES:
        _fill_pile(by_name, pile, building, pieces_field, copy_field, copy)
    if write:
        write_workers(write)
        for _, _, _, _, copy, kind, hex_text in PILES:
            if kind:
                write("templates/%s.json" % copy, flying_copy(copy, kind, hex_text))
