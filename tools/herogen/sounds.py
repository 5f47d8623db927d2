#!/usr/bin/env python3
"""Writes the synthesiser recipes of the hero's weapons and wall grab into assets/sounds/.

Run from anywhere:  python3 tools/herogen/sounds.py
Only the files named here are written; the output is committed.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOUNDS = os.path.join(ROOT, "assets", "sounds")

# Sword grades: the ring of the blade climbs with the grade; the finisher is heavier and longer.
SWORDS = {"normal": 1400, "good": 1650, "vip": 1950, "legand": 2300}
BOWS = {"normal": 900, "good": 1050, "vip": 1250, "legand": 1500}


def sword(grade, ring, hit):
    weight = [1.0, 1.15, 1.5][hit - 1]
    return {
        "comment": f"Sword ({grade}) swing {hit}: a swish with the blade's ring"
                   + (", the finisher heavier." if hit == 3 else "."),
        "level": 0.5,
        "voices": [
            {"wave": "noise", "duration": round(0.05 * weight, 3), "env": {"attack": 0.01, "release": round(0.08 * weight, 3)},
             "lowpass": 1200 + 300 * hit, "lowpassEnd": 7000, "highpass": 500, "resonance": 2.0},
            {"wave": "metal", "freq": ring * 6, "duration": 0.02, "env": {"release": round(0.12 * weight, 3)},
             "highpass": 1500, "volume": 0.25},
            {"wave": "square", "duty": 0.25, "freq": int(ring * (1 + 0.12 * (hit - 1))), "freqEnd": int(ring * 0.8),
             "duration": 0.02, "env": {"release": round(0.1 * weight, 3)}, "lowpass": 7000, "volume": 0.18},
        ] + ([{"wave": "square", "duty": 0.25, "freq": 260, "freqEnd": 110, "duration": 0.08, "env": {"release": 0.06},
               "lowpass": 1600, "volume": 0.3}] if hit == 3 else []),
    }


def bow(grade, pitch):
    return {
        "comment": f"Bow ({grade}): a string snap diving fast, brighter for better bows.",
        "level": 0.45,
        "voices": [
            {"wave": "triangle", "freq": pitch, "freqEnd": pitch // 4, "duration": 0.06, "env": {"release": 0.05}},
            {"wave": "noise", "duration": 0.03, "env": {"release": 0.06}, "lowpass": 2500, "lowpassEnd": 600,
             "highpass": 300, "volume": 0.5},
        ],
    }


RECIPES = {
    "get_sword": {
        "comment": "Sword in hand: a rising metallic shing.",
        "level": 0.5,
        "voices": [
            {"wave": "noise", "duration": 0.12, "env": {"attack": 0.05, "release": 0.1}, "lowpass": 2000,
             "lowpassEnd": 9000, "highpass": 1500, "resonance": 3.0, "volume": 0.5},
            {"wave": "square", "duty": 0.25, "freq": 1200, "freqEnd": 2400, "duration": 0.12,
             "env": {"release": 0.2}, "lowpass": 8000, "volume": 0.3},
        ],
    },
    "get_bow": {
        "comment": "Bow in hand: a wooden creak and a plucked string.",
        "level": 0.45,
        "voices": [
            {"wave": "saw", "freq": 140, "freqEnd": 180, "duration": 0.1, "env": {"attack": 0.03, "release": 0.05},
             "lowpass": 900, "volume": 0.4},
            {"wave": "triangle", "freq": 660, "duration": 0.04, "env": {"decay": 0.05, "sustain": 0.4, "release": 0.2},
             "volume": 0.6},
        ],
    },
    "wall_grab": {
        "comment": "Grabbing a wall: a short scuff of gloves on stone.",
        "level": 0.3,
        "voices": [
            {"wave": "noise", "duration": 0.05, "env": {"attack": 0.005, "release": 0.06}, "lowpass": 2200,
             "highpass": 300, "volume": 0.8},
            {"wave": "triangle", "freq": 160, "freqEnd": 90, "duration": 0.03, "env": {"release": 0.04}, "volume": 0.5},
        ],
    },
}


def main():
    recipes = dict(RECIPES)
    for grade, ring in SWORDS.items():
        for hit in (1, 2, 3):
            recipes[f"sword_{grade}_{hit}"] = sword(grade, ring, hit)
    for grade, pitch in BOWS.items():
        recipes[f"bow_{grade}"] = bow(grade, pitch)
    for name, recipe in recipes.items():
        with open(os.path.join(SOUNDS, name + ".json"), "w") as f:
            json.dump(recipe, f, indent=2)
            f.write("\n")
    print("wrote", len(recipes), "recipes")


if __name__ == "__main__":
    main()
