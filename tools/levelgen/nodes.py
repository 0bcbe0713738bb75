"""The scene-tree nodes every levelgen script writes: colours, shapes, objects, a lookup of an
object's child or component, and writing a content file the same way every run."""

import json
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")


def colour(hex_text, alpha=1.0):
    h = hex_text.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)] + [alpha]


def shape(kind, hex_text, shadow=None):
    c = {"type": "ShapeRenderer", "shape": kind, "color": colour(hex_text)}
    if shadow is not None:
        c["castShadow"] = shadow
    return c


def obj(name, position=None, components=None, children=None, **extra):
    o = {"name": name}
    for key in ("tag", "active"):
        if key in extra:
            o[key] = extra.pop(key)
    if position is not None:
        o["position"] = [round(v, 3) for v in position]
    for key in ("rotation", "scale"):
        if key in extra:
            v = extra.pop(key)
            o[key] = [round(x, 3) for x in v] if isinstance(v, list) else v
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    assert not extra, extra
    return o


def find(children, name):
    for c in children:
        if c.get("name") == name:
            return c
    raise KeyError(name)


def component(o, kind):
    for c in o.get("components", []):
        if c.get("type") == kind:
            return c
    raise KeyError(kind)


def write(path, data):
    """Writes `data` to content/`path`."""
    with open(os.path.join(CONTENT, path), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def bake_navigation(level_path):
    """Bakes the navigation mesh of the level at content/`level_path` beside it, with the game's own
    build code: tools/navbake, built with the game (cmake --build build --target navbake), or the
    program NAVBAKE names. The game refuses a level whose baked mesh is missing or out of date."""
    tool = os.environ.get("NAVBAKE", os.path.join(ROOT, "build", "tools", "navbake"))
    if not os.path.isfile(tool):
        sys.exit("levelgen: %s is missing: build it first (cmake --build build --target navbake) "
                 "or name it in NAVBAKE" % tool)
    subprocess.run([tool, "--content", CONTENT, level_path], check=True)
