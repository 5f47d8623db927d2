#include "content/game_scene.h"

#include <algorithm>
#include <cmath>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "content/boss_templates.h"
#include "content/level_templates.h"
#include "content/run_options.h"
#include "content/spawner_templates.h"
#include "data/data_manager.h"
#include "enemies/bosses/trigger_boss.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "level/procamera_controller.h"
#include "platform/audio/sound_library.h"
#include "platform/camera/camera_controller.h"
#include "platform/camera/camera_numeric_boundaries.h"
#include "platform/camera/camera_rooms.h"
#include "platform/camera/camera_shake.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "player/player.h"

namespace game::content {

namespace {

// Orthographic sizes at the closest and the widest zoom setting, units.
constexpr float kMinSize = 5;
constexpr float kMaxSize = 7;

// A run started straight in "Game" (--level, --map) has no launch: the game manager and its
// managers are built here at once, so the first frame already has the save and the maps.
void BuildLaunchManagers() {
    if (GameManager::HasInstance() || engine::FindObjectOfType<GameManager>()) return;
    const engine::Template* t = engine::Templates::Find("GameManager");
    engine::GameObject* go = t ? engine::Instantiate(*t) : nullptr;
    GameManager* gm = go ? go->GetComponent<GameManager>() : nullptr;
    if (!gm) return;
    for (const engine::Template* manager : gm->managers)
        if (manager) engine::Instantiate(*manager, gm->transform());
    gm->managers.clear();
}

// The backdrop scrolls behind the level at a fraction of the view's speed (parallax), tiled so
// it never ends; it fills the widest zoom.
ProcameraController::ParallaxLayer AddBackdrop(engine::Transform* cameraTransform, float tallestView) {
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", cameraTransform);
    auto* sky = backdrop->AddComponent<engine::SpriteRenderer>();
    sky->SetSprite("backgrounds/meadow");
    sky->sortingLayer = -1;
    if (!sky->sprite) return {};
    const float tall = static_cast<float>(sky->sprite->height) / sky->sprite->pixelsPerUnit;
    const float wide = static_cast<float>(sky->sprite->width) / sky->sprite->pixelsPerUnit;
    const float scale = 2 * tallestView / tall;
    backdrop->transform()->SetLocalPosition({0, 0, 10});
    backdrop->transform()->SetLocalScale({scale, scale, 1});
    sky->drawMode = engine::SpriteDrawMode::Tiled;
    // Wide enough for a 21:9 view plus one repeat of slack on each side.
    sky->size = {std::ceil(6 * tallestView / scale / wide) * wide + 2 * wide, tall};
    return {backdrop->transform(), 0.85f, wide * scale};
}

// The level camera: the engine's controller with its rooms, boundaries and shake, driven by the
// game's ProcameraController through a follow point.
engine::GameObject* BuildLevelCamera() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kMaxSize);
    camera->backgroundColor = engine::Color::FromRGBA8(120, 180, 230);
    auto* follow = cameraObject->AddComponent<engine::CameraController>();
    follow->followSmoothness = 0.12f;
    auto* bounds = cameraObject->AddComponent<engine::CameraNumericBoundaries>();
    auto* rooms = cameraObject->AddComponent<engine::CameraRooms>();
    rooms->SetEnabled(false);
    auto* shake = cameraObject->AddComponent<engine::CameraShake>();
    shake->shakePresets.push_back({"BossDie", {0.5f, 0.4f}, 0.6f, 14});
    auto* controller = cameraObject->AddComponent<ProcameraController>();
    controller->proCamera = follow;
    controller->camRoom = rooms;
    controller->camShake = shake;
    controller->camBounds = bounds;
    controller->camera = camera;
    controller->minSize = kMinSize;
    controller->maxSize = kMaxSize;
    controller->focus = engine::GameObject::Create("CameraFocus")->transform();
    // The arena's size is the tallest view the backdrop must fill.
    controller->parallax.push_back(AddBackdrop(cameraObject->transform(), TriggerBoss::kArenaSize));
    return cameraObject;
}

void BuildGameScene() {
    static bool commandLineLevelUsed = false;
    RunOptions& options = Options();
    BuildLaunchManagers();
    int forced = -1;
    if (!commandLineLevelUsed && options.level >= 0) {
        forced = options.level;
        if (GameManager* gm = engine::FindObjectOfType<GameManager>()) gm->SetCurLevel(forced);
    }
    commandLineLevelUsed = true;

    BuildLevelCamera();

    const engine::Template* heroTemplate = engine::Templates::Find("Hero");
    engine::GameObject* hero = heroTemplate ? engine::Instantiate(*heroTemplate) : nullptr;

    engine::GameObject* managerObject = engine::GameObject::Create("InGameManager");
    auto* manager = managerObject->AddComponent<InGameManager>();
    manager->player = hero ? hero->GetComponent<Player>() : nullptr;
    if (auto clip = engine::SoundLibrary::Main().Get("music_game")) manager->musicInGame.push_back(clip);
    if (!options.mapFile.empty()) manager->mapPrefab = &RegisterMapFileTemplate(options.mapFile);

    // Coins, effects, damage texts and fireworks of this level come from these.
    BuildSpawners(nullptr);

    // The play screen with its on-screen controls, and the popups above it.
    if (const engine::Template* ui = engine::Templates::Find("GameInterface")) engine::Instantiate(*ui);

    auto* scene = engine::GameObject::Create("GameScene")->AddComponent<GameScene>();
    scene->manager = manager;
    scene->forcedLevel = forced;
}

}  // namespace

void GameScene::Register() {
    engine::SceneManager::RegisterScene(kSceneName, BuildGameScene);
}

void GameScene::OnEnable() {
    EventDispatcher::AddListener(this, &GameScene::HalderLoadFinal);
}

void GameScene::OnDisable() {
    EventDispatcher::RemoveListener(this, &GameScene::HalderLoadFinal);
}

void GameScene::HalderLoadFinal(const EventKey::LoadFinal&) {
    // The launch ends by choosing the save's level; the command line's choice stands.
    if (forcedLevel >= 0 && GameManager::HasInstance()) GameManager::Instance()->SetCurLevel(forcedLevel);
}

}  // namespace game::content
