"""The villagers' side of the village: their templates, the places they take in the buildings,
the walk points the huts open, the hut decorations and the hidden tutorial villagers.

make_village.py calls write_templates() and add_to_village(root) with the level tree it built.

Each place names the furniture piece whose level times its visit (production.py's piece ids:
the building's number times 100, plus 10 in the second variant, plus the piece's place).

Places stand beside the buildings, outside the houses' navigation footprints, so a villager
can reach each one and its trigger; the pose a visit copies is the place's own transform. Walk
point ids are unique across the village (the level's own points use 0 to 6).

Outputs:
  content/templates/Villager0.json .. Villager2.json   three looks of one villager
"""

import production
from nodes import component, find, obj, shape, write

LOOKS = [("Villager0", "#3E8E5E", "#D9B38C", "#8E3B1F"),
         ("Villager1", "#6C4FA3", "#E8C39E", "#2F4858"),
         ("Villager2", "#9C6B3E", "#C99A6E", "#3B6EA5")]
# Percent chances, one set per look: sleep, eat, sick, water.
CHANCES = [(25, 30, 15, 30), (20, 35, 10, 25), (30, 25, 20, 35)]
SOUP = "#E0913A"


# A lying place's rotation: the villager's up turns to +x.
LYING = [0, 0, -90]
# Half the body's width, the height of a lying villager's middle above what it lies on.
LYING_HALF_WIDTH = 0.3
# The tops of the lower and the upper bunk's beds.
BUNK_TOPS = (0.4, 1.45)
# The top of a hospital mattress.
MATTRESS_TOP = 0.45


def under(height):
    """A lying place's trigger centre, in its own turned axes, on the ground below it: the place's
    own down is world -x there, so the world's down is its +x."""
    return (height, 0, 0)


def trigger(radius, centre=(0, 0, 0)):
    return {"type": "SphereCollider", "isTrigger": True, "radius": radius, "center": list(centre)}


# ---------------------------------------------------------------- templates

def villager_template(index):
    name, coat, skin, hat = LOOKS[index]
    sleep, eat, sick, water = CHANCES[index]
    return obj(name, None, [
        {"type": "RigidBody", "isKinematic": True},
        # Solid, so that villagers never pair up with each other (a pair needs a trigger): they
        # meet only the places' and walk points' triggers, and a crowd costs no more than its size.
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]},
        {"type": "NavAgent", "speed": 2.2, "stoppingDistance": 0.3},
        {"type": "Animator", "controller": "controllers/Human.json"},
        {"type": "HumanComponent", "m_id": index, "m_navmeshAgent": ".", "m_animator": ".",
         "m_waterSlot": "Model/Hand", "m_sleepPercentage": sleep, "m_eatPercentage": eat, "m_sickPercentage": sick,
         "m_waterPercentage": water},
        # The shapes have no skeleton: this seats the model and shows the soup by the animator's state.
        {"type": "VillagerPose", "m_animator": ".", "m_model": "Model", "m_soup": "Model/Soup", "m_sitDrop": 0.25},
    ], [
        obj("Model", [0, 0, 0], None, [
            obj("Body", [0, 0.65, 0], [shape("capsule", coat)], scale=[0.55, 0.4, 0.5]),
            obj("Head", [0, 1.3, 0], [shape("sphere", skin)], scale=0.38),
            obj("Hat", [0, 1.58, 0], [shape("cone", hat)], scale=[0.38, 0.3, 0.38]),
            # Turned so that the water can, which lies on its stand and keeps that turn in the
            # hand, stands upright there.
            obj("Hand", [0.34, 0.75, 0.12], rotation=[90, 0, 0]),
            obj("Soup", [0, 0.9, 0.32], [shape("cylinder", SOUP)], scale=[0.34, 0.06, 0.34], active=False),
        ]),
    ], tag="Human")


def write_templates():
    for i in range(len(LOOKS)):
        t = villager_template(i)
        t["//"] = "Written by tools/levelgen/villagers.py."
        write("templates/%s.json" % LOOKS[i][0], t)


def template_paths():
    return ["templates/%s.json" % look[0] for look in LOOKS]


# ---------------------------------------------------------------- places

def piece(building, variant, index):
    base = (production.BUILDINGS.index(building) + 1) * 100
    pid = base + 10 * variant + index
    return "%s/Mesh0%d/Piece%d" % (building, variant + 1, pid)


def bunks(hut):
    """Two double bunks on the hut's east side, open at the front so that a lower sleeper shows
    under the upper bed. Each bunk object is its own WalkPoint, a direct child of the bed-slots
    parent; its pose lays the villager along +x on its bed, the body's half width above the
    mattress."""
    frames, beds, names = [], [], []
    for pair, z in enumerate((0.4, 2.2)):
        for px in (2.35, 4.15):
            for pz in (-0.4, 0.4):
                frames.append(obj("Post%d" % len(frames), [px, 1.0, z + pz], [shape("box", "#6B4A2B")],
                                  scale=[0.1, 2.0, 0.1]))
        for up, top in ((False, BUNK_TOPS[0]), (True, BUNK_TOPS[1])):
            frames.append(obj("Bed%d%s" % (pair, "Up" if up else "Down"), [3.25, top - 0.07, z],
                              [shape("box", "#8A6A45")], scale=[1.9, 0.14, 0.9]))
        for up in (False, True):
            i = pair * 2 + int(up)
            name = "Bunk%d" % i
            names.append("%s/BedSlots/%s" % (hut, name))
            y = BUNK_TOPS[int(up)] + LYING_HALF_WIDTH
            beds.append(obj(name, [2.45, y, z], [
                # Each double bunk is one of the first variant's bunk pieces (unlock levels 1, 2).
                {"type": "RefugeBedComponet", "UpComingLevel": pair + 1, "IsUp": up,
                 "MainFurnitureComponent": piece(hut, 0, pair), "RefugeComponent": hut, "WalkPoint": "%s/BedSlots/%s" % (hut, name)},
                trigger(0.6, under(y)),
            ], tag="SleepBedPoint", rotation=LYING))
    return obj("BedSlots", [0, 0, 0], None, frames + beds), names


def decorations(hut):
    items = [obj("Lantern", [-2.0, 0.9, 3.0], [shape("cylinder", "#3B3B3B")], [
                 obj("Light", [0, 0.9, 0], [shape("sphere", "#FFD27A")], scale=[2.2, 0.25, 2.2])],
                 scale=[0.12, 0.9, 0.12]),
             obj("Crate", [-2.1, 0.3, 1.6], [shape("box", "#A97C50")], scale=0.6, rotation=[0, 20, 0]),
             obj("Logs", [1.3, 0.2, 3.6], [shape("cylinder", "#8B5A2B")], scale=[0.3, 0.6, 0.3], rotation=[0, 0, 90])]
    return obj("Decorations", [0, 0, 0], None, items), ["%s/Decorations/%s" % (hut, i["name"]) for i in items]


def seats(hall, group, ids, levels, tables, x, zs, facing):
    """The seats of one mesh variant, and the tables and stools drawn with that variant's mesh
    (the other variant's stand elsewhere along the same table line)."""
    out, furniture, names = [], [], []
    for n, (sid, level) in enumerate(zip(ids, levels)):
        name = "Seat%d" % sid
        side = 1 if n % 2 else -1
        out.append(obj(name, [x + 0.6 * side, 0, zs[n // 2]], [
            {"type": "DiningHallTableSlot", "ID": sid, "DiningHallComponent": hall,
             "MainFurnitureComponent": tables[n], "UpComingLevel": level},
            trigger(0.45)], tag="DiningHallTableSitPoint", rotation=[0, -facing if n % 2 else facing, 0]))
        # The stool the seated model drops onto (VillagerPose's m_sitDrop), a little behind the seat.
        furniture.append(obj("Stool%d" % sid, [x + 0.8 * side, 0.2, zs[n // 2]], [shape("cylinder", "#6B4A2B")],
                             scale=[0.5, 0.2, 0.5]))
        names.append("%s/%s/%s" % (hall, group, name))
    furniture += [obj("Table%d" % k, [x, 0.35, z], [shape("box", "#8B5E3C")], scale=[0.7, 0.7, 0.9]) for k, z in
                  enumerate(sorted(set(zs[:(len(ids) + 1) // 2])))]
    return obj(group, [0, 0, 0], None, out), furniture, names


def cook_points(hall):
    points, names = [], []
    for i, x in enumerate((-1.2, 1.2)):
        name = "Cook%d" % i
        points.append(obj(name, [x, 0, -1.0], [
            {"type": "DiningHallTakeCookSlot", "UpComingLevel": 1, "DiningHallComponent": hall,
             "MainFurnitureComponent": piece(hall, 0, 0), "IsCookReady": True},
            trigger(0.5)], [obj("Pot", [0, 0.5, 0.5], [shape("cylinder", "#555555")], scale=[0.45, 0.3, 0.45])],
            tag="TakeSoupPoint"))
        names.append("%s/CookPoints/%s" % (hall, name))
    return obj("CookPoints", [0, 0, 0], None, points), names


def beds(hospital, group, ids, levels, pieces, zs):
    """The beds of one mesh variant, and their mattresses, drawn with that variant's mesh."""
    out, mattresses, names = [], [], []
    for sid, level, main, z in zip(ids, levels, pieces, zs):
        name = "Bed%d" % sid
        y = MATTRESS_TOP + LYING_HALF_WIDTH
        out.append(obj(name, [3.3, y, z], [
            {"type": "HospitalBedSlot", "ID": sid, "HospitalComponent": hospital, "MainFurnitureComponent": main,
             "WalkPoint": "%s/%s/%s" % (hospital, group, name), "UpComingLevel": level},
            trigger(0.55, under(y))], tag="HospitalBedSlotPoint", rotation=LYING))
        mattresses.append(obj("Mattress%d" % sid, [4.1, MATTRESS_TOP - 0.15, z], [shape("box", "#F4F4F4")],
                              scale=[1.9, 0.3, 0.8]))
        names.append("%s/%s/%s" % (hospital, group, name))
    return obj(group, [0, 0, 0], None, out), mattresses, names


def tap(tank):
    # The tap visit turns the villager to the tap's own -x; the tap is turned round so that its
    # -x, where the post stands, points at the tank and the villager faces the post.
    return obj("Tap", [-2.4, 0, 0.4], [
        {"type": "WaterTakeSlot", "m_waterModel": tank + "/WaterCan", "m_blendShape": tank + "/Tap/Spout",
         "m_waterTank": tank},
        trigger(0.5)], [
        obj("Post", [-0.45, 0.5, 0], [shape("box", "#7D7D7D")], scale=[0.15, 1.0, 0.15]),
        obj("Spout", [-0.35, 0.95, 0], [shape("cylinder", "#5DADE2"),
                                        {"type": "BlendShapes", "shapes": [{"name": "Flow", "weight": 0.0}]},
                                        {"type": "WaterTapStream", "m_blendShape": tank + "/Tap/Spout",
                                         "m_stream": tank + "/Tap/Stream"}],
            scale=[0.1, 0.15, 0.1]),
        # Hangs from under the spout to the can in the villager's hand while the tap flows.
        obj("Stream", [-0.35, 0.8, 0], None, [
            obj("Water", [0, -0.15, 0], [shape("cylinder", "#5DADE2")], scale=[0.06, 0.15, 0.06])], active=False),
    ], tag="WaterBuySlot", rotation=[0, 180, 0])


def water_can():
    # Where the tap's visits put it back: the tank's own (-4, 0.638, -2).
    return obj("WaterCan", [-4, 0.638, -2], [shape("cylinder", "#B0B7BF")], scale=[0.25, 0.3, 0.25],
               rotation=[-90, 0, 0])


def can_stand():
    # The can lies half a metre up at its home; this is what it lies on.
    return obj("CanStand", [-4, 0.25, -2], [shape("box", "#6B4A2B")], scale=[0.45, 0.5, 0.75])


def tutorial_human(owner, look, record_id):
    return {"template": "templates/%s.json" % LOOKS[look][0], "name": "TutorialHuman", "active": False,
            "position": [0, 0, -3.5],
            "set": [{"type": "HumanComponent", "m_humanModel": {"ID": record_id}}]}


def add_to_village(root):
    children = root["children"]
    level = component(root, "LevelComponent")
    walk_group = find(children, "WalkPoints")
    next_id = 1 + max(component(p, "HumanRandomWalkPointComponent")["m_id"] for p in walk_group["children"])

    for hut_name in level["m_allRefugeComponents"]:
        hut = find(children, hut_name)
        hut_comp = component(hut, "RefugeComponent")
        bed_group, bed_names = bunks(hut_name)
        decor, decor_names = decorations(hut_name)
        hut["children"] += [bed_group, decor]
        # The hut's own walk point, before its door, opened when the hut is bought.
        kind = [0, 1, 3][next_id % 3]
        point = obj("WalkPoint", [-1.6, 0, -2.4], [
            {"type": "HumanRandomWalkPointComponent", "IsOpen": False, "m_id": next_id, "m_walkPointType": kind},
            trigger(0.5)], tag="RandomWalkPoint")
        hut["children"].append(point)
        level["m_allWalkPoints"].append(hut_name + "/WalkPoint")
        next_id += 1
        hut_comp.update({"m_allBeds": bed_names, "m_allGameObjects": decor_names,
                         "BedSlotsParent": hut_name + "/BedSlots",
                         "m_humanRandomWalkPoints": [hut_name + "/WalkPoint"]})

    hall = find(children, "DiningHall")
    # The tables: the first variant's pieces 2, 3, 4 (unlock levels 1 to 3), the second's 2 to 5
    # (1 to 4).
    t1 = [piece("DiningHall", 0, i) for i in (2, 2, 3, 4)]
    t2 = [piece("DiningHall", 1, i) for i in (2, 2, 3, 4, 5, 5)]
    seats1, tables1, names1 = seats("DiningHall", "Seats01", [0, 1, 2, 3], [1, 1, 2, 3], t1, 4.3, [0.6, 2.4], 90)
    seats2, tables2, names2 = seats("DiningHall", "Seats02", [10, 11, 12, 13, 14, 15], [1, 1, 2, 3, 4, 4], t2, 4.3,
                           [0.0, 1.5, 3.0], 90)
    cooks, cook_names = cook_points("DiningHall")
    find(hall["children"], "Mesh01")["children"] += tables1
    find(hall["children"], "Mesh02")["children"] += tables2
    hall["children"] += [seats1, seats2, cooks,
                         tutorial_human("DiningHall", 0, 9001)]
    component(hall, "DiningHallComponent").update({
        "m_tableSlotsForMesh_01": names1, "m_tableSlotsForMesh_02": names2,
        "CookSlots": cook_names, "m_cookSlots": cook_names,
        "m_tutorialHuman": "DiningHall/TutorialHuman", "m_earnDiamondCountPerLevel": [1, 2, 3, 4, 5, 6, 7]})

    hospital = find(children, "Hospital")
    # The beds: the bed pieces of unlock levels 1, 2 (and 4 in the second variant).
    beds1, mattresses1, bed_names1 = beds("Hospital", "Beds01", [0, 1], [1, 2], [piece("Hospital", 0, i) for i in (0, 1)],
                             [0.4, 2.6])
    beds2, mattresses2, bed_names2 = beds("Hospital", "Beds02", [10, 11, 12], [1, 2, 4], [piece("Hospital", 1, i) for i in (0, 1, 3)],
                             [-0.2, 1.5, 3.2])
    find(hospital["children"], "Mesh01")["children"] += mattresses1
    find(hospital["children"], "Mesh02")["children"] += mattresses2
    hospital["children"] += [beds1, beds2, tutorial_human("Hospital", 1, 9002)]
    component(hospital, "HospitalComponent").update({
        "m_bedSlotsForMesh_01": bed_names1, "m_bedSlotsForMesh_02": bed_names2,
        "m_tutorialHuman": "Hospital/TutorialHuman", "m_earnDiamondCountPerLevel": [1, 2, 3, 4, 5, 6, 7]})

    tank = find(children, "WaterTank")
    tank["children"] += [tap("WaterTank"), water_can(), can_stand(), tutorial_human("WaterTank", 2, 9003)]
    component(tank, "WaterTankComponent").update({
        "m_waterTakeSlot": "WaterTank/Tap", "m_tutorialHuman": "WaterTank/TutorialHuman",
        "m_earnDiamondCountPerLevel": [1, 2, 3, 4, 5, 6, 7]})
