/*
 * Builds the ghast, the ravager and the spider boss with their bullets and effects, and registers
 * them as templates and map object types. Registration runs from the leaves up: explosions, the
 * bullets that hold them, the bosses that hold bullets or slam dust, then the map types that point
 * at the bosses. Each boss builder puts body, box and behaviour components on the root, hangs what
 * depends on facing under a turning Display child, and wires the parts together. Templates found
 * by name during a build, such as the death effect, must be registered by then.
 */
#include "content/boss3_templates.h"

#include <memory>
#include <string>

#include "content/layers.h"
#include "content/template_parts.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/bosses/bullet_cs.h"
#include "enemies/bosses/ghast_attack.h"
#include "enemies/bosses/ghast_boss.h"
#include "enemies/bosses/ravager_attack.h"
#include "enemies/bosses/ravager_boss.h"
#include "enemies/bosses/ravager_make_dame.h"
#include "enemies/bosses/spider_boss.h"
#include "enemies/bosses/spider_boss_attack.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_move.h"
#include "framework/enable_auto_recycle.h"
#include "level/map_object.h"
#include "level/map_object_types.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "player/overlap_circle_all.h"

namespace game::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Bosses at 9 lie below blood at 20, bullets at 22 and burst particles at 23, so hits and shots
// stay visible in front of the body.
constexpr int kBossOrder = 9;
constexpr int kBulletOrder = 22;
constexpr int kPlayerMask = 1 << kLayerPlayer;
constexpr int kGroundMask = 1 << kLayerGround;

// The ghast's cube, units, centred on its object; heavy so nothing nudges its glide.
constexpr Vec2 kGhastSize{2.6f, 2.5f};
constexpr float kGhastMass = 30;
// The ravager, units from its feet, and kg.
constexpr Vec2 kRavagerSize{3.2f, 2.4f};
constexpr float kRavagerMass = 20;
// The spider boss, units from its feet, and kg.
constexpr Vec2 kSpiderSize{3.6f, 1.9f};
constexpr float kSpiderMass = 12;

const Color kFireYellow = Color::FromRGBA8(255, 225, 77);
const Color kFlame = Color::FromRGBA8(255, 78, 31);
const Color kEmber = Color::FromRGBA8(140, 29, 24);
const Color kGreen = Color::FromRGBA8(56, 183, 100);
const Color kLime = Color::FromRGBA8(167, 240, 112);
const Color kDeepGreen = Color::FromRGBA8(37, 113, 121);
const Color kSand = Color::FromRGBA8(212, 164, 95);
const Color kSandShade = Color::FromRGBA8(163, 116, 62);
const Color kWhite = Color::FromRGBA8(244, 244, 244);
const Color kSlate = Color::FromRGBA8(86, 108, 134);
const Color kAsh = Color::FromRGBA8(91, 86, 97);

engine::Transform* Point(engine::Transform* parent, const char* name, Vec3 local) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go->transform();
}

// Throws the whole count at once: the emission rate is zero and a single burst at time 0 does the
// work. Minimums are fractions of the given maximums, so lifetime 0.4, speed 5 and size 0.26 give
// 0.2 to 0.4, 1.5 to 5 and 0.13 to 0.26. It leaves playOnAwake alone; callers must choose it.
engine::ParticleSystem* Particles(GameObject* go, int count, Color from, Color to, float speed,
                                  float lifetime, float size) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->looping = false;
    p->duration = 0.15f;
    p->emissionRate = 0;
    p->bursts.push_back({0, count});
    p->startLifetimeMin = lifetime * 0.5f;
    p->startLifetimeMax = lifetime;
    p->startSpeedMin = speed * 0.3f;
    p->startSpeedMax = speed;
    p->startSizeMin = size * 0.5f;
    p->startSizeMax = size;
    p->spreadAngle = 360;
    p->startColor = from;
    p->endColor = to;
    p->sortingOrder = kBulletOrder + 1;
    return p;
}

// A pooled one-shot burst with its sound, back to the pool once its last particle is gone.
GameObject* BuildBurst(const char* name, int count, Color from, Color to, float speed, float lifetime,
                       float size, const char* sound) {
    GameObject* go = GameObject::Create(name);
    Particles(go, count, from, to, speed, lifetime, size)->playOnAwake = true;
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetClip(Sound(sound));
    source->SetPlayOnAwake(true);
    go->AddComponent<EnableAutoRecycle>();
    return go;
}

// Starts from the ordinary burst and then overrides what differs, so the changes have to follow
// the BuildBurst call, which turns playOnAwake on. The audio source stays as BuildBurst set it:
// holding back the particles does not hold back the sound.
GameObject* BuildSlamDust() {
    GameObject* go =
        BuildBurst("RavagerSlamDust", 34, kSand, Color(kSandShade.r, kSandShade.g, kSandShade.b, 0), 7, 0.9f,
                   0.4f, "ravager_slam");
    auto* p = go->GetComponent<engine::ParticleSystem>();
    // Played by the slam once it is in place.
    p->playOnAwake = false;
    // Thrown up and back off the wall, then falling.
    p->direction = 90;
    // Narrower than the full circle of the other bursts, so nothing starts straight down.
    p->spreadAngle = 160;
    p->gravity = {0, -9};
    return go;
}

// Hangs on the boss's root, where it travels with the body but does not turn with the display. It
// belongs to the boss for good, so it gets no recycling component, and it must not play on awake
// or the boss would bleed as it appears.
engine::ParticleSystem* Blood(engine::Transform* parent, Color colour, const char* sound) {
    GameObject* go = GameObject::Create("Blood", parent);
    engine::ParticleSystem* p =
        Particles(go, 14, colour, Color(colour.r, colour.g, colour.b, 0), 6, 0.5f, 0.22f);
    p->playOnAwake = false;
    p->gravity = {0, -12};
    p->sortingOrder = 20;
    go->AddComponent<engine::AudioSource>()->SetClip(Sound(sound));
    return p;
}

// Name, sprite and radius are what separate the fireball from the venom. The speed is not set
// here: the attack components carry it beside their pointer to the bullet's template. The
// explosion is kept by address, so its template has to outlive the bullets.
GameObject* BuildBullet(const char* name, const char* sprite, float radius,
                        const engine::Template& explosion) {
    GameObject* root = GameObject::Create(name);
    root->SetLayer(kLayerEnemyAttack);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    // Dynamic with no gravity, so its trigger meets static walls and the hero alike.
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    auto* circle = root->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(true);
    auto* look = root->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(sprite);
    look->sortingOrder = kBulletOrder;
    auto* bullet = root->AddComponent<BulletCS>();
    bullet->rg2D = body;
    bullet->explosion = &explosion;
    return root;
}

// Puts the skeleton on a child so that facing is a rotation of this child alone: a turn carries
// along the beams and points hung under it, while the root's body and box stay as they are.
// Callers take the returned component's transform as the parent for those parts.
engine::SkeletonAnimation* Display(GameObject* root, const char* skeleton) {
    GameObject* display = GameObject::Create("Display", root->transform());
    auto* anim = display->AddComponent<engine::SkeletonAnimation>();
    anim->skeletonDataName = skeleton;
    anim->initialAnimation = "idle";
    anim->sortingOrder = kBossOrder;
    return anim;
}

// Clip names come from one prefix: "ravager" gives "ravager_hurt" and "ravager_die". The walk name
// is a parameter because the ghast passes "idle" where the other two pass "walk".
void SetUpAnim(EnemyAnim* anim, engine::SkeletonAnimation* skeleton, const char* walk,
               const std::string& sounds) {
    anim->animmation = skeleton;
    anim->animIdle = "idle";
    anim->anim_Walk = walk;
    anim->anim_GetDame = "hurt";
    anim->anim_Die = "die";
    anim->lstStrAttack = {"attack"};
    anim->getDame = Sound(sounds + "_hurt");
    anim->die = Sound(sounds + "_die");
}

// The authored base values of every boss outside a level map: the first tier's.
void SetUpBoss(BossBase* boss, const char* kind, engine::Transform* display, EnemyAnim* anim,
               EnemyAttack* attack, engine::Collider2D* col, engine::Rigidbody2D* body,
               engine::ParticleSystem* blood) {
    boss->kind = kind;
    boss->SetOriginHeart(150);
    boss->SetOriginDame(20);
    boss->display = display;
    boss->enemyAnim = anim;
    boss->enemyAttack = attack;
    boss->col2D = col;
    boss->rg2D = body;
    boss->particleBlood = blood;
    boss->particleDiePref = engine::Templates::Find("BossDieEffect");
}

// The origin is the cube's centre, where the two walkers have theirs at the feet, so the box needs
// no offset. There is no EnemyMove here; GhastAttack itself receives the body, a speed and the
// ground beam.
GameObject* BuildGhast(const engine::Template& bullet) {
    GameObject* root = GameObject::Create("Ghast");
    root->SetLayer(kLayerEnemy);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    body->SetMass(kGhastMass);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kGhastSize);
    box->SetSharedMaterial({0.0f, 0.0f});

    auto* ghast = root->AddComponent<GhastBoss>();
    auto* attack = root->AddComponent<GhastAttack>();
    auto* anim = root->AddComponent<EnemyAnim>();
    engine::SkeletonAnimation* skeleton = Display(root, "boss_ghast");
    engine::Transform* d = skeleton->transform();

    // It looks down over the arena: the hero anywhere below within eight units starts a glide.
    ghast->distan_attack = Beam(d, "DistanAttack", {0, -1.2f, 0}, -90, 31, 0.5f, 16, kPlayerMask);
    // The eyes look 30 degrees below level, one ahead and one behind: -30 and -150 mirror each
    // other about the vertical.
    ghast->eye_Befor = Beam(d, "EyeBefor", {0, -1, 0}, -30, 5, 1.5f, 18, kPlayerMask);
    ghast->eye_After = Beam(d, "EyeAfter", {0, -1, 0}, -150, 5, 1.5f, 14, kPlayerMask);
    // Starts 0.05 inside the cube's front face, at 1.3 - 0.05 = 1.25 from the centre, so a wall
    // the ghast already touches still lies ahead of the beam's start.
    attack->beamFace = Beam(d, "BeamFace", {kGhastSize.x / 2 - 0.05f, 0, 0}, 0, 3, 0.9f, 0.45f, kGroundMask);
    // The cube reaches 1.25 below its centre, so this point lies 0.45 under the bottom face. The
    // mouth stays inside the cube, 0.95 ahead where the front face is at 1.3.
    attack->pointDown = Point(d, "PointDown", {0, -1.7f, 0});
    attack->pointMouth = Point(d, "PointMouth", {0.95f, -0.45f, 0});

    SetUpBoss(ghast, "ghast", d, anim, attack, box, body, Blood(root->transform(), kWhite, "ghast_hurt"));
    attack->enemyAnim = anim;
    attack->enemyBase = ghast;
    attack->rb2D = body;
    attack->eventATK = "hit";
    attack->soundAttack = Sound("ghast_attack");
    attack->animMove = "move";
    attack->animAttack = "attack";
    attack->animShock = "shock";
    attack->animIdle = "idle";
    attack->highPlus = 3;
    attack->speedMove = 3.2f;
    attack->timeAttack = 3;
    attack->timeStun = 2.5f;
    attack->ghastBulletPref = &bullet;
    attack->speedBullet = 6;
    // Hovering in place while it only watches.
    SetUpAnim(anim, skeleton, "idle", "ghast");
    return root;
}

// The order matters where one part needs another: the display comes before the beams under it,
// EnemyMove's wall beam before the attack that borrows it, and boss and attack before the harm box
// that points at both. EnemyMove and RavagerAttack hold the same body, each with its own
// speedTarget, 3 and 11.
GameObject* BuildRavager(const engine::Template& dust) {
    const float halfWidth = kRavagerSize.x / 2;
    GameObject* root = GameObject::Create("Ravager");
    root->SetLayer(kLayerEnemy);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetFixedRotation(true);
    body->SetGravityScale(3);
    body->SetMass(kRavagerMass);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kRavagerSize);
    // Raised by half its height, 2.4 / 2 = 1.2, the box spans 0 to 2.4 above the origin. Without
    // the offset half of it would lie below the feet.
    box->SetOffset({0, kRavagerSize.y / 2});
    box->SetSharedMaterial({0.0f, 0.0f});

    auto* ravager = root->AddComponent<RavagerBoss>();
    auto* move = root->AddComponent<EnemyMove>();
    auto* attack = root->AddComponent<RavagerAttack>();
    auto* anim = root->AddComponent<EnemyAnim>();
    engine::SkeletonAnimation* skeleton = Display(root, "boss_ravager");
    engine::Transform* d = skeleton->transform();

    // Anyone ahead in the arena is charged at once.
    ravager->eye_Befor = Beam(d, "EyeBefor", {0, 1.2f, 0}, 0, 3, 0.7f, 26, kPlayerMask);
    ravager->eye_After = Beam(d, "EyeAfter", {0, 1.2f, 0}, 180, 3, 0.7f, 22, kPlayerMask);
    ravager->distan_attack = Beam(d, "DistanAttack", {halfWidth, 1.0f, 0}, 0, 3, 0.7f, 24, kPlayerMask);
    move->beamFace = Beam(d, "BeamFace", {halfWidth - 0.05f, 1.1f, 0}, 0, 3, 0.8f, 0.35f, kGroundMask);
    // Starts 0.2 in front of the body, at 1.6 + 0.2 = 1.8, and points down, so it tests the floor
    // ahead of the walker and not the floor it stands on.
    move->beamDownward = Beam(d, "BeamDownward", {halfWidth + 0.2f, 0.3f, 0}, -90, 1, 0, 0.6f, kGroundMask);
    // One beam serves both components, so a change to it affects the walk and the attack alike.
    attack->beamFace = move->beamFace;

    GameObject* circle = GameObject::Create("AttackCircle", d);
    // With radius 1.4 around a centre 1.6 + 0.5 = 2.1 ahead, the circle covers 0.7 to 3.5 from the
    // middle: it overlaps the front of the body, so a hero pressed against it is still inside, and
    // reaches 1.9 beyond.
    circle->transform()->SetLocalPosition({halfWidth + 0.5f, 1.0f, 0});
    auto* area = circle->AddComponent<OverlapCircleAll>();
    area->lookRadius = 1.4f;
    area->layerMask = kPlayerMask;

    // The body as a weapon: a trigger a little larger than the body, on the strike layer.
    GameObject* harm = GameObject::Create("BodyHarm", root->transform());
    harm->SetLayer(kLayerEnemyAttack);
    auto* harmBox = harm->AddComponent<engine::BoxCollider2D>();
    harmBox->SetIsTrigger(true);
    // The excess is what a hero standing against the solid box touches: 3.4 by 2.5 around the same
    // centre leaves 0.1 on either side and 0.05 above and below.
    harmBox->SetSize({kRavagerSize.x + 0.2f, kRavagerSize.y + 0.1f});
    harmBox->SetOffset({0, kRavagerSize.y / 2});
    auto* makeDame = harm->AddComponent<RavagerMakeDame>();
    makeDame->ravagerAttack = attack;
    makeDame->ranvagerBoss = ravager;

    SetUpBoss(ravager, "ravager", d, anim, attack, box, body, Blood(root->transform(), kAsh, "ravager_hurt"));
    move->enemyBase = ravager;
    move->rb2D = body;
    move->speed = 1.5f;
    move->speedTarget = 3;

    attack->enemyAnim = anim;
    attack->enemyBase = ravager;
    attack->rb2D = body;
    attack->eventATK = "hit";
    attack->circleAttackInfo = area;
    attack->soundAttack = Sound("ravager_attack");
    attack->animMove = "move";
    attack->animAttack = "attack";
    attack->animShock = "shock";
    attack->animMoveBefor = "move_before";
    attack->evtStep = "step";
    attack->audioBefor = Sound("ravager_roar");
    attack->audioStep = Sound("ravager_step");
    attack->speedTarget = 11;
    // This and timeStun are defaults; the map type replaces them when a placed object carries the
    // properties.
    attack->turnMove = 3;
    attack->timeStun = 3;
    attack->particle = &dust;
    SetUpAnim(anim, skeleton, "walk", "ravager");
    return root;
}

// Shaped like the ravager but armed for distance: its attack gets a bullet, a bullet speed and a
// muzzle where the ravager's gets the body, a wall beam and dust, and the body carries no harm
// box.
GameObject* BuildSpiderBoss(const engine::Template& bullet) {
    const float halfWidth = kSpiderSize.x / 2;
    GameObject* root = GameObject::Create("SpiderBoss");
    root->SetLayer(kLayerEnemy);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetFixedRotation(true);
    body->SetGravityScale(3);
    body->SetMass(kSpiderMass);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kSpiderSize);
    box->SetOffset({0, kSpiderSize.y / 2});
    box->SetSharedMaterial({0.0f, 0.0f});

    auto* spider = root->AddComponent<SpiderBoss>();
    auto* move = root->AddComponent<EnemyMove>();
    auto* attack = root->AddComponent<SpiderBossAttack>();
    auto* anim = root->AddComponent<EnemyAnim>();
    engine::SkeletonAnimation* skeleton = Display(root, "boss_spider");
    engine::Transform* d = skeleton->transform();

    spider->eye_Befor = Beam(d, "EyeBefor", {0, 1.2f, 0}, 0, 3, 0.7f, 16, kPlayerMask);
    spider->eye_After = Beam(d, "EyeAfter", {0, 1.2f, 0}, 180, 3, 0.7f, 10, kPlayerMask);
    spider->distan_attack = Beam(d, "DistanAttack", {halfWidth, 1.0f, 0}, 0, 3, 0.7f, 11, kPlayerMask);
    move->beamFace = Beam(d, "BeamFace", {halfWidth - 0.05f, 0.9f, 0}, 0, 2, 0.9f, 0.3f, kGroundMask);
    move->beamDownward = Beam(d, "BeamDownward", {halfWidth + 0.2f, 0.3f, 0}, -90, 1, 0, 0.6f, kGroundMask);

    // The muzzle at its fangs, chest high on the hero: the venom flies level with the floor.
    GameObject* muzzle = GameObject::Create("AttackCircle", d);
    // The centre is 1.8 + 0.2 = 2.0 ahead, just outside the box. A venom bullet of radius 0.28
    // starting here has its lower edge 0.77 above the floor, clear of it.
    muzzle->transform()->SetLocalPosition({halfWidth + 0.2f, 1.05f, 0});
    auto* area = muzzle->AddComponent<OverlapCircleAll>();
    area->lookRadius = 0.5f;
    area->layerMask = kPlayerMask;

    SetUpBoss(spider, "spider", d, anim, attack, box, body,
              Blood(root->transform(), kGreen, "spiderboss_hurt"));
    spider->smallSpiderPref = engine::Templates::Find("Enemy_SmallSpider");
    spider->timeForSpawner = 2;
    move->enemyBase = spider;
    move->rb2D = body;
    move->speed = 1.2f;
    move->speedTarget = 2.6f;

    attack->enemyAnim = anim;
    attack->enemyBase = spider;
    attack->eventATK = "hit";
    attack->circleAttackInfo = area;
    attack->timeDelayAttack = 1.6f;
    attack->soundAttack = Sound("spiderboss_attack");
    attack->bulletPref = &bullet;
    attack->speed = 7;
    SetUpAnim(anim, skeleton, "walk", "spiderboss");
    return root;
}

// Half a turn about the vertical axis mirrors the picture together with the beams and points under
// the display, while the box on the root stays put. When faceLeft is false, or the object has no
// BossBase or display, nothing changes.
void FaceLeft(GameObject& built, const MapObject& object) {
    auto* boss = built.GetComponent<BossBase>();
    if (boss && boss->display && object.Bool("faceLeft")) boss->display->SetLocalEulerAngles({0, 180, 0});
}

// Serves the bosses whose single property is faceLeft. The type keeps the prefab's address, so the
// template must live as long as the registered type.
void RegisterBossType(const char* name, const engine::Template& prefab) {
    MapObjectType type;
    type.name = name;
    type.prefab = &prefab;
    type.counted = true;
    type.properties = {{"faceLeft", MapPropertyKind::Bool, false}};
    type.apply = [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
        FaceLeft(built, object);
    };
    MapObjectTypes::Register(std::move(type));
}

void RegisterRavagerType(const engine::Template& prefab) {
    MapObjectType type;
    type.name = "Ravager";
    type.prefab = &prefab;
    type.counted = true;
    type.properties = {{"faceLeft", MapPropertyKind::Bool, false},
                       {"turnMove", MapPropertyKind::Int, false},
                       {"timeStun", MapPropertyKind::Float, false}};
    // An absent property reads as 1, which lies in both ranges, so it passes. Both ends are
    // allowed: turnMove 1 and 20 pass, 0 and 21 are refused, and timeStun may be 0 or 30. An empty
    // string means no objection.
    type.check = [](const MapObject& object) -> std::string {
        // At least one slam ends each attack, and a daze that never ends would stall the fight.
        if (object.Int("turnMove", 1) < 1 || object.Int("turnMove", 1) > 20) return "turnMove is not 1 to 20";
        if (object.Float("timeStun", 1) < 0 || object.Float("timeStun", 1) > 30)
            return "timeStun is not 0 to 30";
        return {};
    };
    type.apply = [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
        FaceLeft(built, object);
        if (auto* attack = built.GetComponent<RavagerAttack>()) {
            // The built value is its own fallback: without the property a ravager keeps the 3 from
            // BuildRavager, with 5 it gets 5. timeStun works the same way.
            attack->turnMove = object.Int("turnMove", attack->turnMove);
            attack->timeStun = object.Float("timeStun", attack->timeStun);
        }
    };
    MapObjectTypes::Register(std::move(type));
}

}  // namespace

// A builder captures the templates it needs, so those must be registered earlier. The captured
// names are themselves references, and capturing them binds to the templates, not to this
// function's locals, so a builder may run after the function has returned as long as those
// templates are alive.
void RegisterBoss3Templates() {
    RegisterLayers();
    const engine::Template& fireBurst = engine::Templates::Register("GhastBulletExplosion", [] {
        return BuildBurst("GhastBulletExplosion", 16, kFireYellow, Color(kEmber.r, kEmber.g, kEmber.b, 0), 5,
                          0.4f, 0.26f, "boss_bullet_hit");
    });
    const engine::Template& venomBurst = engine::Templates::Register("SpiderBulletExplosion", [] {
        return BuildBurst("SpiderBulletExplosion", 14, kLime,
                          Color(kDeepGreen.r, kDeepGreen.g, kDeepGreen.b, 0), 4, 0.45f, 0.22f,
                          "boss_bullet_hit");
    });
    const engine::Template& ghastBullet = engine::Templates::Register("GhastBullet", [&fireBurst] {
        return BuildBullet("GhastBullet", "bosses/ghast/fireball", 0.3f, fireBurst);
    });
    const engine::Template& spiderBullet = engine::Templates::Register("SpiderBullet", [&venomBurst] {
        return BuildBullet("SpiderBullet", "bosses/spider/venom", 0.28f, venomBurst);
    });
    const engine::Template& dust = engine::Templates::Register("RavagerSlamDust", BuildSlamDust);

    const engine::Template& ghast =
        engine::Templates::Register("Boss_Ghast", [&ghastBullet] { return BuildGhast(ghastBullet); });
    const engine::Template& ravager =
        engine::Templates::Register("Boss_Ravager", [&dust] { return BuildRavager(dust); });
    const engine::Template& spider =
        engine::Templates::Register("Boss_Spider", [&spiderBullet] { return BuildSpiderBoss(spiderBullet); });
    // The map types store the addresses of the boss templates, so they come last. Maps use these
    // names, which differ from the template names.
    RegisterBossType("Ghast", ghast);
    RegisterRavagerType(ravager);
    RegisterBossType("SpiderBoss", spider);
}

}  // namespace game::content
