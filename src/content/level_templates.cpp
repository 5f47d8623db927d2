/*
 * Turns the .tmj files of the asset folder into templates and keeps a list that pairs each one
 * with its level number. RegisterLevelTemplates fills the list and AddAuthoredLevelMaps passes it
 * on, so registration has to run first or no map is added. Registration only looks for a level
 * number; the full reading waits until a template is built and BuildMapFile runs.
 */
#include "content/level_templates.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/data_manager.h"
#include "level/check_point.h"
#include "level/door_cs.h"
#include "level/level_map_builder.h"
#include "level/level_map_reader.h"
#include "level/map_level_peek.h"
#include "level/map_object_types.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/safe_file.h"

namespace game::content {

namespace {

// Sorting order of the level's props, behind the fighters.
constexpr int kPropOrder = -10;

// The template is not owned, so it has to outlive the list.
struct MapFile {
    int level = 0;
    const engine::Template* prefab = nullptr;
};

// A function-local static, constructed on first use and shared by the function that fills it and
// the one that reads it.
std::vector<MapFile>& mapFiles() {
    static std::vector<MapFile> files;
    return files;
}

// Reads and checks the file anew on each build. The result is null when the file is refused, so
// the code that builds a map must be ready to get no object.
engine::GameObject* BuildMapFile(const std::string& path) {
    std::string error;
    const auto data = LevelMapReader::ReadFile(path, error);
    if (!data) {
        engine::Log::Error("[LevelMap] The map was refused\n <path>: " + path + "\n <error>: " + error);
        return nullptr;
    }
    return LevelMapBuilder::Build(*data, nullptr);
}

// The map's "level" property, read without checking the rest (that happens when it is built).
std::optional<int> LevelOf(const std::string& path) {
    // A syntax error, a missing "properties" or a level written as text throws in the JSON
    // library; the empty catch turns these into "no level", which the caller logs with the path.
    try {
        std::string error;
        const auto text = engine::SafeFile::Read(path, engine::SafeFile::kAssetLimit, error);
        if (!text) return std::nullopt;
        // Every map is looked at during start-up: skip its tile layers when the map allows.
        if (const auto level = MapLevelPeek::Read(*text)) return level;
        // The slow way, parsing the whole file, is taken only when the quick look found no level.
        const nlohmann::json map = nlohmann::json::parse(*text);
        for (const auto& p : map.at("properties"))
            if (p.at("name") == "level") return p.at("value").get<int>();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

engine::GameObject* BuildCheckPoint() {
    engine::GameObject* root = engine::GameObject::Create("CheckPoint");
    auto* post = root->AddComponent<engine::SpriteRenderer>();
    post->SetSprite("tiles/checkpoint", 0);
    post->sortingOrder = kPropOrder;
    engine::GameObject* fire = engine::GameObject::Create("Fire", root->transform());
    auto* flame = fire->AddComponent<engine::SpriteRenderer>();
    flame->SetSprite("tiles/checkpoint", 1);
    // One above the post, -9 against -10, so the flame draws over it.
    flame->sortingOrder = kPropOrder + 1;
    auto* trigger = root->AddComponent<engine::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({1, 2});
    // Raised by half its height of 2, the box reaches from the object's origin up to 2.
    trigger->SetOffset({0, 1});
    auto* checkPoint = root->AddComponent<CheckPoint>();
    checkPoint->fire = fire;
    checkPoint->sound = engine::SoundLibrary::Main().Get("checkpoint");
    return root;
}

engine::GameObject* BuildDoor() {
    engine::GameObject* root = engine::GameObject::Create("Door");
    auto* look = root->AddComponent<engine::SpriteRenderer>();
    look->SetSprite("tiles/door", 0);
    look->sortingOrder = kPropOrder;
    auto* trigger = root->AddComponent<engine::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({0.8f, 2});
    trigger->SetOffset({0, 1});
    auto* door = root->AddComponent<DoorCS>();
    door->col2D = trigger;
    door->display = look;
    door->displaySprite = "tiles/door";
    return root;
}

}  // namespace

void RegisterLevelTemplates() {
    const engine::Template& checkPoint = engine::Templates::Register("CheckPoint", BuildCheckPoint);
    const engine::Template& door = engine::Templates::Register("Door", BuildDoor);
    MapObjectTypes::Register({"CheckPoint", &checkPoint, {}, nullptr, nullptr, false});
    MapObjectTypes::Register({"Door", &door, {}, nullptr, nullptr, false});

    // Without this a second registration would list the maps twice.
    mapFiles().clear();
    const std::filesystem::path folder = std::filesystem::path(engine::Assets::Root()) / "Maps";
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    // With an error code a missing folder does not throw: the loop simply runs zero times.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".tmj") paths.push_back(entry.path());
    // Directory order is unspecified; sorting makes the order of registration the same on each
    // run.
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
        const std::string path = p.string();
        const auto level = LevelOf(path);
        if (!level) {
            engine::Log::Error("[LevelMap] The map has no level\n <path>: " + path);
            continue;
        }
        // The path is captured by value because the loop's string is gone when the map is built.
        const engine::Template& t = engine::Templates::Register("Map " + p.filename().string(),
                                                                [path] { return BuildMapFile(path); });
        mapFiles().push_back({*level, &t});
    }
}

void AddAuthoredLevelMaps(DataManager& data) {
    for (const MapFile& f : mapFiles())
        data.AddLevelMap(f.level, f.prefab);
}

// The path is part of the template's name, and the builder keeps its own copy of it because the
// caller's string may not live as long.
const engine::Template& RegisterMapFileTemplate(const std::string& path) {
    return engine::Templates::Register("Map file " + path, [path] { return BuildMapFile(path); });
}

}  // namespace game::content
