#include "content/game_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "content/boss_templates.h"
#include "content/launch_managers.h"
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
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"
#include "player/player.h"

namespace game::content {

namespace {

// Orthographic sizes at the closest and the widest zoom setting, units.
constexpr float kMinSize = 5;
constexpr float kMaxSize = 7;

// The backdrop behind the level, carried by the camera: sky, far hills and near trees, each tiled
// sideways and scrolling slower the farther it is (parallax). It is drawn for the arena's view
// (the tallest) and scaled with the view by the controller.
struct BackdropLayer {
    const char* depth;   // sprite "backgrounds/<theme>_<depth>"
    float factor;        // share of the view's travel the layer follows
    engine::Color tint;  // hazier with distance, and never as vivid as the level itself
};
constexpr BackdropLayer kBackdropLayers[] = {{"sky", 0.95f, engine::Color::FromRGBA8(255, 255, 255)},
                                             {"hills", 0.8f, engine::Color::FromRGBA8(205, 225, 240)},
                                             {"trees", 0.55f, engine::Color::FromRGBA8(190, 215, 220)}};
constexpr const char* kDefaultTheme = "meadow";
// Widest view the tiles must cover, as a multiple of the view's height (21:9 plus slack).
constexpr float kBackdropAspect = 3;

// Shows `picture` on parallax layer `index`, one picture as tall as the drawn view and tiled wide
// enough for the widest view with one repeat of slack on each side; null hides the layer.
void PaintLayer(ProcameraController& controller, size_t index, const engine::Sprite* picture) {
    ProcameraController::ParallaxLayer& layer = controller.parallax[index];
    engine::GameObject* go = layer.layer->gameObject();
    go->SetActive(picture != nullptr);
    auto* look = go->GetComponent<engine::SpriteRenderer>();
    if (!picture || !look) return;
    look->sprite = picture;
    const float tall = static_cast<float>(picture->height) / picture->pixelsPerUnit;
    const float wide = static_cast<float>(picture->width) / picture->pixelsPerUnit;
    const float view = controller.backdropViewSize;
    const float scale = 2 * view / tall;
    layer.layer->SetLocalScale({scale, scale, 1});
    look->drawMode = engine::SpriteDrawMode::Tiled;
    look->size = {std::ceil(2 * kBackdropAspect * view / scale / wide) * wide + 2 * wide, tall};
    layer.wrap = wide * scale;
}

// The theme's layered backdrop; a theme with a single picture shows it alone on the far layer,
// and an unknown one the default theme.
void PaintBackdrop(ProcameraController& controller, const std::string& theme) {
    if (controller.parallax.size() != std::size(kBackdropLayers)) return;
    const engine::Sprite* pictures[std::size(kBackdropLayers)] = {};
    bool layered = true;
    for (size_t i = 0; i < std::size(kBackdropLayers); ++i) {
        pictures[i] = engine::SpriteLibrary::Get("backgrounds/" + theme + "_" + kBackdropLayers[i].depth);
        layered = layered && pictures[i];
    }
    if (!layered) {
        const engine::Sprite* single = engine::SpriteLibrary::Get("backgrounds/" + theme);
        if (!single) {
            if (theme != kDefaultTheme) PaintBackdrop(controller, kDefaultTheme);
            return;
        }
        pictures[0] = single;
        for (size_t i = 1; i < std::size(kBackdropLayers); ++i)
            pictures[i] = nullptr;
    }
    for (size_t i = 0; i < std::size(kBackdropLayers); ++i)
        PaintLayer(controller, i, pictures[i]);
}

void AddBackdrop(ProcameraController& controller, engine::Transform* cameraTransform, float viewSize) {
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", cameraTransform);
    backdrop->transform()->SetLocalPosition({0, 0, 10});
    controller.backdrop = backdrop->transform();
    controller.backdropViewSize = viewSize;
    int order = 0;
    for (const BackdropLayer& layer : kBackdropLayers) {
        engine::GameObject* go = engine::GameObject::Create(layer.depth, backdrop->transform());
        auto* look = go->AddComponent<engine::SpriteRenderer>();
        look->sortingLayer = -1;
        look->sortingOrder = order++;
        look->color = layer.tint;
        look->cacheTiles = true;  // static pictures: drawn as copies of one pre-scaled texture
        controller.parallax.push_back({go->transform(), layer.factor, 0});
    }
    PaintBackdrop(controller, kDefaultTheme);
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
    // The arena's size is the tallest view; the backdrop is drawn for it.
    AddBackdrop(*controller, cameraObject->transform(), TriggerBoss::kArenaSize);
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
    EventDispatcher::AddListener(this, &GameScene::HalderSetupNewGame);
}

void GameScene::OnDisable() {
    EventDispatcher::RemoveListener(this, &GameScene::HalderLoadFinal);
    EventDispatcher::RemoveListener(this, &GameScene::HalderSetupNewGame);
}

void GameScene::HalderSetupNewGame(const EventKey::EventSetupNewGame&) {
    // The backdrop takes the theme of the map set up; a map that names none has the meadow's.
    const LevelMap* map = engine::FindObjectOfType<LevelMap>();
    if (!map || !ProcameraController::HasInstance()) return;
    PaintBackdrop(*ProcameraController::Instance(), map->theme.empty() ? kDefaultTheme : map->theme);
}

void GameScene::HalderLoadFinal(const EventKey::LoadFinal&) {
    // The launch ends by choosing the save's level; the command line's choice stands.
    if (forcedLevel >= 0 && GameManager::HasInstance()) GameManager::Instance()->SetCurLevel(forcedLevel);
}

}  // namespace game::content
