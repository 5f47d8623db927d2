#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class GameObject;
class Transform;

// Turns a grid of solid tiles into few static boxes: maximal horizontal runs in each row, then
// runs of equal extent in consecutive rows merged upwards. Every walkable top surface is then a
// single box face, so nothing catches on seams between tiles of a floor.
class TileMerger {
  public:
    // A rectangle of whole tiles; (x, y) is its lower-left tile, y grows upwards.
    struct Block {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Block&) const = default;
    };

    // Blocks covering exactly the solid cells of a width x height grid (solid(x, y), y = 0 is the
    // bottom row). Deterministic: ordered by bottom row, then x.
    static std::vector<Block> Merge(int width, int height, const std::function<bool(int x, int y)>& solid);

    // One object (under `parent`, may be null) with a static Rigidbody2D and one BoxCollider2D per
    // block: a single body for the whole level. Tile (0, 0) has its lower-left corner at `origin`
    // (local to the parent); a tile is `tileSize` units wide. The object gets `layer`.
    static GameObject* Build(const std::vector<Block>& blocks, const std::string& name, Transform* parent,
                             Vec2 origin = {}, float tileSize = 1.0f, int layer = 0);
};

}  // namespace engine
