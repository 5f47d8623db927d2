/*
 * Puts together the pickups and props that a level can hold and makes them available to map files.
 * Small helpers add sprites, triggers and particle bursts, and each builder uses them to assemble
 * one object tree and to hand its gameplay component pointers to the parts it works with.
 * Registration then runs in two stages: builders become templates, and templates become map object
 * types that carry property rules, a function that copies map values onto a built object, and a
 * check that returns an error text, or an empty string when the values are acceptable.
 */
#include "content/pickup_templates.h"

#include <memory>
#include <string>
#include <utility>

#include "content/enemy_templates.h"
#include "content/hero_template.h"
#include "content/template_parts.h"
#include "data/weapon_id.h"
#include "framework/enable_auto_recycle.h"
#include "level/apple_cs.h"
#include "level/big_coin_cs.h"
#include "level/chest_cs.h"
#include "level/coin.h"
#include "level/map_object.h"
#include "level/map_object_types.h"
#include "level/sign_cs.h"
#include "level/skin_cs.h"
#include "level/weapon_cs.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/skeleton/skeleton_animation.h"
#include "player/spine_base.h"

namespace game::content {

namespace {

using engine::Color;
using engine::GameObject;

// Sorting orders: props stand behind the fighters (8 to 10), coins and effects in front.
constexpr int kPropOrder = 4;
constexpr int kCoinOrder = 12;
constexpr int kEffectOrder = 25;

// Adds the renderer and returns it, so a caller can keep the pointer; the weapon stand hands the
// renderer of its icon to its component this way.
engine::SpriteRenderer* Sprite(GameObject* go, const char* name, int order) {
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(name);
    r->sortingOrder = order;
    return r;
}

// A sprite that plays its frames over and over, each copy from a random frame.
engine::SpriteAnimator* Animated(GameObject* go, const char* name, int order, float fps) {
    Sprite(go, name, order);
    auto* a = go->AddComponent<engine::SpriteAnimator>();
    a->spriteName = name;
    a->fps = fps;
    a->randomStart = true;
    return a;
}

// Size and offset are in the object's own units. For a prop whose origin is at its foot, callers
// lift the box by half its height: size {1, 2} with offset {0, 1} covers y from 0 to 2. The apple
// has its origin in the middle and passes a zero offset.
engine::BoxCollider2D* Trigger(GameObject* go, engine::Vec2 size, engine::Vec2 offset) {
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

// The advert badge at `local`, shown by its pickup when it asks for an advert.
GameObject* AdBadge(engine::Transform* parent, engine::Vec3 local) {
    GameObject* badge = GameObject::Create("AdBadge", parent);
    badge->transform()->SetLocalPosition(local);
    // Order 7 keeps the badge above the other parts of its pickup, which go up to 6, and still
    // behind the fighters, which start at 8.
    Sprite(badge, "props/ad_badge", kPropOrder + 3);
    return badge;
}

// Sets up a single burst: the emission rate is zero, so the `count` particles released at time 0
// are the whole effect. It neither loops nor plays on awake, so something has to start it. Speeds
// run from 40% of `speed` up to `speed`, so 4 gives 1.6 to 4. Callers pass a `to` colour with zero
// alpha, which makes the particles fade out as they age.
engine::ParticleSystem* Sparkles(GameObject* go, int count, Color from, Color to, float speed) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.1f;
    p->emissionRate = 0;
    p->bursts.push_back({0, count});
    p->startLifetimeMin = 0.3f;
    p->startLifetimeMax = 0.6f;
    p->startSpeedMin = speed * 0.4f;
    p->startSpeedMax = speed;
    p->startSizeMin = 0.08f;
    p->startSizeMax = 0.18f;
    p->spreadAngle = 360;
    p->gravity = {0, -3};
    p->startColor = from;
    p->endColor = to;
    p->sortingOrder = kEffectOrder;
    return p;
}

// The pooled small coin: a bouncing body with the pick-up trigger on a child.
GameObject* BuildCoin() {
    GameObject* root = GameObject::Create("Coin");
    root->SetLayer(kLayerCoin);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetMass(1);
    body->SetGravityScale(2);
    // The coin's picture sits on the body itself, so without this it would tumble with each
    // bounce.
    body->SetFixedRotation(true);
    auto* solid = root->AddComponent<engine::CircleCollider2D>();
    solid->SetRadius(0.25f);
    solid->SetSharedMaterial({0.8f, 0.35f});
    Animated(root, "props/coin", kCoinOrder, 10);

    // The solid circle can't report a pick-up without also pushing the hero, so a separate trigger
    // does it. Its radius of 0.4 against 0.25 reaches 0.15 beyond the coin's edge. The Coin
    // component sits on this child, so code that holds the root has to search the children for it.
    GameObject* pick = GameObject::Create("PickUp", root->transform());
    auto* trigger = pick->AddComponent<engine::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.4f);
    pick->AddComponent<Coin>();
    return root;
}

// Builds the burst that the big coin refers to by template: 16 particles going from gold to
// transparent white.
GameObject* BuildBigCoinSparkle() {
    GameObject* go = GameObject::Create("BigCoinSparkle");
    Sparkles(go, 16, Color::FromRGBA8(255, 225, 77), Color::FromRGBA8(255, 255, 255, 0), 4);
    go->AddComponent<EnableAutoRecycle>();
    return go;
}

// `sparkle` is kept as a bare pointer to a template, not to a built effect, so that template has
// to outlive every big coin made here. The root serves as both the coin and the `point` handed to
// its component.
GameObject* BuildBigCoin(const engine::Template* sparkle) {
    GameObject* root = GameObject::Create("BigCoin");
    Animated(root, "props/big_coin", kPropOrder, 8);
    auto* trigger = root->AddComponent<engine::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.5f);
    auto* coin = root->AddComponent<BigCoinCS>();
    coin->par = sparkle;
    coin->point = root->transform();
    return root;
}

// The sparkle and the advert badge are children that the component receives as pointers, so it can
// reach each without a search by name. Their orders rise from apple to sparkle to badge, which
// keeps the badge readable on top.
GameObject* BuildApple() {
    GameObject* root = GameObject::Create("Apple");
    Sprite(root, "props/apple", kPropOrder + 1);
    GameObject* boost = GameObject::Create("Boost", root->transform());
    boost->transform()->SetLocalPosition({0.3f, 0.3f, 0});
    Animated(boost, "props/sparkle", kPropOrder + 2, 8);
    Trigger(root, {0.8f, 0.8f}, {0, 0});
    auto* apple = root->AddComponent<AppleCS>();
    apple->itemBoost = boost;
    apple->icon = AdBadge(root->transform(), {0, 0.75f, 0});
    return root;
}

GameObject* BuildWeaponStand() {
    GameObject* root = GameObject::Create("WeaponStand");
    Sprite(root, "props/weapon_stand", kPropOrder);
    GameObject* icon = GameObject::Create("Icon", root->transform());
    icon->transform()->SetLocalPosition({0, 1.3f, 0});
    // This picture is only the starting one. Map setup changes the weapon id and leaves the sprite
    // alone, so the component gets the renderer in `img`.
    auto* img = Sprite(icon, "items/sword_normal", kPropOrder + 1);
    // The glow hangs from the icon and not from the stand, so it follows when the icon moves or is
    // hidden. Its place from the root is {0.35, 1.6}.
    GameObject* glow = GameObject::Create("Glow", icon->transform());
    glow->transform()->SetLocalPosition({0.35f, 0.3f, 0});
    Animated(glow, "props/sparkle", kPropOrder + 2, 8);
    auto* stand = root->AddComponent<WeaponCS>();
    stand->img = img;
    stand->iconAds = AdBadge(root->transform(), {0, 2.25f, 0});
    stand->col2D = Trigger(root, {1, 2}, {0, 1});
    return root;
}

GameObject* BuildSkinStatue() {
    GameObject* root = GameObject::Create("SkinStatue");
    Sprite(root, "props/statue_plinth", kPropOrder);
    GameObject* figure = GameObject::Create("Statue", root->transform());
    // Lifts the figure by 0.4375 so that its feet rest on top of the plinth and not at the root's
    // origin.
    figure->transform()->SetLocalPosition({0, 7.0f / 16, 0});
    auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = "hero";
    skeleton->initialSkinName = "skin_hero";
    skeleton->initialAnimation = "idle";
    skeleton->sortingOrder = kPropOrder + 1;
    // The wrapper sits beside the skeleton and drives it through this pointer. The idle name is
    // given to both: to the skeleton as its first animation, and to the wrapper as the one to
    // return to.
    auto* spine = figure->AddComponent<SpineBase>();
    spine->animmation = skeleton;
    spine->animIdle = "idle";
    Trigger(root, {1.2f, 2.2f}, {0, 1.1f});
    root->AddComponent<SkinCS>()->spine = spine;
    return root;
}

// The skeleton lives on the Display child while the trigger and the ChestCS are on the root, so
// code that changes the look has to search the children, as the map setup for "gold" does.
GameObject* BuildChest() {
    GameObject* root = GameObject::Create("Chest");
    GameObject* display = GameObject::Create("Display", root->transform());
    auto* skeleton = display->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = "chest";
    skeleton->initialSkinName = "wood";
    skeleton->sortingOrder = kPropOrder;
    auto* spine = display->AddComponent<SpineBase>();
    spine->animmation = skeleton;
    // Animation names are case-sensitive, and this skeleton writes "Idle" with a capital where the
    // hero's has "idle".
    spine->animIdle = "Idle";
    GameObject* point = GameObject::Create("Point", root->transform());
    point->transform()->SetLocalPosition({0, 0.9f, 0});
    auto* par = Sparkles(point, 20, Color::FromRGBA8(255, 225, 77), Color::FromRGBA8(255, 205, 117, 0), 5);
    Trigger(root, {1.2f, 1}, {0, 0.5f});
    auto* chest = root->AddComponent<ChestCS>();
    chest->spine = spine;
    chest->point = point->transform();
    chest->par = par;
    chest->soundMusic = Sound("chest_open");
    return root;
}

// The anchor decides which way a text grows when its content changes, and it is what keeps the
// sign's count line tidy. The returned mesh lets the caller store the texts that change.
engine::TextMesh* SignText(engine::Transform* parent, const char* name, engine::Vec3 local,
                           engine::TextAnchor anchor, const char* text) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    auto* mesh = go->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->fontSize = 7;
    mesh->anchor = anchor;
    mesh->color = Color::FromRGBA8(244, 244, 244);
    mesh->outline = 1;
    mesh->sortingOrder = kPropOrder + 1;
    return mesh;
}

GameObject* BuildSign() {
    GameObject* root = GameObject::Create("Sign");
    Sprite(root, "props/sign", kPropOrder);
    // The board's count line, under the skull: "<killed>/<total>".
    const float line = 13.0f / 16;
    // The killed count is anchored on its right at -0.16 and the total on its left at 0.16, so
    // longer numbers grow away from the slash and never run over it. Going from "9/12" to "10/12"
    // moves only the left edge. The slash is not stored because it stays the same.
    auto* sign = root->AddComponent<SignCS>();
    sign->txt_CurEnemy =
        SignText(root->transform(), "CurEnemy", {-0.16f, line, 0}, engine::TextAnchor::MiddleRight, "0");
    SignText(root->transform(), "Slash", {0, line, 0}, engine::TextAnchor::MiddleCenter, "/");
    sign->txt_SumEnemy =
        SignText(root->transform(), "SumEnemy", {0.16f, line, 0}, engine::TextAnchor::MiddleLeft, "0");
    return root;
}

// Weapon names as the catalogues write them.
std::optional<WeaponID> WeaponNamed(const std::string& name) {
    // The match is exact and case-sensitive, and a name without a row gives no value. A new weapon
    // needs a row here before a map can name it.
    static const std::pair<const char*, WeaponID> names[] = {
        {"SWORD_NORMAL", WeaponID::SWORD_NORMAL}, {"SWORD_GOOD", WeaponID::SWORD_GOOD},
        {"SWORD_VIP", WeaponID::SWORD_VIP},       {"SWORD_LEGAND", WeaponID::SWORD_LEGAND},
        {"BOW_NORMAL", WeaponID::BOW_NORMAL},     {"BOW_GOOD", WeaponID::BOW_GOOD},
        {"BOW_VIP", WeaponID::BOW_VIP},           {"BOW_LEGAND", WeaponID::BOW_LEGAND}};
    for (const auto& [n, id] : names)
        if (name == n) return id;
    return std::nullopt;
}

// The type keeps the address of `prefab`, so pass a template owned by the registry, never a
// temporary. Leaving out `apply` or `check` stores an empty function, which suits types without
// properties.
void RegisterType(std::string name, const engine::Template& prefab, std::vector<MapPropertyRule> properties,
                  MapObjectType::Apply apply = nullptr, MapObjectType::Check check = nullptr) {
    MapObjectType type;
    type.name = std::move(name);
    type.prefab = &prefab;
    type.properties = std::move(properties);
    type.apply = std::move(apply);
    type.check = std::move(check);
    MapObjectTypes::Register(std::move(type));
}

}  // namespace

// Layers come first because the coin is placed on one of them. Templates come before the map
// types, which hold their addresses.
void RegisterPickupTemplates() {
    RegisterLayers();

    const engine::Template& coin = engine::Templates::Register("Coin", BuildCoin);
    const engine::Template& sparkle = engine::Templates::Register("BigCoinSparkle", BuildBigCoinSparkle);
    // Capturing `sparkle` by reference binds to the registered template and not to a local copy,
    // so the builder can still run after this function has returned, as long as the registry keeps
    // that template in place.
    const engine::Template& bigCoin =
        engine::Templates::Register("BigCoin", [&sparkle] { return BuildBigCoin(&sparkle); });
    const engine::Template& apple = engine::Templates::Register("Apple", BuildApple);
    const engine::Template& stand = engine::Templates::Register("WeaponStand", BuildWeaponStand);
    const engine::Template& statue = engine::Templates::Register("SkinStatue", BuildSkinStatue);
    const engine::Template& chest = engine::Templates::Register("Chest", BuildChest);
    const engine::Template& sign = engine::Templates::Register("Sign", BuildSign);

    RegisterType("Coin", coin, {});
    RegisterType(
        "BigCoin", bigCoin,
        {{"minCoin", MapPropertyKind::Int, false}, {"maxCoin", MapPropertyKind::Int, false}},
        [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
            // The builder put this component on the root, so the result is used without a null
            // test. The component's present values serve as fallbacks, so a property the map
            // leaves out changes nothing.
            auto* c = built.GetComponent<BigCoinCS>();
            c->minCoin = object.Int("minCoin", c->minCoin);
            c->maxCoin = object.Int("maxCoin", c->maxCoin);
        },
        [](const MapObject& object) -> std::string {
            // No object exists yet to ask for defaults, so they are repeated here and have to
            // agree with those of the component. A map that gives only minCoin 200 passes against
            // 225, while 225 alone is refused because the two may not be equal.
            const int lo = object.Int("minCoin", 150), hi = object.Int("maxCoin", 225);
            if (lo < 0 || hi <= lo) return "minCoin must be at least 0 and below maxCoin";
            return {};
        });
    RegisterType(
        "Apple", apple, {{"noAds", MapPropertyKind::Bool, false}, {"percent", MapPropertyKind::Float, false}},
        [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
            auto* a = built.GetComponent<AppleCS>();
            a->noAds = object.Bool("noAds", a->noAds);
            a->percent = object.Float("percent", a->percent);
        },
        [](const MapObject& object) -> std::string {
            const float p = object.Float("percent", 0.25f);
            // Written as a negated range so that a NaN, which fails every comparison, is refused
            // too. Zero is refused and exactly 1 is accepted.
            if (!(p > 0 && p <= 1)) return "percent must be above 0 and at most 1";
            return {};
        });
    RegisterType(
        "Weapon", stand,
        {{"weapon", MapPropertyKind::String, true},
         {"noAds", MapPropertyKind::Bool, false},
         {"noDisable", MapPropertyKind::Bool, false}},
        [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
            auto* w = built.GetComponent<WeaponCS>();
            // An unknown name would quietly leave the stand's own weapon in place, which is why
            // the check below runs the same lookup and reports the name.
            w->weaponID = WeaponNamed(object.String("weapon")).value_or(w->weaponID);
            w->noAds = object.Bool("noAds", w->noAds);
            w->noDisable = object.Bool("noDisable", w->noDisable);
        },
        [](const MapObject& object) -> std::string {
            if (!WeaponNamed(object.String("weapon")))
                return "no weapon named \"" + object.String("weapon") + "\"";
            return {};
        });
    RegisterType("Skin", statue, {});
    RegisterType(
        "Chest", chest, {{"gold", MapPropertyKind::Bool, false}, {"coins", MapPropertyKind::Int, false}},
        [](GameObject& built, const MapObject& object, const MapObjectType::FindPlaced&) {
            auto* c = built.GetComponent<ChestCS>();
            // Without "gold" the chest keeps the "wood" skin from its builder. With it, only the
            // initial skin's name is replaced and the skeleton isn't told, so this has to happen
            // before the skeleton reads that name.
            c->amountCoin = object.Int("coins", c->amountCoin);
            if (object.Bool("gold"))
                if (auto* s = built.GetComponentInChildren<engine::SkeletonAnimation>())
                    s->initialSkinName = "gold";
        },
        [](const MapObject& object) -> std::string {
            // Zero coins is allowed. The fallback of 9 only has to be non-negative for a chest
            // without the property to pass.
            if (object.Int("coins", 9) < 0) return "coins is negative";
            return {};
        });
    RegisterType("Sign", sign, {});
}

}  // namespace game::content
