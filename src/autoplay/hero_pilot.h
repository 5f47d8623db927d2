#pragma once

#include "platform/core/math.h"

namespace game {

class LevelGrid;

// What the built-in player reads of the hero each frame (never writes).
struct HeroView {
    engine::Vec2 position;  // feet, world units
    engine::Vec2 velocity;  // units per second
    bool grounded = false;  // the ground sensor touches something
    bool onWall = false;    // the wall sensor does and the ground sensor does not
    int face = 1;           // +1 right, -1 left
    bool airJumpLeft = false;
    bool bow = false;      // a bow in hand: it shoots from afar
    float heartShare = 1;  // heart left over full heart
    // The hit area of a bare-hand blow facing right, from the feet (world units); a sword's
    // reaches further, so this is the sure reach.
    engine::Vec2 reachCentre{0.6f, 1.0f};
    float reachRadius = 0.55f;
};

// The enemy nearest the hero, when there is one.
struct FoeView {
    engine::Vec2 position;
    bool attacking = false;
    engine::Rect body;  // its collider's bounds; zero width when unknown
};

// The controls the built-in player works for one frame: the axis "Horizontal" and presses of
// "Jump", "Dash" and "Attack".
struct PilotCommand {
    float axis = 0;
    bool jump = false;
    bool dash = false;
    bool attack = false;
    int face = 0;  // -1 presses "MoveLeft", 1 "MoveRight" (turns, also in the air)
};

// Steers the hero towards a goal across the level grid with the hero's own moves, and fights
// the nearest enemy when it is within reach. Reactive: it looks a tile or two ahead and keeps
// the hero airborne (double jump, then a chain of dashes, which keep it level) until there is
// safe ground under it, so gaps, lava and spikes are flown over; walls are jumped or climbed
// by jumping off them.
class HeroPilot final {
  public:
    // Tuning, world units and frames (60 a second).
    float meleeReach = 1.6f;   // horizontal reach of a hand or sword hit
    float meleeHeight = 1.6f;  // vertical reach of one
    float bowReach = 9;        // an armed bow shoots at foes this close on its level
    float arrival = 0.25f;     // closer than this in x counts as at the goal
    float dodgeBelow = 0.35f;  // heart share under which the hero dashes away from an attack
    int attackEvery = 8;       // frames between attack presses (queues the combo)
    int shotEvery = 20;        // frames between bow shots
    int stuckFrames = 90;      // frames without headway before forcing a jump

    // Forgets the run so far (a new level or a new life).
    void Reset();
    // The frame's controls. `foe` may be null.
    PilotCommand Decide(const LevelGrid& grid, const HeroView& hero, engine::Vec2 goal, const FoeView* foe,
                        int frame);
    // The fight alone: true when the foe is dealt with this frame (struck, faced, dodged).
    bool Engage(const LevelGrid& grid, const HeroView& hero, const FoeView& foe, int frame,
                PilotCommand& out);

  private:
    void Navigate(const LevelGrid& grid, const HeroView& hero, engine::Vec2 goal, int frame,
                  PilotCommand& out);
    bool Fight(const LevelGrid& grid, const HeroView& hero, const FoeView& foe, int frame, PilotCommand& out);
    // Whether a blow struck now towards `toward` lands on the foe.
    bool InReach(const HeroView& hero, const FoeView& foe, int toward) const;
    // Faces `dir` in the air: the turn comes from the axis leaving centre, so centre it a frame.
    bool TurnInAir(const HeroView& hero, int dir, PilotCommand& out);
    void Jump(int frame, PilotCommand& out);
    void Dash(int frame, PilotCommand& out);

    int lastJump_ = -100;
    int lastDash_ = -100;
    int lastAttack_ = -100;
    int stuckSince_ = 0;
    float stuckX_ = 0;
    int lastAxis_ = 0;
};

}  // namespace game
