#!/usr/bin/env python3
"""Writes the special monsters' pixel art (assets/sprites/monsters/), skeletons
(assets/skeletons/{golem,golem_stone,spider,small_spider,creeper,enderman,skeleton}.json) and
sound recipes (assets/sounds/{golem,spider,creeper,enderman,skeleton}_*.json).

Run from anywhere:  python3 assets/sprites/monsters/make_monsters.py
The output is committed; edit the shapes or the poses here and write them again.
Units: sprites in pixels (16 a world unit), skeletons in world units.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SKELETONS = os.path.join(ROOT, "assets", "skeletons")
SOUNDS = os.path.join(ROOT, "assets", "sounds")
PX = 1 / 16


# Pixel art

def block(w, h, fill, shade=None, light=None, outline="K"):
    """A filled box with a dark outline and rounded corners, lit from the top left."""
    g = [[fill] * w for _ in range(h)]
    if light:
        for x in range(1, w - 1):
            g[1][x] = light
        for y in range(1, h - 1):
            g[y][1] = light
    if shade:
        for x in range(1, w - 1):
            g[h - 2][x] = shade
        for y in range(2, h - 1):
            g[y][w - 2] = shade
    for x in range(w):
        g[0][x] = g[h - 1][x] = outline
    for y in range(h):
        g[y][0] = g[y][w - 1] = outline
    for (x, y) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        g[y][x] = "."
    return g


def put(g, x, y, c, w=1, h=1):
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            if 0 <= yy < len(g) and 0 <= xx < len(g[0]):
                g[yy][xx] = c
    return g


def speckle(g, cells, c):
    for (x, y) in cells:
        put(g, x, y, c)
    return g


def write_sprite(name, g, comment, pivot=None):
    path = os.path.join(HERE, name + ".txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["# " + comment, "palette: game"]
    if pivot:
        lines.append("pivot: %g %g" % pivot)
    lines.append("frame:")
    lines += ["".join(row) for row in g]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def golem_art(folder, body, shade, light, eye, crack):
    head = block(12, 11, body, shade, light)
    put(head, 2, 4, "K", 3, 2)
    put(head, 7, 4, "K", 3, 2)
    put(head, 3, 4, eye)
    put(head, 8, 4, eye)
    put(head, 5, 6, shade, 2, 3)  # the brow's long nose
    put(head, 3, 9, "K", 6, 1)
    speckle(head, [(9, 2), (2, 8)], crack)
    write_sprite(folder + "/head", head, folder + " head")
    torso = block(20, 15, body, shade, light)
    speckle(torso, [(4, 3), (5, 4), (6, 4), (13, 6), (14, 7), (9, 10), (10, 11)], crack)
    put(torso, 8, 5, eye, 4, 2)  # the heart stone
    put(torso, 1, 12, shade, 18, 2)
    write_sprite(folder + "/torso", torso, folder + " torso")
    arm = block(7, 19, body, shade, light)
    put(arm, 1, 15, shade, 5, 3)
    speckle(arm, [(3, 5), (3, 6), (2, 10)], crack)
    write_sprite(folder + "/arm", arm, folder + " arm")
    leg = block(8, 11, body, shade, light)
    put(leg, 1, 8, "D", 6, 2)
    write_sprite(folder + "/leg", leg, folder + " leg")
    write_sprite(folder + "/shadow", block(22, 3, "K", outline="K"), folder + " shadow")


def stone_art():
    w, h = 14, 20
    g = [["."] * w for _ in range(h)]
    # A jagged spike of rock, wide at the foot.
    for y in range(h):
        half = 1 + (y * 6) // (h - 1)
        lo, hi = 7 - half, 6 + half
        for x in range(lo, hi + 1):
            g[y][x] = "S"
        g[y][lo] = g[y][hi] = "K"
        if hi - lo > 3:
            g[y][lo + 1] = "L"
            g[y][hi - 1] = "D"
    for x in range(w):
        if g[0][x] == "S":
            g[0][x] = "K"
    speckle(g, [(6, 6), (7, 7), (5, 11), (8, 12), (9, 13), (6, 16)], "D")
    speckle(g, [(4, 15), (5, 17), (10, 17)], "N")
    write_sprite("golem/stone", g, "golem stone: a rock spike bursting from the ground", (0.5, 0.05))


def spider_art(folder, scale):
    s = scale
    body = block(int(16 * s) + 2, int(9 * s) + 2, "E", "K", "A")
    bw = len(body[0])
    put(body, bw // 2 - 1, 2, "m", 2, max(1, int(4 * s)))  # the red hourglass
    write_sprite(folder + "/body", body, folder + " abdomen")
    head = block(int(9 * s) + 2, int(8 * s) + 2, "E", "K", "A")
    hw = len(head[0])
    put(head, hw - 3, 2, "R", 2, 1)
    put(head, hw - 5, 3, "R", 1, 1)
    put(head, hw - 3, 4, "M", 1, 1)
    write_sprite(folder + "/head", head, folder + " head with red eyes")
    leg = block(max(3, int(3 * s) + 1), int(12 * s) + 2, "A", "K", "E")
    write_sprite(folder + "/leg", leg, folder + " leg")
    write_sprite(folder + "/shadow", block(int(24 * s) + 2, 3, "K"), folder + " shadow")


def creeper_art():
    head = block(11, 11, "G", "g", "l")
    speckle(head, [(2, 2), (7, 3), (4, 8), (8, 7), (3, 5)], "g")
    put(head, 2, 3, "K", 2, 2)
    put(head, 7, 3, "K", 2, 2)
    put(head, 4, 5, "K", 3, 2)
    put(head, 3, 6, "K", 1, 3)
    put(head, 7, 6, "K", 1, 3)
    write_sprite("creeper/head", head, "creeper head")
    torso = block(9, 12, "G", "g", "l")
    speckle(torso, [(2, 3), (6, 2), (3, 7), (6, 8), (4, 5)], "g")
    write_sprite("creeper/torso", torso, "creeper body")
    foot = block(5, 6, "G", "g", "l")
    put(foot, 1, 4, "K", 3, 1)
    write_sprite("creeper/foot", foot, "creeper foot")
    write_sprite("creeper/shadow", block(14, 3, "K"), "creeper shadow")


def enderman_art():
    head = block(11, 10, "E", "K", "D")
    put(head, 1, 5, "P", 3, 1)
    put(head, 7, 5, "P", 3, 1)
    put(head, 2, 5, "c")
    put(head, 8, 5, "c")
    write_sprite("enderman/head", head, "enderman head with glowing eyes")
    torso = block(9, 13, "E", "K", "D")
    write_sprite("enderman/torso", torso, "enderman torso")
    limb = block(4, 21, "E", "K", "D")
    write_sprite("enderman/limb", limb, "enderman arm or leg")
    write_sprite("enderman/shadow", block(12, 3, "K"), "enderman shadow")


def skeleton_art():
    skull = block(10, 10, "W", "w", "W")
    put(skull, 2, 4, "K", 2, 2)
    put(skull, 6, 4, "K", 2, 2)
    put(skull, 4, 7, "A", 1, 1)
    put(skull, 2, 8, "K", 6, 1)
    speckle(skull, [(3, 8), (5, 8), (7, 8)], "w")
    write_sprite("skeleton/head", skull, "skeleton skull")
    ribs = block(8, 11, "w", "A", "W")
    for y in (2, 4, 6):
        put(ribs, 1, y, "K", 6, 1)
    put(ribs, 3, 1, "W", 2, 9)
    write_sprite("skeleton/torso", ribs, "skeleton ribs and spine")
    bone = block(3, 13, "W", "w", "W")
    write_sprite("skeleton/bone", bone, "skeleton arm or leg bone")
    bow = [list(r) for r in [
        ".KK..",
        "KTtK.",
        "KTK.K",
        "KTK.K",
        "KTK.W",
        "KTK.W",
        "KTK.W",
        "KTK.W",
        "KTK.W",
        "KTK.W",
        "KTK.K",
        "KTK.K",
        "KTtK.",
        ".KK..",
    ]]
    write_sprite("skeleton/bow", bow, "skeleton's bow")
    arrow = [list(r) for r in [
        ".W.........",
        "KWTTTTTTTLK",
        ".W.........",
    ]]
    write_sprite("skeleton/arrow", arrow, "skeleton's arrow, pointing right")
    write_sprite("skeleton/shadow", block(12, 3, "K"), "skeleton shadow")


# Skeletons

def key(t, **v):
    k = {"time": round(t, 4)}
    k.update(v)
    return k


def rot(*pairs, curve="InOutSine"):
    keys = []
    for i, (t, a) in enumerate(pairs):
        k = key(t, angle=a)
        if i < len(pairs) - 1 and curve:
            k["curve"] = curve
        keys.append(k)
    return {"rotate": keys}


def move(*triples, curve="InOutSine"):
    keys = []
    for i, (t, x, y) in enumerate(triples):
        k = key(t, x=x, y=y)
        if i < len(triples) - 1 and curve:
            k["curve"] = curve
        keys.append(k)
    return {"translate": keys}


def scale(*triples, curve="InOutSine"):
    keys = []
    for i, (t, x, y) in enumerate(triples):
        k = key(t, x=x, y=y)
        if i < len(triples) - 1 and curve:
            k["curve"] = curve
        keys.append(k)
    return {"scale": keys}


def merge(*timelines):
    out = {}
    for tl in timelines:
        out.update(tl)
    return out


def flash(slots, colour="#ff9090"):
    return {s: {"color": [key(0, color=colour), key(0.15, color="#ffffff")]} for s in slots}


def fade_out(slots, duration):
    return {s: {"color": [key(0, color="#ffffff"), key(duration * 0.6, color="#ffffff"),
                          key(duration, color="#ffffff00")]} for s in slots}


def humanoid(name, parts, dims, poses):
    """Bones hip/torso/head with two arms and two legs; `dims` in pixels."""
    hip_y = dims["leg"] * PX
    torso_h = dims["torso"] * PX
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": hip_y},
        {"name": "torso", "parent": "hip"},
        {"name": "head", "parent": "torso", "y": torso_h},
        {"name": "arm_back", "parent": "torso", "x": -dims.get("shoulder", 1) * PX, "y": torso_h - 2 * PX},
        {"name": "arm_front", "parent": "torso", "x": dims.get("shoulder", 1) * PX, "y": torso_h - 2 * PX},
        {"name": "leg_back", "parent": "hip", "x": -dims["hipx"] * PX},
        {"name": "leg_front", "parent": "hip", "x": dims["hipx"] * PX},
    ]
    slots = [
        {"name": "shadow", "bone": "root", "attachment": "shadow", "color": "#ffffff50"},
        {"name": "arm_back", "bone": "arm_back", "attachment": "arm", "color": "#a8a8a8"},
        {"name": "leg_back", "bone": "leg_back", "attachment": "leg", "color": "#b8b8b8"},
        {"name": "leg_front", "bone": "leg_front", "attachment": "leg"},
        {"name": "torso", "bone": "torso", "attachment": "torso"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "arm_front", "bone": "arm_front", "attachment": "arm"},
    ]
    skin = {
        "shadow": {"shadow": {"sprite": parts["shadow"], "y": 0.03}},
        "arm_back": {"arm": {"sprite": parts["arm"], "y": -dims["arm"] * PX / 2 + PX}},
        "arm_front": {"arm": {"sprite": parts["arm"], "y": -dims["arm"] * PX / 2 + PX}},
        "leg_back": {"leg": {"sprite": parts["leg"], "y": -dims["leg"] * PX / 2}},
        "leg_front": {"leg": {"sprite": parts["leg"], "y": -dims["leg"] * PX / 2}},
        "torso": {"torso": {"sprite": parts["torso"], "y": torso_h / 2}},
        "head": {"head": {"sprite": parts["head"], "y": dims["head"] * PX / 2 - PX}},
    }
    extra = parts.get("extra")
    if extra:
        bones.append({"name": extra["bone"], "parent": extra["parent"], "x": extra.get("x", 0), "y": extra.get("y", 0)})
        slots.append({"name": extra["bone"], "bone": extra["bone"], "attachment": extra["bone"]})
        skin[extra["bone"]] = {extra["bone"]: {"sprite": extra["sprite"], "x": extra.get("ax", 0),
                                               "rotation": extra.get("rotation", 0)}}
    body_slots = ["torso", "head", "arm_front", "arm_back", "leg_front", "leg_back"]
    anims = poses(body_slots)
    for a in anims.values():
        a.setdefault("slots", {})
    anims["hurt"]["slots"].update(flash(["torso", "head"]))
    anims["die"]["slots"].update(fade_out(["shadow"], anims["die"]["duration"]))
    return {"bones": bones, "slots": slots, "skins": {"default": skin}, "animations": anims}


def walk_cycle(duration, leg, arm, bob=PX):
    h = duration / 2
    return {
        "hip": move((0, 0, 0), (duration / 4, 0, bob), (h, 0, 0), (3 * duration / 4, 0, bob), (duration, 0, 0)),
        "leg_front": rot((0, leg), (h, -leg), (duration, leg)),
        "leg_back": rot((0, -leg), (h, leg), (duration, -leg)),
        "arm_front": rot((0, -arm), (h, arm), (duration, -arm)),
        "arm_back": rot((0, arm), (h, -arm), (duration, arm)),
    }


def idle_cycle(duration, arm=4):
    h = duration / 2
    return {
        "torso": move((0, 0, 0), (h, 0, -PX), (duration, 0, 0)),
        "arm_front": rot((0, arm), (h, arm + 5), (duration, arm)),
        "arm_back": rot((0, -arm), (h, -arm - 5), (duration, -arm)),
        "head": rot((0, 0), (h, -3), (duration, 0)),
    }


def hurt_pose():
    return {"duration": 0.3, "bones": {
        "torso": rot((0, 14), (0.3, 0), curve="OutQuad"),
        "head": rot((0, 12), (0.3, 0), curve="OutQuad"),
        "arm_front": rot((0, 40), (0.3, 0), curve="OutQuad"),
        "arm_back": rot((0, 40), (0.3, 0), curve="OutQuad")}}


def fall_over(duration, drop):
    t = duration * 0.7
    return {"duration": duration, "bones": {
        "hip": move((0, 0, 0), (t, -0.2, -drop), curve="InQuad"),
        "torso": rot((0, 0), (t, 85), curve="InQuad"),
        "head": rot((0, 0), (t, 15)),
        "arm_front": rot((0, 0), (t, 120)),
        "arm_back": rot((0, 0), (t, 100)),
        "leg_front": rot((0, 0), (t, -40)),
        "leg_back": rot((0, 0), (t, -20))}}


def golem_poses(slam_event):
    def poses(_slots):
        attack = {"duration": 0.9, "bones": {
            "arm_front": rot((0, 0), (0.35, 190), (0.5, 40), (0.9, 0), curve="InOutQuad"),
            "arm_back": rot((0, 0), (0.35, 170), (0.5, 30), (0.9, 0), curve="InOutQuad"),
            "torso": rot((0, 0), (0.35, 12), (0.5, -16), (0.9, 0), curve="InOutQuad"),
            "hip": move((0, 0, 0), (0.35, -PX, PX), (0.5, 2 * PX, -2 * PX), (0.9, 0, 0), curve="InOutQuad")},
            "events": [{"time": 0.5, "name": slam_event}]}
        if slam_event == "hit":
            pass
        return {"idle": {"duration": 1.6, "bones": idle_cycle(1.6, 3)},
                "walk": {"duration": 1.2, "bones": walk_cycle(1.2, 20, 18, PX)},
                "attack": attack, "hurt": hurt_pose(), "die": fall_over(0.9, 0.5)}
    return poses


def stone_golem_poses(_slots):
    # Both fists to the ground: the stone comes up under the hero at the slam.
    attack = {"duration": 1.2, "bones": {
        "arm_front": rot((0, 0), (0.4, 200), (0.55, 95), (1.0, 95), (1.2, 0), curve="InOutQuad"),
        "arm_back": rot((0, 0), (0.4, 180), (0.55, 85), (1.0, 85), (1.2, 0), curve="InOutQuad"),
        "torso": rot((0, 0), (0.4, 10), (0.55, -28), (1.0, -28), (1.2, 0), curve="InOutQuad"),
        "head": rot((0, 0), (0.4, 8), (0.55, -10), (1.0, -10), (1.2, 0)),
        "hip": move((0, 0, 0), (0.4, 0, 2 * PX), (0.55, 0, -3 * PX), (1.0, 0, -3 * PX), (1.2, 0, 0), curve="InOutQuad")},
        "events": [{"time": 0.55, "name": "hit"}]}
    return {"idle": {"duration": 1.8, "bones": idle_cycle(1.8, 3)},
            "walk": {"duration": 1.3, "bones": walk_cycle(1.3, 18, 14, PX)},
            "attack": attack, "hurt": hurt_pose(), "die": fall_over(1.0, 0.5)}


def enderman_poses(_slots):
    # Arm out at the hero, the beam from the hand from the fire event to the end.
    attack = {"duration": 1.4, "bones": {
        "arm_front": rot((0, 0), (0.35, 62), (1.25, 62), (1.4, 0), curve="OutQuad"),
        "arm_back": rot((0, 0), (0.35, -20), (1.4, 0)),
        "head": rot((0, 0), (0.2, -8), (0.35, 4), (1.25, 4), (1.4, 0)),
        "torso": rot((0, 0), (0.35, -6), (1.25, -6), (1.4, 0)),
        "hip": move((0, 0, 0), (0.1, 0, 2 * PX), (0.35, 0, 0), (1.4, 0, 0))},
        "slots": {"head": {"color": [key(0, color="#ffffff"), key(0.3, color="#e0a0ff"), key(1.25, color="#e0a0ff"),
                                     key(1.4, color="#ffffff")]}},
        "events": [{"time": 0.4, "name": "hit"}]}
    return {"idle": {"duration": 1.6, "bones": idle_cycle(1.6, 3)},
            "walk": {"duration": 1.0, "bones": walk_cycle(1.0, 22, 16, PX)},
            "attack": attack, "hurt": hurt_pose(), "die": fall_over(0.9, 1.0)}


def skeleton_poses(_slots):
    # Draw, hold, loose: its only event is the loosing of the arrow.
    attack = {"duration": 0.9, "bones": {
        "arm_front": rot((0, 0), (0.3, 80), (0.9, 0), curve="OutQuad"),
        "arm_back": rot((0, 0), (0.3, 95), (0.5, 95), (0.55, 60), (0.9, 0), curve="OutQuad"),
        "torso": rot((0, 0), (0.3, 6), (0.5, 6), (0.55, -4), (0.9, 0)),
        "head": rot((0, 0), (0.3, 10), (0.9, 0))},
        "events": [{"time": 0.5, "name": "fire"}]}
    return {"idle": {"duration": 1.4, "bones": idle_cycle(1.4, 4)},
            "walk": {"duration": 0.9, "bones": walk_cycle(0.9, 26, 20, PX)},
            "attack": attack, "hurt": hurt_pose(), "die": fall_over(0.8, 0.55)}


def creeper():
    """A body on four feet; the swell blows up the body with a white flash, blasting at its peak."""
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": 5 * PX},
        {"name": "torso", "parent": "body"},
        {"name": "head", "parent": "torso", "y": 12 * PX},
        {"name": "foot_back_l", "parent": "root", "x": -3 * PX, "y": 5 * PX},
        {"name": "foot_back_r", "parent": "root", "x": 3 * PX, "y": 5 * PX},
        {"name": "foot_front_l", "parent": "root", "x": -2 * PX, "y": 5 * PX},
        {"name": "foot_front_r", "parent": "root", "x": 2 * PX, "y": 5 * PX},
    ]
    slots = [{"name": "shadow", "bone": "root", "attachment": "shadow", "color": "#ffffff50"}]
    for f in ("foot_back_l", "foot_back_r"):
        slots.append({"name": f, "bone": f, "attachment": "foot", "color": "#b0b0b0"})
    slots += [{"name": "torso", "bone": "torso", "attachment": "torso"},
              {"name": "head", "bone": "head", "attachment": "head"}]
    for f in ("foot_front_l", "foot_front_r"):
        slots.append({"name": f, "bone": f, "attachment": "foot"})
    skin = {"shadow": {"shadow": {"sprite": "monsters/creeper/shadow", "y": 0.03}},
            "torso": {"torso": {"sprite": "monsters/creeper/torso", "y": 6 * PX}},
            "head": {"head": {"sprite": "monsters/creeper/head", "y": 5 * PX}}}
    for f in ("foot_back_l", "foot_back_r", "foot_front_l", "foot_front_r"):
        skin[f] = {"foot": {"sprite": "monsters/creeper/foot", "y": -3 * PX}}
    walk = {"body": move((0, 0, 0), (0.2, 0, PX), (0.4, 0, 0), (0.6, 0, PX), (0.8, 0, 0)),
            "foot_front_l": rot((0, 25), (0.4, -25), (0.8, 25)),
            "foot_front_r": rot((0, -25), (0.4, 25), (0.8, -25)),
            "foot_back_l": rot((0, -25), (0.4, 25), (0.8, -25)),
            "foot_back_r": rot((0, 25), (0.4, -25), (0.8, 25))}
    swell = {"duration": 1.2, "bones": {
        "torso": scale((0, 1, 1), (0.5, 1.08, 1.05), (0.8, 1.18, 1.12), (1.1, 1.35, 1.25), (1.2, 1.4, 1.3),
                       curve="InQuad"),
        "head": scale((0, 1, 1), (0.8, 1.1, 1.1), (1.1, 1.3, 1.3), (1.2, 1.35, 1.35), curve="InQuad"),
        "body": move((0, 0, 0), (0.3, 0, -PX), (1.2, 0, -PX))},
        "slots": {s: {"color": [key(0, color="#ffffff"), key(0.25, color="#ffffff"), key(0.35, color="#f4f4f4"),
                                key(0.45, color="#ffffff"), key(0.65, color="#f0f0f0"), key(0.75, color="#ffffff"),
                                key(0.9, color="#e8ffe8"), key(1.0, color="#ffffff"), key(1.1, color="#fff8f8")]}
                  for s in ("torso", "head")},
        "events": [{"time": 1.1, "name": "hit"}]}
    # The white pulses of the fuse: slot colours above 1 are not possible, so the flashes are
    # drawn as short jumps of the whole body.
    swell["bones"]["body"] = move((0, 0, 0), (0.3, 0, PX), (0.35, 0, 0), (0.6, 0, PX), (0.65, 0, 0),
                                  (0.85, 0, PX), (0.9, 0, 0), (1.0, 0, PX), (1.05, 0, 0), (1.2, 0, 0), curve=None)
    anims = {
        "idle": {"duration": 1.4, "bones": {"torso": move((0, 0, 0), (0.7, 0, -PX), (1.4, 0, 0)),
                                            "head": rot((0, 0), (0.7, 3), (1.4, 0))}},
        "walk": {"duration": 0.8, "bones": walk},
        "attack": swell,
        "hurt": {"duration": 0.3, "bones": {"torso": rot((0, 10), (0.3, 0), curve="OutQuad"),
                                            "head": rot((0, 12), (0.3, 0), curve="OutQuad")},
                 "slots": flash(["torso", "head"])},
        "die": {"duration": 0.8, "bones": {"body": move((0, 0, 0), (0.55, -0.1, -0.25), curve="InQuad"),
                                           "torso": rot((0, 0), (0.55, 88), curve="InQuad")},
                "slots": fade_out(["shadow"], 0.8)},
    }
    return {"bones": bones, "slots": slots, "skins": {"default": skin}, "animations": anims}


def spider(folder, s):
    """Abdomen and head low over eight thin legs; the bite lunges the head forward."""
    leg_len = (12 * s + 2) * PX
    body_y = max(4, int(7 * s)) * PX
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": body_y},
             {"name": "abdomen", "parent": "body", "x": -4 * s * PX},
             {"name": "head", "parent": "body", "x": 7 * s * PX, "y": -1 * s * PX}]
    legs = []
    for side in ("back", "front"):
        for i, x in enumerate((-5, -2, 1, 4)):
            name = "leg_%s_%d" % (side, i)
            legs.append(name)
            bones.append({"name": name, "parent": "body", "x": x * s * PX, "y": 0,
                          "rotation": (-35 + 22 * i)})
    slots = [{"name": "shadow", "bone": "root", "attachment": "shadow", "color": "#ffffff50"}]
    slots += [{"name": l, "bone": l, "attachment": "leg", "color": "#909090"} for l in legs[:4]]
    slots += [{"name": "abdomen", "bone": "abdomen", "attachment": "body"},
              {"name": "head", "bone": "head", "attachment": "head"}]
    slots += [{"name": l, "bone": l, "attachment": "leg"} for l in legs[4:]]
    skin = {"shadow": {"shadow": {"sprite": "monsters/%s/shadow" % folder, "y": 0.03}},
            "abdomen": {"body": {"sprite": "monsters/%s/body" % folder, "y": 1 * s * PX}},
            "head": {"head": {"sprite": "monsters/%s/head" % folder}}}
    for l in legs:
        skin[l] = {"leg": {"sprite": "monsters/%s/leg" % folder, "y": -leg_len / 2 + PX}}
    walk = {"body": move((0, 0, 0), (0.15, 0, PX), (0.3, 0, 0), (0.45, 0, PX), (0.6, 0, 0))}
    for i, l in enumerate(legs):
        base = -35 + 22 * (i % 4)
        sign = 1 if (i % 2 == 0) == (i < 4) else -1
        walk[l] = rot((0, base + 14 * sign), (0.3, base - 14 * sign), (0.6, base + 14 * sign))
    idle = {"body": move((0, 0, 0), (0.6, 0, -PX * 0.5), (1.2, 0, 0)),
            "abdomen": scale((0, 1, 1), (0.6, 1.04, 1.06), (1.2, 1, 1))}
    bite = {"duration": 0.6, "bones": {
        "head": move((0, 0, 0), (0.2, -2 * s * PX, PX), (0.3, 5 * s * PX, -PX), (0.6, 0, 0), curve="InOutQuad"),
        "body": move((0, 0, 0), (0.2, -PX, PX), (0.3, 3 * s * PX, 0), (0.6, 0, 0), curve="InOutQuad"),
        "leg_front_3": rot((0, 31), (0.2, 70), (0.3, 10), (0.6, 31)),
        "leg_back_3": rot((0, 31), (0.2, 60), (0.3, 15), (0.6, 31))},
        "events": [{"time": 0.3, "name": "hit"}]}
    die = {"duration": 0.8, "bones": {"body": move((0, 0, 0), (0.4, 0, -body_y * 0.6), curve="InQuad")},
           "slots": fade_out(["shadow"], 0.8)}
    for i, l in enumerate(legs):
        die["bones"][l] = rot((0, -35 + 22 * (i % 4)), (0.4, 80 if i % 4 > 1 else -80), curve="OutQuad")
    anims = {"idle": {"duration": 1.2, "bones": idle}, "walk": {"duration": 0.6, "bones": walk}, "attack": bite,
             "hurt": {"duration": 0.3, "bones": {"body": move((0, -2 * PX, PX), (0.3, 0, 0), curve="OutQuad")},
                      "slots": flash(["abdomen", "head"])},
             "die": die}
    return {"bones": bones, "slots": slots, "skins": {"default": skin}, "animations": anims}


def write_skeleton(name, data):
    with open(os.path.join(SKELETONS, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# Sounds: synthesiser recipes, one voice list each.

def noise(duration, release, lowpass, lowpass_end=None, highpass=None, volume=1.0, attack=None):
    v = {"wave": "noise", "duration": duration, "env": {"release": release}, "lowpass": lowpass}
    if attack:
        v["env"]["attack"] = attack
    if lowpass_end:
        v["lowpassEnd"] = lowpass_end
    if highpass:
        v["highpass"] = highpass
    if volume != 1.0:
        v["volume"] = volume
    return v


def tone(wave, freq, freq_end, duration, release, volume=1.0, **extra):
    v = {"wave": wave, "freq": freq, "freqEnd": freq_end, "duration": duration, "env": {"release": release}}
    if volume != 1.0:
        v["volume"] = volume
    v.update(extra)
    return v


SOUND_RECIPES = {
    "golem_attack": ("Golem slam: a heavy thud with grinding stone.", 0.6,
                     [tone("sine", 90, 40, 0.15, 0.25), noise(0.08, 0.2, 1200, 300, volume=0.6)]),
    "golem_stone": ("A stone bursting out of the ground: cracking rock over a deep rumble.", 0.6,
                    [noise(0.25, 0.3, 2500, 400, volume=0.7, attack=0.01), tone("sine", 70, 35, 0.3, 0.3),
                     tone("square", 180, 90, 0.05, 0.08, 0.25, duty=0.25)]),
    "golem_hurt": ("Golem hit: a dull knock on stone.", 0.5,
                   [noise(0.03, 0.1, 1800, 500), tone("triangle", 160, 110, 0.06, 0.1, 0.6)]),
    "golem_die": ("Golem falls apart: a long crumbling rumble.", 0.6,
                  [noise(0.5, 0.6, 1500, 150, attack=0.02), tone("sine", 80, 30, 0.5, 0.4, 0.8)]),
    "spider_attack": ("Spider bite: a quick hiss and a click.", 0.45,
                      [noise(0.06, 0.08, 6000, 3000, highpass=2000), tone("square", 900, 500, 0.02, 0.03, 0.4, duty=0.125)]),
    "spider_hurt": ("Spider hit: a chittering squeak.", 0.45,
                    [tone("square", 1400, 1900, 0.05, 0.05, 0.6, duty=0.25), noise(0.03, 0.05, 5000, highpass=1500, volume=0.4)]),
    "spider_die": ("Spider dies: a falling screech.", 0.45,
                   [tone("square", 1800, 400, 0.25, 0.15, 0.5, duty=0.25), noise(0.1, 0.1, 4000, 800, volume=0.4)]),
    "creeper_hurt": ("Creeper hit: a rustle of leaves.", 0.45,
                     [noise(0.06, 0.1, 3500, 1200, highpass=600)]),
    "creeper_die": ("Creeper falls: a soft papery crumple.", 0.45,
                    [noise(0.2, 0.2, 2500, 500, highpass=300), tone("triangle", 220, 120, 0.1, 0.1, 0.4)]),
    "enderman_attack": ("Enderman's beam: a warbling hum rising into a zap.", 0.4,
                        [tone("square", 300, 1200, 0.3, 0.2, 0.6, duty=0.5, lowpass=3000),
                         tone("sine", 600, 2400, 0.3, 0.2, 0.5)]),
    "enderman_hurt": ("Enderman hit: a reversed, wobbling groan.", 0.45,
                      [tone("triangle", 180, 320, 0.12, 0.08), noise(0.03, 0.05, 2000, volume=0.3)]),
    "enderman_die": ("Enderman fades away: a long sinking wobble.", 0.45,
                     [tone("triangle", 420, 70, 0.6, 0.3), tone("sine", 840, 140, 0.6, 0.3, 0.4)]),
    "skeleton_attack": ("Skeleton looses an arrow: a string twang and a whoosh.", 0.45,
                        [tone("triangle", 700, 180, 0.06, 0.06), noise(0.08, 0.08, 3000, 900, highpass=400, volume=0.5)]),
    "skeleton_hurt": ("Skeleton hit: rattling bones.", 0.45,
                      [noise(0.02, 0.03, 7000, highpass=2500), tone("square", 1100, 900, 0.02, 0.02, 0.4, duty=0.125),
                       noise(0.02, 0.04, 6000, highpass=2500, volume=0.7)]),
    "skeleton_die": ("Skeleton collapses: a clatter of bones.", 0.45,
                     [noise(0.3, 0.15, 7000, 2500, highpass=1800), tone("square", 900, 500, 0.15, 0.08, 0.3, duty=0.125)]),
}


def write_sounds():
    for name, (comment, level, voices) in SOUND_RECIPES.items():
        with open(os.path.join(SOUNDS, name + ".json"), "w") as f:
            json.dump({"comment": comment, "level": level, "voices": voices}, f, indent=1)
            f.write("\n")


def main():
    write_sounds()
    golem_art("golem", "S", "D", "L", "O", "g")
    golem_art("golem_stone", "A", "E", "S", "M", "m")
    stone_art()
    spider_art("spider", 1.0)
    spider_art("small_spider", 0.5)
    creeper_art()
    enderman_art()
    skeleton_art()

    for folder, name, poses in (("golem", "golem", golem_poses("hit")),
                                ("golem_stone", "golem_stone", stone_golem_poses)):
        parts = {k: "monsters/%s/%s" % (folder, k) for k in ("head", "torso", "arm", "leg", "shadow")}
        write_skeleton(name, humanoid(name, parts, {"leg": 10, "torso": 14, "head": 11, "arm": 19, "hipx": 5,
                                                    "shoulder": 9}, poses))
    ender = {k: "monsters/enderman/" + v for k, v in
             (("head", "head"), ("torso", "torso"), ("arm", "limb"), ("leg", "limb"), ("shadow", "shadow"))}
    write_skeleton("enderman", humanoid("enderman", ender, {"leg": 21, "torso": 12, "head": 10, "arm": 21,
                                                            "hipx": 2, "shoulder": 3}, enderman_poses))
    skel = {k: "monsters/skeleton/" + v for k, v in
            (("head", "head"), ("torso", "torso"), ("arm", "bone"), ("leg", "bone"), ("shadow", "shadow"))}
    skel["extra"] = {"bone": "bow", "parent": "arm_front", "y": -11 * PX, "sprite": "monsters/skeleton/bow",
                     "ax": 1 * PX, "rotation": 90}
    write_skeleton("skeleton", humanoid("skeleton", skel, {"leg": 13, "torso": 10, "head": 10, "arm": 13,
                                                           "hipx": 2, "shoulder": 2}, skeleton_poses))
    write_skeleton("creeper", creeper())
    write_skeleton("spider", spider("spider", 1.0))
    write_skeleton("small_spider", spider("small_spider", 0.5))


if __name__ == "__main__":
    main()
