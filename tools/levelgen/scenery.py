"""The country past the village's fence: snow to the edge of every view the camera takes, and
pines and drifts on it, so no view shows the empty sky colour beyond the fence.

Only drawn shapes: nothing here collides, is walked on or is harvested. make_village.py adds
what beyond_the_fence() returns to the level's children.
"""

import math
import random

# The village's ground is 70 m square inside a fence at 34 m; the camera, 12 m behind and 17 m
# above the character, sees about 25 m past the fence ahead; the tour cameras look further, near
# the horizon, so the snow reaches almost to the far clip (1000 m).
BACKDROP_SIZE = 1800.0
SNOW = "#E6EEF5"
PINE = "#2E6B3A"
DRIFT = "#F1F5FA"


def beyond_the_fence(obj, shape):
    rng = random.Random(1366768)
    backdrop = obj("Backdrop", [0, -0.05, 0], [shape("plane", SNOW, False)],
                   scale=[BACKDROP_SIZE / 10.0, 1, BACKDROP_SIZE / 10.0])
    scenery = []
    # Pines in a loose band around the fence, thick enough to read as a forest's edge.
    for i in range(72):
        angle = 2 * math.pi * i / 72 + rng.uniform(-0.03, 0.03)
        # Out to the square's edge, then a few metres more.
        edge = 36.0 / max(abs(math.cos(angle)), abs(math.sin(angle)))
        r = edge + rng.uniform(1.0, 9.0)
        height = rng.uniform(3.5, 6.5)
        width = height * rng.uniform(0.42, 0.55)
        scenery.append(obj("Pine%02d" % i, [r * math.cos(angle), height * 0.5, r * math.sin(angle)],
                           [shape("cone", PINE)], scale=[width, height, width]))
    # Low drifts between them.
    for i in range(24):
        angle = 2 * math.pi * (i + 0.5) / 24
        edge = 36.0 / max(abs(math.cos(angle)), abs(math.sin(angle)))
        r = edge + rng.uniform(10.0, 18.0)
        size = rng.uniform(5.0, 9.0)
        scenery.append(obj("Drift%02d" % i, [r * math.cos(angle), 0.0, r * math.sin(angle)],
                           [shape("sphere", DRIFT, False)], scale=[size, size * 0.25, size * 0.8]))
    return [backdrop, obj("Scenery", [0, 0, 0], None, scenery)]


def is_snow(component):
    """A drawn shape in a snow colour: white, or nearly, on every channel."""
    return (component.get("type") == "ShapeRenderer" and "color" in component
            and min(component["color"][:3]) >= 0.9)


def matte_snow(node):
    """Marks every snow-coloured shape under `node` (an object tree) matte: lit softly, as snow is."""
    for component in node.get("components", []):
        if is_snow(component):
            component["matte"] = True
    for child in node.get("children", []):
        matte_snow(child)
    return node
