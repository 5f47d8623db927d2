#include "content/hero_template.h"

#include <memory>
#include <vector>

#include "content/enemy_templates.h"
#include "content/run_options.h"
#include "content/template_parts.h"
#include "content/weapon_templates.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "level/spawner_effect.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_ghost.h"
#include "player/hero_trace.h"
#include "player/overlap_box_info.h"
#include "player/overlap_circle_all.h"
#include "player/player.h"
#include "player/player_anim.h"
#include "player/player_attack.h"
#include "player/player_figure_fit.h"
#include "player/player_horizontal.h"
#include "player/player_movement.h"
#include "player/player_vertical.h"

namespace game::content {

namespace {

using S = EnumPlayerStatus;

// The rank table. A ranked request is accepted when its rank is not lower than the current one
// (and it is not the current status); hits, stuns, death and IDLE are set directly.
//   IDLE 0: anything replaces standing.
//   RUN 1: below the air statuses, so that running on the ground during the first frames of a
//     jump (the feet box still touches) does not replace JUMP.
//   JUMP, JUMPFALL, CLIMB 2: equal, so rising, falling and clinging replace one another.
//   JUMPBEFOR 3: the take-off shows whole; JUMP, JUMPFALL and RUN cannot cut it short.
//   ATTACK1..3 4: equal, so each hit follows the last; movement cannot replace an attack, and a
//     jump pressed during an attack drives the body but keeps the attack showing (a take-off
//     replacing it would drop the combo's completion and lock the counter).
//   DASH 5: replaces attacks (the combo is reset) and a rising jump (the drive is cut).
//   GETDAME, STUN 6: a dash during a hit or stun moves the body but the reaction keeps showing.
//   WIN 7: above everything the hero can be in at the exit door.
//   DIE 8: a dead hero cannot win.
std::vector<SortStatus> RankTable() {
    return {{S::IDLE, 0},      {S::RUN, 1},     {S::JUMP, 2},    {S::JUMPFALL, 2}, {S::CLIMB, 2},
            {S::JUMPBEFOR, 3}, {S::ATTACK1, 4}, {S::ATTACK2, 4}, {S::ATTACK3, 4},  {S::DASH, 5},
            {S::GETDAME, 6},   {S::STUN, 6},    {S::WIN, 7},     {S::DIE, 8}};
}

// Status lists of each mover: what it returns to IDLE.
//   horizontal: stopping and the end of a dash.
//   vertical: landing from a rise, a fall, a wall or a take-off (JUMPBEFOR also lets the
//     take-off's completion switch to JUMP).
//   attack: the three hits.
// Within one physics step PlayerMovement runs the horizontal mover first, then the vertical
// one: a wall jump's push (x = -9 facing right, +9 facing left, for 0.2 s) is added on top of
// the run speed just written, so it carries the hero off the wall even while the stick points
// back at it; in the other order the run speed would overwrite it at once.
const std::vector<S> kHorizontalIdle{S::RUN, S::DASH};
const std::vector<S> kVerticalIdle{S::JUMP, S::JUMPFALL, S::CLIMB, S::JUMPBEFOR};
const std::vector<S> kAttackIdle{S::ATTACK1, S::ATTACK2, S::ATTACK3};

// Body: about two tiles tall, origin at the feet.
constexpr engine::Vec2 kBodySize{0.6f, 1.8f};
// The sensing boxes match the body less this skin on each side. The contact skin keeps a body
// about 0.015 off a wall it leans on, so the ground box stays clear of the wall by more than
// 0.02, while any lip the body rests on (0.024 of it is enough to stand) is still under the box.
constexpr float kSensorSkin = 0.01f;
// Feet box: the body's width, reaching 0.03 below the feet: past the contact skin that keeps
// the body off the floor, yet short enough that the landing (where the fall speed is zeroed) is
// not cushioned.
constexpr engine::Vec2 kGroundBoxCentre{0, -0.005f};
constexpr engine::Vec2 kGroundBoxSize{kBodySize.x - 2 * kSensorSkin, 0.05f};
// Wall box: a thin strip just in front of the body, as tall as the body from just above the
// feet (so that the floor is never a wall) to just below the head (so that a ceiling is not).
constexpr float kWallBoxBottom = 0.1f;
constexpr float kWallBoxTop = kBodySize.y - 2 * kSensorSkin;
constexpr engine::Vec2 kWallBoxCentre{kBodySize.x / 2 + 0.06f, (kWallBoxBottom + kWallBoxTop) / 2};
constexpr engine::Vec2 kWallBoxSize{0.12f, kWallBoxTop - kWallBoxBottom};

constexpr float kTimeProtect = 1.0f;  // seconds

// Hit areas under the display (facing right; x ahead of the body's centre, y above the feet),
// world units. A fist reaches just past the face, a sword a body width further. Clinging to a
// wall the hero faces it, so the free hand and the sword strike behind, away from the wall.
struct HitArea {
    engine::Vec2 centre;
    float radius;
};
constexpr HitArea kHitHand{{0.6f, 1.0f}, 0.55f};
constexpr HitArea kHitSword{{0.85f, 1.0f}, 0.85f};
constexpr HitArea kHitHandWall{{-0.6f, 1.05f}, 0.55f};
constexpr HitArea kHitSwordWall{{-0.85f, 1.05f}, 0.85f};
// The bow's muzzle: at the drawn bow, chest high.
constexpr engine::Vec3 kMuzzle{0.45f, 1.05f, 0};

engine::ParticleSystem* Effect(engine::Transform* parent, const char* name, engine::Color from,
                               engine::Color to, float y) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({0, y, 0});
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.3f;
    p->emissionRate = 0;
    p->bursts.push_back({0, 14});
    p->startLifetimeMin = 0.3f;
    p->startLifetimeMax = 0.6f;
    p->startSpeedMin = 2;
    p->startSpeedMax = 5;
    p->startSizeMin = 0.1f;
    p->startSizeMax = 0.2f;
    p->spreadAngle = 360;
    p->gravity = {0, -9.81f};
    p->startColor = from;
    p->endColor = to;
    p->sortingOrder = 20;
    return p;
}

OverlapCircleAll* Area(engine::Transform* display, const char* name, const HitArea& area) {
    engine::GameObject* go = engine::GameObject::Create(name, display);
    go->transform()->SetLocalPosition({area.centre.x, area.centre.y, 0});
    auto* circle = go->AddComponent<OverlapCircleAll>();
    circle->lookRadius = area.radius;
    circle->layerMask = 1 << kLayerEnemy;
    return circle;
}

// The level map the hero plays in, while a level manager holds one.
LevelMap* CurrentMap() {
    return InGameManager::HasInstance() ? InGameManager::Instance()->GetLevelMap() : nullptr;
}

void SetUpAttack(PlayerAttack* attack, engine::Transform* display) {
    attack->circleAttackHand = Area(display, "CircleAttackHand", kHitHand);
    attack->circleAttackSort = Area(display, "CircleAttackSort", kHitSword);
    attack->circleAttackHandWall = Area(display, "CircleAttackHandWall", kHitHandWall);
    attack->circleAttackSortWall = Area(display, "CircleAttackSortWall", kHitSwordWall);
    engine::GameObject* muzzle = engine::GameObject::Create("PositionArrow", display);
    muzzle->transform()->SetLocalPosition(kMuzzle);
    attack->positionArrow = muzzle->transform();

    // Arrows belong to the level: parented to its map (replacing the map removes them) and
    // recycled once they leave its extent.
    attack->levelParent = []() -> engine::Transform* {
        LevelMap* map = CurrentMap();
        return map ? map->transform() : nullptr;
    };
    attack->levelBounds = [](engine::Rect& bounds) {
        const LevelMap* map = CurrentMap();
        if (!map || map->bounds.width <= 0 || map->bounds.height <= 0) return false;
        const engine::Vec3 origin = map->transform()->position();
        bounds = map->bounds;
        bounds.x += origin.x;
        bounds.y += origin.y;
        return true;
    };
    attack->spawnEffectDame = [](engine::Vec3 position) {
        if (SpawnerEffect::HasInstance()) SpawnerEffect::Instance()->SpawnerEffectDame(position);
    };
}

void SetUpAnim(PlayerAnim* anim) {
    anim->animIdle = "idle";
    anim->animRun = "run";
    anim->animJump = "jump";
    anim->animJumpFall = "fall";
    anim->animJumpBefor = "jump_before";
    anim->animClimb = "climb";
    anim->animDash = "dash";
    anim->animDie = "die";
    anim->animGetDame = "hurt";
    anim->animWin = "win";
    anim->animStun = "stun";
    anim->lstAttackNone = {"attack_hand_1", "attack_hand_2", "attack_hand_3"};
    anim->lstAttackSwordNormal = {"attack_sword_normal_1", "attack_sword_normal_2", "attack_sword_normal_3"};
    anim->lstAttackSwordGood = {"attack_sword_good_1", "attack_sword_good_2", "attack_sword_good_3"};
    anim->lstAttackSwordVip = {"attack_sword_vip_1", "attack_sword_vip_2", "attack_sword_vip_3"};
    anim->lstAttackSwordLegend = {"attack_sword_legend_1", "attack_sword_legend_2", "attack_sword_legend_3"};
    anim->longAttack = "attack_bow";
    anim->climbAttack = "climb_attack";
    anim->climbAttackWeapon = "climb_attack_weapon";
    anim->evtStep = "footstep";
    anim->lstSoundATHand = {Sound("attack_swing_1"), Sound("attack_swing_2"), Sound("attack_swing_3")};
    anim->longAttackSound = Sound("bow_shot");
    anim->DashSound = Sound("dash");
    anim->ClimbSound = Sound("wall_grab");
    anim->JumpSound = Sound("jump");
    anim->talkingDamage = Sound("hit");
    anim->audioRun = Sound("footstep");
    anim->audioWin = Sound("win");
}

}  // namespace

engine::GameObject* BuildHero(const HeroBuild& build) {
    using engine::GameObject;
    GameObject* root = GameObject::Create("Hero");
    root->SetTag("Player");
    root->SetLayer(kLayerPlayer);

    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetFixedRotation(true);
    body->SetGravityScale(3);
    auto* player = root->AddComponent<Player>();
    auto* movement = root->AddComponent<PlayerMovement>();
    auto* horizontal = root->AddComponent<PlayerHorizontal>();
    auto* vertical = root->AddComponent<PlayerVertical>();
    auto* attack = root->AddComponent<PlayerAttack>();

    // The collider sits on a child: whatever touches it finds the Player on its parent.
    GameObject* bodyObject = GameObject::Create("Body", root->transform());
    bodyObject->SetLayer(kLayerPlayer);
    auto* box = bodyObject->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kBodySize);
    box->SetOffset({0, kBodySize.y / 2});
    box->SetSharedMaterial({0.0f, 0.0f});  // no friction: the hero never sticks to a wall

    GameObject* groundObject = GameObject::Create("GroundBox", root->transform());
    groundObject->transform()->SetLocalPosition(kGroundBoxCentre);
    auto* groundBox = groundObject->AddComponent<OverlapBoxInfo>();
    groundBox->size = kGroundBoxSize;
    groundBox->layerMask = 1 << kLayerGround;

    // The display turns to face left or right; what hangs under it turns along. The drawn
    // figure hangs on its own node, which is shifted clear of walls without moving the wall box.
    GameObject* display = GameObject::Create("Display", root->transform());
    GameObject* figure = GameObject::Create("Figure", display->transform());
    GameObject* wallObject = GameObject::Create("WallBox", display->transform());
    wallObject->transform()->SetLocalPosition(kWallBoxCentre);
    auto* wallBox = wallObject->AddComponent<OverlapBoxInfo>();
    wallBox->size = kWallBoxSize;
    wallBox->layerMask = 1 << kLayerGround;

    engine::SkeletonAnimation* skeleton = nullptr;
    engine::SkeletonGhost* ghost = nullptr;
    if (build.skeleton) {
        skeleton = figure->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonDataName = "hero";
        skeleton->initialSkinName = "skin_hero";
        skeleton->initialAnimation = "idle";
        skeleton->sortingOrder = 10;
        ghost = figure->AddComponent<engine::SkeletonGhost>();
        ghost->skeletonAnimation = skeleton;
        // A copy every frame: a dash (0.6 units a frame) leaves a dense trail of ten.
        ghost->spawnInterval = 0.016f;
        ghost->maximumGhosts = 12;
    }
    auto* anim = display->AddComponent<PlayerAnim>();
    anim->animmation = skeleton;
    anim->player = player;
    anim->playerMovement = movement;
    SetUpAnim(anim);

    // Wiring.
    player->lstSortStatus = RankTable();
    player->playerAnim = anim;
    player->playerAttack = attack;
    player->playerVertical = vertical;
    player->playerHorizontal = horizontal;
    player->rg2D = body;
    player->timeProtect = kTimeProtect;
    player->soundHealing = Sound("heal");
    player->par_NewBlood = Effect(root->transform(), "ParNewBlood", engine::Color::FromRGBA8(200, 40, 40),
                                  engine::Color::FromRGBA8(120, 20, 20, 0), 1.0f);
    player->par_GetWeapon = Effect(root->transform(), "ParGetWeapon", engine::Color::FromRGBA8(255, 230, 110),
                                   engine::Color::FromRGBA8(255, 255, 255, 0), 1.0f);
    player->par_Heal = Effect(root->transform(), "ParHeal", engine::Color::FromRGBA8(90, 220, 110),
                              engine::Color::FromRGBA8(200, 255, 200, 0), 0.8f);

    movement->rb2D = body;
    movement->boxGroundInfo = groundBox;
    movement->boxWallInfo = wallBox;
    movement->playerHorizontal = horizontal;
    movement->playerVertical = vertical;

    horizontal->rb2D = body;
    horizontal->skeletonGhost = ghost;
    horizontal->display = display->transform();
    horizontal->playerAttack = attack;
    horizontal->player = player;
    horizontal->lstStatusIdle = kHorizontalIdle;

    vertical->playerAttack = attack;
    vertical->player = player;
    vertical->lstStatusIdle = kVerticalIdle;

    attack->eventATK = "hit";
    attack->player = player;
    attack->playerAnim = anim;
    attack->playerMovemenet = movement;
    attack->lstStatusIdle = kAttackIdle;
    SetUpAttack(attack, display->transform());

    auto* fit = root->AddComponent<PlayerFigureFit>();
    fit->skeleton = skeleton;
    fit->figure = figure->transform();
    fit->layerMask = 1 << kLayerGround;

    auto* trace = root->AddComponent<HeroTrace>();
    trace->path = build.traceFile;
    trace->player = player;
    trace->playerMovement = movement;
    trace->playerHorizontal = horizontal;
    trace->levelCounts = []() -> std::optional<HeroTrace::LevelCounts> {
        if (!InGameManager::HasInstance()) return std::nullopt;
        const InGameManager* m = InGameManager::Instance();
        return HeroTrace::LevelCounts{m->PlayerLevel(), m->EnemyKilled, m->CoinInGame};
    };
    return root;
}

const engine::Template& RegisterHeroTemplate() {
    RegisterLayers();
    // The hero's arrows and the swords' marks that the weapon catalogue names.
    RegisterWeaponTemplates();
    return engine::Templates::Register("Hero", [] { return BuildHero({Options().traceFile, true}); });
}

}  // namespace game::content
