#!/usr/bin/env python3
"""Writes playthrough.txt: the whole game played from a fresh data folder by joystick and taps, as
an input script. Run from anywhere; the script is committed beside this file.

The village is deterministic headless, and in the window every step waits for what it needs (a
panel shown, a banner's text, a walk's arrival), so the same script plays in both. Resource rounds
are timed with room to spare: what the workers and the hand earn only grows while they run."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = """# The whole game from a fresh data folder, by joystick and taps: every tutorial step in order, on
# to the campfire's third level with a worker in every working building and the villagers fed.
# Written by make_script.py beside it; edit that, not this.
#
#   snowhold --headless --seconds 1800 --data-dir DIR --input playthrough.txt
#   snowhold --seconds 1800 --data-dir DIR --input playthrough.txt --screenshot SHOTS/last.png
"""
BANNER = "TutorialCanvas/CanvasGroup"
# The last line's picture: its log line tells the tests that the script played to its end.
END = "15-the-end"
PILES = {"WoodPile": (-14, -6), "IronPile": (14, -8), "CoalPile": (14, -18), "WaterPile": (-18, -24),
         "DiningHallWoods": (6, 1)}
# Where the character stands to strike a tree or a rock.
SPOTS = {"Tree00": (-6, -6.8), "Tree26": (-18.55, -10.2), "IronRock00": (6, -6.8), "CoalRock01": (21.8, -17)}
# Inside the water tank's snow area, where the character melts snow for water.
SNOW = (-6, -20)
PANELS = {"Hut1": "UIRefugePanel", "DiningHall": "UIDiningHallPanel", "Hospital": "UIHospitalPanel",
          "Lumberjack": "UIWoodFactoryPanel", "IronMine": "UIIronFactoryPanel", "StoneMine": "UICoalMinePanel",
          "WaterTank": "UIWaterTankPanel"}
# A bought building's own upgrade, on its furniture tab.
UPGRADE_BUTTONS = {"UIRefugePanel": "RefugeUpgradeButton", "UIDiningHallPanel": "diningHallUpgradeButton",
                   "UIHospitalPanel": "hospitalUpgradeButton", "UIWoodFactoryPanel": "woodFactoryUpgradeButton",
                   "UIIronFactoryPanel": "ironFactoryUpgradeButton", "UICoalMinePanel": "coalMineUpgradeButton",
                   "UIWaterTankPanel": "waterTankUpgradeButton"}
# Where the buildings stand (x, z); their zones lie in front of them, 1.2 m to the south.
BUILDINGS = {
    "Hut1": (-9, 6), "DiningHall": (9, 6), "Hospital": (9, 14), "Lumberjack": (-16, -2),
    "IronMine": (17, -3), "StoneMine": (17, -14), "WaterTank": (-18, -19),
}


class Script:
    def __init__(self):
        self.lines = []

    def say(self, text):
        self.lines.append("")
        self.lines.append("# " + text)

    def line(self, text, after=0.0):
        self.lines.append("+{:g} {}".format(after, text))

    def walk(self, x, z, after=0.2):
        self.line("walk Player {:g} {:g}".format(x, z), after)

    def wait_shown(self, path, after=0.0, limit=None):
        self.line("wait {}shown {}".format("{:g} ".format(limit) if limit else "", path), after)

    def wait_hidden(self, path, after=0.0):
        self.line("wait hidden " + path, after)

    def banner(self, text, limit=None):
        self.line("wait {}text {} {}".format("{:g} ".format(limit) if limit else "", BANNER, text))

    def enter(self, building):
        """Walks onto the building's zone, in front of it."""
        x, z = BUILDINGS[building]
        self.walk(x, z - 3.5)
        self.walk(x, z - 1.2)

    def collect(self, pile):
        """Walks over a pile and off it again."""
        x, z = PILES[pile]
        self.walk(x, z - 2)
        self.walk(x, z)
        self.walk(x, z - 2)

    def chop(self, spot, seconds):
        """Stands by a tree or a rock, striking it, for `seconds`."""
        x, z = SPOTS[spot]
        self.walk(x, z)
        self.idle(seconds)

    def gather_wood(self, minutes, iron=False, water=False):
        """Strikes the tree by the lumberjack's pile, collecting the pile every minute (and the
        iron mine's and the water tank's every other minute)."""
        for minute in range(minutes):
            self.chop("Tree26", 50)
            self.collect("WoodPile")
            if iron and minute % 2:
                self.collect("IronPile")
            if water and minute % 2 == 0:
                self.collect("WaterPile")
                # Back round the tank's east side, clear of its zone and its corners.
                self.walk(-14, -24)
                self.walk(-14, -14)

    def melt(self, seconds):
        """Stands in the snow area for `seconds`, melting snow for water."""
        self.walk(*SNOW)
        self.idle(seconds)

    def furnish(self, panel, upgrades, after=0.5):
        """Upgrades the furniture rows in the order the panel selects them."""
        for i in range(upgrades):
            self.tap(panel + "/furnitureUpgradeButton", after=after if i == 0 else 0.5)

    def upgrade(self, building, level, furniture):
        """Raises a bought building: its furniture rows to their cap, then the building itself."""
        panel = PANELS[building]
        self.enter(building)
        self.wait_shown(panel + "/canvasGroup", limit=30)
        self.furnish(panel, furniture, after=1.0)
        self.tap(panel + "/" + UPGRADE_BUTTONS[panel])
        self.tap(panel + "/buyWithTimeButton")
        self.level(building, level, limit=300)

    def level(self, building, n, limit=120):
        """Waits for the building's sign to show its new level."""
        self.line("wait {:g} text {}/Sign LV {}".format(limit, building, n))

    def buy(self, panel):
        """Buys (or upgrades) with resources in the panel that the zone opens."""
        self.wait_shown(panel + "/canvasGroup", limit=30)
        self.tap(panel + "/buyWithTimeButton", after=1.0)

    def shown(self, text, shot, limit=None):
        """A tutorial step's banner, and its picture."""
        self.banner(text, limit)
        self.shot(shot)

    def tap(self, path, after=0.5):
        self.line("tap " + path, after)

    def idle(self, seconds):
        self.line("joystick 0 0", seconds)

    def shot(self, name):
        self.line("screenshot " + name, 0.5)

    def text(self):
        return HEADER + "\n".join(self.lines) + "\n"


def play(s):
    s.say("The village is ready when the character is.")
    s.line("wait shown Player")
    s.shown("Collect the Woods", "01-collect-the-woods")

    s.say("Step 1: the tutorial's wood pile (600 wood).")
    s.walk(0, -5, after=0.5)
    s.shown("Build the Campfire", "02-build-the-campfire")

    s.say("Step 2: the campfire's first level (400 wood).")
    s.walk(0, -1.9)
    s.buy("UICampFirePanel")
    s.shown("Build the Lumberjack", "03-build-the-lumberjack", limit=60)

    s.say("Step 3: the lumberjack (60 wood).")
    s.enter("Lumberjack")
    s.buy("UIWoodFactoryPanel")
    s.shown("Collect 40 woods", "04-collect-40-woods", limit=60)

    s.say("Step 4: 40 wood by hand, at the tree by the path.")
    s.walk(*SPOTS["Tree00"])
    s.shown("Build the Hut", "05-build-the-hut", limit=120)

    s.say("Step 5: the first hut (100 wood).")
    s.enter("Hut1")
    s.buy("UIRefugePanel")
    s.shown("Click on the Employee button", "06-click-the-employee-button", limit=30)

    s.say("Steps 6 and 7: the worker panel, a worker row's minus and then its plus.")
    s.tap("InterfaceManager/employeeButton")
    s.wait_shown("UIWorkerManagePanel/canvasGroup")
    s.shot("06b-the-worker-panel")
    s.tap("UIWorkerManagePanel/WoodFactory/decreaseButton", after=1.0)
    s.tap("UIWorkerManagePanel/WoodFactory/increaseButton", after=0.5)
    s.wait_hidden("UIWorkerManagePanel/canvasGroup")
    s.shown("Build the Dining Hall", "07-build-the-dining-hall", limit=60)

    s.say("Step 8: the dining hall (80 wood, what the steps before leave).")
    s.enter("DiningHall")
    s.buy("UIDiningHallPanel")

    s.say("The campfire's second level (120 wood): two minutes of wood, by hand and from the pile.")
    s.gather_wood(2)
    s.walk(0, -1.9)
    s.buy("UICampFirePanel")
    s.level("CampFire", 2)

    s.say("Step 10: the dining hall's wood pile (875 wood, and 875 when the step starts).")
    s.idle(9)
    s.collect("DiningHallWoods")
    s.shot("08-dining-hall-woods")

    s.say("Step 11: the dining hall's furniture, the table upgraded twice.")
    s.enter("DiningHall")
    s.wait_shown("UIDiningHallPanel/canvasGroup", limit=30)
    s.shown("upgrade the table twice", "09-upgrade-the-table-twice", limit=30)
    s.furnish("UIDiningHallPanel", 2, after=1.0)

    s.say("Steps 12 and 13: the water tank (300 wood), then its snow area.")
    s.enter("WaterTank")
    s.buy("UIWaterTankPanel")
    s.shown("Go to the Snow Area", "10-go-to-the-snow-area", limit=60)
    s.walk(*SNOW)
    s.idle(8)

    s.say("Step 14: the hospital (500 wood).")
    s.enter("Hospital")
    s.buy("UIHospitalPanel")
    s.level("Hospital", 1)

    s.say("The iron mine, paid by the 1000 iron of its opening.")
    s.enter("IronMine")
    s.buy("UIIronFactoryPanel")
    s.level("IronMine", 1)

    s.say("Every building the campfire opened to level 2, for the campfire's third level: wood, then "
          "snow melted for the dining hall's water (150) and the hospital's (250).")
    s.gather_wood(2)
    s.upgrade("Lumberjack", 2, furniture=2)
    s.upgrade("IronMine", 2, furniture=2)
    s.upgrade("WaterTank", 2, furniture=2)
    s.melt(90)
    s.upgrade("DiningHall", 2, furniture=0)
    s.melt(110)
    s.upgrade("Hospital", 2, furniture=2)

    s.say("The campfire's third level (600 iron, what the iron mine's opening leaves).")
    s.walk(0, -1.9)
    s.buy("UICampFirePanel")
    s.level("CampFire", 3, limit=300)
    s.shot("11-campfire-level-3")

    s.say("Steps 15 and 16: the stone mine (the 650 stone of its opening), its rock, the resources button.")
    s.enter("StoneMine")
    s.buy("UICoalMinePanel")
    s.level("StoneMine", 1)
    s.walk(*SPOTS["CoalRock01"])
    s.shown("Tap to resources", "12-tap-to-resources", limit=60)
    s.tap("InterfaceManager/resourceButton")
    s.shown("You can see the resources here", "13-you-can-see-the-resources-here", limit=10)

    s.say("The first hut's second level (400 wood), for its upper bunks.")
    s.gather_wood(4)
    s.upgrade("Hut1", 2, furniture=2)

    s.say("Villagers from the first hut's bunks, every fourth bunk bringing one.")
    s.enter("Hut1")
    s.wait_shown("UIRefugePanel/canvasGroup", limit=30)
    s.furnish("UIRefugePanel", 6, after=1.0)

    s.say("A worker in every working building the campfire has opened.")
    s.walk(0, -6)
    s.tap("InterfaceManager/employeeButton")
    s.wait_shown("UIWorkerManagePanel/canvasGroup")
    for row in ("WoodFactory", "CoalMine", "WaterTank", "DiningHall", "Hospital"):
        s.tap("UIWorkerManagePanel/{}/increaseButton".format(row))
    s.tap("UIWorkerManagePanel/closeButton")
    s.shot("14-the-village-at-work")

    s.say("The village's day goes on: villagers fall hungry and eat at the dining hall.")
    s.idle(300)
    s.shot(END)


def main():
    s = Script()
    play(s)
    with open(os.path.join(HERE, "playthrough.txt"), "w") as out:
        out.write(s.text())


if __name__ == "__main__":
    main()
