#include "content/hero_room.h"

#include <algorithm>

#include "app/sound_manager.h"
#include "content/falling_props.h"
#include "content/hero_template.h"
#include "content/input_bindings.h"
#include "data/data_manager.h"
#include "data/skin_item_data.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "player/player.h"
#include "player/player_anim.h"
#include "player/player_death_route.h"
#include "ui/ingame/touch_controls.h"

namespace game::content {

namespace {

struct Block {
    const char* name;
    engine::Vec2 min, max;  // corners, units
    const char* surface;    // sprite of the top row
    const char* fill;       // sprite below it
};

// The room, in tiles (one unit each); the hero starts at the origin on the floor (top y = 0).
// A ground jump rises about 3 units and a double jump about 6, so the platforms sit at 2.5, 5
// and 7.5 (one jump up from the one below); the pillar and the two outer walls are tall enough to cling to
// and wall-jump up; the perch left of the pillar is one double jump up, and from it a double jump
// clears the pillar onto the shelf at height 4, which ends in a drop to the toys' corner.
constexpr Block kBlocks[] = {
    {"Floor", {-16, -3}, {44, 0}, "tiles/meadow", "tiles/meadow_fill"},
    {"WallLeft", {-18, -3}, {-16, 18}, "tiles/stone", "tiles/stone"},
    {"WallRight", {44, -3}, {46, 18}, "tiles/stone", "tiles/stone"},
    {"Step", {-9, 0}, {-5, 2}, "tiles/meadow", "tiles/meadow_fill"},
    {"Platform", {-14, 3.5f}, {-11, 4.5f}, "tiles/meadow", "tiles/meadow_fill"},
    {"HighPlatform", {-9, 6}, {-6, 7}, "tiles/meadow", "tiles/meadow_fill"},
    {"Perch", {15.5f, 4.5f}, {18.5f, 5}, "tiles/meadow", "tiles/meadow_fill"},
    {"Pillar", {21, 0}, {22, 7}, "tiles/stone", "tiles/stone"},
    {"Shelf", {22, 3}, {32, 4}, "tiles/meadow", "tiles/meadow_fill"},
};

// Half the view's height, units: the room reads at the size of a phone's view of a level.
constexpr float kOrthographicSize = 6;

// A tiled sprite covering `size` units centred at `centre` under `parent`.
void AddTiles(engine::Transform* parent, const char* spriteName, engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject* view = engine::GameObject::Create(spriteName, parent);
    view->transform()->SetLocalPosition(centre);
    auto* sprite = view->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(spriteName);
    sprite->drawMode = engine::SpriteDrawMode::Tiled;
    sprite->size = size;
}

void BuildBlock(const Block& b) {
    engine::GameObject* go = engine::GameObject::Create(b.name);
    go->SetLayer(kLayerGround);
    go->transform()->SetPosition({(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0});
    const engine::Vec2 size{b.max.x - b.min.x, b.max.y - b.min.y};
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    // The surface sprite on the top row, its fill below.
    const float top = std::min(size.y, 1.0f);
    AddTiles(go->transform(), b.surface, {0, size.y / 2 - top / 2}, {size.x, top});
    if (size.y > top) AddTiles(go->transform(), b.fill, {0, -top / 2}, {size.x, size.y - top});
}

// The managers the hero uses, when the run has none yet (the sandbox starts without the launch
// scene): the data manager (saved skin and upgrade level) and the sound manager.
void BuildManagers() {
    if (!DataManager::HasInstance() && !engine::FindObjectOfType<DataManager>()) {
        engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    if (!SoundManager::HasInstance() && !engine::FindObjectOfType<SoundManager>()) {
        engine::GameObject* go = engine::GameObject::Create("SoundManager");
        auto* manager = go->AddComponent<SoundManager>();
        manager->soundAudioSource = go->AddComponent<engine::AudioSource>();
    }
    if (engine::SoundLibrary::Main().Names().empty())
        engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
}

// The meadow picture behind everything, carried by the camera: one picture tall, repeated across
// wide enough for any aspect ratio.
void AddBackdrop(engine::Transform* cameraTransform) {
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", cameraTransform);
    auto* sky = backdrop->AddComponent<engine::SpriteRenderer>();
    sky->SetSprite("backgrounds/meadow");
    sky->sortingLayer = -1;
    if (!sky->sprite) return;
    const float tall = static_cast<float>(sky->sprite->height) / sky->sprite->pixelsPerUnit;
    const float scale = 2 * kOrthographicSize / tall;
    backdrop->transform()->SetLocalPosition({0, 0, 10});
    backdrop->transform()->SetLocalScale({scale, scale, 1});
    sky->drawMode = engine::SpriteDrawMode::Tiled;
    sky->size = {6 * kOrthographicSize / scale, tall};
}

void BuildRoom() {
    BuildManagers();
    for (const Block& b : kBlocks)
        BuildBlock(b);
    // Crates and balls to knock about, right of the shelf, clear of the scripted runs.
    AddFallingProps({35, 6}, 7, 6);

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kOrthographicSize);
    camera->backgroundColor = engine::Color::FromRGBA8(120, 180, 230);
    AddBackdrop(cameraObject->transform());

    const engine::Template* heroTemplate = engine::Templates::Find("Hero");
    engine::GameObject* hero = heroTemplate ? engine::Instantiate(*heroTemplate) : BuildHero({"", true});

    engine::GameObject::Create("TouchControls")->AddComponent<TouchControls>();

    auto* room = engine::GameObject::Create("HeroRoom")->AddComponent<HeroRoom>();
    room->player = hero->GetComponent<Player>();
    room->cameraTransform = cameraObject->transform();
    room->cameraBounds = {-16 + 10, kOrthographicSize - 3, 60 - 20, 10};
}

}  // namespace

void RegisterHeroContent() {
    RegisterInputBindings();
    RegisterHeroTemplate();
    HeroRoom::Register();
}

void HeroRoom::Register() {
    engine::SceneManager::RegisterScene(kSceneName, BuildRoom);
}

void HeroRoom::Awake() {
    PlayerDeathRoute::SetDieHandler([this](Player& hero) { Revive(hero); });
    PlayerDeathRoute::SetReviveHandler([this](Player& hero) { Revive(hero); });
}

void HeroRoom::Start() {
    // After every object of the room woke, so the hero's own wake-up cannot undo the set-up.
    if (player) Revive(*player);
}

void HeroRoom::OnDestroy() {
    PlayerDeathRoute::SetDieHandler(nullptr);
    PlayerDeathRoute::SetReviveHandler(nullptr);
}

void HeroRoom::Revive(Player& hero) {
    if (engine::Rigidbody2D* body = hero.RG2D()) {
        body->SetPosition(start);
        body->SetVelocity({0, 0});
    } else {
        hero.transform()->SetPosition(start);
    }
    hero.SetUpPlayer();
}

void HeroRoom::Update() {
    if (engine::Input::GetButtonDown("NextSkin")) NextSkin();
}

void HeroRoom::NextSkin() {
    if (!player || !player->playerAnim || !DataManager::HasInstance()) return;
    const auto& skins = DataManager::Instance()->LstSkinItemData();
    if (skins.empty()) return;
    skinIndex = (skinIndex + 1) % static_cast<int>(skins.size());
    player->playerAnim->SetSkin({skins[static_cast<size_t>(skinIndex)]->NameSpine()});
}

void HeroRoom::LateUpdate() {
    if (!player || !cameraTransform) return;
    // Where the hero is drawn (between physics steps), so the view glides with the figure.
    const engine::Vec3 p = engine::Rigidbody2D::DrawnPositionOf(player->transform());
    const float x = std::clamp(p.x, cameraBounds.xMin(), cameraBounds.xMax());
    const float y = std::clamp(p.y + cameraHeight, cameraBounds.yMin(), cameraBounds.yMax());
    cameraTransform->SetPosition({x, y, cameraTransform->position().z});
}

}  // namespace game::content
