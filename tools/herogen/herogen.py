#!/usr/bin/env python3
"""Generates the hero's skeleton (assets/skeletons/hero.json) and its part sprites
(assets/sprites/hero/*.txt) from the skin portraits of the shop (assets/sprites/items/skin_NN.txt)
and the weapon icons, so the 34 looks stay consistent with the icons the player buys.

Run from anywhere:  python3 tools/herogen/herogen.py
The output is committed; run it again after changing a portrait, a colour table or a pose here.

Units: sprite pixels (16 px = 1 world unit), y up, the root bone at the feet; angles in degrees,
counter-clockwise. A limb at 0 hangs straight down; a positive angle swings it forward (the
figure faces +x). The torso leans forward with negative angles.
"""
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
PPU = 16.0

# Darker shade of each palette colour, for the far arm and leg.
SHADE = {
    "W": "w", "w": "L", "L": "S", "S": "D", "D": "E", "C": "B", "c": "C", "B": "b", "b": "E",
    "R": "r", "r": "E", "O": "R", "Y": "s", "y": "d", "s": "d", "d": "N", "G": "g", "g": "D",
    "l": "G", "N": "n", "n": "K", "T": "N", "t": "T", "p": "t", "P": "r", "M": "m", "F": "y",
    "m": "E", "A": "D", "E": "K", "K": "K",
}


def load_frame(path):
    """Rows of the first frame of a pixel-art file."""
    rows, started = [], False
    for line in open(path).read().splitlines():
        if line.startswith("frame:"):
            if started:
                break
            started = True
            continue
        if started and line.strip() and not line.startswith("#"):
            rows.append(line.strip())
    return rows


def crop(rows):
    """Rows cut to the box of non-transparent pixels, and the box (left, top, width, height)."""
    ys = [y for y, r in enumerate(rows) if r.strip(".")]
    xs = [x for r in rows for x, ch in enumerate(r) if ch != "."]
    left, right, top, bottom = min(xs), max(xs), ys[0], ys[-1]
    return [r[left:right + 1] for r in rows[top:bottom + 1]], (left, top, right - left + 1, bottom - top + 1)


# The body below each portrait's head. shirt/accent/face come from the portrait itself;
# these say what a 16x16 portrait cannot show: sleeves, hands, belt, trousers, boots, cape, pack.
LOOKS = {
    "skin_hero": dict(pants="b", boots="N", belt="N"),
    "skin_farmer": dict(sleeve="R", pants="B", boots="N", belt="B"),
    "skin_miner": dict(pants="D", boots="n", belt="y", pack="S"),
    "skin_lumberjack": dict(pants="b", boots="n", belt="n"),
    "skin_fisher": dict(pants="y", boots="y", belt="K"),
    "skin_knight": dict(hands="S", pants="L", boots="S", belt="y"),
    "skin_archer": dict(pants="N", boots="n", belt="N", pack="T"),
    "skin_pirate": dict(pants="D", boots="K", belt="K", cape="r"),
    "skin_ninja": dict(hands="D", pants="D", boots="K", belt="R"),
    "skin_samurai": dict(pants="K", boots="D", belt="Y"),
    "skin_astronaut": dict(hands="L", pants="W", boots="L", belt="C", pack="L"),
    "skin_king": dict(pants="r", boots="y", belt="y", cape="R"),
    "skin_scout": dict(pants="N", boots="n", belt="N", pack="g"),
    "skin_creeper_hoodie": dict(pants="g", boots="D", belt="g"),
    "skin_desert_nomad": dict(sleeve="Y", pants="s", boots="N", belt="N"),
    "skin_snow_ranger": dict(hands="W", pants="b", boots="W", belt="W", cape="W"),
    "skin_enderman_suit": dict(hands="K", pants="K", boots="E", belt="P"),
    "skin_skeleton_suit": dict(hands="W", pants="L", boots="W", belt="K"),
    "skin_golem_armor": dict(hands="L", pants="L", boots="S", belt="G"),
    "skin_witch_hunter": dict(pants="D", boots="K", belt="L", cape="D"),
    "skin_dragon_slayer": dict(hands="Y", pants="r", boots="R", belt="Y", cape="O"),
    "skin_chef": dict(pants="D", boots="K", belt="L"),
    "skin_santa": dict(hands="W", pants="R", boots="K", belt="K"),
    "skin_wizard": dict(pants="b", boots="N", belt="Y", cape="B"),
    "skin_robot": dict(hands="L", pants="S", boots="D", belt="C"),
    "skin_zombie": dict(hands="G", pants="b", boots="D", belt="b"),
    "skin_viking": dict(pants="N", boots="n", belt="L", cape="R"),
    "skin_cowboy": dict(pants="B", boots="N", belt="y"),
    "skin_detective": dict(pants="n", boots="K", belt="K", cape="N"),
    "skin_diver": dict(hands="Y", pants="g", boots="Y", belt="Y", pack="Y"),
    "skin_clown": dict(hands="W", pants="Y", boots="R", belt="R"),
    "skin_ghost": dict(hands="W", pants="W", boots="w", belt="w"),
    "skin_alien": dict(hands="l", pants="r", boots="l", belt="l"),
    "skin_legend_gold": dict(hands="y", pants="y", boots="Y", belt="R", cape="R"),
}

# --- parts ------------------------------------------------------------------------------------


def box(width, height, fill):
    """A filled rectangle with a one-pixel dark outline."""
    rows = ["K" * width]
    rows += ["K" + fill * (width - 2) + "K" for _ in range(height - 2)]
    rows.append("K" * width)
    return rows


def set_px(rows, x, y, ch):
    r = rows[y]
    rows[y] = r[:x] + ch + r[x + 1:]


# Part sizes in pixels; with the head the figure stands about 32 px (two tiles) tall.
LEG_H, TORSO_H, ARM_H = 11, 11, 10


def torso(shirt, accent, belt, pants):
    rows = box(10, TORSO_H, shirt)
    for y in range(2, TORSO_H - 4):
        set_px(rows, 3, y, accent)
        set_px(rows, 6, y, accent)
    rows[TORSO_H - 4] = "K" + belt * 8 + "K"
    rows[TORSO_H - 3] = "K" + pants * 8 + "K"
    rows[TORSO_H - 2] = "K" + pants * 8 + "K"
    return rows


def arm(sleeve, hands):
    rows = box(4, ARM_H, sleeve)
    rows[ARM_H - 3] = "K" + hands * 2 + "K"
    rows[ARM_H - 2] = "K" + hands * 2 + "K"
    return rows


def leg(pants, boots):
    rows = box(4, LEG_H, pants)
    for y in range(LEG_H - 4, LEG_H - 1):
        rows[y] = "K" + boots * 2 + "K"
    return rows


def foot_forward(rows):
    """Boot toe pointing forward: one pixel wider at the bottom of a 4-wide leg."""
    out = [r + "." for r in rows]
    boot = rows[-2][1]
    out[-3] = rows[-3][:3] + boot + "K"
    out[-2] = rows[-2][:3] + boot + "K"
    out[-1] = "K" * 5
    return out


def cape(colour):
    rows = box(6, 13, colour)
    for y in range(3, 12, 3):
        set_px(rows, 2, y, SHADE.get(colour, colour))
    return rows


def pack(colour):
    rows = box(4, 7, colour)
    set_px(rows, 1, 2, SHADE.get(colour, colour))
    set_px(rows, 1, 4, SHADE.get(colour, colour))
    return rows


def shade(rows):
    return ["".join(SHADE.get(ch, ch) if ch not in ".K" else ch for ch in r) for r in rows]


def sword(blade, edge, guard, grip):
    """A vertical sword, tip up: 5 px wide, 17 px tall."""
    rows = ["..K..", ".K" + blade + "K."]
    # A glint of the edge colour every few rows along the blade.
    rows += [".K" + (blade if i % 4 else edge) + "K." for i in range(10)]
    rows += ["K" + guard * 3 + "K", "KKKKK", ".K" + grip + "K.", ".K" + grip + "K.", ".K" + grip + "K.",
             ".KKK."]
    return rows


def bow(limb, tips):
    """A vertical bow, 7 px wide and 17 tall: an outlined limb bowing right, a thin string."""
    height = 17
    half = (height - 1) / 2
    rows = []
    for y in range(height):
        # The limb's distance from the string, widest at the grip.
        x = 1 + round(3.2 * (1 - ((y - half) / half) ** 2))
        row = ["."] * 7
        if 0 < y < height - 1:
            row[0] = "W"
        row[x - 1] = "K"
        row[x] = tips if y in (0, height - 1, height // 2) else limb
        row[x + 1] = "K"
        rows.append("".join(row))
    return rows


def frame_text(rows):
    return "\n".join(rows)


# --- skeleton layout --------------------------------------------------------------------------

BONES = [
    dict(name="root"),
    dict(name="hips", parent="root", y=LEG_H),
    dict(name="torso", parent="hips"),
    dict(name="head", parent="torso", y=TORSO_H - 2),
    dict(name="cape", parent="torso", x=-5, y=TORSO_H - 2),
    dict(name="pack", parent="torso", x=-5, y=TORSO_H - 5),
    dict(name="arm_back", parent="torso", x=-1, y=TORSO_H - 3),
    dict(name="arm_front", parent="torso", x=1, y=TORSO_H - 3),
    dict(name="hand", parent="arm_front", y=-(ARM_H - 2)),
    dict(name="leg_back", parent="hips", x=-2),
    dict(name="leg_front", parent="hips", x=2),
]

# Back to front.
SLOTS = [
    ("cape", "cape"), ("pack", "pack"), ("arm_back", "arm_back"), ("leg_back", "leg_back"),
    ("leg_front", "leg_front"), ("torso", "torso"), ("head", "head"), ("weapon", "hand"),
    ("arm_front", "arm_front"),
]

# Frame index of each part inside a skin's sprite file.
PARTS = ["head", "head_side", "torso", "arm_back", "arm_front", "leg_back", "leg_front", "cape", "pack"]


def attachment(sprite, frame, rows, x, y, rotation=0):
    a = {"sprite": sprite, "frame": frame, "x": round(x / PPU, 4), "y": round(y / PPU, 4)}
    if rotation:
        a["rotation"] = rotation
    return a


def profile_head(rows, face=None):
    """The portrait's head turned to face +x: the near eye and mouth at the front, the far eye
    under the back of the head, and a nose one pixel past the front outline."""
    rows = [list(r) for r in rows]
    width, height = len(rows[0]), len(rows)
    # The face is the colour most of the lower half is drawn in.
    counts = {}
    for r in rows[height // 2:height - 1]:
        for ch in r[1:-1]:
            if ch not in ".K":
                counts[ch] = counts.get(ch, 0) + 1
    face = max(counts, key=counts.get) if counts else face
    # The eyes: the first row with marks on both sides of a bare middle.
    mid = width // 2

    def has_eyes(r):
        filled = [x for x, ch in enumerate(r) if ch != "."]
        marks = [x for x in range(filled[0] + 2, filled[-1] - 1) if r[x] != face] if filled else []
        return r[mid - 1] == face and r[mid] == face and any(x < mid for x in marks) and any(
            x >= mid for x in marks)

    eye_row = next((y for y in range(2, height - 2) if has_eyes(rows[y])), height // 2)
    back_cols = max(2, round(width * 0.4))
    # The back of the head takes the colour just above the eyes at the back (hair, helmet, hood).
    above = rows[eye_row - 1] if eye_row > 0 else rows[eye_row]
    start = next((x for x, ch in enumerate(above) if ch != "."), 0)
    back = next((ch for ch in above[start + 1:start + back_cols + 1] if ch not in ".K"), face)
    for y in range(eye_row, len(rows)):
        r = rows[y]
        inner = [x for x, ch in enumerate(r) if ch != "."]
        if len(inner) < 4:
            continue
        left, right = inner[0], inner[-1]
        # Mouth and other marks below the eyes move to just behind the front outline.
        if y > eye_row:
            marks = [x for x in range(left + 1, right) if r[x] not in (face, "K", back)]
            for x in marks:
                r[x] = face
            if marks and right - 2 > left:
                r[right - 2] = "n" if face != "n" else "K"
        for x in range(left + 1, min(left + 1 + back_cols, right)):
            if y == eye_row or r[x] == face or y < eye_row + 3:
                r[x] = back
    # An ear where the face meets the back of the head, when the back is bare skin.
    if back == face and eye_row + 1 < len(rows):
        rows[eye_row + 1][1 + back_cols - 1] = SHADE.get(face, face)
    # The nose: one pixel past the front outline, on the row under the eyes.
    out = ["".join(r) + "." for r in rows]
    ny = eye_row + 1
    if ny < len(out) - 1 and out[ny][width - 1] == "K" and out[ny][width - 2] == face:
        row = out[ny]
        out[ny] = row[:width - 1] + face + "K"
        out[ny - 1] = out[ny - 1][:width] + ("K" if out[ny - 1][width - 1] == "K" else ".")
        out[ny + 1] = out[ny + 1][:width] + ("K" if out[ny + 1][width - 1] == "K" else ".")
    if all(r[-1] == "." for r in out):
        out = [r[:-1] for r in out]
    return out


def build_skin(name, icon_rows, look):
    """The sprite frames of one character skin and its attachments."""
    head_rows, (left, top, width, height) = crop(icon_rows[:12])
    shirt, accent = icon_rows[13][3], icon_rows[13][6]
    face = icon_rows[7][4]
    sleeve = look.get("sleeve", shirt)
    hands = look.get("hands", face)
    parts = {
        "head": head_rows,
        "head_side": profile_head(head_rows, face),
        "torso": torso(shirt, accent, look["belt"], look["pants"]),
        "arm_back": shade(arm(sleeve, hands)),
        "arm_front": arm(sleeve, hands),
        "leg_back": shade(foot_forward(leg(look["pants"], look["boots"]))),
        "leg_front": foot_forward(leg(look["pants"], look["boots"])),
    }
    if "cape" in look:
        parts["cape"] = cape(look["cape"])
    if "pack" in look:
        parts["pack"] = pack(look["pack"])
    sprite = "hero/" + name
    # Head: the portrait's bottom row overlaps the torso's top outline.
    centre_x = left + width / 2 - 8
    places = {
        "head": (centre_x, height / 2 - 1),
        # The profile keeps the portrait's columns; a nose widens it by one to the front.
        "head_side": (centre_x + (len(parts["head_side"][0]) - width) / 2, height / 2 - 1),
        # The torso's bottom outline overlaps the hips by a pixel; limbs hang from their joints.
        "torso": (0, TORSO_H / 2 - 1),
        "arm_back": (0, -ARM_H / 2 + 1),
        "arm_front": (0, -ARM_H / 2 + 1),
        "leg_back": (0.5, -LEG_H / 2),
        "leg_front": (0.5, -LEG_H / 2),
        "cape": (0, -6.5),
        "pack": (0, 0),
    }
    attachments = {}
    frames = []
    for part in PARTS:
        if part not in parts:
            continue
        frames.append((part, parts[part]))
        x, y = places[part]
        slot = "head" if part == "head_side" else part
        attachments.setdefault(slot, {})[part] = attachment(sprite, len(frames) - 1, parts[part], x, y)
    return frames, attachments


WEAPONS = {
    # nameSkin: kind, icon
    "weapon_sword_normal": ("sword", "sword_normal"),
    "weapon_sword_good": ("sword", "sword_good"),
    "weapon_sword_vip": ("sword", "sword_vip"),
    "weapon_sword_legand": ("sword", "sword_legand"),
    "weapon_bow_normal": ("bow", "bow_normal"),
    "weapon_bow_good": ("bow", "bow_good"),
    "weapon_bow_vip": ("bow", "bow_vip"),
    "weapon_bow_legand": ("bow", "bow_legand"),
}


def build_weapon(name, kind, icon):
    rows = load_frame(os.path.join(ASSETS, "sprites", "items", icon + ".txt"))
    sprite = "hero/" + name
    if kind == "sword":
        # Colours read from the icon: blade light and edge on the diagonal, guard and grip near the hilt.
        blade, edge = rows[4][10], rows[4][11]
        guard, grip = rows[9][3], rows[12][2]
        art = sword(blade, edge, guard, grip)
        # Held in the fist across the arm: the blade points along the hand bone's x axis; the grip
        # (2 px from the pommel) sits in the fist, the guard just clear of the arm's outline.
        length = len(art)
        return [("weapon", art)], {"weapon": {"weapon": attachment(sprite, 0, art, length / 2 - 2.5 + 1.5, 0, -90)}}
    # Colours read from the icon: the limb beside the grip, and the grip and tips.
    art = bow(rows[6][3], rows[2][8])
    # Stands across the arm, held at its middle: the limb bulges towards the target (the
    # picture's right), the string runs by the body.
    return [("weapon", art)], {"weapon": {"weapon": attachment(sprite, 0, art, 0, 1, -90)}}


def write_sprite(name, frames, comment):
    path = os.path.join(ASSETS, "sprites", name + ".txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("# " + comment + " (generated by tools/herogen/herogen.py)\n")
        f.write("palette: game\n")
        for part, rows in frames:
            f.write("# " + part + "\n")
            f.write("frame:\n" + frame_text(rows) + "\n")


# --- animations -------------------------------------------------------------------------------


def R(*keys):
    """Rotate keys: (time, angle[, curve])."""
    return {"rotate": [dict(time=k[0], angle=k[1], **({"curve": k[2]} if len(k) > 2 else {})) for k in keys]}


def T(*keys):
    """Translate keys in pixels: (time, x, y[, curve])."""
    return {"translate": [dict(time=k[0], x=round(k[1] / PPU, 4), y=round(k[2] / PPU, 4),
                               **({"curve": k[3]} if len(k) > 3 else {})) for k in keys]}


def S(*keys):
    return {"scale": [dict(time=k[0], x=k[1], y=k[2], **({"curve": k[3]} if len(k) > 3 else {})) for k in keys]}


def merge(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


def anim(duration, bones, events=(), slots=None):
    a = {"duration": duration, "bones": bones}
    if slots:
        a["slots"] = slots
    if events:
        a["events"] = [dict(time=t, name=n) for t, n in events]
    return a


HIT = "hit"        # impact event of every attack
STEP = "footstep"  # footstep event of the run

FLASH_SLOTS = ["head", "torso", "arm_back", "arm_front", "leg_back", "leg_front"]


def flash(colour, duration):
    return {s: {"color": [dict(time=0, color=colour), dict(time=duration, color="#ffffff")]} for s in FLASH_SLOTS}


def swing(duration, wind, strike, hit_time, follow=None, torso=(0, -10, 8), extra=None, hand=None):
    """A one-arm swing of the front arm: wind-up angle, strike angle, back to rest."""
    wind_t = round(hit_time * 0.5, 3)
    follow = strike - 20 if follow is None else follow
    bones = {
        "arm_front": R((0, 0), (wind_t, wind, "OutQuad"), (hit_time, strike, "OutCubic"),
                       (round(hit_time + (duration - hit_time) * 0.5, 3), follow), (duration, 0, "InOutSine")),
        "arm_back": R((0, 0), (hit_time, -35, "OutQuad"), (duration, 0)),
        "torso": R((0, torso[0]), (wind_t, torso[2]), (hit_time, torso[1], "OutCubic"), (duration, 0)),
        "head": R((0, 0), (hit_time, -6), (duration, 0)),
        "leg_front": R((0, 0), (hit_time, 18), (duration, 0)),
        "leg_back": R((0, 0), (hit_time, -14), (duration, 0)),
    }
    if hand:
        bones["hand"] = R(*hand)
    if extra:
        for bone, keys in extra.items():
            bones[bone] = merge(bones.get(bone, {}), keys)
    return anim(duration, bones, [(hit_time, HIT)])


def animations():
    A = {}
    A["idle"] = anim(1.0, {
        "hips": T((0, 0, 0), (0.5, 0, -0.6, "InOutSine"), (1.0, 0, 0, "InOutSine")),
        "torso": R((0, 0), (0.5, 2, "InOutSine"), (1.0, 0, "InOutSine")),
        "head": R((0, 0), (0.5, -3, "InOutSine"), (1.0, 0, "InOutSine")),
        "arm_front": R((0, 4), (0.5, -2, "InOutSine"), (1.0, 4, "InOutSine")),
        "arm_back": R((0, -4), (0.5, 2, "InOutSine"), (1.0, -4, "InOutSine")),
        "hand": R((0, 40)),
        "cape": R((0, -2), (0.5, -5, "InOutSine"), (1.0, -2, "InOutSine")),
    })
    A["run"] = anim(0.5, {
        "hips": T((0, 0, 0), (0.125, 0, 1.2, "OutSine"), (0.25, 0, 0, "InSine"), (0.375, 0, 1.2, "OutSine"),
                  (0.5, 0, 0, "InSine")),
        "torso": R((0, -10)),
        "head": R((0, 6), (0.25, 4), (0.5, 6)),
        "leg_front": R((0, 40), (0.25, -40, "InOutSine"), (0.5, 40, "InOutSine")),
        "leg_back": R((0, -40), (0.25, 40, "InOutSine"), (0.5, -40, "InOutSine")),
        "arm_front": R((0, -45), (0.25, 50, "InOutSine"), (0.5, -45, "InOutSine")),
        "arm_back": R((0, 50), (0.25, -45, "InOutSine"), (0.5, 50, "InOutSine")),
        "hand": R((0, 40)),
        "cape": R((0, -30), (0.125, -38, "InOutSine"), (0.25, -30, "InOutSine"), (0.375, -38, "InOutSine"),
                  (0.5, -30, "InOutSine")),
    }, [(0.02, STEP), (0.27, STEP)])
    A["jump_before"] = anim(0.12, {
        "hips": T((0, 0, 0), (0.06, 0, -2.5, "OutQuad"), (0.12, 0, 1, "InQuad")),
        "torso": R((0, 0), (0.06, -12), (0.12, 4)),
        "leg_front": R((0, 0), (0.06, 25), (0.12, 10)),
        "leg_back": R((0, 0), (0.06, -20), (0.12, -10)),
        "arm_front": R((0, 0), (0.06, -50), (0.12, 150, "OutQuad")),
        "arm_back": R((0, 0), (0.06, -40), (0.12, 130, "OutQuad")),
        "hand": R((0, 40)),
    })
    A["jump"] = anim(0.4, {
        "torso": R((0, 5)),
        "head": R((0, -6)),
        "leg_front": R((0, 40), (0.2, 34, "InOutSine"), (0.4, 40, "InOutSine")),
        "leg_back": R((0, -18), (0.2, -12, "InOutSine"), (0.4, -18, "InOutSine")),
        "arm_front": R((0, 160), (0.2, 150, "InOutSine"), (0.4, 160, "InOutSine")),
        "arm_back": R((0, 135), (0.2, 145, "InOutSine"), (0.4, 135, "InOutSine")),
        "hand": R((0, 20)),
        "cape": R((0, 15), (0.2, 10, "InOutSine"), (0.4, 15, "InOutSine")),
    })
    A["fall"] = anim(0.4, {
        "torso": R((0, -4)),
        "head": R((0, 8)),
        "leg_front": R((0, 15), (0.2, -5, "InOutSine"), (0.4, 15, "InOutSine")),
        "leg_back": R((0, -10), (0.2, 12, "InOutSine"), (0.4, -10, "InOutSine")),
        "arm_front": R((0, 115), (0.1, 135, "InOutSine"), (0.2, 110, "InOutSine"), (0.3, 140, "InOutSine"),
                       (0.4, 115, "InOutSine")),
        "arm_back": R((0, 100), (0.1, 80, "InOutSine"), (0.2, 105, "InOutSine"), (0.3, 85, "InOutSine"),
                      (0.4, 100, "InOutSine")),
        "hand": R((0, 20)),
        "cape": R((0, -150), (0.2, -160, "InOutSine"), (0.4, -150, "InOutSine")),
    })
    # Facing the wall it clings to (the wall is ahead, on +x): hands up on it, feet pressed.
    A["climb"] = anim(0.3, {
        "hips": T((0, 0, 0), (0.15, 1, 0, "OutQuad")),
        "torso": R((0, 0), (0.15, -6, "OutQuad")),
        "head": R((0, 0), (0.15, 10, "OutQuad")),
        "arm_front": R((0, 90), (0.15, 150, "OutBack"), (0.3, 145)),
        "arm_back": R((0, 80), (0.15, 130, "OutBack"), (0.3, 128)),
        "leg_front": R((0, 0), (0.15, 40, "OutQuad")),
        "leg_back": R((0, 0), (0.15, 20, "OutQuad")),
        "hand": R((0, 20)),
    })
    A["dash"] = anim(0.2, {
        "hips": T((0, 0, -1)),
        "torso": R((0, -28)),
        "head": R((0, 18)),
        "arm_front": R((0, -75), (0.1, -85), (0.2, -75)),
        "arm_back": R((0, -65), (0.1, -55), (0.2, -65)),
        "leg_front": R((0, 20)),
        "leg_back": R((0, -55), (0.1, -60), (0.2, -55)),
        "hand": R((0, 0)),
        "cape": R((0, -62), (0.1, -70), (0.2, -62)),
    })
    # Falls onto its back and stays down.
    A["die"] = anim(0.9, {
        "root": merge(R((0, 0), (0.1, -8, "OutQuad"), (0.5, 88, "OutBounce")),
                      T((0, 0, 0), (0.5, -4, 3, "OutBounce"))),
        "head": R((0, 0), (0.2, 20), (0.5, -10, "OutBounce")),
        "arm_front": R((0, 0), (0.3, 150), (0.5, 100, "OutBounce")),
        "arm_back": R((0, 0), (0.3, 130), (0.5, 80, "OutBounce")),
        "leg_front": R((0, 0), (0.3, 40), (0.5, 10, "OutBounce")),
        "leg_back": R((0, 0), (0.3, 30), (0.5, 5, "OutBounce")),
        "hand": R((0, 40)),
    }, slots=flash("#ff6060", 0.4))
    A["hurt"] = anim(0.3, {
        "hips": T((0, 0, 0), (0.05, -2, 0, "OutQuad"), (0.3, 0, 0, "InOutSine")),
        "torso": R((0, 0), (0.05, 16, "OutQuad"), (0.3, 0, "InOutSine")),
        "head": R((0, 0), (0.05, 14, "OutQuad"), (0.3, 0, "InOutSine")),
        "arm_front": R((0, 0), (0.05, -45, "OutQuad"), (0.3, 0, "InOutSine")),
        "arm_back": R((0, 0), (0.05, 50, "OutQuad"), (0.3, 0, "InOutSine")),
        "leg_front": R((0, 0), (0.05, 15), (0.3, 0)),
        "hand": R((0, 40)),
    }, slots=flash("#ff5050", 0.3))
    A["win"] = anim(1.2, {
        "root": T((0, 0, 0), (0.15, 0, 0, "Linear"), (0.35, 0, 7, "OutQuad"), (0.55, 0, 0, "InQuad"),
                  (1.2, 0, 0)),
        "hips": T((0, 0, 0), (0.15, 0, -2, "OutQuad"), (0.3, 0, 0), (0.55, 0, -2), (0.7, 0, 0, "OutQuad")),
        "arm_front": R((0, 0), (0.3, 175, "OutBack"), (0.6, 155, "InOutSine"), (0.8, 180, "InOutSine"),
                       (1.0, 155, "InOutSine"), (1.2, 175, "InOutSine")),
        "arm_back": R((0, 0), (0.3, -30), (1.2, -25)),
        "leg_front": R((0, 0), (0.35, 30), (0.55, 0), (1.2, 0)),
        "leg_back": R((0, 0), (0.35, -20), (0.55, 0), (1.2, 0)),
        "head": R((0, 0), (0.35, -8), (0.8, 6, "InOutSine"), (1.2, -4, "InOutSine")),
        "hand": R((0, 80)),
    })
    # Knocked flat, dazed, back up.
    A["stun"] = anim(0.9, {
        "root": merge(R((0, 0), (0.15, 84, "OutQuad"), (0.6, 84), (0.9, 0, "InOutQuad")),
                      T((0, 0, 0), (0.15, -3, 3, "OutQuad"), (0.6, -3, 3), (0.9, 0, 0, "InOutQuad"))),
        "head": R((0, 0), (0.15, -15), (0.3, 10, "InOutSine"), (0.45, -10, "InOutSine"), (0.6, 10, "InOutSine"),
                  (0.9, 0)),
        "arm_front": R((0, 0), (0.15, 120), (0.6, 110), (0.9, 0)),
        "arm_back": R((0, 0), (0.15, 100), (0.6, 95), (0.9, 0)),
        "leg_front": R((0, 0), (0.15, 30), (0.6, 25), (0.9, 0)),
        "hand": R((0, 40)),
    }, slots=flash("#ff5050", 0.25))

    # Bare hands: jab, cross with the far arm, uppercut with a hop.
    A["attack_hand_1"] = anim(0.25, {
        "arm_front": R((0, -20), (0.07, 95, "OutCubic"), (0.15, 90), (0.25, 0, "InOutSine")),
        "arm_back": R((0, 10), (0.07, -30), (0.25, 0)),
        "torso": R((0, 4), (0.07, -12, "OutCubic"), (0.25, 0)),
        "leg_front": R((0, 0), (0.07, 22), (0.25, 0)),
        "leg_back": R((0, 0), (0.07, -18), (0.25, 0)),
        "hand": R((0, 40)),
    }, [(0.07, HIT)])
    A["attack_hand_2"] = anim(0.25, {
        "arm_back": R((0, -25), (0.07, 100, "OutCubic"), (0.15, 95), (0.25, 0, "InOutSine")),
        "arm_front": R((0, 20), (0.07, -40), (0.25, 0)),
        "torso": R((0, 6), (0.07, -16, "OutCubic"), (0.25, 0)),
        "leg_front": R((0, 0), (0.07, 26), (0.25, 0)),
        "leg_back": R((0, 0), (0.07, -22), (0.25, 0)),
        "hand": R((0, 40)),
    }, [(0.07, HIT)])
    A["attack_hand_3"] = anim(0.35, {
        "root": T((0, 0, 0), (0.05, 0, -1), (0.12, 2, 4, "OutQuad"), (0.35, 0, 0, "InQuad")),
        "arm_front": R((0, -40), (0.05, -60), (0.12, 170, "OutCubic"), (0.22, 160), (0.35, 0, "InOutSine")),
        "arm_back": R((0, 0), (0.12, -50), (0.35, 0)),
        "torso": R((0, 8), (0.12, -6, "OutCubic"), (0.35, 0)),
        "leg_front": R((0, 0), (0.12, 30), (0.35, 0)),
        "leg_back": R((0, 0), (0.12, -35), (0.35, 0)),
        "hand": R((0, 40)),
    }, [(0.12, HIT)])

    # Swords: each grade has its own combo.
    A["attack_sword_normal_1"] = swing(0.3, 175, 30, 0.14, hand=[(0, 60), (0.14, 20), (0.3, 40)])
    A["attack_sword_normal_2"] = swing(0.3, -40, 140, 0.14, follow=150, hand=[(0, 0), (0.14, 60), (0.3, 40)])
    A["attack_sword_normal_3"] = swing(0.4, -30, 90, 0.18, follow=95, torso=(0, -20, 10),
                                       hand=[(0, 40), (0.18, 90), (0.4, 40)],
                                       extra={"hips": T((0, 0, 0), (0.18, 3, 0, "OutQuad"), (0.4, 0, 0))})
    A["attack_sword_good_1"] = swing(0.26, 170, 20, 0.12, hand=[(0, 70), (0.12, 20), (0.26, 40)])
    A["attack_sword_good_2"] = swing(0.26, 10, 160, 0.12, follow=150, hand=[(0, 0), (0.12, 70), (0.26, 40)])
    A["attack_sword_good_3"] = swing(0.38, 190, 10, 0.16, torso=(0, -18, 12),
                                     hand=[(0, 80), (0.16, 10), (0.38, 40)],
                                     extra={"root": T((0, 0, 0), (0.08, 1, 3, "OutQuad"), (0.16, 3, 0, "InQuad"),
                                                      (0.38, 0, 0))})
    A["attack_sword_vip_1"] = swing(0.3, 185, 15, 0.13, torso=(0, -14, 10), hand=[(0, 80), (0.13, 10), (0.3, 40)],
                                    extra={"hips": T((0, 0, 0), (0.13, 2, 0), (0.3, 0, 0))})
    A["attack_sword_vip_2"] = swing(0.3, -50, 175, 0.13, follow=165, torso=(0, -10, 6),
                                    hand=[(0, -10), (0.13, 80), (0.3, 40)],
                                    extra={"hips": T((0, 0, 0), (0.13, 2, 1), (0.3, 0, 0))})
    A["attack_sword_vip_3"] = swing(0.42, 200, 0, 0.2, torso=(0, -22, 14), hand=[(0, 90), (0.2, 0), (0.42, 40)],
                                    extra={"root": T((0, 0, 0), (0.1, 0, 5, "OutQuad"), (0.2, 4, 0, "InQuad"),
                                                     (0.42, 0, 0))})
    A["attack_sword_legend_1"] = swing(0.28, 180, 25, 0.12, torso=(0, -14, 10),
                                       hand=[(0, 70), (0.12, 15), (0.28, 40)])
    A["attack_sword_legend_2"] = swing(0.28, -45, 170, 0.12, follow=160, hand=[(0, -10), (0.12, 75), (0.28, 40)])
    # The finisher spins the whole figure once before the blow lands.
    A["attack_sword_legend_3"] = swing(0.5, 95, 95, 0.26, follow=60, torso=(0, -16, 0),
                                       hand=[(0, 40), (0.26, 90), (0.5, 40)],
                                       extra={"root": merge(S((0, 1, 1), (0.06, -1, 1), (0.12, 1, 1), (0.18, -1, 1),
                                                              (0.24, 1, 1)),
                                                            T((0, 0, 0), (0.12, 0, 6, "OutQuad"), (0.24, 3, 0, "InQuad"),
                                                              (0.5, 0, 0)))})
    # Bow: raise, draw with the far hand, loose on the event.
    A["attack_bow"] = anim(0.4, {
        "arm_front": R((0, 0), (0.08, 90, "OutQuad"), (0.32, 90), (0.4, 0, "InOutSine")),
        "arm_back": R((0, 0), (0.08, 95, "OutQuad"), (0.2, 75, "InOutSine"), (0.22, 95, "OutQuad"),
                      (0.32, 90), (0.4, 0, "InOutSine")),
        "hand": R((0, 40), (0.08, 0), (0.32, 0), (0.4, 40)),
        "torso": R((0, 0), (0.08, 4), (0.22, 8), (0.26, 2), (0.4, 0)),
        "leg_front": R((0, 0), (0.08, 15), (0.4, 0)),
        "leg_back": R((0, 0), (0.08, -10), (0.4, 0)),
    }, [(0.22, HIT)])
    # On a wall (facing it): one hand holds on, the other strikes behind, away from the wall.
    A["climb_attack"] = anim(0.3, {
        "hips": T((0, 1, 0)),
        "torso": R((0, -6), (0.1, 10, "OutCubic"), (0.3, -6)),
        "head": R((0, 10), (0.1, -10), (0.3, 10)),
        "arm_back": R((0, 128)),
        "arm_front": R((0, 145), (0.05, 60, "OutQuad"), (0.1, -100, "OutCubic"), (0.2, -95), (0.3, 145, "InOutSine")),
        "leg_front": R((0, 40)),
        "leg_back": R((0, 20), (0.1, -30), (0.3, 20)),
        "hand": R((0, 20)),
    }, [(0.1, HIT)])
    A["climb_attack_weapon"] = anim(0.34, {
        "hips": T((0, 1, 0)),
        "torso": R((0, -6), (0.12, 12, "OutCubic"), (0.34, -6)),
        "head": R((0, 10), (0.12, -12), (0.34, 10)),
        "arm_back": R((0, 128)),
        "arm_front": R((0, 145), (0.06, 190, "OutQuad"), (0.12, -80, "OutCubic"), (0.22, -90), (0.34, 145, "InOutSine")),
        "leg_front": R((0, 40)),
        "leg_back": R((0, 20), (0.12, -25), (0.34, 20)),
        "hand": R((0, 20), (0.12, 90), (0.34, 20)),
    }, [(0.12, HIT)])
    # Side-on whenever the hero moves or fights; facing the viewer when standing, winning or down.
    front = {"idle", "win", "die", "stun"}
    for name, a in A.items():
        a.setdefault("slots", {}).setdefault("head", {})["attachment"] = [
            dict(time=0, name="head" if name in front else "head_side")]
    return A


def main():
    catalogue = {}
    for fn in sorted(os.listdir(os.path.join(ASSETS, "Items"))):
        m = re.fullmatch(r"skin_(\d+)\.json", fn)
        if m:
            d = json.load(open(os.path.join(ASSETS, "Items", fn)))
            catalogue[d["nameSpine"]] = d["icon"]
    missing = set(catalogue) ^ set(LOOKS)
    if missing:
        raise SystemExit("skins without a look or without a catalogue entry: " + ", ".join(sorted(missing)))

    skins = {}
    for name in sorted(catalogue):
        icon_rows = load_frame(os.path.join(ASSETS, "sprites", catalogue[name] + ".txt"))
        frames, attachments = build_skin(name, icon_rows, LOOKS[name])
        write_sprite("hero/" + name, frames, "Hero skin " + name + ": one frame per body part")
        skins[name] = attachments
    for name, (kind, icon) in WEAPONS.items():
        frames, attachments = build_weapon(name, kind, icon)
        write_sprite("hero/" + name, frames, "Hero weapon " + name)
        skins[name] = attachments

    bones = []
    for b in BONES:
        out = {"name": b["name"]}
        if "parent" in b:
            out["parent"] = b["parent"]
        if "x" in b:
            out["x"] = round(b["x"] / PPU, 4)
        if "y" in b:
            out["y"] = round(b["y"] / PPU, 4)
        bones.append(out)
    slots = [{"name": s, "bone": b, "attachment": s} for s, b in SLOTS]
    data = {"bones": bones, "slots": slots, "skins": skins, "animations": animations()}
    path = os.path.join(ASSETS, "skeletons", "hero.json")
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print("wrote", path, "with", len(skins), "skins and", len(data["animations"]), "animations")


if __name__ == "__main__":
    main()
