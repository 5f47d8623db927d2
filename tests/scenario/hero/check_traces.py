#!/usr/bin/env python3
"""Checks the hero's traces of the test-room runs: check_traces.py SCENARIO TRACE_FILE.

Each scenario is one input script of scripts/; the trace holds one JSON object per frame. Frames
last 1/60 s and physics steps 0.02 s, so a frame holds zero or one step: the checks look at what
the frames show, not at step counts."""
import json
import os
import sys

DRIVE = 8.8038  # vertical speed after a drive step: 9 units/s less one step of gravity
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def near(a, b, tolerance):
    return abs(a - b) <= tolerance


def runs(frames, status):
    """Index ranges [first, last] of consecutive frames with the status."""
    out, start = [], None
    for i, f in enumerate(frames):
        if f["status"] == status and start is None:
            start = i
        if f["status"] != status and start is not None:
            out.append((start, i - 1))
            start = None
    if start is not None:
        out.append((start, len(frames) - 1))
    return out


def collapsed(frames):
    seq = []
    for f in frames:
        if not seq or seq[-1] != f["status"]:
            seq.append(f["status"])
    return seq


def drive_starts(frames):
    """Frames where a jump's drive began: the vertical speed jumps up to the drive speed."""
    return [i for i in range(1, len(frames))
            if near(frames[i]["vy"], DRIVE, 0.01) and frames[i - 1]["vy"] < DRIVE - 0.3]


def scenario_run(f):
    right = [x for x in f[10:50] if x["status"] == "RUN"]
    check(right and all(x["vx"] == 9 and x["face"] == "RIGHT" and x["touch"] == "GROUND" for x in right),
          "running right is not RUN at 9 units/s facing right on the ground")
    left = [x for x in f[52:80] if x["status"] == "RUN"]
    check(left and all(x["vx"] == -9 and x["face"] == "LEFT" for x in left),
          "running left is not RUN at -9 units/s facing left")
    check(all(x["status"] == "IDLE" and x["vx"] == 0 for x in f[83:]), "the hero does not stop at once")


def scenario_jump(f):
    check(collapsed(f) == ["IDLE", "JUMPBEFOR", "JUMP", "JUMPFALL", "IDLE"],
          "statuses of a jump: %s" % collapsed(f))
    base = f[4]["y"]
    peak = max(x["y"] for x in f)
    check(2.9 <= peak - base <= 3.2, "a ground jump rises %.3f units, not about 3" % (peak - base))
    starts = drive_starts(f)
    check(len(starts) == 1, "one drive expected, saw %d" % len(starts))
    if starts:
        # While driving the speed is held; after 0.2 s gravity scale 3 takes 0.5886 per step.
        held = [x for x in f[starts[0]:] if near(x["vy"], DRIVE, 0.01)]
        check(11 <= len(held) <= 13, "the drive lasted %d frames, not 0.2 s" % len(held))
        rise = held[-1]["y"] - base
        check(near(rise, 10 * DRIVE * 0.02, 0.01), "the drive rose %.3f units, not 1.76" % rise)
    check(near(f[-1]["y"], base, 0.02) and f[-1]["touch"] == "GROUND", "the hero did not land again")


def scenario_double_jump(f):
    starts = drive_starts(f)
    check(len(starts) == 2, "a ground jump and one air jump expected, saw %d drives" % len(starts))
    check(collapsed(f).count("JUMPBEFOR") == 2, "two take-offs expected: %s" % collapsed(f))
    peak = max(x["y"] for x in f) - f[4]["y"]
    check(5.5 <= peak <= 6.5, "a double jump rises %.3f units, not about 6" % peak)
    check(f[55]["touch"] == "AIR", "the third press was not in the air")
    check(f[-1]["touch"] == "GROUND" and f[-1]["status"] == "IDLE", "the hero did not land")


def dash_distance(f, run):
    first, last = run
    return f[last + 1]["x"] - f[first - 1]["x"]


def scenario_dash(f):
    dashes = runs(f, "DASH")
    check(len(dashes) == 3, "three dash runs expected, saw %d" % len(dashes))
    if len(dashes) != 3:
        return
    ground, air, double = dashes
    check(near(dash_distance(f, ground), 7.2, 0.02), "the ground dash covered %.3f" % dash_distance(f, ground))
    check(all(f[i]["vx"] == 36 and f[i]["touch"] == "GROUND" for i in range(ground[0], ground[1] + 1)),
          "the ground dash is not 36 units/s on the ground")
    check(all(f[i]["touch"] == "AIR" for i in range(air[0], air[1] + 1)), "the second dash is not in the air")
    check(near(dash_distance(f, air), 7.2, 0.02), "the air dash covered %.3f" % dash_distance(f, air))
    check(all(f[i]["vx"] == 36 and f[i]["vy"] >= -0.59 for i in range(air[0], air[1] + 1)),
          "the air dash is not flat at 36 units/s")
    sag = f[air[0] - 1]["y"] - f[air[1]]["y"]
    check(0 <= sag <= 0.13, "the air dash sagged %.3f units" % sag)
    d = -dash_distance(f, double)
    check(all(f[i]["face"] == "LEFT" for i in range(double[0], double[1] + 1)), "the turn did not turn the dash")
    # The second press, 5 frames after the first, restarts the full 0.2 s.
    check(7.2 + 4 * 0.72 - 0.02 <= d <= 7.2 + 5 * 0.72 + 0.02, "two dashes in a row covered %.3f" % d)


def scenario_wall(f):
    climb = [x for x in f[150:] if x["status"] == "CLIMB"]
    check(climb and all(x["touch"] == "WALL" and x["vx"] == 0 for x in climb),
          "clinging while holding into the wall should be CLIMB on WALL with nothing written")
    check(f[175]["touch"] == "WALL", "the wall jump was not pressed against the wall")
    starts = [i for i in drive_starts(f) if i > 175]
    check(bool(starts), "the wall jump did not drive")
    if starts:
        i = starts[0]
        check(near(f[i]["vx"], -9, 0.01), "the wall jump's first step is vx %.3f, not -9" % f[i]["vx"])
        away = min(x["x"] for x in f[i:i + 14])
        check(f[175]["x"] - away >= 0.5, "the wall jump carried the hero only %.3f off" % (f[175]["x"] - away))
        check(f[i]["face"] == "RIGHT", "the wall jump turned the hero")


def scenario_ledge(f):
    on_step = [i for i, x in enumerate(f) if x["touch"] == "GROUND" and near(x["y"], 2.015, 0.02)]
    check(bool(on_step), "the hero never stood on the step")
    if not on_step:
        return
    left = next((i for i in range(on_step[-1], len(f)) if f[i]["touch"] == "AIR"), None)
    check(left is not None and left < 115, "the hero did not walk off the step before the press")
    check(f[115]["touch"] == "AIR", "the press was not in the air")
    check(not [i for i in drive_starts(f) if i > on_step[-1]], "a jump was left after a double jump")
    check(f[-1]["touch"] == "GROUND" and near(f[-1]["y"], 0.015, 0.02), "the hero did not land on the floor")


def scenario_attack_creep(f):
    attack = [x for x in f[22:] if x["status"] == "ATTACK1"]
    check(len(attack) >= 5 and all(x["vx"] == 3 for x in attack), "attacking while running is not 3 units/s")
    check(any(x["status"] == "RUN" and x["vx"] == 9 for x in f[attack and 40 or 0:]),
          "the hero does not run again after the attack")


def scenario_keys_and_touch(f):
    check(any(x["status"] == "RUN" and x["vx"] == 9 for x in f[5:16]), "D does not run")
    seq = [x["status"] for x in f]
    check("JUMPBEFOR" in seq[40:60], "Space does not jump")
    check("JUMPBEFOR" in seq[100:115], "a tap on the jump button does not jump")
    check("DASH" in seq[160:175], "X does not dash")


def main():
    name, path = sys.argv[1], sys.argv[2]
    if not os.path.exists(path):
        print("%s: no trace was written (is the hero in the test room?)" % name)
        return 1
    with open(path) as trace:
        frames = [json.loads(line) for line in trace if line.strip()]
    if not frames:
        print("%s: the trace is empty (no hero in the test room?)" % name)
        return 1
    for i, x in enumerate(frames):
        if x["frame"] != frames[0]["frame"] + i:
            print("%s: frame %d is missing or repeated" % (name, frames[0]["frame"] + i))
            return 1
    try:
        globals()["scenario_" + name](frames)
    except IndexError:
        failures.append("the trace ends early (%d frames)" % len(frames))
    for what in failures:
        print("%s: %s" % (name, what))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
