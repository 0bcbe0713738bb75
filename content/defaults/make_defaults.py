#!/usr/bin/env python3
"""Writes SaveDefaults.json: the editor defaults of the building records, in the save-file format
(every object and list tagged). Run from this folder; the output is reproducible."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levelgen"))
import production  # noqa: E402

import furniture_rows

LIST = "System.Collections.Generic.List`1[[{}]], mscorlib"
INT, FLOAT = "System.Int32, mscorlib", "System.Single, mscorlib"
WOOD, IRON, COAL, WATER = 1, 2, 3, 4
MAX_LEVEL = 6
WORKERS_PER_LEVEL = [1, 1, 0, 1, 0, 1, 0]
# The seconds each upgrade takes, from level L to L + 1: a first purchase in seconds, the last
# ones in tens of minutes. The entry of the last level is never counted down.
#
# The prices and times up to the campfire's third level are the tutorial's pace: each price its
# steps ask can be paid after at most three minutes of the character's own gathering, and the
# last step comes within 25 minutes (tools/balance --tutorial checks both).
TIMES = [10, 45, 90, 600, 1200, 2400, 0]


def lst(tag, values):
    return {"$type": LIST.format(tag), "$values": values}


def floats(values):
    return lst(FLOAT, [float(v) for v in values])


def ints(values):
    return lst(INT, [int(v) for v in values])


def requirements(entry, prices):
    """One price line per level: (kind, amount), in a kind the building accepts."""
    assert len(prices) == MAX_LEVEL + 1
    tag = "TRUV.{}, GameAssembly".format(entry)
    rows = [{"$type": tag, "ResourcesType": ints([kind]), "ResourcesCount": ints([amount])} for kind, amount in prices]
    return lst(tag, rows)


def times():
    return floats(TIMES)


def furniture_totals(rows):
    """The progress totals of a building whose panel lists `rows` (a furniture_rows.ROWS key)."""
    listed = furniture_rows.hut_rows(0) if rows == "hut" else furniture_rows.ROWS[rows]
    return ints(furniture_rows.totals(listed))


def per_level(start, step, kind=floats):
    return kind([start + step * level for level in range(MAX_LEVEL + 1)])


def building(cls, tag_entry, kinds, base, extra_front, extra_back, sold_first=True, id_=0):
    record = {"$type": "{}, GameAssembly".format(cls), "ID": id_, "Level": 0, "MaxLevel": MAX_LEVEL}
    record.update(extra_front)
    record["RequiredResources"] = requirements(tag_entry, kinds, base)
    record.update(extra_back)
    record.update({"OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False})
    return record


WORKERS = ints(WORKERS_PER_LEVEL)


def flags(worker=True):
    out = {"IsSold": False, "IsUpgradeStateActive": False, "MeshComponentIndex": 0}
    if worker:
        out["CurrentWorkerCount"] = 0
    out.update({"IsChanged": False, "IsGameSettingsDefault": True})
    return out


campfire = {
    "$type": "CampFireModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL,
    "FireTimePerWoodIndex": 0, "DistanceIndex": 0, "IsUpgradeStateActive": False, "IsChanged": False,
    "IsGameSettingsDefault": True, "FireTimePerWood": per_level(30, 5),
    "RequiredResources": requirements("RequiredResourcesForCampFire", [(WOOD, 400), (WOOD, 120), (IRON, 600), (WOOD, 2500),
                                                                   (WATER, 1800), (IRON, 4000), (WOOD, 9000)]),
    "UpgradeCompleteTimes": times(), "PlayerSpeedPerUpgrade": per_level(0, 0.5),
    "ResourceSpeedPerUpgrade": per_level(1, 0.1), "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False,
}

coal = {"$type": "CoalMineModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL, **flags(),
        "CurrentCoalCount": 0, "ChoppingMineSpeed": per_level(1, 0.1), "EarnMineMultiplier": per_level(1, 1, ints),
        "RequiredResources": requirements("RequiredResourcesForCoalMine", [(COAL, 650), (WOOD, 1200), (IRON, 900), (COAL, 2000),
                                                                   (WOOD, 3500), (IRON, 5000), (COAL, 8000)]),
        "UpgradeCompleteTimes": times(), "TotalUpgradeIndexForAllFurniture": furniture_totals("UICoalMineFurnitureModels"),
        "EarnWoodMultiplierForPlayer": per_level(1, 1), "WorkerCountPerLevel": WORKERS,
        "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

iron = {"$type": "IronFactoryModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL, **flags(),
        "CurrentIronCount": 0, "IronDiggSpeed": per_level(1, 0.1), "EarnIronCount": per_level(1, 1, ints),
        "RequiredResources": requirements("RequiredResourcesForIronFactory", [(IRON, 1000), (WOOD, 300), (WATER, 1000),
                                                                       (IRON, 2500), (WOOD, 4000), (WATER, 5000),
                                                                       (IRON, 9000)]),
        "UpgradeCompleteTimes": times(), "TotalUpgradeIndexForAllFurniture": furniture_totals("UIIronFactoryFurnitureModels"),
        "EarnWoodMultiplierForPlayer": per_level(1, 1), "WorkerCountPerLevel": WORKERS,
        "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

wood = {"$type": "WoodFactoryModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL,
        "IsSold": False, "IsUpgradeStateActive": False, "MeshComponentIndex": 0, "CurrentWorkerCount": 0,
        "CurrentWoodCount": 0, "IsChanged": False, "IsGameSettingsDefault": True,
        "ChoppingWoodSpeed": per_level(1, 0.1), "EarnWoodMultiplier": per_level(1, 1),
        "RequiredResources": requirements("RequiredResourcesForWoodFactory", [(WOOD, 60), (WOOD, 250), (IRON, 400), (WOOD, 1800),
                                                                       (WATER, 1500), (IRON, 3000), (WOOD, 7000)]),
        "UpgradeCompleteTimes": times(), "TotalUpgradeIndexForAllFurniture": furniture_totals("UIWoodFactoryFurnitureModels"),
        "EarnWoodMultiplierForPlayer": per_level(1, 1), "WorkerCountPerLevel": WORKERS,
        "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

water = {"$type": "WaterTankModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL, **flags(),
         "CurrentWaterCount": 0, "MeltSnowSpeed": per_level(1, 0.1), "EarnWaterCountPerLevel": per_level(1, 1, ints),
         "EarnDiamondFromHumansPerLevel": per_level(1, 1, ints),
         "RequiredResources": requirements("RequiredResourcesForWaterTank", [(WOOD, 300), (IRON, 300), (WOOD, 1500), (WATER, 1200),
                                                                     (IRON, 3000), (WOOD, 5000), (WATER, 8000)]),
         "UpgradeCompleteTimes": times(), "WorkerCountPerLevel": WORKERS,
         "TotalUpgradeIndexForAllFurniture": furniture_totals("UIWaterTankFurnitureModels"), "EarnWoodMultiplierForPlayer": per_level(1, 1),
         "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

hospital = {"$type": "HospitalModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL,
            "HealSpeedIndex": 0, "CapacityIndex": 0, "PeopleStayTime": 10.0, "IsUpgradeStateActive": False,
            "IsSold": False, "MeshComponentIndex": 0, "CurrentWorkerCount": 0, "IsChanged": False,
            "IsGameSettingsDefault": True, "HealSpeed": per_level(10, -1),
            "RequiredResources": requirements("RequiredResourcesForHospital", [(WOOD, 500), (WATER, 250), (IRON, 1200), (WOOD, 2500),
                                                                    (WATER, 3000), (IRON, 4500), (WOOD, 8000)]),
            "EarnDiamondFromHumansPerLevel": per_level(1, 1, ints), "UpgradeCompleteTimes": times(),
            "WorkerCountPerLevel": WORKERS, "TotalUpgradeIndexForAllFurniture": furniture_totals("UIHospitalFurnitureModels"),
            "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

dining = {"$type": "DiningHallModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL, **flags(),
          "UpgradeCompleteTimes": times(), "CookTime": per_level(5, -0.5), "TakeCookTime": per_level(3, -0.25),
          "EatTime": per_level(6, -0.5), "EarnDiamondFromHumansPerLevel": per_level(1, 1, ints),
          "RequiredResources": requirements("RequiredResourcesForDiningHall", [(WOOD, 80), (WATER, 150), (COAL, 800), (WOOD, 2000),
                                                                      (IRON, 2500), (COAL, 4000), (WATER, 7000)]),
          "WorkerCountPerLevel": WORKERS, "TotalUpgradeIndexForAllFurniture": furniture_totals("UIDiningHallFurnitureModels"),
          "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}


def hut(id_):
    return {"$type": "TRUV.RefugeModel, GameAssembly", "FurnitureName": "Hut {}".format(id_ + 1), "ID": id_,
            "Level": 0, "MaxLevel": MAX_LEVEL, **flags(worker=False), "HumanCapacity": per_level(4, 4, ints),
            "UpgradeCompleteTimes": times(),
            "RequiredResources": requirements("RequiredResourcesForRefuge", [(WOOD, 100), (WOOD, 400), (IRON, 500), (WOOD, 1500),
                                                                 (WATER, 1500), (IRON, 3000), (WOOD, 6000)]),
            "TotalUpgradeIndexForAllFurniture": furniture_totals("hut"),
            "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}


FURNITURE = "FurnitureModel, GameAssembly"
PIECE = "FurnitureComponentModel, GameAssembly"
defaults = {
    "$type": "TRUV.SaveManager, GameAssembly",
    "UIRefugeFurnitureModels": lst(FURNITURE, []),
    "UIHospitalFurnitureModels": lst(FURNITURE, []),
    "UIDiningHallFurnitureModels": lst(FURNITURE, []),
    "UIWaterTankFurnitureModels": lst(FURNITURE, []),
    "UIWoodFactoryFurnitureModels": lst(FURNITURE, []),
    "UIIronFactoryFurnitureModels": lst(FURNITURE, []),
    "UICoalMineFurnitureModels": lst(FURNITURE, []),
    "AllRefugeModels": lst("TRUV.RefugeModel, GameAssembly", [hut(i) for i in range(7)]),
    "CampFireModel": lst("CampFireModel, GameAssembly", [campfire]),
    "WoodFactoryModel": lst("WoodFactoryModel, GameAssembly", [wood]),
    "IronFactoryModel": lst("IronFactoryModel, GameAssembly", [iron]),
    "CoalMineModel": lst("CoalMineModel, GameAssembly", [coal]),
    "WaterTankModel": lst("WaterTankModel, GameAssembly", [water]),
    "HospitalModel": lst("HospitalModel, GameAssembly", [hospital]),
    "DiningHallModel": lst("DiningHallModel, GameAssembly", [dining]),
    "AllFurnitureComponentModels": lst(PIECE, production.piece_defaults()),
}

furniture_rows.add_to(defaults, lst, ints)

with open("SaveDefaults.json", "w") as out:
    json.dump(defaults, out, indent=1)
    out.write("\n")
