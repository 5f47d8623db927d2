/*
 * Builds the level's hazards and moving objects and makes them available to maps. Each kind has a
 * Build function, which assembles the object with default values, and an Apply function, which
 * then fits the built object to one placed map object: its size, timing, damage and links. Some
 * kinds also have a check that returns a message for bad map data and an empty string otherwise.
 * RegisterHazardTemplates ties these together through Register. The Apply functions find parts by
 * component type or by child name, so a change to the hierarchy in a Build function must be
 * matched in its Apply function.
 */
#include "content/hazard_templates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/hero_template.h"
#include "content/template_parts.h"
#include "framework/enable_auto_recycle.h"
#include "level/fire_ray_cs.h"
#include "level/laser_cs.h"
#include "level/lava_cs.h"
#include "level/lava_move.h"
#include "level/map_object.h"
#include "level/map_object_types.h"
#include "level/move_obj_dame.h"
#include "level/move_object.h"
#include "level/object_make_dame.h"
#include "level/paint_point.h"
#include "level/simple_platform.h"
#include "level/spike_cs.h"
#include "level/spike_die_cs.h"
#include "level/sword_down_cs.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/pixel_art.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"

namespace game::content {

namespace {

using engine::GameObject;
using engine::Vec2;

// Sorting orders: sunk spikes hide behind the ground tiles (drawn from -100); props stand
// behind the fighters; lava covers the feet of whoever stands in it.
constexpr int kSunkOrder = -150;
constexpr int kPropOrder = -10;
constexpr int kLavaOrder = 50;

// Spikes: the picture is 14 px tall; the hurting box a little shorter and reaching into the
// ground, so a sunk spike shows only its tips and is clear of feet on the ground.
constexpr float kSpikeArtHeight = 14.0f / 16;
constexpr float kSpikeBoxHeight = 0.75f;
constexpr float kSpikeBoxBelow = 0.1f;
constexpr float kSpikeDieArtHeight = 10.0f / 16;

// Lava: the hero's feet sink this far into the surface before they stand.
constexpr float kLavaSink = 0.25f;
// Flowing surface: one frame per pixel of the 16 px texture.
constexpr int kLavaFlowFrames = 16;
// Library name of the generated flow frames: MakeLavaFlow adds them under it and BuildLava's
// surface asks for it.
const char* const kLavaFlow = "hazards/lava_flow";

// Each laser emitter takes this much off its end of the beam; the map check for short lasers
// counts on it too.
constexpr float kEmitterHeight = 0.5f;
constexpr float kPlatformThickness = 0.5f;

// Width of a placed rectangle, or `fallback` for a point.
float WidthOf(const MapObject& o, float fallback) {
    return o.size.x > 0 ? o.size.x : fallback;
}
// Same rule as WidthOf: a height of zero, as a point has, gives way to the fallback.
float HeightOf(const MapObject& o, float fallback) {
    return o.size.y > 0 ? o.size.y : fallback;
}

// The sprite is drawn at its plain size until the caller sets a draw mode and size on the returned
// renderer.
engine::SpriteRenderer* Renderer(GameObject* go, const char* sprite, int order) {
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingOrder = order;
    return r;
}

// Needs a renderer to show its frames, so the callers here add one to the same object first.
engine::SpriteAnimator* Animate(GameObject* go, const char* sprite, float fps, bool loop) {
    auto* a = go->AddComponent<engine::SpriteAnimator>();
    a->spriteName = sprite;
    a->fps = fps;
    a->loop = loop;
    return a;
}

// The emitter loops but does not start by itself: whoever holds the returned pointer has to play
// it. For the laser that pointer goes to LaserCS.
engine::ParticleSystem* Sparks(GameObject* go, engine::Color from, engine::Color to, float direction) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = true;
    p->emissionRate = 30;
    p->startLifetimeMin = 0.15f;
    p->startLifetimeMax = 0.3f;
    p->startSpeedMin = 1.5f;
    p->startSpeedMax = 3.5f;
    p->startSizeMin = 0.06f;
    p->startSizeMax = 0.12f;
    p->direction = direction;
    p->spreadAngle = 120;
    p->startColor = from;
    p->endColor = to;
    p->sortingOrder = 26;
    return p;
}

// The lava's surface as a texture offset would show it: frame k is the texture sampled k
// pixels to the right, wrapping.
void MakeLavaFlow() {
    // The width test also protects the modulo below from a zero divisor. On this early return
    // nothing is added under kLavaFlow, so lava surfaces have no generated frames to show.
    const engine::Sprite* source = engine::SpriteLibrary::Get("hazards/lava");
    if (!source || source->width < 1) {
        engine::Log::Warning("[Lava] No lava sprite to flow");
        return;
    }
    engine::PixelArt art;
    art.pivot = source->pivot;
    const int w = source->width, h = source->height;
    for (int k = 0; k < kLavaFlowFrames; ++k) {
        engine::PixelFrame frame;
        frame.width = w;
        frame.height = h;
        frame.pixels.resize(static_cast<size_t>(w * h));
        // The shifts spread one full texture width over all frames. At 16 px, frame k moves k
        // pixels; at 32 px it moves 2k. A seventeenth frame would equal frame 0, so the cycle
        // repeats without a jump.
        const int shift = k * w / kLavaFlowFrames;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                frame.pixels[static_cast<size_t>(y * w + x)] =
                    source->pixels[static_cast<size_t>(y * w + (x + shift) % w)];
        art.frames.push_back(std::move(frame));
    }
    engine::SpriteLibrary::Add(kLavaFlow, art);
}

// Rising spikes

GameObject* BuildSpike() {
    GameObject* root = GameObject::Create("Spike");
    GameObject* blade = GameObject::Create("Blade", root->transform());
    auto* r = Renderer(blade, "hazards/spike", kSunkOrder);
    r->drawMode = engine::SpriteDrawMode::Tiled;
    r->size = {1, kSpikeArtHeight};
    auto* box = blade->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({0.8f, kSpikeBoxHeight});
    // Puts the box's centre at 0.375 - 0.1 = 0.275, so it spans -0.1 to 0.65 above the blade's
    // origin, while the picture is 0.875 tall.
    box->SetOffset({0, kSpikeBoxHeight / 2 - kSpikeBoxBelow});
    blade->AddComponent<SpikeCS>()->boxCollider = box;
    return root;
}

// Each property missing from the map falls back to the value the component already holds, so the
// defaults live in SpikeCS and not here. The component sits on the child blade, hence the search
// through children, inactive ones included.
void ApplySpike(GameObject& built, const MapObject& o, const MapObjectType::FindPlaced&) {
    auto* spike = built.GetComponentInChildren<SpikeCS>(true);
    if (!spike) return;
    spike->timeUp = o.Float("timeUp", spike->timeUp);
    spike->timeDown = o.Float("timeDown", spike->timeDown);
    spike->timeDelay = o.Float("timeDelay", spike->timeDelay);
    const float w = WidthOf(o, 1);
    spike->GetComponent<engine::SpriteRenderer>()->size = {w, kSpikeArtHeight};
    // The box stays 0.1 short of the picture at either side, so touching the outer edge does not
    // hurt: 3 wide gives 2.8. Very narrow spikes keep at least 0.2, which prevents a zero or
    // negative box size. The offset from BuildSpike still holds, as the height does not change.
    spike->boxCollider->SetSize({std::max(0.2f, w - 0.2f), kSpikeBoxHeight});
}

// Death spikes

GameObject* BuildSpikeDie() {
    GameObject* root = GameObject::Create("SpikeDie");
    auto* r = Renderer(root, "hazards/spike_die", kPropOrder);
    r->drawMode = engine::SpriteDrawMode::Tiled;
    r->size = {1, kSpikeDieArtHeight};
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    // With the offset below, the box runs from the object's origin up to 0.4, lower than the 0.625
    // tall picture, so the tips can overlap the hero a little before they count.
    box->SetSize({0.8f, 0.4f});
    box->SetOffset({0, 0.2f});
    root->AddComponent<SpikeDieCS>();
    return root;
}

// Only the width follows the map; a placed rectangle's height is ignored. The side margin and the
// 0.2 minimum are the same as for rising spikes.
void ApplySpikeDie(GameObject& built, const MapObject& o, const MapObjectType::FindPlaced&) {
    const float w = WidthOf(o, 1);
    built.GetComponent<engine::SpriteRenderer>()->size = {w, kSpikeDieArtHeight};
    built.GetComponent<engine::BoxCollider2D>()->SetSize({std::max(0.2f, w - 0.2f), 0.4f});
}

// Lava

GameObject* BuildLava() {
    // Only the parts are made here. The collider and both pictures get their sizes in ApplyLava,
    // which looks the children up by the names "Surface" and "Fill", so these must stay in step.
    GameObject* root = GameObject::Create("Lava");
    root->AddComponent<engine::BoxCollider2D>();
    root->AddComponent<LavaCS>();
    GameObject* surface = GameObject::Create("Surface", root->transform());
    auto* top = Renderer(surface, kLavaFlow, kLavaOrder);
    top->drawMode = engine::SpriteDrawMode::Tiled;
    // Must equal the number of frames MakeLavaFlow produced, which is why both use the same
    // constant.
    surface->AddComponent<LavaMove>()->framesX = kLavaFlowFrames;
    GameObject* fill = GameObject::Create("Fill", root->transform());
    auto* deep = Renderer(fill, "hazards/lava_fill", kLavaOrder);
    deep->drawMode = engine::SpriteDrawMode::Tiled;
    Animate(fill, "hazards/lava_fill", 1.5f, true)->randomStart = true;
    return root;
}

// The pool is split into a top strip one unit high that flows and a fill below it. For a height of
// 3 the collider spans 0 to 2.75, the surface is centred at 2.5 and covers 2 to 3, and the fill is
// centred at 1 and covers 0 to 2, so the two pictures meet without a gap. A point becomes a pool 2
// wide and 1 high.
void ApplyLava(GameObject& built, const MapObject& o, const MapObjectType::FindPlaced&) {
    const float w = WidthOf(o, 2), h = HeightOf(o, 1);
    auto* box = built.GetComponent<engine::BoxCollider2D>();
    box->SetSize({w, std::max(0.1f, h - kLavaSink)});
    box->SetOffset({0, (h - kLavaSink) / 2});
    engine::Transform* surface = built.transform()->Find("Surface");
    engine::Transform* fill = built.transform()->Find("Fill");
    surface->SetLocalPosition({0, h - 0.5f, 0});
    surface->gameObject()->GetComponent<engine::SpriteRenderer>()->size = {w, 1};
    auto* move = surface->gameObject()->GetComponent<LavaMove>();
    move->speed = {o.Float("speedX", move->speed.x), o.Float("speedY", move->speed.y)};
    // A pool no higher than the surface strip has no room for a fill. Its size is still written
    // below, clamped at zero so that it cannot turn negative.
    fill->gameObject()->SetActive(h > 1);
    fill->SetLocalPosition({0, (h - 1) / 2, 0});
    fill->gameObject()->GetComponent<engine::SpriteRenderer>()->size = {w, std::max(0.0f, h - 1)};
}

// Wall laser

GameObject* BuildLaser() {
    // LaserCS on the root gets pointers to all the parts it drives: both emitter animators, the
    // beam and both spark systems. Positions and lengths are left to ApplyLaser, which finds the
    // emitter and sparks by child name and the beam through the `laser` pointer.
    GameObject* root = GameObject::Create("Laser");
    auto* laser = root->AddComponent<LaserCS>();
    laser->lstClip = {"hazards/laser_shut", "hazards/laser_open", "hazards/laser_close"};
    laser->soundOn = Sound("laser");
    GameObject* bottom = GameObject::Create("Emitter", root->transform());
    Renderer(bottom, "hazards/laser_shut", kPropOrder + 2);
    laser->animator = Animate(bottom, "", 12, false);
    GameObject* top = GameObject::Create("EmitterTop", root->transform());
    // The upper emitter reuses the lower one's picture upside down. Both sort one step above the
    // beam, so its ends are covered by them.
    Renderer(top, "hazards/laser_shut", kPropOrder + 2)->flipY = true;
    laser->animatorTop = Animate(top, "", 12, false);

    GameObject* beam = GameObject::Create("Beam", root->transform());
    auto* ray = Renderer(beam, "hazards/laser_beam", kPropOrder + 1);
    ray->drawMode = engine::SpriteDrawMode::Tiled;
    Animate(beam, "hazards/laser_beam", 20, true);
    auto* box = beam->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    // Default damage, kept when the map gives no "damage".
    beam->AddComponent<ObjectMakeDame>()->damage = 30;
    laser->laser = beam;

    const engine::Color hot = engine::Color::FromRGBA8(244, 244, 244);
    // Alpha 0 at the end of the life makes a spark fade out rather than vanish at once.
    const engine::Color ember = engine::Color::FromRGBA8(177, 62, 83, 0);
    GameObject* sparkBottom = GameObject::Create("SparksBottom", root->transform());
    laser->parBot = Sparks(sparkBottom, hot, ember, 90);
    GameObject* sparkTop = GameObject::Create("SparksTop", root->transform());
    laser->parTop = Sparks(sparkTop, hot, ember, -90);
    return root;
}

void ApplyLaser(GameObject& built, const MapObject& o, const MapObjectType::FindPlaced&) {
    auto* laser = built.GetComponent<LaserCS>();
    laser->timeOn = o.Float("timeOn", laser->timeOn);
    laser->timeDelay = o.Float("timeDelay", laser->timeDelay);
    const float length = HeightOf(o, 4);
    // With the default length of 4 the beam is 3 long and centred at 2, so it spans 0.5 to 3.5,
    // exactly between the emitters; the sparks sit at those two ends. The map check keeps a drawn
    // laser at 1.5 or more, so the beam never gets shorter than 0.5.
    const float beamLength = length - 2 * kEmitterHeight;
    engine::Transform* t = built.transform();
    t->Find("EmitterTop")->SetLocalPosition({0, length, 0});
    t->Find("SparksBottom")->SetLocalPosition({0, kEmitterHeight, 0});
    t->Find("SparksTop")->SetLocalPosition({0, length - kEmitterHeight, 0});
    GameObject* beam = laser->laser;
    beam->transform()->SetLocalPosition({0, length / 2, 0});
    beam->GetComponent<engine::SpriteRenderer>()->size = {1, beamLength};
    // The hurting box is much narrower than the 1 unit picture, so grazing the beam's glow does no
    // harm.
    beam->GetComponent<engine::BoxCollider2D>()->SetSize({0.3f, beamLength});
    auto* dame = beam->GetComponent<ObjectMakeDame>();
    dame->damage = o.Int("damage", dame->damage);
}

// Falling sword

GameObject* BuildSwordDown() {
    GameObject* root = GameObject::Create("SwordDown");
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    // A static body ignores gravity, so the sword hangs where it was placed. The gravity scale and
    // the fixed rotation below take effect only once the body is made dynamic through the pointer
    // given to SwordDownCS.
    body->SetBodyType(engine::RigidbodyType2D::Static);
    body->SetFixedRotation(true);
    body->SetGravityScale(2);
    auto* blade = root->AddComponent<engine::BoxCollider2D>();
    blade->SetSize({0.25f, 1.4f});
    blade->SetSharedMaterial({0.0f, 0.0f});
    // A trigger slightly larger than the solid blade, by 0.1 at each side and 0.05 at top and
    // bottom. Something approaching therefore overlaps the trigger before the solid box stops it.
    auto* edge = root->AddComponent<engine::BoxCollider2D>();
    edge->SetIsTrigger(true);
    edge->SetSize({0.45f, 1.5f});
    auto* sword = root->AddComponent<SwordDownCS>();
    sword->rg2D = body;
    sword->render = Renderer(root, "hazards/sword", kPropOrder + 3);
    // Masks hold one bit per layer. The first covers hero and ground, the second the ground alone,
    // so the two can be told apart.
    sword->layerMask = (1 << kLayerPlayer) | (1 << kLayerGround);
    sword->groundMask = 1 << kLayerGround;
    sword->dame = 30;
    sword->soundLand = Sound("sword_hit");
    return root;
}

void ApplySwordDown(GameObject& built, const MapObject& o, const MapObjectType::FindPlaced&) {
    auto* sword = built.GetComponent<SwordDownCS>();
    sword->dame = o.Int("dame", sword->dame);
}

// Objects on a track

engine::GameObject* BuildTrack(const char* name) {
    // The root stays as the track's start and carries MoveObject; the caller adds the travelling
    // part as a child and must store it in `obj`.
    GameObject* root = GameObject::Create(name);
    root->AddComponent<MoveObject>();
    return root;
}

GameObject* BuildMovingPlatform() {
    GameObject* root = BuildTrack("MovingPlatform");
    GameObject* slab = GameObject::Create("Platform", root->transform());
    // Sits on the ground layer, so masks built from kLayerGround, such as the falling sword's,
    // include platforms too.
    slab->SetLayer(kLayerGround);
    auto* body = slab->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is moved by code and is not pushed by gravity or by whoever stands on it.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetInterpolation(engine::RigidbodyInterpolation2D::None);
    auto* box = slab->AddComponent<engine::BoxCollider2D>();
    box->SetSize({3, kPlatformThickness});
    // Lowers the box by half its thickness, so the slab's origin lies on its walking surface.
    // ApplyTrack relies on this when it lines the platform up with a drawn rectangle.
    box->SetOffset({0, -kPlatformThickness / 2});
    box->SetSharedMaterial({0.0f, 0.0f});
    auto* r = Renderer(slab, "hazards/platform", kPropOrder);
    r->drawMode = engine::SpriteDrawMode::Sliced;
    r->size = {3, kPlatformThickness};
    slab->AddComponent<SimplePlatform>();
    root->GetComponent<MoveObject>()->obj = slab->transform();
    return root;
}

GameObject* BuildMovingMace() {
    GameObject* root = BuildTrack("MovingMace");
    GameObject* ball = GameObject::Create("Mace", root->transform());
    Renderer(ball, "hazards/mace", kPropOrder + 3);
    Animate(ball, "hazards/mace", 8, true);
    auto* circle = ball->AddComponent<engine::CircleCollider2D>();
    // A trigger, so the mace passes through bodies and reports the overlap instead of pushing
    // them.
    circle->SetIsTrigger(true);
    circle->SetRadius(0.4f);
    ball->AddComponent<MoveObjDame>();
    root->GetComponent<MoveObject>()->obj = ball->transform();
    return root;
}

// Links the track to its far end and takes the timing. A platform's top is the point, or the
// top of the rectangle it is drawn as (and as wide).
void ApplyTrack(GameObject& built, const MapObject& o, const MapObjectType::FindPlaced& find) {
    auto* move = built.GetComponent<MoveObject>();
    move->speed = o.Float("speed", move->speed);
    move->timeDelayStart = o.Float("timeDelayStart", move->timeDelayStart);
    move->timeDelayLoop = o.Float("timeDelayLoop", move->timeDelayLoop);
    // CheckTrack only sees whether a reference is given; here the object it names may still prove
    // absent from the map. Then pointEnd keeps its value, and the remaining settings are applied
    // all the same.
    GameObject* end = find(o.ObjectRef("pointEnd"));
    if (!end) {
        engine::Log::Warning(
            "[MoveObject] The track's far end is not on the map; it stays still\n <content>: " + o.name);
    } else {
        move->pointEnd = end->transform();
    }
    // Only the moving platform has this component, so a mace keeps its position and size.
    if (auto* platform = built.GetComponentInChildren<SimplePlatform>(true)) {
        const engine::Vec3 p = built.transform()->localPosition();
        // The placed origin is at the rectangle's bottom. A rectangle 0.5 high lifts the root by
        // 0.5, which puts the walking surface at its top edge; a point has height 0 and does not
        // move.
        built.transform()->SetLocalPosition({p.x, p.y + o.size.y, p.z});
        const float w = WidthOf(o, 3);
        platform->GetComponent<engine::BoxCollider2D>()->SetSize({w, kPlatformThickness});
        platform->GetComponent<engine::SpriteRenderer>()->size = {w, kPlatformThickness};
    }
}

// Returns the first problem found. A missing speed counts as 1 and a missing delay as 0, so
// leaving them out passes, while an explicit speed of 0 is refused. A reference of 0 means that
// none was set.
std::string CheckTrack(const MapObject& o) {
    if (o.ObjectRef("pointEnd") == 0) return "the track has no far end (\"pointEnd\")";
    if (o.Float("speed", 1) <= 0) return "the speed is not positive";
    if (o.Float("timeDelayStart", 0) < 0 || o.Float("timeDelayLoop", 0) < 0) return "a delay is negative";
    return {};
}

// Fire ray

GameObject* BuildExplosion() {
    GameObject* go = GameObject::Create("FireRayExplosion");
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->looping = false;
    p->duration = 0.3f;
    // No steady stream: the single burst of 24 particles at time 0 is the whole explosion.
    p->emissionRate = 0;
    p->bursts.push_back({0, 24});
    p->startLifetimeMin = 0.3f;
    p->startLifetimeMax = 0.6f;
    p->startSpeedMin = 2;
    p->startSpeedMax = 6;
    p->startSizeMin = 0.15f;
    p->startSizeMax = 0.3f;
    p->spreadAngle = 360;
    p->gravity = {0, 3};
    p->startColor = engine::Color::FromRGBA8(255, 225, 77);
    p->endColor = engine::Color::FromRGBA8(140, 29, 24, 0);
    p->sortingOrder = 25;
    auto* audio = go->AddComponent<engine::AudioSource>();
    audio->SetClip(Sound("explosion"));
    // Sound starts with the object, so whoever spawns the explosion needs no separate call for it.
    audio->SetPlayOnAwake(true);
    go->AddComponent<EnableAutoRecycle>();
    return go;
}

GameObject* BuildFireRay(const engine::Template* explosion) {
    GameObject* root = GameObject::Create("FireRay");
    GameObject* ray = GameObject::Create("Ray", root->transform());
    auto* r = Renderer(ray, "hazards/fire_ray", kPropOrder + 2);
    r->drawMode = engine::SpriteDrawMode::Tiled;
    r->size = {3, 0.5f};
    Animate(ray, "hazards/fire_ray", 12, true)->randomStart = true;
    auto* box = ray->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({3, 0.3f});
    // Half the length, so the box begins at the ray's origin and extends to the right.
    // ApplyFireRay keeps the same relation for other lengths.
    box->SetOffset({1.5f, 0});
    auto* fire = ray->AddComponent<FireRayCS>();
    fire->explosion = explosion;
    fire->Fire(20);
    return root;
}

void ApplyFireRay(GameObject& built, const MapObject& o, const MapObjectType::FindPlaced&) {
    auto* fire = built.GetComponentInChildren<FireRayCS>(true);
    // Without a "dame" property the current value is passed back in.
    fire->Fire(o.Int("dame", fire->dame));
    const float length = WidthOf(o, 3);
    // A rectangle's ray runs from its left edge at mid-height; a point's from the point.
    engine::Transform* ray = fire->transform();
    // The root is at the middle of the rectangle's bottom edge. For one 4 wide and 1 high the ray
    // starts at (-2, 0.5) and its box is offset by 2, so it covers -2 to 2. Facing left, it starts
    // at (2, 0.5) with an offset of -2 and covers the same stretch.
    if (o.size.x > 0) ray->SetLocalPosition({-o.size.x / 2, o.size.y / 2, 0});
    ray->gameObject()->GetComponent<engine::SpriteRenderer>()->size = {length, 0.5f};
    auto* box = ray->gameObject()->GetComponent<engine::BoxCollider2D>();
    box->SetSize({length, 0.3f});
    box->SetOffset({length / 2, 0});
    if (o.Bool("faceLeft")) {
        // Mirrored about the ray's start: the picture by its flip, the box by its offset.
        if (o.size.x > 0) ray->SetLocalPosition({o.size.x / 2, o.size.y / 2, 0});
        ray->gameObject()->GetComponent<engine::SpriteRenderer>()->flipX = true;
        box->SetOffset({-length / 2, 0});
    }
}

GameObject* BuildPaintPoint() {
    GameObject* go = GameObject::Create("PaintPoint");
    go->AddComponent<PaintPoint>();
    return go;
}

// An absent property leaves the component's own default in place.
void ApplyPaintPoint(GameObject& built, const MapObject& o, const MapObjectType::FindPlaced&) {
    auto* point = built.GetComponent<PaintPoint>();
    point->index = o.Int("index", point->index);
    point->radios = o.Float("radios", point->radios);
}

// Shared by spikes and lasers, so it tries the names of both. A name that the object lacks reads
// as 0 and passes.
std::string CheckTimes(const MapObject& o) {
    for (const char* name : {"timeUp", "timeDown", "timeDelay", "timeOn"})
        if (o.Float(name, 0) < 0) return std::string("\"") + name + "\" is negative";
    return {};
}

// Registers the template first, because the map object type stores a pointer to it; that reference
// has to stay valid as long as the type is in use. Without a `check` the type adds no test of its
// own.
void Register(const char* name, const char* prefab, engine::TemplateFactory factory,
              std::vector<MapPropertyRule> properties, MapObjectType::Apply apply,
              MapObjectType::Check check = nullptr) {
    const engine::Template& t = engine::Templates::Register(prefab, std::move(factory));
    MapObjectTypes::Register({name, &t, std::move(properties), std::move(apply), std::move(check), false});
}

}  // namespace

// Makes every hazard in this group known to the template and map object registries. The flow
// frames come first, so that they are in the sprite library before any lava can be built.
void RegisterHazardTemplates() {
    MakeLavaFlow();
    using K = MapPropertyKind;
    // Both track kinds share these rules, as ApplyTrack and CheckTrack serve both.
    const std::vector<MapPropertyRule> track = {{"pointEnd", K::Object, true},
                                                {"speed", K::Float, false},
                                                {"timeDelayStart", K::Float, false},
                                                {"timeDelayLoop", K::Float, false}};
    Register("Spike", "Hazard_Spike", BuildSpike,
             {{"timeUp", K::Float, false}, {"timeDown", K::Float, false}, {"timeDelay", K::Float, false}},
             ApplySpike, CheckTimes);
    Register("SpikeDie", "Hazard_SpikeDie", BuildSpikeDie, {}, ApplySpikeDie);
    Register("Lava", "Hazard_Lava", BuildLava, {{"speedX", K::Float, false}, {"speedY", K::Float, false}},
             ApplyLava);
    Register("Laser", "Hazard_Laser", BuildLaser,
             {{"timeOn", K::Float, false}, {"timeDelay", K::Float, false}, {"damage", K::Int, false}},
             ApplyLaser, [](const MapObject& o) -> std::string {
                 // Two emitters of 0.5 plus at least 0.5 of beam make 1.5 the shortest drawn
                 // laser: 1.4 is refused. A height of 0 passes, since ApplyLaser then uses its
                 // default of 4.
                 if (o.size.y > 0 && o.size.y < 2 * kEmitterHeight + 0.5f) return "the laser is too short";
                 return CheckTimes(o);
             });
    Register("SwordDown", "Hazard_SwordDown", BuildSwordDown, {{"dame", K::Int, false}}, ApplySwordDown);
    Register("MovingPlatform", "Hazard_MovingPlatform", BuildMovingPlatform, track, ApplyTrack, CheckTrack);
    Register("MovingMace", "Hazard_MovingMace", BuildMovingMace, track, ApplyTrack, CheckTrack);
    // Registered before the fire ray, whose factory captures this pointer and hands it to each ray
    // it builds.
    const engine::Template* explosion = &engine::Templates::Register("FireRayExplosion", BuildExplosion);
    Register(
        "FireRay", "Hazard_FireRay", [explosion] { return BuildFireRay(explosion); },
        {{"dame", K::Int, false}, {"faceLeft", K::Bool, false}}, ApplyFireRay);
    Register("PaintPoint", "PaintPoint", BuildPaintPoint,
             {{"index", K::Int, false}, {"radios", K::Float, false}}, ApplyPaintPoint);
}

}  // namespace game::content
