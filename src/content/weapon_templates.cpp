#include "content/weapon_templates.h"

#include "content/enemy_templates.h"
#include "content/hero_template.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "player/sword_cus.h"
#include "player/weapon_arrow.h"

namespace game::content {

namespace {

// The arrow's trigger: the drawn shaft (13 x 5 pixels), a little thinner so it grazes nothing
// it visibly misses.
constexpr engine::Vec2 kArrowSize{0.8f, 0.16f};
// Farthest flight where no level gives its extent (the test room), units.
constexpr float kArrowRange = 40;

engine::GameObject* BuildArrow() {
    engine::GameObject* root = engine::GameObject::Create("WeaponArrow");
    root->SetLayer(kLayerPlayerAttack);
    // Dynamic with no gravity: a sensor on a dynamic body meets static ground and kinematic
    // platforms alike.
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    body->SetBullet(true);
    body->SetMass(0.05f);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kArrowSize);
    box->SetIsTrigger(true);

    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("props/arrow");
    sprite->sortingOrder = 12;

    auto* arrow = root->AddComponent<WeaponArrow>();
    arrow->rg2D = body;
    arrow->particlePref = engine::Templates::Find("EffectDame");
    engine::SoundLibrary& library = engine::SoundLibrary::Main();
    arrow->soundHit = library.Contains("arrow_hit") ? library.Get("arrow_hit") : nullptr;
    arrow->maxDistance = kArrowRange;
    return root;
}

engine::GameObject* BuildSwordMark(const char* name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<SwordCus>();
    return root;
}

}  // namespace

void RegisterWeaponTemplates() {
    RegisterLayers();
    engine::Templates::Register("WeaponArrow", BuildArrow);
    for (const char* name :
         {"sword_trail_normal", "sword_trail_good", "sword_trail_vip", "sword_trail_legand"})
        engine::Templates::Register(name, [name] { return BuildSwordMark(name); });
}

}  // namespace game::content
