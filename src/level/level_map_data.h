#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/map_object.h"

namespace game {

// A level map as read from its Tiled file, before anything is built. Grids are row-major with
// row 0 at the bottom (y up); tile (0, 0) has its lower-left corner at `origin` in world units,
// so that the hero's start lies at the world origin.
struct LevelMapData {
    // One drawn tile layer: a sprite name index per cell (-1: empty).
    struct TileLayer {
        std::string name;
        std::vector<int32_t> cells;
        bool front = false;  // drawn over the fighters (listed after the object layer)
    };

    std::string file;  // where it was read from, for messages
    int32_t level = 0;
    std::string theme;  // the art set of tiles and backdrop ("meadow", "desert"...); empty: none named
    int width = 0, height = 0;  // tiles
    engine::Vec2 origin{0, 0};
    std::vector<uint8_t> solid;        // 1: solid ground
    std::vector<uint8_t> oneWay;       // 1: a platform stood on from above only
    std::vector<std::string> sprites;  // sprite names the layers index
    std::vector<TileLayer> layers;     // in drawing order, ground layers included
    std::vector<MapObject> objects;    // every placed thing but the hero's start
    int32_t counted = 0;               // placed objects of counted types

    int Index(int x, int y) const { return y * width + x; }
};

}  // namespace game
