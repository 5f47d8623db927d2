#!/usr/bin/env python3
"""Plays a level map headless by rule and writes the input script of the run.

    record_run.py BLOCKBLADE MAP.tmj OUT.txt

Each step replays the script so far with a trace and decides the next few frames from the
hero's last state: run right, jump at steps and gaps, stop and fight when the next monster of
the map is near, walk into the door once it opens, then wait for the win and quit. The game is
deterministic, so the written script replays the same run (scenario tests keep these scripts;
record again after a change to the map or to the hero's rules).
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

CHUNK = 8
MAX_FRAMES = 7200
COUNTED = {"Walker", "Heavy", "Quick"}


def read_map(path):
    m = json.load(open(path))
    w, h = m["width"], m["height"]
    solid = next(l for l in m["layers"] if l["name"] == "Solid")["data"]
    objects = [o for l in m["layers"] if l["type"] == "objectgroup" for o in l["objects"]]
    start = next(o for o in objects if o["type"] == "HeroStart")
    sx, sy = start["x"] / 16, start["y"] / 16
    enemies = sorted((o["x"] / 16 - sx) for o in objects if o["type"] in COUNTED)
    door = next((o["x"] / 16 - sx) for o in objects if o["type"] == "Door")

    def ground(col, below_y):
        # World height of the first ground top at or under `below_y` in that column.
        col = int(col + sx)
        if not 0 <= col < w:
            return 99
        for row in range(h):
            top = sy - row
            if solid[row * w + col] and top <= below_y + 0.1:
                return top
        return -99

    return enemies, door, ground


def run(game, map_path, script, frames, work):
    path = os.path.join(work, "s.txt")
    with open(path, "w") as f:
        f.write("\n".join(script + [f"{frames} quit"]) + "\n")
    trace, events = os.path.join(work, "t.jsonl"), os.path.join(work, "e.jsonl")
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)  # every replay starts from a fresh save
    subprocess.run([game, "--headless", "--level", "1", "--map", map_path, "--ads", "nofill", "--seed", "1",
                    "--data-dir", data, "--input", path, "--trace", trace, "--events", events],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    lines = open(trace).read().splitlines()
    evs = [json.loads(l) for l in open(events).read().splitlines()]
    return json.loads(lines[-1]) if lines else None, evs


def main():
    game, map_path, out = sys.argv[1:4]
    enemies, door, ground = read_map(map_path)
    script = ["0 axis Horizontal 0"]
    axis, frame = 0, 0
    fight_since, win_at, last_jump = None, None, -99
    work = tempfile.mkdtemp()

    def set_axis(v):
        nonlocal axis
        if v != axis:
            script.append(f"{frame} axis Horizontal {v}")
            axis = v

    while frame < MAX_FRAMES:
        state, events = run(game, map_path, script, frame + 1, work)
        names = [e["event"] for e in events]
        if "level_win" in names:
            win_at = win_at or frame
            if frame - win_at > 120:
                break
        x, y, kills = state["x"], state["y"], state.get("kills", 0)
        opened = "door_open" in names
        target = enemies[kills] if kills < len(enemies) else None
        near = target is not None and x >= target - 4.5 and not opened
        if near:
            fight_since = frame if fight_since is None else fight_since
            set_axis(0 if frame - fight_since < 150 or (frame - fight_since) % 60 > 12 else 1)
            if frame % 12 == 0:
                script.append(f"{frame} press Attack")
        else:
            fight_since = None
            goal = door if opened else (target if target is not None else door)
            set_axis(1 if x < goal else -1 if x > goal + 0.3 else 0)
            here = ground(x, y)
            ahead = max(ground(x + 1.2, y + 3.2), ground(x + 2.2, y + 3.2))
            gap = ground(x + 1.0, y) < here - 1.0
            stuck = state["touch"] != "AIR" and abs(state["vx"]) < 1 and axis != 0
            if state["touch"] == "GROUND" and frame - last_jump > 20 and (ahead > here + 0.5 or gap or stuck):
                script.append(f"{frame} press Jump")
                last_jump = frame
        frame += CHUNK
    script.append(f"{frame} quit")
    with open(out, "w") as f:
        f.write("# Recorded by record_run.py: plays the map to the door and the win.\n")
        f.write("\n".join(script) + "\n")
    print(f"{out}: {frame} frames, win at {win_at}")
    return 0 if win_at is not None else 1


if __name__ == "__main__":
    sys.exit(main())
