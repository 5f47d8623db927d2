/*
 * Builds the enemy game objects and registers them as templates and as types a map can name. A
 * kind function supplies the numbers, BuildCommon turns them into the shared body, sensors,
 * attack, animation and heart bar, and a builder per monster then swaps or adds parts. BuilderOf
 * ties a type name to its builder, both for registration and for building one monster directly.
 * Helper templates are found by name, so the arrow, the blast and the small spider are registered
 * ahead of the monsters whose builders look them up. At load, a map object's own properties are
 * checked and then laid over the built values.
 */
#include "content/monster_templates.h"

#include <memory>

#include "content/enemy_templates.h"
#include "content/hero_template.h"
#include "content/template_parts.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_attack.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_creeper.h"
#include "enemies/enemy_creeper_attack.h"
#include "enemies/enemy_enderman_attack.h"
#include "enemies/enemy_heart_bar.h"
#include "enemies/enemy_move.h"
#include "enemies/golem.h"
#include "enemies/golem_attack.h"
#include "enemies/golem_enemy.h"
#include "enemies/golem_stone.h"
#include "enemies/laser_base.h"
#include "enemies/skeleton_arrow.h"
#include "enemies/skeleton_attack.h"
#include "enemies/spider_land.h"
#include "enemies/spider_land_sp.h"
#include "framework/enable_auto_recycle.h"
#include "level/map_object.h"
#include "level/map_object_types.h"
#include "level/object_make_dame.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "player/overlap_circle_all.h"

namespace game::content {

namespace {

using engine::Color;
using engine::GameObject;

// Tuning of one monster kind: its body, senses and strike.
struct MonsterKind {
    std::string type;      // the map object type
    std::string skeleton;  // assets/skeletons/<skeleton>.json
    std::string sound;     // clips <sound>_attack, _hurt, _die
    float width = 0.7f;    // body, world units
    float height = 1.8f;
    float mass = 1;         // kg
    float speed = 2;        // patrol, units/s
    float speedTarget = 6;  // chase, units/s
    float eyeFront = 6;     // units
    float eyeBack = 3;      // units
    float reach = 1.2f;     // attack starts when the hero is this far ahead of the body's face
    // Radius of the strike circle, whose centre BuildCommon puts 0.6 of a radius ahead of the
    // face. It therefore covers up to 1.6 radii ahead: 0.8 gives 1.28, just beyond the default
    // reach of 1.2. Keep that margin when changing either number, or an attack can start on a hero
    // the circle does not touch.
    float attackRadius = 0.8f;
    float timeDelayAttack = 1;  // seconds
    float forceDieX = 5;        // N·s
    float forceDieY = 5;
    int heart = 50;  // outside a level map only
    int dame = 10;
};

// Also the starting point of StoneGolemKind, so a change here reaches both golems unless that
// function overrides the field. Heart and dame stay at the struct's defaults, 50 and 10.
MonsterKind GolemKind() {
    MonsterKind k;
    k.type = "Golem";
    k.skeleton = "golem";
    k.sound = "golem";
    k.width = 1.3f;
    k.height = 2.3f;
    k.mass = 4;
    k.speed = 1;
    k.speedTarget = 2.8f;
    k.eyeFront = 6;
    k.eyeBack = 2.5f;
    k.reach = 1.3f;
    k.attackRadius = 1.2f;
    k.timeDelayAttack = 1.8f;
    k.forceDieX = 10;
    k.forceDieY = 14;
    return k;
}

// Starts from the golem and replaces only what differs. Body size, mass, death push and the
// golem_hurt and golem_die clips stay shared; the attack clip is replaced later, in
// BuildStoneGolem.
MonsterKind StoneGolemKind() {
    MonsterKind k = GolemKind();
    k.type = "StoneGolem";
    k.skeleton = "golem_stone";
    // It strikes from afar: the hero anywhere on the reach rays brings up a stone.
    k.eyeFront = 10;
    // Counted from the face, so it ends 0.65 + 7 = 7.65 from the body's middle, inside the 10 the
    // front eyes see. The hero is noticed before he can be struck.
    k.reach = 7;
    k.speedTarget = 2;
    k.timeDelayAttack = 2.2f;
    return k;
}

MonsterKind SpiderKind() {
    MonsterKind k;
    k.type = "Spider";
    k.skeleton = "spider";
    k.sound = "spider";
    k.width = 1.6f;
    k.height = 0.9f;
    k.mass = 2;
    k.speed = 2.5f;
    k.speedTarget = 6;
    k.eyeFront = 7;
    k.eyeBack = 3;
    k.reach = 1.0f;
    k.attackRadius = 0.8f;
    k.timeDelayAttack = 1.2f;
    k.forceDieX = 6;
    k.forceDieY = 6;
    return k;
}

// Half the land spider's width and height at a quarter of its mass. It shares that spider's clips
// through `sound`, so replacing a spider clip is heard on both.
MonsterKind SmallSpiderKind() {
    MonsterKind k;
    k.type = "SmallSpider";
    k.skeleton = "small_spider";
    k.sound = "spider";
    k.width = 0.8f;
    k.height = 0.45f;
    k.mass = 0.5f;
    k.speed = 3;
    k.speedTarget = 6.5f;
    k.eyeFront = 6;
    k.eyeBack = 3;
    k.reach = 0.6f;
    k.attackRadius = 0.55f;
    k.timeDelayAttack = 0.8f;
    k.forceDieX = 2;
    k.forceDieY = 2.5f;
    // Half an ordinary enemy of the first maps: pooled spiders wake outside any map and keep these.
    k.heart = 25;
    k.dame = 5;
    return k;
}

MonsterKind CreeperKind() {
    MonsterKind k;
    k.type = "Creeper";
    k.skeleton = "creeper";
    k.sound = "creeper";
    k.width = 0.7f;
    k.height = 1.6f;
    k.speed = 1.6f;
    k.speedTarget = 4.5f;
    k.eyeFront = 7;
    k.eyeBack = 3;
    // The attack starts with the hero up to 0.35 + 0.9 = 1.25 from the creeper's middle, while the
    // blast reaches 2.2, which leaves about 0.95 to cover before it goes off.
    k.reach = 0.9f;
    // The blast: wider than the step that starts it, so backing off takes a quick dash.
    k.attackRadius = 2.2f;
    k.timeDelayAttack = 1;
    return k;
}

MonsterKind EndermanKind() {
    MonsterKind k;
    k.type = "Enderman";
    k.skeleton = "enderman";
    k.sound = "enderman";
    k.width = 0.6f;
    k.height = 2.7f;
    k.speed = 2;
    k.speedTarget = 5;
    k.eyeFront = 9;
    k.eyeBack = 3;
    // Also sets the laser's length, which BuildEnderman makes 2 longer than this. The attack
    // radius is left at its default because the laser attack drops the circle.
    k.reach = 6;
    k.timeDelayAttack = 2.5f;
    return k;
}

MonsterKind SkeletonKind() {
    MonsterKind k;
    k.type = "Skeleton";
    k.skeleton = "skeleton";
    k.sound = "skeleton";
    k.width = 0.6f;
    k.height = 1.9f;
    k.speed = 1.8f;
    k.speedTarget = 3;
    k.eyeFront = 11;
    k.eyeBack = 3;
    // Ends 0.3 + 9 = 9.3 from the middle, within the 11 of the front eyes, so the skeleton sees
    // the hero before it may shoot.
    k.reach = 9;
    k.timeDelayAttack = 1.6f;
    return k;
}

// Laser height above the feet, the enderman's hand: level with the hero's chest.
constexpr float kEndermanMuzzle = 1.28f;
// Stone: the part above ground once risen, and the depth it waits at.
constexpr engine::Vec2 kStoneSize{0.9f, 1.25f};
// Deeper than the 1.25 that shows once risen, so a stone lowered by this much has its top 1.4 -
// 1.25 = 0.15 under the ground line. Raise it along with kStoneSize.y.
constexpr float kStoneDepth = 1.4f;
// Behind every tile layer, so the stone is hidden while under the ground.
constexpr int kStoneOrder = -101;

// A burst of 0 makes a looping emitter that gives off `rate` particles a second; a positive burst
// makes a single short puff. Speed, lifetime and size are upper limits, with the lower ones
// derived: a speed of 5 ranges from 1.5 to 5. Nothing plays on waking unless the caller sets
// playOnAwake afterwards, and callers likewise override the order, spread and gravity set here.
engine::ParticleSystem* Particles(GameObject* go, int burst, float rate, Color from, Color to, float speed,
                                  float lifetime, float size) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = burst == 0;
    p->duration = burst == 0 ? 1.0f : 0.15f;
    p->emissionRate = rate;
    if (burst > 0) p->bursts.push_back({0, burst});
    p->startLifetimeMin = lifetime * 0.5f;
    p->startLifetimeMax = lifetime;
    p->startSpeedMin = speed * 0.3f;
    p->startSpeedMax = speed;
    p->startSizeMin = size * 0.6f;
    p->startSizeMax = size;
    p->spreadAngle = 360;
    p->startColor = from;
    p->endColor = to;
    p->sortingOrder = 22;
    return p;
}

// The end colour is the same colour with zero alpha, so drops fade without changing hue while
// gravity pulls them down. The hit sound sits on the same object as the burst, so whoever holds
// the particle system can reach both.
engine::ParticleSystem* Blood(engine::Transform* parent, Color colour) {
    GameObject* go = GameObject::Create("Blood", parent);
    auto* p = Particles(go, 10, 0, colour, Color(colour.r, colour.g, colour.b, 0), 5, 0.5f, 0.18f);
    p->gravity = {0, -12};
    p->sortingOrder = 20;
    go->AddComponent<engine::AudioSource>()->SetClip(Sound("sword_hit"));
    return p;
}

// Gives back two things: the fill's transform as the result, for showing the remaining heart, and
// the whole bar through `bar`, for showing or hiding it. It hangs on the root and not on Display,
// so it does not flip when the monster turns. For the golem it sits at 2.3 + 0.35 = 2.65.
engine::Transform* HeartBar(engine::Transform* root, float height, GameObject*& bar) {
    bar = GameObject::Create("HeartBar", root);
    bar->transform()->SetLocalPosition({0, height + 0.35f, 0});
    auto* back = bar->AddComponent<engine::SpriteRenderer>();
    back->SetSprite("enemies/bar_back");
    back->sortingOrder = 30;
    GameObject* pivot = GameObject::Create("Fill", bar->transform());
    // The back is 16 px wide with a 1 px frame: the fill (14 px) starts 7/16 left of the middle.
    pivot->transform()->SetLocalPosition({-7.0f / 16, 0, 0});
    auto* fill = pivot->AddComponent<engine::SpriteRenderer>();
    fill->SetSprite("enemies/bar_fill");
    fill->sortingOrder = 31;
    return pivot->transform();
}

// The common monster: body, state machine `Base`, mover, attack `Attack` (on `attackHolder`
// when given, else on the root), animation driver and heart bar; the turning display with the
// skeleton, eyes, reach and ground sensors and the attack circle; the blood burst.
template <class Base, class Attack>
GameObject* BuildCommon(const MonsterKind& kind, Color blood, float attackHeight = -1) {
    // Layer numbers become one-bit masks. Eyes, reach and strike circle look for the player layer
    // alone, and the mover's two beams for the ground alone, so other monsters do not trigger any
    // of them.
    const int playerMask = 1 << kLayerPlayer;
    const int groundMask = 1 << kLayerGround;
    const float halfWidth = kind.width / 2;

    GameObject* root = GameObject::Create(kind.type);
    root->SetLayer(kLayerEnemy);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetFixedRotation(true);
    body->SetGravityScale(3);
    body->SetMass(kind.mass);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kind.width, kind.height});
    // Lifts the box by half its height, which puts the root's origin at the feet. The heights used
    // below, for eyes, muzzle and bar, count from there.
    box->SetOffset({0, kind.height / 2});
    box->SetSharedMaterial({0.0f, 0.0f});

    auto* enemy = root->AddComponent<Base>();
    auto* move = root->AddComponent<EnemyMove>();
    Attack* attack = nullptr;
    // The sign picks the holder: the default -1 keeps the attack on the root, where builders fetch
    // it with GetComponent, while 0 or more puts it on a child at that height. An attack on the
    // child has to be reached through enemy->enemyAttack instead.
    if (attackHeight >= 0) {
        GameObject* holder = GameObject::Create("Attack", root->transform());
        holder->transform()->SetLocalPosition({0, attackHeight, 0});
        attack = holder->AddComponent<Attack>();
    } else {
        attack = root->AddComponent<Attack>();
    }
    auto* anim = root->AddComponent<EnemyAnim>();
    auto* bar = root->AddComponent<EnemyHeartBar>();

    // The part that turns. Skeleton, sensors and strike circle are its children, so one rotation
    // flips them all together, while the collider, heart bar and blood stay on the unturned root.
    GameObject* display = GameObject::Create("Display", root->transform());
    auto* skeleton = display->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kind.skeleton;
    skeleton->initialAnimation = "idle";
    skeleton->sortingOrder = 8;

    engine::Transform* d = display->transform();
    // Eyes from knee to above the head: three rays see the hero standing or mid-jump; a low
    // monster looks a little upward of its own height.
    const float eyeY = std::max(kind.height * 0.75f, 0.9f);
    // The golem's eyes start at 2.3 * 0.75 - 0.3 = 1.425. The small spider would get only 0.34
    // from its height, so the floor of 0.9 applies and they start at 0.6.
    enemy->eye_Befor = Beam(d, "EyeBefor", {0, eyeY - 0.3f, 0}, 0, 3, 0.5f, kind.eyeFront, playerMask);
    enemy->eye_After = Beam(d, "EyeAfter", {0, eyeY - 0.3f, 0}, 180, 3, 0.5f, kind.eyeBack, playerMask);
    // The same kind of floor as for the eyes: half the small spider's height would be 0.225, so
    // 0.45 is used, while the golem gets 1.15. The beam starts at the face, which is why `reach`
    // does not include the body's half width.
    const float reachY = std::max(kind.height * 0.5f, 0.45f);
    enemy->distan_attack =
        Beam(d, "DistanAttack", {halfWidth, reachY, 0}, 0, 2, 0.6f, kind.reach, playerMask);
    // Starts 0.05 inside the body and is 0.2 long, so it feels 0.15 past the face. Starting inside
    // keeps a wall the body already touches ahead of the ray's origin.
    move->beamFace = Beam(d, "BeamFace", {halfWidth - 0.05f, kind.height * 0.45f, 0}, 0, 2,
                          kind.height * 0.5f, 0.2f, groundMask);
    // Looks down from 0.15 ahead of the face, so a ledge is noticed before the body is over it.
    // From 0.3 above the feet with a length of 0.6 it ends 0.3 below them: a drop deeper than that
    // reads as no ground.
    move->beamDownward = Beam(d, "BeamDownward", {halfWidth + 0.15f, 0.3f, 0}, -90, 1, 0, 0.6f, groundMask);

    GameObject* circle = GameObject::Create("AttackCircle", d);
    // For the golem the centre is 0.65 + 0.72 = 1.37 ahead, and a radius of 1.2 covers 0.17 to
    // 2.57. The circle overlaps the body's front, so a hero pressed against the monster is still
    // inside.
    circle->transform()->SetLocalPosition({halfWidth + kind.attackRadius * 0.6f, kind.height * 0.5f, 0});
    auto* area = circle->AddComponent<OverlapCircleAll>();
    area->lookRadius = kind.attackRadius;
    area->layerMask = playerMask;

    GameObject* barObject = nullptr;
    // HeartBar fills barObject through its reference parameter, so this call has to come before
    // the next line reads it.
    bar->curHeart = HeartBar(root->transform(), kind.height, barObject);
    bar->display = barObject;

    enemy->SetOriginHeart(kind.heart);
    enemy->SetOriginDame(kind.dame);
    enemy->display = d;
    enemy->enemyAnim = anim;
    enemy->enemyBar = bar;
    enemy->enemyAttack = attack;
    enemy->col2D = box;
    enemy->rg2D = body;
    enemy->forceDie = {kind.forceDieX, kind.forceDieY};
    enemy->particleBlood = Blood(root->transform(), blood);

    // Mover, attack and enemy point at one another and share one body, box and animation driver.
    // All of them are created above before any is wired, so no pointer is copied while still
    // unset.
    move->enemyBase = enemy;
    move->rb2D = body;
    move->speed = kind.speed;
    move->speedTarget = kind.speedTarget;

    attack->enemyAnim = anim;
    attack->enemyBase = enemy;
    attack->eventATK = "hit";
    attack->circleAttackInfo = area;
    attack->timeDelayAttack = kind.timeDelayAttack;
    // The clip name is built from the kind's sound: "spider" gives spider_attack. The stone golem
    // and creeper builders overwrite this afterwards.
    attack->soundAttack = Sound(kind.sound + "_attack");

    anim->animmation = skeleton;
    // These animation names are the same for all kinds, so the skeleton named in a MonsterKind has
    // to provide idle, walk, hurt, die and attack. A kind that needs other names must set them
    // after BuildCommon returns.
    anim->animIdle = "idle";
    anim->anim_Walk = "walk";
    anim->anim_GetDame = "hurt";
    anim->anim_Die = "die";
    anim->lstStrAttack = {"attack"};
    anim->getDame = Sound(kind.sound + "_hurt");
    anim->die = Sound(kind.sound + "_die");
    return root;
}

// Shared by blood, dust, sparks and laser. Where one ends a particle's life, the builders take its
// red, green and blue with zero alpha so that the particle fades out.
const Color kStoneDust = Color::FromRGBA8(148, 176, 194);
const Color kSlate = Color::FromRGBA8(86, 108, 134);
const Color kGreen = Color::FromRGBA8(56, 183, 100);
const Color kPurple = Color::FromRGBA8(142, 79, 181);
const Color kCyan = Color::FromRGBA8(115, 239, 247);
const Color kWhite = Color::FromRGBA8(244, 244, 244);
const Color kWine = Color::FromRGBA8(93, 39, 93);
const Color kFlame = Color::FromRGBA8(255, 78, 31);
const Color kFire = Color::FromRGBA8(255, 225, 77);

GameObject* BuildGolem() {
    return BuildCommon<Golem, EnemyAttack>(GolemKind(), kStoneDust);
}

// The common golem plus a marker that carries the stone and its dust. Setting the marker's
// position moves both, so the dust comes up where the stone does.
GameObject* BuildStoneGolem() {
    GameObject* root = BuildCommon<GolemEnemy, GolemAttack>(StoneGolemKind(), kStoneDust);
    auto* attack = root->GetComponent<GolemAttack>();
    attack->soundAttack = Sound("golem_stone");
    // The marker: placed in the world under the hero at each strike (its world position is set,
    // so the golem's turning does not move it).
    GameObject* marker = GameObject::Create("GolemStone", root->transform());
    auto* golemStone = marker->AddComponent<GolemStone>();
    golemStone->hight = kStoneDepth;
    GameObject* stone = GameObject::Create("Stone", marker->transform());
    stone->SetLayer(kLayerEnemyAttack);
    // A body of its own so the stone's trigger is not the golem's; kinematic, moved by its tween.
    auto* body = stone->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = stone->AddComponent<engine::BoxCollider2D>();
    // A trigger reports the overlap without pushing the hero aside.
    box->SetIsTrigger(true);
    box->SetSize({kStoneSize.x * 0.8f, kStoneSize.y});
    // The box's centre is at 0.625 - 0.1 = 0.525, so it spans -0.1 to 1.15. With a width of 0.72
    // against 0.9 it stays a little inside the visible stone at the top and sides.
    box->SetOffset({0, kStoneSize.y / 2 - 0.1f});
    auto* sprite = stone->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("monsters/golem/stone");
    sprite->sortingOrder = kStoneOrder;
    auto* dame = stone->AddComponent<ObjectMakeDame>();
    // The stone carries its own damage, so the golem's `dame` does not change it.
    dame->damage = 15;
    golemStone->stone = dame;
    // Grit thrown up where the stone breaks out.
    GameObject* dust = GameObject::Create("Dust", marker->transform());
    auto* grit = Particles(dust, 12, 0, kStoneDust, Color(kSlate.r, kSlate.g, kSlate.b, 0), 5, 0.5f, 0.15f);
    // Narrows the full circle Particles sets to a 70 degree fan pointing up; gravity then brings
    // the grit back down.
    grit->direction = 90;
    grit->spreadAngle = 70;
    grit->gravity = {0, -14};
    grit->playOnAwake = true;
    attack->golemStone = golemStone;
    return root;
}

GameObject* BuildSpider() {
    GameObject* root = BuildCommon<SpiderLand, EnemyAttack>(SpiderKind(), kGreen);
    auto* spider = root->GetComponent<SpiderLand>();
    // The name has to match the "Enemy_" prefix that RegisterType puts before the type.
    spider->smallSpiderPref = engine::Templates::Find("Enemy_SmallSpider");
    // Starting values only: a map's "amount" and "spread" replace these two when given.
    spider->amount = 3;
    spider->x = 1.5f;
    return root;
}

GameObject* BuildSmallSpider() {
    return BuildCommon<SpiderLandSp, EnemyAttack>(SmallSpiderKind(), kGreen);
}

// BuildCommon would put the strike circle 0.35 + 1.32 = 1.67 ahead of the creeper. It is moved
// back to the middle of the body, 0.8 above the feet, so the blast reaches equally far on both
// sides.
GameObject* BuildCreeper() {
    GameObject* root = BuildCommon<EnemyCreeper, EnemyCreeperAttack>(CreeperKind(), kGreen);
    auto* attack = root->GetComponent<EnemyCreeperAttack>();
    attack->effectPref = engine::Templates::Find("EffectCreeperBlast");
    attack->soundAttack = Sound("explosion");
    // The blast is centred on the creeper, not ahead of it.
    root->transform()
        ->Find("Display")
        ->Find("AttackCircle")
        ->SetLocalPosition({0, CreeperKind().height * 0.5f, 0});
    return root;
}

GameObject* BuildEnderman() {
    const MonsterKind kind = EndermanKind();
    GameObject* root = BuildCommon<EnemyBase, EnemyEndermanAttack>(kind, kPurple, kEndermanMuzzle);
    // This attack sits on the "Attack" child, so a lookup on the root is replaced by the enemy's
    // pointer. The cast holds only because BuildCommon above was given the same attack type;
    // change the two together.
    auto* attack = static_cast<EnemyEndermanAttack*>(root->GetComponent<EnemyBase>()->enemyAttack);
    // The strike is the laser, so the attack lets go of the circle. The AttackCircle object itself
    // stays under Display.
    attack->circleAttackInfo = nullptr;
    GameObject* laserObject = GameObject::Create("Laser", root->transform()->Find("Display"));
    laserObject->transform()->SetLocalPosition({kind.width / 2 + 0.6f, kEndermanMuzzle, 0});
    auto* laser = laserObject->AddComponent<LaserBase>();
    // 6 + 2 = 8, measured from a muzzle 0.9 ahead of the middle, so the beam ends at 8.9 while the
    // reach ray ends at 6.3. A hero who steps back after the attack starts can still be in its
    // path.
    laser->distance = kind.reach + 2;
    // Ground is in the mask beside the hero, so a wall between them can be what the ray meets
    // first.
    laser->layerMask = (1 << kLayerPlayer) | (1 << kLayerGround);
    GameObject* beam = GameObject::Create("Beam", laserObject->transform());
    auto* line = beam->AddComponent<engine::LineRenderer>();
    line->startWidth = 0.28f;
    line->endWidth = 0.2f;
    line->startColor = kCyan;
    line->endColor = Color::FromRGBA8(242, 198, 247, 230);
    line->sortingOrder = 21;
    laser->line = line;
    GameObject* start = GameObject::Create("SparkStart", laserObject->transform());
    // A burst of 0 makes both sparks loop, so they last as long as they are left playing and have
    // to be stopped from outside.
    laser->particleStart =
        Particles(start, 0, 30, kCyan, Color(kPurple.r, kPurple.g, kPurple.b, 0), 1.5f, 0.3f, 0.12f);
    GameObject* end = GameObject::Create("SparkEnd", laserObject->transform());
    laser->particleEnd =
        Particles(end, 0, 45, kWhite, Color(kPurple.r, kPurple.g, kPurple.b, 0), 3, 0.35f, 0.16f);
    attack->laser = laser;
    return root;
}

GameObject* BuildSkeleton() {
    const MonsterKind kind = SkeletonKind();
    GameObject* root = BuildCommon<EnemyBase, SkeletonAttack>(kind, kWhite);
    auto* attack = root->GetComponent<SkeletonAttack>();
    attack->circleAttackInfo = nullptr;
    attack->skeletonArrow = engine::Templates::Find("SkeletonArrow");
    attack->angleStart = 40;
    GameObject* muzzle = GameObject::Create("Muzzle", root->transform()->Find("Display"));
    // Under Display, so the arrow's starting point changes sides with the monster: 0.3 + 0.3 = 0.6
    // ahead, clear of the body.
    muzzle->transform()->SetLocalPosition({kind.width / 2 + 0.3f, 1.25f, 0});
    attack->point = muzzle->transform();
    return root;
}

GameObject* BuildArrow() {
    GameObject* root = GameObject::Create("SkeletonArrow");
    root->SetLayer(kLayerEnemyAttack);
    // Dynamic under the full world gravity (the skeleton's aim assumes it); a sensor on a
    // dynamic body meets the static ground.
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(1);
    body->SetFixedRotation(true);
    body->SetBullet(true);
    body->SetMass(0.05f);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.3f, 0.3f});
    box->SetIsTrigger(true);
    // The picture is a child handed to the arrow as its display, so it can be turned to the flight
    // direction while the body's rotation stays fixed. The flame hangs on the shaft and follows
    // its tip.
    GameObject* shaft = GameObject::Create("Shaft", root->transform());
    auto* sprite = shaft->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("monsters/skeleton/arrow");
    sprite->sortingOrder = 12;
    GameObject* flame = GameObject::Create("Fire", shaft->transform());
    flame->transform()->SetLocalPosition({0.3f, 0, 0});
    auto* fire = Particles(flame, 0, 40, kFire, Color(kFlame.r, kFlame.g, kFlame.b, 0), 0.6f, 0.25f, 0.12f);
    auto* arrow = root->AddComponent<SkeletonArrow>();
    arrow->rg2D = body;
    arrow->display = shaft->transform();
    arrow->fire = fire;
    return root;
}

GameObject* BuildBlast() {
    GameObject* go = GameObject::Create("EffectCreeperBlast");
    auto* p = Particles(go, 48, 0, kFire, Color(kWine.r, kWine.g, kWine.b, 0), 9, 0.6f, 0.35f);
    // Sparks shrink as they burn: the largest go from 0.35 to about 0.1.
    p->startSizeScale = 1;
    p->endSizeScale = 0.3f;
    p->sortingOrder = 26;
    GameObject* smoke = GameObject::Create("Smoke", go->transform());
    auto* s = Particles(smoke, 20, 0, Color::FromRGBA8(91, 86, 97, 220),
                        Color(kSlate.r, kSlate.g, kSlate.b, 0), 3, 1.0f, 0.5f);
    // Positive, so the smoke drifts upward, unlike the blood and grit, which fall.
    s->gravity = {0, 1.5f};
    s->playOnAwake = true;
    go->AddComponent<EnableAutoRecycle>();
    return go;
}

using Builder = GameObject* (*)();

// Returns null for an unknown name. BuildMonster checks for that, but RegisterType passes the
// result straight on, so a name added to kMonsterTypes needs its line here too.
Builder BuilderOf(const std::string& type) {
    if (type == "Golem") return BuildGolem;
    if (type == "StoneGolem") return BuildStoneGolem;
    if (type == "Spider") return BuildSpider;
    if (type == "Creeper") return BuildCreeper;
    if (type == "Enderman") return BuildEnderman;
    if (type == "Skeleton") return BuildSkeleton;
    if (type == "SmallSpider") return BuildSmallSpider;
    return nullptr;
}

void RegisterType(const std::string& name) {
    const engine::Template& prefab = engine::Templates::Register("Enemy_" + name, BuilderOf(name));
    MapObjectType type;
    type.name = name;
    // Only the address is kept, so the registered template has to stay in place for as long as the
    // map type is used.
    type.prefab = &prefab;
    // Small spiders appear during play when a land spider dies, so they are kept out of the count.
    type.counted = name != "SmallSpider";
    type.properties = {{"faceLeft", MapPropertyKind::Bool, false},
                       {"speed", MapPropertyKind::Float, false},
                       {"speedTarget", MapPropertyKind::Float, false}};
    // Offered for the land spider alone, the one monster whose SpiderLand component reads them in
    // `apply`.
    if (name == "Spider") {
        type.properties.push_back({"amount", MapPropertyKind::Int, false});
        type.properties.push_back({"spread", MapPropertyKind::Float, false});
    }
    // Runs on a built monster and uses its present values as fallbacks, so a creeper without a
    // "speed" property keeps 1.6. Looking components up by type lets one function serve all kinds:
    // the parts a monster lacks are skipped.
    type.apply = [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
        auto* enemy = built.GetComponent<EnemyBase>();
        if (auto* move = built.GetComponent<EnemyMove>()) {
            move->speed = object.Float("speed", move->speed);
            move->speedTarget = object.Float("speedTarget", move->speedTarget);
        }
        if (auto* spider = built.GetComponent<SpiderLand>()) {
            spider->amount = object.Int("amount", spider->amount);
            spider->x = object.Float("spread", spider->x);
        }
        // Turns Display and not the root, so sensors and muzzle swap sides with the picture: a
        // point 0.6 ahead on the right ends up 0.6 to the left.
        if (enemy && enemy->display && object.Bool("faceLeft"))
            enemy->display->SetLocalEulerAngles({0, 180, 0});
    };
    if (name == "SmallSpider") {
        // Small spiders come only from a land spider's death: placed ones would count as kills
        // the level can never be sure of, and every placed enemy counts.
        type.check = [](const MapObject&) -> std::string { return "no map places a small spider"; };
    } else {
        // An empty string accepts the object; other text is the reason for refusal. Absent
        // properties read as 0 and pass, and the limits are inclusive: an amount of 12 is
        // accepted, 13 is not.
        type.check = [](const MapObject& object) -> std::string {
            if (object.Float("speed", 0) < 0 || object.Float("speedTarget", 0) < 0)
                return "a speed is negative";
            if (object.Int("amount", 0) < 0 || object.Int("amount", 0) > 12) return "amount is not 0 to 12";
            if (object.Float("spread", 0) < 0) return "spread is negative";
            return {};
        };
    }
    MapObjectTypes::Register(std::move(type));
}

}  // namespace

// Builds a fresh monster without going through its own template, or gives null for an unknown
// type. The spider, creeper and skeleton builders still look up helper templates, so
// RegisterMonsterTemplates has to run first for those to be found.
GameObject* BuildMonster(const std::string& type) {
    const Builder build = BuilderOf(type);
    return build ? build() : nullptr;
}

void RegisterMonsterTemplates() {
    RegisterLayers();
    // The arrow and the blast go into the templates only, with no map object type, because
    // monsters bring them into play and maps do not place them.
    engine::Templates::Register("SkeletonArrow", BuildArrow);
    engine::Templates::Register("EffectCreeperBlast", BuildBlast);
    // The small spider first: the land spider's template looks it up when it builds.
    RegisterType("SmallSpider");
    // The small spider is skipped because it was registered just above; without the test, a list
    // that names it would register it twice.
    for (const char* type : kMonsterTypes)
        if (std::string(type) != "SmallSpider") RegisterType(type);
}

}  // namespace game::content
