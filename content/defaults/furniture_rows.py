"""The furniture rows of the building panels: one table read by two generators, the save defaults
(each row's default record, with a price for every upgrade index a row can reach: twice the last
level, plus the one read after it) and the HUD (each row's widgets in its panel).

ids are the rows' save keys ("furniture_data<id>"), so they are unique across every panel. A row's
upgrade raises the furniture pieces of its specific type that open at its level, so each row names
a (type, level) that tools/levelgen/production.py gives a piece of its building; a specific type
belongs to one kind of building, so no row raises another kind's pieces."""

WOOD, IRON, COAL, WATER = 1, 2, 3, 4
MAX_LEVEL = 6
PRICES = 2 * MAX_LEVEL + 1

# Specific types (EFurnitureSpecificType).
NONE, BUNK, BED, STOVE, COUNTER, TABLE, BOILER, STORE, LUMBER, FORGE, STONE = range(11)

# kind (the panel's defaults list), [(id, name, description, opens at level, specific type,
# price kind, first price, step)].
ROWS = {
    "UIWoodFactoryFurnitureModels": [
        (100, "Workbench", "Workers chop faster", 1, LUMBER, WOOD, 20, 15),
    ],
    "UIIronFactoryFurnitureModels": [
        (110, "Forge Bench", "Hotter forge, more iron", 1, FORGE, WOOD, 40, 20),
    ],
    "UICoalMineFurnitureModels": [
        (120, "Shaping Bench", "Stones shaped faster", 1, STONE, WOOD, 40, 20),
    ],
    # The tutorial's "upgrade the table twice" comes at the hall's first level: the tables are its
    # only row there and the first of the list, so the automatic selection is on them, and on
    # them again once they are done.
    "UIDiningHallFurnitureModels": [
        (132, "Tables", "More seats", 1, TABLE, WOOD, 30, 15),
        (130, "Stove", "Meals cook faster", 2, STOVE, WOOD, 40, 15),
        (131, "Counter", "Serves more villagers", 2, COUNTER, WOOD, 50, 20),
    ],
    "UIHospitalFurnitureModels": [
        (140, "Beds", "Villagers heal faster", 1, BED, WOOD, 40, 20),
        (141, "Ward Beds", "Room for more of the sick", 2, BED, WATER, 30, 15),
    ],
    "UIWaterTankFurnitureModels": [
        (150, "Store", "Holds more water", 1, STORE, WOOD, 60, 25),
        (151, "Boiler", "Melts snow faster", 2, BOILER, WOOD, 30, 15),
    ],
}
HUTS = 7


def hut_rows(hut):
    """The two rows of hut `hut` (0..6); their hut is named as the hut record's FurnitureName."""
    base = 10 * hut
    return [(base, "Bunks", "Every fourth bunk brings a villager", 1, BUNK, WOOD, 20, 10),
            (base + 1, "Upper Bunks", "Every fourth bunk brings a villager", 2, BUNK, WOOD, 40, 20)]


def hut_name(hut):
    return "Hut {}".format(hut + 1)


def record(row, lst, ints, hut=None):
    rid, _, _, opens, _, kind, first, step = row
    tag = "TRUV.RequiredResources, GameAssembly"
    prices = [{"$type": tag, "ResourcesType": ints([kind]), "ResourcesCount": ints([first + step * i])}
              for i in range(PRICES)]
    return {"$type": "FurnitureModel, GameAssembly", "FurnitureNameForRefuge": hut_name(hut) if hut is not None else None,
            "ID": rid, "UpcomingLevel": opens, "UpgradeIndex": 0, "IsChanged": False, "IsGameSettingsDefault": True,
            "PerLevelRequiredResources": lst(tag, prices)}


def totals(rows):
    """TotalUpgradeIndexForAllFurniture: the upgrades that make 100 % at each level, twice the level
    for every row the level has opened (level 0, which shows no furniture, keeps a 1)."""
    return [max(1, sum(2 * level for r in rows if r[3] <= level)) for level in range(MAX_LEVEL + 1)]


def add_to(defaults, lst, ints):
    """Fills the seven row lists of the save defaults."""
    furniture = "FurnitureModel, GameAssembly"
    for kind, rows in ROWS.items():
        defaults[kind] = lst(furniture, [record(r, lst, ints) for r in rows])
    defaults["UIRefugeFurnitureModels"] = lst(
        furniture, [record(r, lst, ints, hut) for hut in range(HUTS) for r in hut_rows(hut)])
