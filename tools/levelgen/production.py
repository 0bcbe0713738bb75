"""The production side of the village: every building's furniture pieces in both variants, its
roof list, its walls and name sign. make_village.py calls furnish() on the level's children;
content/defaults/make_defaults.py calls piece_defaults() for the pieces' default records, so the
two files always agree on the piece ids.

Piece ids: a building's number (BUILDINGS order) times 100, plus 10 for the second variant, plus
the piece's place in its list.
"""

NONE, BUNK, BED, STOVE, COUNTER, TABLE, BOILER, STORE, WOOD_BENCH, IRON_BENCH, STONE_BENCH = range(11)

# The first variant shows at levels 1 to 3, the second from 4; the second repeats the first's
# pieces (the level-4 pass shows them) and adds its own. (type, unlock level, opens a walk point)
FIRST = {
    "RefugeComponent": [(BUNK, 1, False), (BUNK, 2, False), (NONE, 3, True)],
    "DiningHallComponent": [(STOVE, 1, False), (COUNTER, 1, False), (TABLE, 1, True), (TABLE, 2, False),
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
            "components": [comp, {"type": "ShapeRenderer", "shape": "box", "color": _colour(COLOURS[ptype])}]}


def _colour(hex_text):
    h = hex_text.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)] + [1.0]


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


def furnish(children):
    """Adds the pieces, roofs, walls and name signs to the buildings among `children`."""
    walk_ids = list(range(FIRST_WALK_POINT_ID, FIRST_WALK_POINT_ID + 100))
    by_name = {c["name"]: c for c in children}
    for name in BUILDINGS:
        _furnish_building(by_name[name], walk_ids)
