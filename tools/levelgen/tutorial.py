"""The tutorial's targets in the village: the lumberjack's arrow over its third tree and the two
cameras of its tour, the 3D arrows over the four build markers, the water tank's camera over the
snow area, and the coal rocks the player is sent to dig. make_village.py calls add_tutorial_targets
on the level's children before writing."""

import math

from nodes import component, find


def _nearest(children, template, position, count):
    nodes = [c for c in children if c.get("template") == template]
    nodes.sort(key=lambda c: math.dist((c["position"][0], c["position"][2]), (position[0], position[2])))
    return nodes[:count]


def _camera(name, position, look_at):
    return {"name": name, "position": position,
            "components": [{"type": "VirtualCamera", "priority": 0, "lookAt": look_at}]}


def add_tutorial_targets(children):
    lumberjack = find(children, "Lumberjack")
    # The wood step's arrow hangs over the third of the lumberjack's trees, where the line points.
    slots = find(lumberjack["children"], "WoodSlots")
    third = find(slots["children"], "Slot2")
    third.setdefault("children", []).append(
        {"name": "TutorialArrow", "position": [0, 4.8, 0], "active": False, "rotation": [180, 0, 0],
         "scale": [0.6, 0.9, 0.6],
         "components": [{"type": "ShapeRenderer", "shape": "cone", "color": [0.247, 0.639, 0.302, 1.0]}]})
    lumberjack["children"] += [_camera("WorkerCam", [6, 9, -9], "Lumberjack/Footprint"),
                               _camera("WoodStackAreaCam", [4, 8, -12], "WoodPile")]
    component(lumberjack, "WoodFactoryComponent").update({
        "WorkerCam": "Lumberjack/WorkerCam", "WoodStackAreaVirtualCamera": "Lumberjack/WoodStackAreaCam",
        "Arrow": "Lumberjack/WoodSlots/Slot2/TutorialArrow"})

    # The tutorial's 3D arrows hang high over the four build markers it sends the player to; the
    # markers' own models grow only while the character stands in them.
    for name in ("CampFire", "Lumberjack", "Hut1", "DiningHall"):
        site = find(children, name)
        marker = find(site["children"], "Marker")
        marker.setdefault("children", []).append(
            {"name": "TutorialArrow3D", "position": [0, 4.4, 0], "active": False, "rotation": [180, 0, 0],
             "scale": [0.8, 1.1, 0.8],
             "components": [{"type": "ShapeRenderer", "shape": "cone", "color": [1.0, 0.835, 0.31, 1.0]}]})
        component(site, site["components"][0]["type"])["m_3dArrow"] = name + "/Marker/TutorialArrow3D"

    tank = find(children, "WaterTank")
    tank["children"].append(_camera("TutorialCam", [10, 10, -6], "SnowArea"))
    component(tank, "WaterTankComponent")["m_tutorialCam"] = "WaterTank/TutorialCam"

    mine = find(children, "StoneMine")
    rocks = _nearest(children, "templates/CoalRock.json", mine["position"], 2)
    component(mine, "CoalMineComponent")["m_workSlotsForPlayer"] = [r["name"] for r in rocks]
