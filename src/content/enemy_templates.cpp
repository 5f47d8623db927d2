/*
 * Turns three sets of numbers, the Walker, Heavy and Quick kinds, into enemy templates and into
 * object types for level maps. RegisterEnemyTemplates sets up the layers and passes each kind to
 * RegisterKind, whose template calls BuildEnemy when an enemy is needed. BuildEnemy puts together
 * the body, the ray sensors, the attack circle, the heart bar and the blood, and links the
 * components to each other by pointer. For an enemy placed on a map, the type's apply step then
 * adjusts the built object with the properties written there.
 */
#include "content/enemy_templates.h"

#include <memory>

#include "content/hero_template.h"
#include "content/template_parts.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_attack.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_heart_bar.h"
#include "enemies/enemy_move.h"
#include "level/map_object.h"
#include "level/map_object_types.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "player/overlap_circle_all.h"

namespace game::content {

namespace {

// A sensor child of the display at `local` (units), its rays along `angleZ` (degrees: 0 ahead,
// 180 behind, -90 down).
engine::ParticleSystem* Blood(engine::Transform* parent) {
    // Stays idle until something plays it: it neither starts on awake nor loops. The hit sound
    // sits on the same object as the particles.
    engine::GameObject* go = engine::GameObject::Create("Blood", parent);
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.2f;
    p->emissionRate = 0;
    // With an emission rate of 0, the particles come from this burst alone: 10 at time 0, gone
    // after at most 0.5 seconds.
    p->bursts.push_back({0, 10});
    p->startLifetimeMin = 0.25f;
    p->startLifetimeMax = 0.5f;
    p->startSpeedMin = 2;
    p->startSpeedMax = 5;
    p->startSizeMin = 0.1f;
    p->startSizeMax = 0.18f;
    p->spreadAngle = 360;
    p->gravity = {0, -12};
    p->startColor = engine::Color::FromRGBA8(177, 62, 83);
    p->endColor = engine::Color::FromRGBA8(93, 39, 93, 0);
    p->sortingOrder = 20;
    go->AddComponent<engine::AudioSource>()->SetClip(Sound("sword_hit"));
    return p;
}

// The bar above the head: hidden until a hit. Returns the fill's pivot (at the bar's left edge).
engine::Transform* HeartBar(engine::Transform* root, float height, engine::GameObject*& bar) {
    // The bar hangs from the root and not from the display, so turning the display to face left
    // does not mirror it. The object is handed back through `bar`, the pivot as the return value.
    bar = engine::GameObject::Create("HeartBar", root);
    bar->transform()->SetLocalPosition({0, height + 0.35f, 0});
    auto* back = bar->AddComponent<engine::SpriteRenderer>();
    back->SetSprite("enemies/bar_back");
    back->sortingOrder = 30;
    engine::GameObject* pivot = engine::GameObject::Create("Fill", bar->transform());
    // The back is 16 px wide with a 1 px frame: the fill (14 px) starts 7/16 left of the middle.
    pivot->transform()->SetLocalPosition({-7.0f / 16, 0, 0});
    auto* fill = pivot->AddComponent<engine::SpriteRenderer>();
    fill->SetSprite("enemies/bar_fill");
    fill->sortingOrder = 31;
    return pivot->transform();
}

// Sets names only; size, speeds and ranges are the defaults of EnemyKind, so changing a default
// there changes the Walker. Heart and dame are not set for the Heavy or the Quick either.
EnemyKind MakeWalker() {
    EnemyKind k;
    k.type = "Walker";
    k.skeleton = "enemy_walker";
    k.sound = "walker";
    return k;
}

EnemyKind MakeHeavy() {
    EnemyKind k;
    k.type = "Heavy";
    k.skeleton = "enemy_heavy";
    k.sound = "heavy";
    k.width = 1.0f;
    k.height = 2.2f;
    k.mass = 3;
    k.speed = 1.2f;
    k.speedTarget = 3.5f;
    k.eyeFront = 5;
    k.eyeBack = 2;
    k.reach = 1.6f;
    k.attackRadius = 1.1f;
    k.timeDelayAttack = 1.8f;
    // Three times the mass: the same fling needs three times the impulse, and it flies less.
    k.forceDieX = 9;
    k.forceDieY = 12;
    return k;
}

EnemyKind MakeQuick() {
    EnemyKind k;
    k.type = "Quick";
    k.skeleton = "enemy_quick";
    k.sound = "quick";
    k.width = 0.6f;
    k.height = 1.3f;
    k.mass = 0.7f;
    k.speed = 3;
    k.speedTarget = 8;
    k.eyeFront = 8;
    k.eyeBack = 4;
    k.reach = 0.9f;
    k.attackRadius = 0.7f;
    k.timeDelayAttack = 0.6f;
    // By the same rule as for the Heavy, 3.5 over a mass of 0.7 gives a fling of 5 each way,
    // against 9 / 3 = 3 and 12 / 3 = 4 there.
    k.forceDieX = 3.5f;
    k.forceDieY = 3.5f;
    return k;
}

// The template's builder captures `kind` by reference and runs after this call has returned, so
// the argument must outlive the template. A temporary would leave the reference dangling.
void RegisterKind(const EnemyKind& kind) {
    const engine::Template& prefab =
        engine::Templates::Register("Enemy_" + kind.type, [&kind] { return BuildEnemy(kind); });
    MapObjectType type;
    type.name = kind.type;
    type.prefab = &prefab;
    type.counted = true;
    type.properties = {{"faceLeft", MapPropertyKind::Bool, false},
                       {"speed", MapPropertyKind::Float, false},
                       {"speedTarget", MapPropertyKind::Float, false}};
    type.apply = [](engine::GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
        auto* enemy = built.GetComponent<EnemyBase>();
        auto* move = built.GetComponent<EnemyMove>();
        if (move) {
            // The values set by BuildEnemy serve as fallbacks: a Quick without a "speed" property
            // keeps 3.
            move->speed = object.Float("speed", move->speed);
            move->speedTarget = object.Float("speedTarget", move->speedTarget);
        }
        // Half a turn about y flips the drawing together with the sensors and the attack circle,
        // which are children of the display. The collider on the root is unaffected.
        if (enemy && enemy->display && object.Bool("faceLeft"))
            enemy->display->SetLocalEulerAngles({0, 180, 0});
    };
    type.check = [](const MapObject& object) -> std::string {
        // A missing property reads as 0 and passes, and so does a written 0; an empty string
        // reports no problem.
        if (object.Float("speed", 0) < 0 || object.Float("speedTarget", 0) < 0) return "a speed is negative";
        return {};
    };
    MapObjectTypes::Register(std::move(type));
}

}  // namespace

// Built on the first call and kept until the program ends. The reference held by RegisterKind's
// builder depends on that, so these three functions must not return a fresh copy.
const EnemyKind& WalkerKind() {
    static const EnemyKind kind = MakeWalker();
    return kind;
}

const EnemyKind& HeavyKind() {
    static const EnemyKind kind = MakeHeavy();
    return kind;
}

const EnemyKind& QuickKind() {
    static const EnemyKind kind = MakeQuick();
    return kind;
}

engine::GameObject* BuildEnemy(const EnemyKind& kind) {
    using engine::GameObject;
    const int playerMask = 1 << kLayerPlayer;
    const int groundMask = 1 << kLayerGround;
    const float halfWidth = kind.width / 2;

    GameObject* root = GameObject::Create(kind.type);
    root->SetLayer(kLayerEnemy);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetFixedRotation(true);
    body->SetGravityScale(3);
    body->SetMass(kind.mass);
    // The one collider on the layers strikes see; the sensors below are rays, not colliders.
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kind.width, kind.height});
    // Raises the box by half its height, so the root's origin is at the feet and heights below are
    // measured from the ground.
    box->SetOffset({0, kind.height / 2});
    box->SetSharedMaterial({0.0f, 0.0f});

    auto* enemy = root->AddComponent<EnemyBase>();
    auto* move = root->AddComponent<EnemyMove>();
    auto* attack = root->AddComponent<EnemyAttack>();
    auto* anim = root->AddComponent<EnemyAnim>();
    auto* bar = root->AddComponent<EnemyHeartBar>();

    GameObject* display = GameObject::Create("Display", root->transform());
    auto* skeleton = display->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kind.skeleton;
    skeleton->initialAnimation = "idle";
    skeleton->sortingOrder = 8;

    engine::Transform* d = display->transform();
    // For the Heavy this is 2.2 * 0.75 = 1.65, which puts the origin of both eye sensors at 1.35.
    const float eyeY = kind.height * 0.75f;
    // Three rays over the body's height see the hero standing, crouched under a ledge or mid-jump.
    enemy->eye_Befor = Beam(d, "EyeBefor", {0, eyeY - 0.3f, 0}, 0, 3, 0.5f, kind.eyeFront, playerMask);
    enemy->eye_After = Beam(d, "EyeAfter", {0, eyeY - 0.3f, 0}, 180, 3, 0.5f, kind.eyeBack, playerMask);
    enemy->distan_attack =
        Beam(d, "DistanAttack", {halfWidth, kind.height * 0.5f, 0}, 0, 2, 0.6f, kind.reach, playerMask);
    // A wall: a ray just ahead of the face at knee and chest height.
    move->beamFace = Beam(d, "BeamFace", {halfWidth - 0.05f, kind.height * 0.45f, 0}, 0, 2,
                          kind.height * 0.5f, 0.2f, groundMask);
    // The ground ahead: a ray down from just past the front foot.
    move->beamDownward = Beam(d, "BeamDownward", {halfWidth + 0.15f, 0.3f, 0}, -90, 1, 0, 0.6f, groundMask);

    GameObject* circle = GameObject::Create("AttackCircle", d);
    // The circle must cover the distance at which distan_attack sees the hero. For the Heavy its
    // centre is at 0.5 + 1.1 * 0.6 = 1.16 and its far edge at 2.26, past the ray's end at 0.5 +
    // 1.6 = 2.1; for the Quick it is 1.42 against 1.2. Check this when changing reach or
    // attackRadius.
    circle->transform()->SetLocalPosition({halfWidth + kind.attackRadius * 0.6f, kind.height * 0.5f, 0});
    auto* area = circle->AddComponent<OverlapCircleAll>();
    area->lookRadius = kind.attackRadius;
    area->layerMask = playerMask;

    GameObject* barObject = nullptr;
    // HeartBar fills barObject, so this call has to precede the line that stores it.
    bar->curHeart = HeartBar(root->transform(), kind.height, barObject);
    bar->display = barObject;

    enemy->SetOriginHeart(kind.heart);
    enemy->SetOriginDame(kind.dame);
    // RegisterKind's apply step turns this transform for "faceLeft" and skips the turn if it is
    // null.
    enemy->display = d;
    enemy->enemyAnim = anim;
    enemy->enemyBar = bar;
    enemy->enemyAttack = attack;
    enemy->col2D = box;
    enemy->rg2D = body;
    enemy->forceDie = {kind.forceDieX, kind.forceDieY};
    enemy->particleBlood = Blood(root->transform());

    move->enemyBase = enemy;
    move->rb2D = body;
    move->speed = kind.speed;
    move->speedTarget = kind.speedTarget;

    attack->enemyAnim = anim;
    attack->enemyBase = enemy;
    attack->eventATK = "hit";
    attack->circleAttackInfo = area;
    attack->timeDelayAttack = kind.timeDelayAttack;
    // Clip names are put together from the kind's sound, such as "enemy_heavy_attack"; a new kind
    // needs its attack, hurt and die clips under this pattern.
    attack->soundAttack = Sound("enemy_" + kind.sound + "_attack");

    anim->animmation = skeleton;
    // Animation names are fixed here and not part of the kind, so a new skeleton has to use the
    // same ones.
    anim->animIdle = "idle";
    anim->anim_Walk = "walk";
    anim->anim_GetDame = "hurt";
    anim->anim_Die = "die";
    anim->lstStrAttack = {"attack"};
    anim->getDame = Sound("enemy_" + kind.sound + "_hurt");
    anim->die = Sound("enemy_" + kind.sound + "_die");
    return root;
}

void RegisterEnemyTemplates() {
    RegisterLayers();
    RegisterKind(WalkerKind());
    RegisterKind(HeavyKind());
    RegisterKind(QuickKind());
}

}  // namespace game::content
