/*
 * Builds the two bosses, witch and dragon, as object trees and registers them both as templates
 * and as map object types. Each builder puts body, collider and behaviour on the root and hangs
 * art, sight sensors and weapons from a "Display" child, then wires the components to each other
 * by pointer. The witch also gets an arena of teleport points, floor sensors and bullet points,
 * laid out once with defaults and again from the map object's properties. Templates must be
 * registered before the map types, which keep pointers to them.
 */
#include "content/boss2_templates.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/layers.h"
#include "content/template_parts.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/bosses/dragon.h"
#include "enemies/bosses/dragon_attack.h"
#include "enemies/bosses/dragon_fire.h"
#include "enemies/bosses/witch_attack.h"
#include "enemies/bosses/witch_cs.h"
#include "enemies/bosses/witch_laser.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_move.h"
#include "level/map_object.h"
#include "level/map_object_types.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"

namespace game::content {

namespace {

using engine::Color;
using engine::GameObject;

// The witch's body, world units: a slim figure over two and a half tiles tall with her hat.
constexpr float kWitchWidth = 1.2f;
// Both bosses' colliders are raised by half their height, so the root's origin is at the feet and
// every local height here is measured from there.
constexpr float kWitchHeight = 2.6f;
// Her casting hand, from her feet (her art faces -x, toward the arena's middle once placed).
constexpr engine::Vec2 kWitchHand{-0.8f, 1.35f};
// The dragon's body, world units and kg: long and low, heavy enough to shrug off the hero.
constexpr float kDragonWidth = 4.2f;
constexpr float kDragonHeight = 2.6f;
constexpr float kDragonMass = 30;
// The mouth is 0.4 ahead of the body's front edge (2.5 against a half width of 2.1), so the fire
// starts outside the dragon's own collider.
constexpr engine::Vec2 kDragonMouth{2.5f, 1.75f};
constexpr int kBossOrder = 9;
// Blood uses order 20 and the laser's sparks kBeamOrder + 1 = 22, so these orders interleave; keep
// the gaps when changing one.
constexpr int kBeamOrder = 21;
constexpr int kFireOrder = 23;

const Color kCyan = Color::FromRGBA8(115, 239, 247);
const Color kPurple = Color::FromRGBA8(142, 79, 181);
const Color kWhite = Color::FromRGBA8(244, 244, 244);
const Color kFireYellow = Color::FromRGBA8(255, 225, 77);
const Color kFlame = Color::FromRGBA8(255, 78, 31);
const Color kEmber = Color::FromRGBA8(140, 29, 24);

// A stream of sparks (rate) or a burst (count), not started by itself.
engine::ParticleSystem* Sparks(GameObject* go, int burst, float rate, Color from, Color to, float speed,
                               float lifetime, float size, int order) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    // The rate alone decides the mode: above zero the system loops over one second, otherwise it
    // runs once for 0.2 seconds and the burst supplies the particles.
    p->looping = rate > 0;
    p->duration = rate > 0 ? 1 : 0.2f;
    p->emissionRate = rate;
    if (burst > 0) p->bursts.push_back({0, burst});
    // The lifetime, speed and size passed in are upper limits. Blood's 0.5, 6 and 0.22 give
    // lifetimes of 0.3 to 0.5, speeds of 1.8 to 6 and sizes of 0.11 to 0.22.
    p->startLifetimeMin = lifetime * 0.6f;
    p->startLifetimeMax = lifetime;
    p->startSpeedMin = speed * 0.3f;
    p->startSpeedMax = speed;
    p->startSizeMin = size * 0.5f;
    p->startSizeMax = size;
    p->spreadAngle = 360;
    p->startColor = from;
    p->endColor = to;
    p->sortingOrder = order;
    return p;
}

// A one-off burst of 16 drops pulled down by gravity, with the hit sound's audio source on the
// same object, so a single pointer leads to both effect and sound.
engine::ParticleSystem* Blood(engine::Transform* parent, engine::Vec3 local, Color from, Color to) {
    GameObject* go = GameObject::Create("Blood", parent);
    go->transform()->SetLocalPosition(local);
    engine::ParticleSystem* p = Sparks(go, 16, 0, from, to, 6, 0.5f, 0.22f, 20);
    p->gravity = {0, -12};
    go->AddComponent<engine::AudioSource>()->SetClip(Sound("sword_hit"));
    return p;
}

// Reuses a child of that name if there is one. This lets the arena be laid out repeatedly without
// duplicate points, and pointers to existing points stay valid.
engine::Transform* Child(engine::Transform* parent, const std::string& name) {
    if (engine::Transform* t = parent->Find(name)) return t;
    return GameObject::Create(name, parent)->transform();
}

GameObject* BuildWitch() {
    // Layer constants are indices while sensors take bit masks, hence the shifts; masks are joined
    // with | to cover several layers.
    const int playerMask = 1 << kLayerPlayer;
    const int groundMask = 1 << kLayerGround;

    GameObject* root = GameObject::Create("Witch");
    root->SetLayer(kLayerEnemy);
    // She never walks or falls: she blinks from point to point and hovers where she appears.
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetFixedRotation(true);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kWitchWidth, kWitchHeight});
    box->SetOffset({0, kWitchHeight / 2});

    auto* witch = root->AddComponent<WitchCS>();
    auto* attack = root->AddComponent<WitchAttack>();
    auto* anim = root->AddComponent<EnemyAnim>();

    GameObject* display = GameObject::Create("Display", root->transform());
    auto* skeleton = display->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = "boss_witch";
    skeleton->initialAnimation = "idle";
    skeleton->sortingOrder = kBossOrder;
    engine::Transform* d = display->transform();

    // She sees the whole arena, floor to top, either way: any sight of the hero starts a series.
    witch->distan_attack = Beam(d, "DistanAttack", {0, 1.3f, 0}, 0, 17, 1.25f, 32, playerMask);
    // Same fan as the sensor above, turned 180 degrees: 17 rays 1.25 apart span 20 units. Both
    // hang from the display, so they turn with it.
    witch->eye_After = Beam(d, "EyeAfter", {0, 1.3f, 0}, 180, 17, 1.25f, 32, playerMask);

    GameObject* laserObject = GameObject::Create("Laser", d);
    laserObject->transform()->SetLocalPosition({kWitchHand.x, kWitchHand.y, 0});
    auto* laser = laserObject->AddComponent<LaserWitch>();
    laser->distance = 32;
    // Ground is in the laser's mask as well as the player, unlike the sight sensors, which test
    // for the player alone.
    laser->layerMask = playerMask | groundMask;
    GameObject* beam = GameObject::Create("Beam", laserObject->transform());
    auto* line = beam->AddComponent<engine::LineRenderer>();
    line->startWidth = 0.42f;
    line->endWidth = 0.3f;
    line->startColor = kWhite;
    line->endColor = Color(kCyan.r, kCyan.g, kCyan.b, 0.85f);
    line->sortingOrder = kBeamOrder;
    laser->line = line;
    GameObject* start = GameObject::Create("SparkStart", laserObject->transform());
    // The end colour is purple with zero alpha, so sparks fade out as they change colour instead
    // of vanishing abruptly.
    laser->particleStart = Sparks(start, 0, 40, kCyan, Color(kPurple.r, kPurple.g, kPurple.b, 0), 2, 0.35f,
                                  0.18f, kBeamOrder + 1);
    GameObject* end = GameObject::Create("SparkEnd", laserObject->transform());
    laser->particleEnd =
        Sparks(end, 0, 60, kWhite, Color(kPurple.r, kPurple.g, kPurple.b, 0), 4, 0.4f, 0.22f, kBeamOrder + 1);
    // Beam and sparks start switched off, while the laser object that holds their pointers stays
    // active.
    beam->SetActive(false);
    start->SetActive(false);
    end->SetActive(false);

    witch->kind = "witch";
    witch->SetOriginHeart(150);
    witch->SetOriginDame(20);
    witch->display = d;
    witch->enemyAnim = anim;
    witch->enemyAttack = attack;
    witch->col2D = box;
    witch->rg2D = body;
    witch->particleBlood = Blood(root->transform(), {0, 1.4f, 0}, Color::FromRGBA8(142, 79, 181),
                                 Color::FromRGBA8(93, 39, 93, 0));
    // Looked up by name while the witch is being built, so the effect has to be registered before
    // this builder runs; the same goes for the bullet template below.
    witch->particleDiePref = engine::Templates::Find("BossDieEffect");

    attack->enemyAnim = anim;
    attack->enemyBase = witch;
    attack->timeDelayAttack = 1.5f;
    attack->turnAttack = 4;
    attack->timeAttack = 2;
    attack->timeAffterAttack = 2;
    attack->laser = laser;
    attack->bulletPref = engine::Templates::Find("BossBullet");
    attack->speedBullet = 5;
    attack->pre_Blink = "pre_blink";
    attack->blink = "blink";
    attack->pre_Attack = "pre_attack";
    attack->attack = "attack";
    attack->soundBlink = Sound("witch_blink");
    attack->soundLaser = Sound("witch_laser");
    attack->soundBullet = Sound("witch_bullet");
    // The arena hangs from the root, not the display, so turning the art does not mirror the
    // points. It must be set before ArrangeWitchArena is called, which does nothing without it.
    attack->arena = GameObject::Create("WitchArena", root->transform())->transform();

    anim->animmation = skeleton;
    anim->animIdle = "idle";
    // She has no walk clip because she never walks, so the walk slot repeats idle.
    anim->anim_Walk = "idle";
    anim->anim_GetDame = "hurt";
    anim->anim_Die = "die";
    // This clip is also named in the attack component above; renaming it in the skeleton means
    // changing both strings.
    anim->lstStrAttack = {"attack"};
    anim->getDame = Sound("witch_hurt");
    anim->die = Sound("witch_die");

    // The default layout gives a witch built without a map object usable points. One placed from a
    // map is laid out again with its own values.
    ArrangeWitchArena(*root, WitchArena{});
    return root;
}

// Unlike the witch, the dragon moves under physics: it has mass and triple gravity, and fixed
// rotation keeps its long body from tipping over.
GameObject* BuildDragon() {
    const int playerMask = 1 << kLayerPlayer;
    const int groundMask = 1 << kLayerGround;
    const float halfWidth = kDragonWidth / 2;

    GameObject* root = GameObject::Create("Dragon");
    root->SetLayer(kLayerEnemy);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetFixedRotation(true);
    body->SetGravityScale(3);
    body->SetMass(kDragonMass);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kDragonWidth, kDragonHeight});
    box->SetOffset({0, kDragonHeight / 2});
    box->SetSharedMaterial({0.0f, 0.0f});

    auto* dragon = root->AddComponent<Dragon>();
    auto* move = root->AddComponent<EnemyMove>();
    auto* attack = root->AddComponent<DragonAttack>();
    auto* anim = root->AddComponent<EnemyAnim>();

    GameObject* display = GameObject::Create("Display", root->transform());
    auto* skeleton = display->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = "boss_dragon";
    skeleton->initialAnimation = "idle";
    skeleton->sortingOrder = kBossOrder;
    engine::Transform* d = display->transform();

    // It sees the whole floor both ways; once it sees the hero ahead it charges for good.
    dragon->distan_attack = Beam(d, "DistanAttack", {0, 1.2f, 0}, 0, 4, 1.2f, 40, playerMask);
    dragon->eye_After = Beam(d, "EyeAfter", {0, 1.2f, 0}, 180, 4, 1.2f, 40, playerMask);
    // The wall sensor starts 0.05 inside the front edge and is 0.35 long, so it reaches 0.3 ahead
    // of the body. Its three rays, 0.9 apart, span 1.8 of the 2.6 height.
    move->beamFace = Beam(d, "BeamFace", {halfWidth - 0.05f, 1.3f, 0}, 0, 3, 0.9f, 0.35f, groundMask);
    // The ledge sensor points down from 0.2 ahead of the body. Starting 0.3 above the feet with
    // length 0.6, it finds ground down to 0.3 below them.
    move->beamDownward = Beam(d, "BeamDownward", {halfWidth + 0.2f, 0.3f, 0}, -90, 1, 0, 0.6f, groundMask);

    GameObject* mouth = GameObject::Create("Fire", d);
    mouth->transform()->SetLocalPosition({kDragonMouth.x, kDragonMouth.y, 0});
    auto* stream = mouth->AddComponent<engine::ParticleSystem>();
    stream->playOnAwake = false;
    stream->looping = true;
    stream->duration = 1;
    stream->emissionRate = 90;
    // Lifetime times speed sets the visible length of the flame: from 0.35 * 13 = 4.55 to 0.5 * 16
    // = 8 units. Change these together with the fire's damaging reach in mind.
    stream->startLifetimeMin = 0.35f;
    stream->startLifetimeMax = 0.5f;
    stream->startSpeedMin = 13;
    stream->startSpeedMax = 16;
    stream->startSizeMin = 0.28f;
    stream->startSizeMax = 0.45f;
    // Puffs swell as they fly: the smallest starts at 0.28 * 0.6 = 0.17 and the largest ends at
    // 0.45 * 2.2 = 0.99.
    stream->startSizeScale = 0.6f;
    stream->endSizeScale = 2.2f;
    stream->direction = -6;
    stream->spreadAngle = 16;
    // The stream leaves tilted slightly down, and this upward pull bends it back: over the longest
    // life of 0.5 seconds it lifts a particle by 0.5 * 4 * 0.25 = 0.5 units.
    stream->gravity = {0, 4};
    stream->startColor = kFireYellow;
    stream->endColor = Color(kEmber.r, kEmber.g, kEmber.b, 0);
    stream->sortingOrder = kFireOrder;
    auto* fire = mouth->AddComponent<DragonFire>();
    fire->render = stream;
    fire->layerMask = playerMask | groundMask;

    dragon->kind = "dragon";
    dragon->SetOriginHeart(200);
    dragon->SetOriginDame(25);
    dragon->display = d;
    dragon->enemyAnim = anim;
    dragon->enemyAttack = attack;
    dragon->col2D = box;
    dragon->rg2D = body;
    dragon->particleBlood = Blood(root->transform(), {0, 1.3f, 0}, Color::FromRGBA8(177, 62, 83),
                                  Color::FromRGBA8(93, 39, 93, 0));
    dragon->particleDiePref = engine::Templates::Find("BossDieEffect");

    move->enemyBase = dragon;
    move->rb2D = body;
    move->speed = 1.5f;
    move->speedTarget = 3;

    attack->enemyAnim = anim;
    attack->enemyBase = dragon;
    attack->rb2D = body;
    // Walking and charging share this one sensor, so changing its reach or mask affects both.
    attack->beamFace = move->beamFace;
    attack->particleFire = fire;
    attack->animMove = "rise";
    attack->animAttack = "charge";
    attack->animShock = "dazed";
    // The charge is five times the walking speed of 1.5 set above.
    attack->speedMove = 7.5f;
    attack->timeStun = 1.6f;
    attack->soundFire = Sound("dragon_roar");
    attack->soundCrash = Sound("dragon_crash");

    anim->animmation = skeleton;
    anim->animIdle = "idle";
    anim->anim_Walk = "walk";
    anim->anim_GetDame = "hurt";
    anim->anim_Die = "die";
    anim->lstStrAttack = {"charge"};
    anim->getDame = Sound("dragon_hurt");
    anim->die = Sound("dragon_die");
    return root;
}

// A property the map leaves out keeps the default from WitchArena. Both the check and the build
// read through here, so the values checked are the ones used.
WitchArena ArenaOf(const MapObject& object) {
    WitchArena a;
    a.floor1 = object.Float("floor1", a.floor1);
    a.floor2 = object.Float("floor2", a.floor2);
    a.reach0 = object.Float("reach0", a.reach0);
    a.reach1 = object.Float("reach1", a.reach1);
    a.reach2 = object.Float("reach2", a.reach2);
    a.centre = object.Float("centre", a.centre);
    a.width = object.Float("width", a.width);
    a.top = object.Float("top", a.top);
    a.gap = object.Float("gap", a.gap);
    return a;
}

void RegisterMapTypes(const engine::Template& witch, const engine::Template& dragon) {
    MapObjectType witchType;
    witchType.name = "Witch";
    // The type stores the template's address, so the referenced template has to outlive the
    // registration.
    witchType.prefab = &witch;
    witchType.counted = true;
    // The float names listed here must match those ArenaOf reads; a new arena value needs an entry
    // in both.
    witchType.properties = {{"land", MapPropertyKind::Object, false}};
    for (const char* name :
         {"floor1", "floor2", "reach0", "reach1", "reach2", "centre", "width", "top", "gap"})
        witchType.properties.push_back({name, MapPropertyKind::Float, false});
    // An empty string means the object is accepted. The gap must be positive because the bullet
    // row divides by it, and equal floors, such as 3 and 3, are refused.
    witchType.check = [](const MapObject& object) -> std::string {
        const WitchArena a = ArenaOf(object);
        if (a.width <= 0 || a.gap <= 0) return "its arena's width and bullet gap must be positive";
        if (a.floor1 <= 0 || a.floor2 <= a.floor1) return "its floors must rise one above another";
        return {};
    };
    // Runs on the built witch, replacing the default arena with the map's. A "land" reference of 0
    // means none was given, and boss->land is then left as it was.
    witchType.apply = [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced& find) {
        ArrangeWitchArena(built, ArenaOf(object));
        auto* boss = built.GetComponent<WitchCS>();
        if (boss)
            if (const int id = object.ObjectRef("land")) boss->land = find(id);
    };
    MapObjectTypes::Register(std::move(witchType));

    MapObjectType dragonType;
    dragonType.name = "Dragon";
    dragonType.prefab = &dragon;
    dragonType.counted = true;
    dragonType.properties = {{"faceLeft", MapPropertyKind::Bool, false}};
    // Turning the display half round about y also turns the sensors and the fire that hang from
    // it. The collider on the root is centred in x, so it needs no change.
    dragonType.apply = [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
        auto* boss = built.GetComponent<Dragon>();
        if (boss && boss->display && object.Bool("faceLeft")) boss->display->SetLocalEulerAngles({0, 180, 0});
    };
    MapObjectTypes::Register(std::move(dragonType));
}

}  // namespace

// Can be called repeatedly on one witch: the lists are emptied and refilled, while children found
// by name are moved instead of created anew. All positions are local to the arena object.
void ArrangeWitchArena(GameObject& witch, const WitchArena& a) {
    auto* attack = witch.GetComponent<WitchAttack>();
    if (!attack || !attack->arena) return;
    engine::Transform* arena = attack->arena;
    const int playerMask = 1 << kLayerPlayer;
    const float floors[WitchAttack::kFloors] = {0, a.floor1, a.floor2};
    const float reach[WitchAttack::kFloors] = {a.reach0, a.reach1, a.reach2};

    attack->lstPointTele.clear();
    engine::Transform* centre = Child(arena, "Point0");
    // The centre value is a height; this point is always at x = 0. It goes in first, so list
    // indices equal the numbers in the point names.
    centre->SetLocalPosition({0, a.centre, 0});
    attack->lstPointTele.push_back(centre);
    for (int f = 0; f < WitchAttack::kFloors; ++f) {
        for (int side = 0; side < 2; ++side) {
            // Each floor takes two numbers after Point0: floor 0 has points 1 and 2, floor 1 has 3
            // and 4, floor 2 has 5 and 6.
            const int index = 2 * f + 1 + side;
            engine::Transform* p = Child(arena, "Point" + std::to_string(index));
            // Odd points right of the middle, even ones left.
            p->SetLocalPosition({side == 0 ? reach[f] : -reach[f], floors[f], 0});
            attack->lstPointTele.push_back(p);
        }
    }

    // One sensor along each floor, three rays from ankle to head height of the hero.
    attack->lstCheckSpace.clear();
    for (int f = 0; f < WitchAttack::kFloors; ++f) {
        const std::string name = "Floor" + std::to_string(f);
        engine::Transform* t = arena->Find(name);
        BeamRayCast* sensor = t ? t->gameObject()->GetComponent<BeamRayCast>()
                                : Beam(arena, name.c_str(), {}, 0, 3, 0.7f, a.width, playerMask);
        // Position and length are set for found sensors too, since those still hold the previous
        // arena's values. Starting at the left edge with the full width as length, the rays end at
        // the right edge.
        sensor->transform()->SetLocalPosition({-a.width / 2, floors[f] + 1.0f, 0});
        sensor->distance = a.width;
        attack->lstCheckSpace.push_back(sensor);
    }

    // The bullet row across the arena, a gap in from each side.
    attack->lstPointAttackType2.clear();
    // Counts the points that fit between the side gaps. Width 20 and gap 2 give (20 - 4) / 2 + 1 =
    // 9. The small addend stops a quotient rounded to just under 8 from losing a point, and an
    // arena too narrow for any still gets one.
    const int count = std::max(1, static_cast<int>(std::floor((a.width - 2 * a.gap) / a.gap + 1e-3f)) + 1);
    // Centres the row on x = 0: nine points with gap 2 run from -8 to 8. A width of 21 gives the
    // same nine, with the spare space split between the sides.
    const float first = -(static_cast<float>(count) - 1) * a.gap / 2;
    for (int i = 0; i < count; ++i) {
        engine::Transform* p = Child(arena, "Bullet" + std::to_string(i));
        p->SetLocalPosition({first + static_cast<float>(i) * a.gap, a.top, 0});
        attack->lstPointAttackType2.push_back(p);
    }
}

// Layers are registered first, ahead of the templates whose builders assign them. The references
// returned by Register are then passed on, so map types and templates share the same objects.
void RegisterBoss2Templates() {
    RegisterLayers();
    const engine::Template& witch = engine::Templates::Register("Boss_Witch", BuildWitch);
    const engine::Template& dragon = engine::Templates::Register("Boss_Dragon", BuildDragon);
    RegisterMapTypes(witch, dragon);
}

}  // namespace game::content
