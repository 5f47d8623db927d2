#include "autoplay/auto_player.h"

#include <cmath>
#include <string_view>

#include "data/weapon_data.h"
#include "enemies/bosses/boss_base.h"
#include "enemies/bosses/ghast_attack.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_status.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "level/placed_object.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/raycast_hit2d.h"
#include "platform/physics/rigidbody2d.h"
#include "player/enum_jump_type.h"
#include "player/enum_player_status.h"
#include "player/overlap_circle_all.h"
#include "player/player.h"
#include "player/player_attack.h"
#include "player/player_horizontal.h"
#include "player/player_movement.h"
#include "player/player_vertical.h"

namespace game {

namespace {

constexpr std::string_view kHazards[] = {"Spike",     "SpikeDie",   "Lava",   "Laser",
                                         "SwordDown", "MovingMace", "FireRay"};

engine::Vec2 Where(const engine::GameObject& go) {
    const engine::Vec3 p = go.transform()->position();
    return {p.x, p.y};
}

bool Alive(const engine::GameObject& go) {
    const EnemyBase* enemy = go.GetComponent<EnemyBase>();
    return go.activeInHierarchy() && enemy && enemy->CurStatus() != EnemyStatus::DIE && enemy->curHeart > 0;
}

}  // namespace

void AutoPlayer::OnEndFrame() {
    const int frame = engine::Time::frameCount();
    feed_.Begin(frame + 1);
    InGameManager* manager = InGameManager::HasInstance() ? InGameManager::Instance() : nullptr;
    Player* hero = manager ? manager->GetPlayer() : nullptr;
    const EnumPlayerStatus status = hero ? hero->CurStatus().TypeStatus : EnumPlayerStatus::NONE;
    const bool outOfPlay = !hero || status == EnumPlayerStatus::DIE || status == EnumPlayerStatus::WIN;
    if (screens_.Update(frame, outOfPlay, feed_) || outOfPlay) {
        feed_.SetAxis("Horizontal", 0);
        pilot_.Reset();
        return;
    }
    LevelMap* map = manager->GetLevelMap();
    if (!map) return;
    if (surveyed_.Get() != map) Survey(*map);
    Steer(frame);
}

void AutoPlayer::Survey(LevelMap& map) {
    surveyed_ = &map;
    pilot_.Reset();
    grid_.Build(map.bounds, engine::LayerMask::GetMask({"Ground"}));
    planner_.Cancel();
    lastPlan_ = -1000;
    things_.clear();
    for (PlacedObject* placed : engine::FindObjectsOfType<PlacedObject>()) {
        Thing t;
        t.object = placed->gameObject();
        const std::string_view type = placed->type;
        if (placed->counted || placed->gameObject()->GetComponent<EnemyBase>()) {
            t.kind = Kind::Enemy;
        } else if (type == "Coin" || type == "BigCoin") {
            t.kind = Kind::Pickup;
        } else if (type == "Apple") {
            t.kind = Kind::Apple;
        } else if (type == "Weapon") {
            t.kind = Kind::Weapon;
        } else if (type == "Door") {
            t.kind = Kind::Door;
        } else {
            for (std::string_view h : kHazards)
                if (type == h) t.kind = Kind::Hazard;
        }
        if (t.kind == Kind::Hazard) {
            // Where it can hurt: every collider it has, as placed.
            for (const engine::Collider2D* c :
                 placed->gameObject()->GetComponentsInChildren<engine::Collider2D>())
                grid_.MarkHazard(c->bounds());
        }
        if (t.kind != Kind::Other && t.kind != Kind::Hazard) things_.push_back(t);
    }
    // The graph of where the hero can go from where it stands now, hazards kept out of it. A map
    // played again (a restart, the next run of a test map) keeps the graph it had.
    Player* hero = InGameManager::Instance()->GetPlayer();
    if (hero && (!planner_.Ready() || !(grid_ == plannedGrid_))) {
        planner_.Build(grid_, Where(*hero->gameObject()));
        plannedGrid_ = grid_;
    }
}

engine::Vec2 AutoPlayer::GhastSpot(const GhastAttack& ghast, const engine::Rect& body,
                                   engine::Vec2 fallback) const {
    // It glides to a wall, spits there and hangs dazed: wait where a blow reaches it at that
    // wall, under its far edge on ground as high as its belly allows. Gliding, it heads the way
    // it moves; at a wall it has already turned away from it.
    const EnemyBase* boss = ghast.enemyBase;
    if (!boss || !boss->display || body.width <= 0) return fallback;
    const float facing = boss->display->right().x < 0 ? -1.f : 1.f;
    float heading = -facing;
    if (ghast.CurAttackStatus == GhastAttack::Status::MOVE) {
        const float vx = boss->rg2D ? boss->rg2D->velocity().x : 0.f;
        heading = std::fabs(vx) > 0.1f ? (vx < 0 ? -1.f : 1.f) : facing;
    }
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(body.center(), {heading, 0}, 100, engine::LayerMask::GetMask({"Ground"}));
    if (!hit) return fallback;
    const float farEdge = hit.point.x - heading * (ghastWallGap + body.width);
    const float wantX = farEdge + heading * 0.2f;
    // Feet low enough to stand under it, high enough for the hit circle's top to reach it.
    const float top = body.yMin() - 0.2f, low = body.yMin() - 1.5f;
    const int c0 = grid_.Column(wantX);
    int bestCol = -1, bestRow = -1;
    for (int d = 0; d <= 6 && bestCol < 0; ++d) {
        for (int c : {c0 + d * static_cast<int>(-heading), c0 + d * static_cast<int>(heading)}) {
            for (int r = grid_.Row(low); r <= grid_.Row(top); ++r) {
                const float feet = grid_.CellBottomY(r);
                if (feet < low || feet > top || !grid_.Safe(c, r)) continue;
                bestCol = c;
                bestRow = r;
                break;
            }
            if (bestCol >= 0) break;
        }
    }
    if (bestCol < 0) return fallback;
    const float x = bestCol == c0 ? wantX : grid_.CellCentreX(bestCol);
    return {x, grid_.CellBottomY(bestRow)};
}

bool AutoPlayer::FollowRoute(const HeroView& hero, EnumJumpType jump, engine::Vec2 goal, int frame,
                             PilotCommand& out) {
    if (!planner_.Ready()) return false;
    // Headway: the nearest the hero came to this goal, and when.
    const float away = std::fabs(goal.x - hero.position.x) + std::fabs(goal.y - hero.position.y);
    const float moved = std::fabs(goal.x - headwayGoal_.x) + std::fabs(goal.y - headwayGoal_.y);
    if (moved > replanShift || away < headwayBest_ - 0.75f) {
        headwayBest_ = away;
        headwayGoal_ = goal;
        headwayFrame_ = frame;
    }
    const int stalled = frame - headwayFrame_;
    if (frame < plannerOffUntil_) return false;
    if (!routeFirst && !planner_.Active() && stalled <= routeStuckFrames) return false;
    // Routes that bring the goal no nearer (a wall the grid does not hold, a flight that keeps
    // failing, a foe behind a hazard) leave the goal to the reactive pilot for a while.
    if (stalled > (routeFirst ? 1 : 2) * routeStuckFrames) {
        planner_.Cancel();
        plannerOffUntil_ = frame + routeRestFrames;
        headwayBest_ = 1e9f;
        return false;
    }
    // Physics steps run so far, and the step that first uses what is fed now (read in the next
    // frame's Update, used from the fixed steps of the frame after).
    const int64_t step = engine::Time::kFixedStepMicros;
    const int64_t now = engine::Time::gameMicros();
    const int64_t next = now + static_cast<int64_t>(std::lround(engine::Time::deltaTime() * 1e6f));
    const int64_t stepsDone = now / step, stepsAtFeed = next / step;
    const float shift = std::fabs(goal.x - plannedGoal_.x) + std::fabs(goal.y - plannedGoal_.y);
    if (planner_.Active() && shift > replanShift && hero.grounded) planner_.Cancel();
    if (!planner_.Active()) {
        if (!hero.grounded || frame - lastPlan_ < planEvery) return false;
        lastPlan_ = frame;
        plannedGoal_ = goal;
        if (!planner_.Plan(hero.position, jump, engine::Rect{goal.x - 0.5f, goal.y, 1, 1.5f})) return false;
    }
    return planner_.Drive(hero, stepsDone, stepsAtFeed, out);
}

void AutoPlayer::Steer(int frame) {
    InGameManager* manager = InGameManager::Instance();
    Player* hero = manager->GetPlayer();
    const PlayerMovement* movement = hero->gameObject()->GetComponent<PlayerMovement>();
    const PlayerHorizontal* horizontal = hero->playerHorizontal;
    const PlayerVertical* vertical = hero->playerVertical;

    HeroView view;
    view.position = Where(*hero->gameObject());
    if (const engine::Rigidbody2D* body = hero->RG2D()) view.velocity = body->velocity();
    if (movement) {
        view.grounded = movement->PlayerTourch() == PlayerTourch::GROUND;
        view.onWall = movement->PlayerTourch() == PlayerTourch::WALL;
    }
    view.face = horizontal && horizontal->PlayerFace() == DirHorizontal::LEFT ? -1 : 1;
    view.airJumpLeft = !vertical || vertical->JumpInfo().TypeJump != EnumJumpType::JUMP_II;
    view.bow = hero->Weapon && hero->Weapon->GetTypeWeapon() == TypeWeapon::LONG;
    if (const PlayerAttack* attack = hero->playerAttack; attack && attack->circleAttackHand) {
        const engine::Vec3 at = attack->circleAttackHand->transform()->localPosition();
        view.reachCentre = {std::fabs(at.x), at.y};
        view.reachRadius = attack->circleAttackHand->lookRadius;
    }
    view.heartShare = hero->OriginHeart() > 0
                          ? static_cast<float>(hero->curHeart) / static_cast<float>(hero->OriginHeart())
                          : 1.f;

    // The nearest live enemy (counted on the level's own reckoning: ahead or behind alike).
    FoeView foe;
    const FoeView* nearest = nullptr;
    const engine::GameObject* foeObject = nullptr;
    float best = 1e9f;
    const engine::GameObject* door = nullptr;
    Thing* pickup = nullptr;
    float bestPickup = 1e9f;
    for (Thing& t : things_) {
        engine::GameObject* go = t.object.Get();
        if (!go) continue;
        const engine::Vec2 at = Where(*go);
        const float dx = at.x - view.position.x, dy = at.y - view.position.y;
        switch (t.kind) {
            case Kind::Enemy:
                if (Alive(*go) && std::fabs(dx) + 2 * std::fabs(dy) < best) {
                    best = std::fabs(dx) + 2 * std::fabs(dy);
                    foe.position = at;
                    const EnemyBase* enemy = go->GetComponent<EnemyBase>();
                    foe.attacking = enemy->CurStatus() == EnemyStatus::ATTACK;
                    foe.body = enemy->col2D ? enemy->col2D->bounds() : engine::Rect{};
                    nearest = &foe;
                    foeObject = go;
                }
                break;
            case Kind::Door:
                door = go;
                break;
            case Kind::Pickup:
            case Kind::Apple:
            case Kind::Weapon: {
                if (!go->activeInHierarchy()) break;
                if (t.kind == Kind::Apple && view.heartShare >= 0.95f) break;
                if (t.kind == Kind::Weapon && hero->Weapon) break;
                if (t.chasedFrames > static_cast<int>(pickupPatience * 60)) break;
                if (std::fabs(dx) > pickupDetour || dy < -1.5f || dy > 5.f) break;
                const float d = std::fabs(dx) + std::fabs(dy);
                if (d < bestPickup) {
                    bestPickup = d;
                    pickup = &t;
                }
                break;
            }
            default:
                break;
        }
    }

    // Goal: a pickup close by, else the nearest enemy, else the door.
    engine::Vec2 goal = view.position;
    const bool foeClose = nearest && std::fabs(nearest->position.x - view.position.x) < 3.f;
    if (pickup && !foeClose) {
        goal = Where(*pickup->object.Get());
        ++pickup->chasedFrames;
    } else if (nearest) {
        goal = nearest->position;
        if (const GhastAttack* ghast = foeObject->GetComponent<GhastAttack>(); ghast && ghast->MoveHight())
            goal = GhastSpot(*ghast, nearest->body, goal);
    } else if (door) {
        goal = Where(*door);
    } else {
        goal.x = grid_.CellCentreX(grid_.Width() - 1);
    }

    // A foe within reach is fought; otherwise the planned route leads, and where the graph knows
    // no way (a moving platform, a wall that opened) the reactive pilot does.
    PilotCommand c;
    const bool boss = foeObject && foeObject->GetComponent<BossBase>();
    if (nearest && pilot_.Engage(grid_, view, *nearest, frame, c)) {
        planner_.Cancel();
    } else if (boss || !FollowRoute(view, vertical ? vertical->JumpInfo().TypeJump : EnumJumpType::NONE, goal,
                                    frame, c)) {
        // A boss moves too much for a route to hold; its arena is open ground.
        if (boss) planner_.Cancel();
        c = pilot_.Decide(grid_, view, goal, nearest, frame);
    }
    feed_.SetAxis("Horizontal", c.axis);
    if (c.face < 0) feed_.Press("MoveLeft");
    if (c.face > 0) feed_.Press("MoveRight");
    if (c.jump) feed_.Press("Jump");
    if (c.dash) feed_.Press("Dash");
    if (c.attack) feed_.Press("Attack");
}

}  // namespace game
