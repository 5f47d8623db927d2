#include "content/game_scene.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "content/level_templates.h"
#include "content/run_options.h"
#include "content/spawner_templates.h"
#include "data/data_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "platform/audio/sound_library.h"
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

constexpr float kOrthographicSize = 6;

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

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kOrthographicSize);
    camera->backgroundColor = engine::Color::FromRGBA8(120, 180, 230);
    AddBackdrop(cameraObject->transform());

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
    scene->cameraTransform = cameraObject->transform();
    scene->halfHeight = kOrthographicSize;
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

void GameScene::LateUpdate() {
    if (!manager || !cameraTransform || !manager->GetPlayer()) return;
    // Follow the drawn hero, not its physics steps, or the world judders under a smooth figure.
    const engine::Vec3 p = engine::Rigidbody2D::DrawnPositionOf(manager->GetPlayer()->transform());
    float x = p.x, y = p.y + cameraHeight;
    if (const LevelMap* map = manager->GetLevelMap()) {
        const engine::Rect b = map->bounds;
        const float halfWidth = halfHeight * aspect;
        x = b.width > 2 * halfWidth ? std::clamp(x, b.xMin() + halfWidth, b.xMax() - halfWidth)
                                    : b.center().x;
        y = b.height > 2 * halfHeight ? std::clamp(y, b.yMin() + halfHeight, b.yMax() - halfHeight)
                                      : b.center().y;
    }
    cameraTransform->SetPosition({x, y, cameraTransform->position().z});
}

}  // namespace game::content
