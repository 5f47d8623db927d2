#include "autoplay/hero_pilot.h"

#include <algorithm>
#include <cmath>

#include "autoplay/level_grid.h"

namespace game {

namespace {

int Sign(float v, float deadZone) {
    return v > deadZone ? 1 : v < -deadZone ? -1 : 0;
}

// Rows the ground rises in column x before the hero fits on it, from feet row `row`; 99 when
// it does not within `limit` rows.
int Rise(const LevelGrid& grid, int x, int row, int limit) {
    for (int k = 0; k <= limit; ++k)
        if (grid.Fits(x, row + k) && (k == 0 || grid.StandsOn(x, row + k))) return k;
    return 99;
}

// No safe ground straight below in column x from feet row `row`.
bool Unsafe(const LevelGrid& grid, int x, int row) {
    return grid.Landing(x, row) < 0;
}

}  // namespace

void HeroPilot::Reset() {
    lastJump_ = lastDash_ = lastAttack_ = -100;
    stuckSince_ = 0;
    stuckX_ = 0;
    lastAxis_ = 0;
}

PilotCommand HeroPilot::Decide(const LevelGrid& grid, const HeroView& hero, engine::Vec2 goal,
                               const FoeView* foe, int frame) {
    PilotCommand out;
    if (!foe || !Fight(grid, hero, *foe, frame, out)) Navigate(grid, hero, goal, frame, out);
    lastAxis_ = Sign(out.axis, 0.5f);
    return out;
}

bool HeroPilot::Engage(const LevelGrid& grid, const HeroView& hero, const FoeView& foe, int frame,
                       PilotCommand& out) {
    const bool acted = Fight(grid, hero, foe, frame, out);
    if (acted) lastAxis_ = Sign(out.axis, 0.5f);
    return acted;
}

bool HeroPilot::Fight(const LevelGrid& grid, const HeroView& hero, const FoeView& foe, int frame,
                      PilotCommand& out) {
    const float dx = foe.position.x - hero.position.x, dy = foe.position.y - hero.position.y;
    const int toward = Sign(dx, 0.1f) != 0 ? Sign(dx, 0.1f) : hero.face;
    const bool close = InReach(hero, foe, toward);
    // Hurt and about to be hit: dash out of reach, away from the blow.
    if (close && foe.attacking && hero.heartShare < dodgeBelow && hero.grounded) {
        out.axis = static_cast<float>(-toward);
        if (hero.face == -toward &&
            !Unsafe(grid, grid.Column(hero.position.x - 3.f * toward), grid.Row(hero.position.y + 0.05f)))
            Dash(frame, out);
        return true;
    }
    bool inRange = close;
    int every = attackEvery;
    if (!inRange && hero.bow && std::fabs(dy) < 0.8f && std::fabs(dx) < bowReach) {
        // A clear line on the hero's level: no solid tile between at chest height.
        const int row = grid.Row(hero.position.y + 1.f);
        inRange = true;
        for (int x = grid.Column(hero.position.x), end = grid.Column(foe.position.x); x != end; x += toward)
            if (grid.Solid(x, row)) inRange = false;
        every = shotEvery;
    }
    if (!inRange || !hero.grounded) return false;
    if (hero.face != toward) {
        // Running turns the hero on the ground.
        out.axis = static_cast<float>(toward);
        return true;
    }
    out.axis = 0;
    if (frame - lastAttack_ >= every) {
        out.attack = true;
        lastAttack_ = frame;
    }
    return true;
}

bool HeroPilot::InReach(const HeroView& hero, const FoeView& foe, int toward) const {
    const float dx = foe.position.x - hero.position.x, dy = foe.position.y - hero.position.y;
    if (foe.body.width <= 0) return std::fabs(dx) < meleeReach && std::fabs(dy) < meleeHeight;
    // The hit circle against the body's box: the nearest point of the box within the radius.
    const float cx = hero.position.x + hero.reachCentre.x * static_cast<float>(toward);
    const float cy = hero.position.y + hero.reachCentre.y;
    const float nx = std::clamp(cx, foe.body.xMin(), foe.body.xMax());
    const float ny = std::clamp(cy, foe.body.yMin(), foe.body.yMax());
    return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) <= hero.reachRadius * hero.reachRadius;
}

void HeroPilot::Navigate(const LevelGrid& grid, const HeroView& hero, engine::Vec2 goal, int frame,
                         PilotCommand& out) {
    const engine::Vec2 p = hero.position;
    const int dir = Sign(goal.x - p.x, arrival);
    const int col = grid.Column(p.x), row = grid.Row(p.y + 0.05f);
    const float goalAbove = goal.y - p.y;

    // Headway: a hero that has not moved for a while jumps (and flies) to get past.
    if (dir == 0 || std::fabs(p.x - stuckX_) > 0.5f) {
        stuckX_ = p.x;
        stuckSince_ = frame;
    }
    const bool stuck = frame - stuckSince_ > stuckFrames;

    if (dir == 0) {
        out.axis = 0;
        // A goal overhead (a pickup on a platform): jump up to it.
        if (goalAbove > 1.2f) {
            if (hero.grounded || (hero.airJumpLeft && hero.velocity.y < 0.5f && p.y < goal.y))
                Jump(frame, out);
        }
        return;
    }
    out.axis = static_cast<float>(dir);
    const int next = grid.Column(p.x + 0.7f * static_cast<float>(dir));
    const bool wallAhead = grid.Solid(next, row) || grid.Solid(next, row + 1);
    const int rise = wallAhead ? Rise(grid, next, row, 12) : 0;

    if (hero.grounded) {
        const bool gapAhead = !wallAhead && Unsafe(grid, next, row);
        if (wallAhead || gapAhead || stuck || (goalAbove > 2.f && std::fabs(goal.x - p.x) < 2.5f)) {
            // Run-up: leave the ground from the last safe tile so the arc carries across.
            Jump(frame, out);
        }
        return;
    }

    // In the air.
    if (hero.onWall && wallAhead && rise > 1) {
        // Climb: jump off the wall and come back to it, a jump's height at a time.
        if (hero.velocity.y <= 0.5f) Jump(frame, out);
        return;
    }
    const bool overNothing = Unsafe(grid, col, row) && Unsafe(grid, next, row);
    const bool needHeight = (wallAhead && rise > 0) || (stuck && hero.velocity.y <= 0);
    if ((needHeight || overNothing) && hero.velocity.y <= 0.5f && hero.airJumpLeft) {
        Jump(frame, out);
        return;
    }
    if ((overNothing || (stuck && frame - stuckSince_ > 2 * stuckFrames)) && hero.velocity.y <= 0.5f &&
        !wallAhead) {
        // Level flight: each dash holds the height for a moment; chained, they cross any gap.
        if (!TurnInAir(hero, dir, out)) Dash(frame, out);
    }
}

bool HeroPilot::TurnInAir(const HeroView& hero, int dir, PilotCommand& out) {
    if (hero.face == dir) return false;
    // The turn press comes when the axis leaves centre: centre it for a frame first.
    out.axis = lastAxis_ == dir ? 0.f : static_cast<float>(dir);
    return true;
}

void HeroPilot::Jump(int frame, PilotCommand& out) {
    if (frame - lastJump_ < 4) return;
    out.jump = true;
    lastJump_ = frame;
}

void HeroPilot::Dash(int frame, PilotCommand& out) {
    // Every other frame: a press needs its release frame before the next one reads as new.
    if (frame - lastDash_ < 2) return;
    out.dash = true;
    lastDash_ = frame;
}

}  // namespace game
