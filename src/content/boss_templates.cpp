/*
 * Builds the warrior boss with its bullet and effects, plus an arena wall, a boss area and a
 * camera room, and registers them as templates and map object types. Wall, area and room are built
 * without a size; the apply step of their map types fits them to the object's rectangle, whose
 * origin is its bottom middle. Two further functions work on the interface: they turn given
 * rectangles into the boss's health bar and the zoom panel, and do nothing when the place is null.
 */
#include "content/boss_templates.h"

#include <memory>
#include <string>

#include "content/enemy_templates.h"
#include "content/hero_template.h"
#include "content/template_parts.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/bosses/boss_bar_heart.h"
#include "enemies/bosses/bullet_cs.h"
#include "enemies/bosses/trigger_boss.h"
#include "enemies/bosses/warrior.h"
#include "enemies/bosses/warrior_attack.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_move.h"
#include "framework/enable_auto_recycle.h"
#include "level/map_object.h"
#include "level/map_object_types.h"
#include "level/room_bounds_trigger.h"
#include "level/room_setting.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "player/overlap_circle_all.h"
#include "ui/widgets/ui_kit.h"

namespace game::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The warrior's body, world units and kg: a big, heavy fighter over three tiles tall.
constexpr float kWarriorWidth = 1.5f;
constexpr float kWarriorHeight = 3.1f;
constexpr float kWarriorMass = 8;
// Sorting of the level's fighters and of what flies over them.
constexpr int kBossOrder = 9;
constexpr int kBulletOrder = 22;

// A one-shot burst that goes back to the pool when its last particle is gone.
engine::ParticleSystem* Burst(GameObject* go, int count, Color from, Color to, float speed, float lifetime,
                              float size) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = true;
    p->looping = false;
    p->duration = 0.1f;
    p->emissionRate = 0;
    p->bursts.push_back({0, count});
    // Minimums are fractions of the maximums so that the particles spread into a cloud and not a
    // single ring. The death effect's lifetime 1.2, speed 9 and size 0.45 become 0.72 to 1.2, 2.7
    // to 9 and 0.225 to 0.45.
    p->startLifetimeMin = lifetime * 0.6f;
    p->startLifetimeMax = lifetime;
    p->startSpeedMin = speed * 0.3f;
    p->startSpeedMax = speed;
    p->startSizeMin = size * 0.5f;
    p->startSizeMax = size;
    p->spreadAngle = 360;
    p->startColor = from;
    p->endColor = to;
    p->sortingOrder = kBulletOrder + 1;
    // Added here, so whatever goes through Burst recycles itself. The warrior's blood stays with
    // its owner and therefore does not use Burst.
    go->AddComponent<EnableAutoRecycle>();
    return p;
}

GameObject* BuildBulletExplosion() {
    GameObject* go = GameObject::Create("BossBulletExplosion");
    Burst(go, 14, Color::FromRGBA8(255, 225, 77), Color::FromRGBA8(177, 62, 83, 0), 5, 0.35f, 0.22f);
    go->AddComponent<engine::AudioSource>()->SetClip(Sound("boss_bullet_hit"));
    go->GetComponent<engine::AudioSource>()->SetPlayOnAwake(true);
    return go;
}

// Other bosses use this effect too and look it up by its registered name, so a change of that name
// has to be made in both places.
GameObject* BuildBossDieEffect() {
    GameObject* go = GameObject::Create("BossDieEffect");
    engine::ParticleSystem* p =
        Burst(go, 60, Color::FromRGBA8(244, 244, 244), Color::FromRGBA8(86, 108, 134, 0), 9, 1.2f, 0.45f);
    p->gravity = {0, -6};
    return go;
}

// Flight speed and starting offset are set on WarriorAttack, not here. The bullet keeps the
// explosion's address, so that template has to outlive the bullets built with it.
GameObject* BuildBullet(const engine::Template& explosion) {
    GameObject* root = GameObject::Create("BossBullet");
    root->SetLayer(kLayerBossBullet);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    // Dynamic with no gravity, so its trigger meets static walls and the hero alike.
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    auto* circle = root->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.28f);
    circle->SetIsTrigger(true);
    auto* look = root->AddComponent<engine::SpriteRenderer>();
    look->SetSprite("bosses/bullet");
    look->sortingOrder = kBulletOrder;
    auto* bullet = root->AddComponent<BulletCS>();
    bullet->rg2D = body;
    bullet->explosion = &explosion;
    return root;
}

// A child of the warrior that is played on demand, so it must neither start on awake nor recycle
// itself. Its fourteen particles leave together, and the strong downward gravity bends their paths
// within the half second that the longest of them lasts.
engine::ParticleSystem* Blood(engine::Transform* parent) {
    GameObject* go = GameObject::Create("Blood", parent);
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.2f;
    p->emissionRate = 0;
    p->bursts.push_back({0, 14});
    p->startLifetimeMin = 0.25f;
    p->startLifetimeMax = 0.5f;
    p->startSpeedMin = 2;
    p->startSpeedMax = 6;
    p->startSizeMin = 0.12f;
    p->startSizeMax = 0.22f;
    p->spreadAngle = 360;
    p->gravity = {0, -12};
    p->startColor = Color::FromRGBA8(177, 62, 83);
    p->endColor = Color::FromRGBA8(93, 39, 93, 0);
    p->sortingOrder = 20;
    go->AddComponent<engine::AudioSource>()->SetClip(Sound("sword_hit"));
    return p;
}

// Components are added first and wired afterwards, because they point at each other: the boss at
// its animation and attack, the move and the attack back at the boss. What depends on facing hangs
// under Display, so a turn of that child carries beams and strike circle along and leaves the box
// alone.
GameObject* BuildWarrior(const engine::Template& bullet, const engine::Template& dieEffect) {
    const int playerMask = 1 << kLayerPlayer;
    const int groundMask = 1 << kLayerGround;
    const float halfWidth = kWarriorWidth / 2;

    GameObject* root = GameObject::Create("Warrior");
    root->SetLayer(kLayerEnemy);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetFixedRotation(true);
    body->SetGravityScale(3);
    body->SetMass(kWarriorMass);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kWarriorWidth, kWarriorHeight});
    // Half the height, 1.55, lifts the box to span 0 to 3.1, which puts the origin at the feet;
    // the beam heights below are measured from there.
    box->SetOffset({0, kWarriorHeight / 2});
    box->SetSharedMaterial({0.0f, 0.0f});

    auto* warrior = root->AddComponent<Warrior>();
    auto* move = root->AddComponent<EnemyMove>();
    auto* attack = root->AddComponent<WarriorAttack>();
    auto* anim = root->AddComponent<EnemyAnim>();

    GameObject* display = GameObject::Create("Display", root->transform());
    auto* skeleton = display->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = "boss_warrior";
    skeleton->initialAnimation = "idle";
    skeleton->sortingOrder = kBossOrder;
    engine::Transform* d = display->transform();

    // It sees across most of its arena; it leaps once the hero is within a leap or two.
    warrior->eye_Befor = Beam(d, "EyeBefor", {0, 1.6f, 0}, 0, 3, 0.8f, 22, playerMask);
    warrior->eye_After = Beam(d, "EyeAfter", {0, 1.6f, 0}, 180, 3, 0.8f, 12, playerMask);
    warrior->distan_attack = Beam(d, "DistanAttack", {halfWidth, 1.2f, 0}, 0, 3, 0.8f, 8, playerMask);
    move->beamFace = Beam(d, "BeamFace", {halfWidth - 0.05f, 1.4f, 0}, 0, 2, 1.6f, 0.25f, groundMask);
    // Two components have a beamDownward. This one starts 0.2 in front of the body, at 0.75 + 0.2
    // = 0.95, and looks for floor ahead of the walk; the attack's own looks under the body.
    move->beamDownward = Beam(d, "BeamDownward", {halfWidth + 0.2f, 0.3f, 0}, -90, 1, 0, 0.6f, groundMask);
    // The same beam object as the walk's, so a change to it affects both.
    attack->beamFace = move->beamFace;
    // Landing: any of three rays under the feet finds the floor.
    attack->beamDownward = Beam(d, "BeamLanding", {0, 0.2f, 0}, -90, 3, halfWidth * 0.9f, 0.4f, groundMask);

    GameObject* circle = GameObject::Create("AttackCircle", d);
    // Centred 0.75 + 0.6 = 1.35 ahead with radius 1.5, the strike covers -0.15 to 2.85 from the
    // middle, so a hero standing right against the body is inside it too.
    circle->transform()->SetLocalPosition({halfWidth + 0.6f, 0.8f, 0});
    auto* area = circle->AddComponent<OverlapCircleAll>();
    area->lookRadius = 1.5f;
    area->layerMask = playerMask;

    warrior->kind = "warrior";
    warrior->SetOriginHeart(150);
    warrior->SetOriginDame(20);
    warrior->display = d;
    warrior->enemyAnim = anim;
    warrior->enemyAttack = attack;
    warrior->col2D = box;
    warrior->rg2D = body;
    warrior->particleBlood = Blood(root->transform());
    warrior->particleDiePref = &dieEffect;

    move->enemyBase = warrior;
    move->rb2D = body;
    move->speed = 1.5f;
    move->speedTarget = 3.5f;

    attack->enemyAnim = anim;
    attack->enemyBase = warrior;
    attack->eventATK = "hit";
    attack->circleAttackInfo = area;
    attack->timeDelayAttack = 1.2f;
    attack->soundAttack = Sound("boss_warrior_attack");
    attack->force = {6, 14};
    attack->timeFire = 3;
    attack->timeDelay = 0.5f;
    attack->bulletPref = &bullet;
    attack->speed = 8;
    attack->fireOffset = {0, 0.6f};

    anim->animmation = skeleton;
    anim->animIdle = "idle";
    anim->anim_Walk = "walk";
    anim->anim_GetDame = "hurt";
    anim->anim_Die = "die";
    anim->lstStrAttack = {"attack"};
    anim->getDame = Sound("boss_warrior_hurt");
    anim->die = Sound("boss_warrior_die");
    return root;
}

// A solid stone wall filling its rectangle (bottom-middle origin).
GameObject* BuildBossWall() {
    GameObject* root = GameObject::Create("BossWall");
    // The warrior's wall and floor beams test this layer, so they find the wall as they find the
    // ground.
    root->SetLayer(kLayerGround);
    // A separate child lets the map type raise the picture while the root stays at the bottom
    // middle. The map type finds it by the name "Look", so the two must match.
    GameObject* look = GameObject::Create("Look", root->transform());
    auto* sprite = look->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("bosses/arena_wall");
    sprite->drawMode = engine::SpriteDrawMode::Tiled;
    sprite->sortingOrder = 2;
    // Left unsized here; the BossWall map type gives it the rectangle's size.
    root->AddComponent<engine::BoxCollider2D>();
    return root;
}

GameObject* BuildBossArea() {
    GameObject* root = GameObject::Create("BossArea");
    auto* trigger = root->AddComponent<engine::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    // The collider is handed to TriggerBoss so that the map type can reshape it through col2D.
    root->AddComponent<TriggerBoss>()->col2D = trigger;
    return root;
}

GameObject* BuildCameraRoom() {
    GameObject* root = GameObject::Create("CameraRoom");
    root->AddComponent<RoomBoundsTrigger>();
    return root;
}

// Returns the reason for a refusal, or an empty string when there is none. Zero is refused along
// with negative sizes, so a plain point, 0 by 0, does not pass.
std::string RequireRectangle(const MapObject& object) {
    if (object.size.x <= 0 || object.size.y <= 0) return "it is not a rectangle";
    return {};
}

// The types keep the addresses of the four templates, which therefore have to outlive them. Each
// check reads the map object alone and answers with a reason or an empty string; each apply then
// works on the built object.
void RegisterMapTypes(const engine::Template& warrior, const engine::Template& area,
                      const engine::Template& wall, const engine::Template& room) {
    MapObjectType warriorType;
    warriorType.name = "Warrior";
    warriorType.prefab = &warrior;
    warriorType.counted = true;
    warriorType.properties = {{"faceLeft", MapPropertyKind::Bool, false}};
    warriorType.apply = [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
        auto* boss = built.GetComponent<Warrior>();
        if (boss && boss->display && object.Bool("faceLeft")) boss->display->SetLocalEulerAngles({0, 180, 0});
    };
    MapObjectTypes::Register(std::move(warriorType));

    MapObjectType wallType;
    wallType.name = "BossWall";
    wallType.prefab = &wall;
    wallType.check = RequireRectangle;
    wallType.apply = [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
        if (auto* box = built.GetComponent<engine::BoxCollider2D>()) {
            // A wall 2 wide and 6 high gets a 2 by 6 box centred 3 above its origin, covering 0 to
            // 6. The picture is raised by the same 3 and given the same size, so what is seen and
            // what is solid agree.
            box->SetSize(object.size);
            box->SetOffset({0, object.size.y / 2});
        }
        if (engine::Transform* look = built.transform()->Find("Look")) {
            look->SetLocalPosition({0, object.size.y / 2, 0});
            if (auto* sprite = look->gameObject()->GetComponent<engine::SpriteRenderer>())
                sprite->size = object.size;
        }
    };
    MapObjectTypes::Register(std::move(wallType));

    MapObjectType areaType;
    areaType.name = "BossArea";
    areaType.prefab = &area;
    areaType.properties = {{"entrance", MapPropertyKind::Float, false},
                           {"displayBoss", MapPropertyKind::Object, false},
                           {"disabe", MapPropertyKind::Object, false}};
    // The rectangle is tested first because the entrance is measured against its width. Both edges
    // are allowed. An absent entrance counts as 2, so an area only 1.5 wide is refused unless it
    // names a smaller one. The apply step uses the same default, and the two have to stay equal.
    areaType.check = [](const MapObject& object) -> std::string {
        if (std::string why = RequireRectangle(object); !why.empty()) return why;
        const float entrance = object.Float("entrance", 2);
        if (entrance < 0 || entrance > object.size.x) return "the entrance lies outside the area";
        return {};
    };
    areaType.apply = [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced& find) {
        auto* trigger = built.GetComponent<TriggerBoss>();
        if (!trigger) return;
        // The object stands at its rectangle's bottom middle; the trigger moves onto the entrance.
        const engine::Vec3 bottom = built.transform()->position();
        // Worked out from the position before the move below; read afterwards, it would shift the
        // rectangle. An area 16 wide at x 20 has its left edge at 12, so rect spans 12 to 28 and
        // an entrance of 2 puts the trigger at 14.
        const float left = bottom.x - object.size.x / 2;
        trigger->rect = {left, bottom.y, object.size.x, object.size.y};
        built.transform()->SetPosition({left + object.Float("entrance", 2), bottom.y, bottom.z});
        if (trigger->col2D) {
            // A strip half a unit wide and as high as the area, so it is met at the entrance and
            // not at the area's edge; rect keeps the full extent.
            trigger->col2D->SetSize({0.5f, object.size.y});
            trigger->col2D->SetOffset({0, object.size.y / 2});
        }
        // An id of 0 stands for no link and leaves the pointer as it was built.
        if (const int id = object.ObjectRef("displayBoss")) trigger->displayBoss = find(id);
        if (const int id = object.ObjectRef("disabe")) trigger->disabe = find(id);
    };
    MapObjectTypes::Register(std::move(areaType));

    MapObjectType roomType;
    roomType.name = "CameraRoom";
    roomType.prefab = &room;
    roomType.properties = {{"size", MapPropertyKind::Float, true}};
    // A missing size reads as 0 and is refused like a negative one, so apply works with a positive
    // camera size.
    roomType.check = [](const MapObject& object) -> std::string {
        if (std::string why = RequireRectangle(object); !why.empty()) return why;
        if (object.Float("size", 0) <= 0) return "its size is not positive";
        return {};
    };
    roomType.apply = [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
        auto* room = built.GetComponent<RoomBoundsTrigger>();
        if (!room) return;
        // Centred on its rectangle, limits at the rectangle's edges.
        const engine::Vec3 bottom = built.transform()->position();
        // The limits are distances from the centre, hence the halves. A room 24 by 10 placed at y
        // 2 moves up to 7 and reaches 12 to either side and 5 up and down, which is 2 to 12 in
        // height, its original rectangle.
        built.transform()->SetPosition({bottom.x, bottom.y + object.size.y / 2, bottom.z});
        room->triggerSize = object.size;
        room->leftBoundary = room->rightBoundary = object.size.x / 2;
        room->topBoundary = room->bottomBoundary = object.size.y / 2;
        room->sizeOrthCamera = object.Float("size", room->sizeOrthCamera);
    };
    MapObjectTypes::Register(std::move(roomType));
}

}  // namespace

// Explosion before bullet, and bullet and death effect before warrior, because the later builders
// capture the earlier templates. The map types come last, since they store the addresses of what
// is registered here.
void RegisterBossTemplates() {
    RegisterLayers();

    const engine::Template& explosion =
        engine::Templates::Register("BossBulletExplosion", BuildBulletExplosion);
    const engine::Template& dieEffect = engine::Templates::Register("BossDieEffect", BuildBossDieEffect);
    const engine::Template& bullet =
        engine::Templates::Register("BossBullet", [&explosion] { return BuildBullet(explosion); });
    const engine::Template& warrior = engine::Templates::Register(
        "Boss_Warrior", [&bullet, &dieEffect] { return BuildWarrior(bullet, dieEffect); });
    const engine::Template& area = engine::Templates::Register("BossArea", BuildBossArea);
    const engine::Template& wall = engine::Templates::Register("BossWall", BuildBossWall);
    const engine::Template& room = engine::Templates::Register("CameraRoom", BuildCameraRoom);
    RegisterMapTypes(warrior, area, wall, room);
}

// Leaves the bar active but parked at the mirror of its target position, with BossBarHeart holding
// both the rectangle and the target. The fill image is stored as given, without a null check.
void FillBossBarPlace(engine::RectTransform* place, engine::Image* fill) {
    if (!place) return;
    // Narrow enough to clear the hero's panel at the top left; hangs from its bottom edge so
    // that the mirrored position puts it wholly above the screen.
    constexpr float kWidth = 520;
    // Taken before the width is replaced; the original height is kept and also decides the target
    // position below.
    const Vec2 size = place->sizeDelta();
    place->SetSizeDelta({kWidth, size.y});
    for (const auto& child : place->gameObject()->children())
        if (auto* rt = child->GetComponent<engine::RectTransform>())
            rt->SetSizeDelta({kWidth, rt->sizeDelta().y});
    place->SetPivot({0.5f, 0});
    auto* heart = place->gameObject()->AddComponent<BossBarHeart>();
    heart->rect = place;
    heart->curBar = fill;
    // The pivot is the bottom edge, so a bar 60 high with target -100 fills -100 to -40, a margin
    // of 40 below its anchor. Mirrored to 100 it fills 100 to 160 above the anchor.
    heart->targetPosition = {0, -40 - size.y};
    place->gameObject()->SetActive(true);
    place->SetAnchoredPosition({0, -heart->targetPosition.y});
}

void FillZoomPanelPlace(engine::RectTransform* place) {
    using K = UiKit;
    if (!place) return;
    // Measured from the bottom of the screen, so the mirrored position lies below it.
    const Vec2 size = place->sizeDelta();
    // Anchors and pivot share the bottom right corner, so the position places the panel's own
    // corner 24 from the right edge and 560 up. Mirrored to -560, its top lies at -560 plus its
    // height, which is off the screen as long as the panel is no taller than 560.
    place->SetAnchors({1, 0}, {1, 0});
    place->SetPivot({1, 0});
    place->SetAnchoredPosition({-24, 560});
    K::AddImage(place, "ui/panel")->type = engine::Image::Type::Sliced;
    // Farther at the top (the widest view), nearer at the bottom.
    K::Label("Far", place, {0.5f, 1}, {0, -14}, {size.x, 44}, "FAR", K::kSmallSize * 3 / 4, K::kPaleYellow);
    K::Label("Near", place, {0.5f, 0}, {0, 14}, {size.x, 44}, "NEAR", K::kSmallSize * 3 / 4, K::kPaleYellow);
    // Taking 190 from the height leaves 95 above and below for the labels: a panel 500 high gets a
    // track of 310. The place has to be taller than 190 for any track to remain.
    engine::RectTransform* track = K::At("Track", place, {0.5f, 0.5f}, {0, 0}, {28, size.y - 190});
    K::AddImage(track, "ui/bar_back")->type = engine::Image::Type::Sliced;
    engine::RectTransform* fill = K::Rect("Fill", track, {0, 0}, {1, 1}, {0, 0}, {-10, -10});
    K::AddImage(fill, "ui/bar_fill_red", Color::FromRGBA8(65, 166, 246));
    engine::RectTransform* handleArea = K::Rect("HandleArea", track, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Wider than the 28 of the track, so it stands out by 32 on either side.
    engine::RectTransform* handle = K::At("Handle", handleArea, {0.5f, 0.5f}, {0, 0}, {92, 56});
    K::AddImage(handle, "ui/cell")->type = engine::Image::Type::Sliced;
    auto* slider = place->gameObject()->AddComponent<engine::Slider>();
    // This direction puts 0 at the NEAR label and 1 at the FAR label; a reversal would contradict
    // the labels.
    slider->direction = engine::Slider::Direction::BottomToTop;
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetRange(0, 1);
    auto* panel = place->gameObject()->AddComponent<RoomSetting>();
    panel->slider = slider;
    panel->rectTransform = place;
}

}  // namespace game::content
