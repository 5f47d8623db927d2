/*
 * Turns map data into a tree of game objects inside one BuildObjects call. Ground, one-way
 * platforms and enclosing walls come first, then the drawn layers, then the placed things in two
 * passes: one creates them and records them by map id, the next applies their properties. Tile
 * geometry is laid out in grid units and shifted by the data's origin, while placed things already
 * carry converted positions. The grids and sprite indices are used unchecked, so they must match
 * the map's width and height and the sprite list.
 */
#include "level/level_map_builder.h"

#include <string>
#include <unordered_map>

#include "level/level_map.h"
#include "level/level_map_data.h"
#include "level/map_object_types.h"
#include "level/placed_object.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/one_way_platform.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/tile_merger.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace {

// Sorting orders of the drawn tile layers: behind the fighters, or over them.
constexpr int kBackOrder = -100;
constexpr int kFrontOrder = 100;
// Thickness of a one-way platform's collider at the top of its tiles, units: thin, so a hero
// jumping through spends little time inside it.
constexpr float kOneWayThickness = 0.25f;

// NameToLayer reports an unknown name as a negative number, which is no usable layer, hence the
// fallback to 0.
int GroundLayer() {
    const int layer = engine::LayerMask::NameToLayer("Ground");
    return layer < 0 ? 0 : layer;
}

// One renderer per horizontal run of equal tiles.
void BuildTileLayer(const LevelMapData& data, const LevelMapData::TileLayer& layer, int order,
                    engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Tiles " + layer.name, parent);
    go->transform()->SetLocalPosition({data.origin.x, data.origin.y, 0});
    for (int y = 0; y < data.height; ++y) {
        int x = 0;
        while (x < data.width) {
            const int32_t sprite = layer.cells[static_cast<size_t>(data.Index(x, y))];
            int end = x + 1;
            // Runs of empty cells (-1) are gathered the same way and then skipped as a whole, so
            // `x` moves past them in one step.
            while (end < data.width && layer.cells[static_cast<size_t>(data.Index(end, y))] == sprite)
                ++end;
            if (sprite >= 0) {
                engine::GameObject* run = engine::GameObject::Create("Run", go->transform());
                const float n = static_cast<float>(end - x);
                // The position is the centre of the run: for cells 2 to 4, x is 2 and n is 3, so
                // the centre lies at 3.5 and the tiled sprite covers 2 to 5.
                run->transform()->SetLocalPosition(
                    {static_cast<float>(x) + n / 2, static_cast<float>(y) + 0.5f, 0});
                auto* r = run->AddComponent<engine::SpriteRenderer>();
                r->SetSprite(data.sprites[static_cast<size_t>(sprite)]);
                r->drawMode = engine::SpriteDrawMode::Tiled;
                r->size = {n, 1};
                r->sortingOrder = order;
            }
            x = end;
        }
    }
}

void BuildOneWay(const LevelMapData& data, engine::Transform* parent, int layer) {
    // Only the top tile of a column of platform tiles carries a collider.
    const auto top = [&](int x, int y) {
        // The row above the map counts as empty, so a platform tile in the topmost row still gets
        // a collider. The bounds test must come first, since it keeps the index inside the grid.
        return data.oneWay[static_cast<size_t>(data.Index(x, y))] != 0 &&
               (y + 1 >= data.height || data.oneWay[static_cast<size_t>(data.Index(x, y + 1))] == 0);
    };
    // Two cells above one another can never both be tops, so each merged block is one tile high
    // and only its width varies.
    const auto blocks = engine::TileMerger::Merge(data.width, data.height, top);
    if (blocks.empty()) return;
    engine::GameObject* go = engine::GameObject::Create("OneWay", parent);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition({data.origin.x, data.origin.y, 0});
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    go->AddComponent<engine::OneWayPlatform>();
    for (const auto& b : blocks) {
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({static_cast<float>(b.width), kOneWayThickness});
        // The strip hangs down from the upper edge of the block. For a block at x 2, y 4 that is 3
        // wide and 1 high, the centre is (3.5, 4.875) and the strip fills y 4.75 to 5.
        box->SetOffset({static_cast<float>(b.x) + static_cast<float>(b.width) / 2,
                        static_cast<float>(b.y + b.height) - kOneWayThickness / 2});
    }
}

// Invisible walls along the map's sides and over its top, so no wall jump or dash ever leaves
// the authored world (the bottom stays open: falling out is a fall).
void BuildEnclosure(const LevelMapData& data, engine::Transform* parent, int layer) {
    // The walls stand wholly outside the grid and overlap at the upper corners, leaving no gap
    // there. On a 40 by 20 map the left wall spans x -2 to 0 and y 0 to 22, and the top one x -2
    // to 42 and y 20 to 22.
    constexpr float kThick = 2;
    const float w = static_cast<float>(data.width), h = static_cast<float>(data.height);
    const struct {
        const char* name;
        engine::Vec2 centre, size;
    } walls[] = {
        {"EdgeLeft", {-kThick / 2, h / 2 + kThick / 2}, {kThick, h + kThick}},
        {"EdgeRight", {w + kThick / 2, h / 2 + kThick / 2}, {kThick, h + kThick}},
        {"EdgeTop", {w / 2, h + kThick / 2}, {w + 2 * kThick, kThick}},
    };
    for (const auto& wall : walls) {
        engine::GameObject* go = engine::GameObject::Create(wall.name, parent);
        go->SetLayer(layer);
        go->transform()->SetLocalPosition({data.origin.x + wall.centre.x, data.origin.y + wall.centre.y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(wall.size);
    }
}

}  // namespace

engine::GameObject* LevelMapBuilder::Build(const LevelMapData& data, engine::Transform* parent) {
    engine::GameObject* root = nullptr;
    // `root` is captured by reference, so the pointer set inside the lambda is the one returned
    // below.
    engine::BuildObjects([&] {
        root = engine::GameObject::Create("LevelMap " + std::to_string(data.level), parent);
        root->transform()->SetLocalPosition({0, 0, 0});
        auto* map = root->AddComponent<LevelMap>();
        map->level = data.level;
        map->theme = data.theme;
        map->bounds = {data.origin.x, data.origin.y, static_cast<float>(data.width),
                       static_cast<float>(data.height)};

        const int layer = GroundLayer();
        // Any nonzero cell is solid, whichever sprite it draws, so ground of mixed tiles still
        // merges into shared boxes.
        const auto solid = [&](int x, int y) {
            return data.solid[static_cast<size_t>(data.Index(x, y))] != 0;
        };
        const auto blocks = engine::TileMerger::Merge(data.width, data.height, solid);
        if (!blocks.empty())
            engine::TileMerger::Build(blocks, "Ground", root->transform(), data.origin, 1, layer);
        BuildOneWay(data, root->transform(), layer);
        BuildEnclosure(data, root->transform(), layer);

        // Each layer takes the next number of its group, which keeps the listed order: two back
        // layers get -100 and -99, the first front layer gets 100.
        int back = kBackOrder, front = kFrontOrder;
        for (const auto& tiles : data.layers)
            BuildTileLayer(data, tiles, tiles.front ? front++ : back++, root->transform());

        // Every thing first, then the fields, so links between objects resolve in any order.
        std::unordered_map<int, engine::GameObject*> built;
        built.reserve(data.objects.size());
        for (const MapObject& obj : data.objects) {
            const MapObjectType* type = MapObjectTypes::Find(obj.type);
            // A thing that is skipped here gets no entry in `built`, so the second pass passes
            // over it and links to its id resolve to null.
            if (!type || !type->prefab) continue;
            engine::GameObject* go = engine::Instantiate(*type->prefab, root->transform(),
                                                         engine::Vec3{obj.position.x, obj.position.y, 0});
            if (!go) continue;
            if (!obj.name.empty()) go->SetName(obj.name);
            auto* placed = go->AddComponent<PlacedObject>();
            placed->type = obj.type;
            placed->mapId = obj.id;
            placed->counted = type->counted;
            built[obj.id] = go;
        }
        // Handed to the types' apply functions to turn a map id into its object. It refers to the
        // local `built`, so it must not be kept beyond this build.
        const MapObjectType::FindPlaced find = [&built](int id) -> engine::GameObject* {
            auto it = built.find(id);
            return it == built.end() ? nullptr : it->second;
        };
        for (const MapObject& obj : data.objects) {
            const MapObjectType* type = MapObjectTypes::Find(obj.type);
            auto it = built.find(obj.id);
            if (type && type->apply && it != built.end()) type->apply(*it->second, obj, find);
        }
        // Counts through the PlacedObject components, so it has to follow the pass that adds them
        // and sets `counted`.
        map->SetUpInFoMap();
    });
    return root;
}

}  // namespace game
