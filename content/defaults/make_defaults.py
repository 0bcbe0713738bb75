#!/usr/bin/env python3
"""Writes SaveDefaults.json: the editor defaults of the building records, in the save-file format
(every object and list tagged). Run from this folder; the output is reproducible."""
import json

LIST = "System.Collections.Generic.List`1[[{}]], mscorlib"
INT, FLOAT = "System.Int32, mscorlib", "System.Single, mscorlib"
WOOD, IRON, COAL, WATER = 1, 2, 3, 4
MAX_LEVEL = 5


def lst(tag, values):
    return {"$type": LIST.format(tag), "$values": values}


def floats(values):
    return lst(FLOAT, [float(v) for v in values])


def ints(values):
    return lst(INT, [int(v) for v in values])


def requirements(entry, kinds, base):
    tag = "TRUV.{}, GameAssembly".format(entry)
    rows = []
    for level in range(MAX_LEVEL + 1):
        kind = kinds[level % len(kinds)]
        rows.append({"$type": tag, "ResourcesType": ints([kind]), "ResourcesCount": ints([base * (level + 1)])})
    return lst(tag, rows)


def times():
    return floats([10 * (level + 1) for level in range(MAX_LEVEL + 1)])


def per_level(start, step, kind=floats):
    return kind([start + step * level for level in range(MAX_LEVEL + 1)])


def building(cls, tag_entry, kinds, base, extra_front, extra_back, sold_first=True, id_=0):
    record = {"$type": "{}, GameAssembly".format(cls), "ID": id_, "Level": 0, "MaxLevel": MAX_LEVEL}
    record.update(extra_front)
    record["RequiredResources"] = requirements(tag_entry, kinds, base)
    record.update(extra_back)
    record.update({"OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False})
    return record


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
    "RequiredResources": requirements("RequiredResourcesForCampFire", [WOOD], 50),
    "UpgradeCompleteTimes": times(), "PlayerSpeedPerUpgrade": per_level(0, 0.5),
    "ResourceSpeedPerUpgrade": per_level(1, 0.1), "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False,
}

coal = {"$type": "CoalMineModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL, **flags(),
        "CurrentCoalCount": 0, "ChoppingMineSpeed": per_level(1, 0.1), "EarnMineMultiplier": per_level(1, 1, ints),
        "RequiredResources": requirements("RequiredResourcesForCoalMine", [WOOD, IRON], 60),
        "UpgradeCompleteTimes": times(), "TotalUpgradeIndexForAllFurniture": per_level(2, 2, ints),
        "EarnWoodMultiplierForPlayer": per_level(1, 1), "WorkerCountPerLevel": per_level(1, 0, ints),
        "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

iron = {"$type": "IronFactoryModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL, **flags(),
        "CurrentIronCount": 0, "IronDiggSpeed": per_level(1, 0.1), "EarnIronCount": per_level(1, 1, ints),
        "RequiredResources": requirements("RequiredResourcesForIronFactory", [WOOD, COAL], 60),
        "UpgradeCompleteTimes": times(), "TotalUpgradeIndexForAllFurniture": per_level(2, 2, ints),
        "EarnWoodMultiplierForPlayer": per_level(1, 1), "WorkerCountPerLevel": per_level(1, 0, ints),
        "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

wood = {"$type": "WoodFactoryModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL,
        "IsSold": False, "IsUpgradeStateActive": False, "MeshComponentIndex": 0, "CurrentWorkerCount": 0,
        "CurrentWoodCount": 0, "IsChanged": False, "IsGameSettingsDefault": True,
        "ChoppingWoodSpeed": per_level(1, 0.1), "EarnWoodMultiplier": per_level(1, 1),
        "RequiredResources": requirements("RequiredResourcesForWoodFactory", [WOOD], 40),
        "UpgradeCompleteTimes": times(), "TotalUpgradeIndexForAllFurniture": per_level(2, 2, ints),
        "EarnWoodMultiplierForPlayer": per_level(1, 1), "WorkerCountPerLevel": per_level(1, 0, ints),
        "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

water = {"$type": "WaterTankModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL, **flags(),
         "CurrentWaterCount": 0, "MeltSnowSpeed": per_level(1, 0.1), "EarnWaterCountPerLevel": per_level(1, 1, ints),
         "EarnDiamondFromHumansPerLevel": per_level(1, 1, ints),
         "RequiredResources": requirements("RequiredResourcesForWaterTank", [WOOD, IRON], 50),
         "UpgradeCompleteTimes": times(), "WorkerCountPerLevel": per_level(1, 0, ints),
         "TotalUpgradeIndexForAllFurniture": per_level(2, 2, ints), "EarnWoodMultiplierForPlayer": per_level(1, 1),
         "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

hospital = {"$type": "HospitalModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL,
            "HealSpeedIndex": 0, "CapacityIndex": 0, "PeopleStayTime": 10.0, "IsUpgradeStateActive": False,
            "IsSold": False, "MeshComponentIndex": 0, "CurrentWorkerCount": 0, "IsChanged": False,
            "IsGameSettingsDefault": True, "HealSpeed": per_level(10, -1),
            "RequiredResources": requirements("RequiredResourcesForHospital", [WOOD, WATER], 70),
            "EarnDiamondFromHumansPerLevel": per_level(1, 1, ints), "UpgradeCompleteTimes": times(),
            "WorkerCountPerLevel": per_level(1, 0, ints), "TotalUpgradeIndexForAllFurniture": per_level(2, 2, ints),
            "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}

dining = {"$type": "DiningHallModel, GameAssembly", "ID": 0, "Level": 0, "MaxLevel": MAX_LEVEL, **flags(),
          "UpgradeCompleteTimes": times(), "CookTime": per_level(5, -0.5), "TakeCookTime": per_level(3, -0.25),
          "EatTime": per_level(6, -0.5), "EarnDiamondFromHumansPerLevel": per_level(1, 1, ints),
          "RequiredResources": requirements("RequiredResourcesForDiningHall", [WOOD, WATER], 60),
          "WorkerCountPerLevel": per_level(1, 0, ints), "TotalUpgradeIndexForAllFurniture": per_level(2, 2, ints),
          "OfflineTime": 0.0, "OfflineString": None, "OfflineBool": False}


def hut(id_):
    return {"$type": "TRUV.RefugeModel, GameAssembly", "FurnitureName": "Hut {}".format(id_ + 1), "ID": id_,
            "Level": 0, "MaxLevel": MAX_LEVEL, **flags(worker=False), "HumanCapacity": per_level(4, 4, ints),
            "UpgradeCompleteTimes": times(),
            "RequiredResources": requirements("RequiredResourcesForRefuge", [WOOD], 30),
            "TotalUpgradeIndexForAllFurniture": per_level(2, 2, ints),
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
    "AllRefugeModels": lst("TRUV.RefugeModel, GameAssembly", [hut(0), hut(1)]),
    "CampFireModel": lst("CampFireModel, GameAssembly", [campfire]),
    "WoodFactoryModel": lst("WoodFactoryModel, GameAssembly", [wood]),
    "IronFactoryModel": lst("IronFactoryModel, GameAssembly", [iron]),
    "CoalMineModel": lst("CoalMineModel, GameAssembly", [coal]),
    "WaterTankModel": lst("WaterTankModel, GameAssembly", [water]),
    "HospitalModel": lst("HospitalModel, GameAssembly", [hospital]),
    "DiningHallModel": lst("DiningHallModel, GameAssembly", [dining]),
    "AllFurnitureComponentModels": lst(PIECE, []),
}

with open("SaveDefaults.json", "w") as out:
    json.dump(defaults, out, indent=1)
    out.write("\n")
