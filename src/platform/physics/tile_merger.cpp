/*
 * Reduces a grid of solid cells to a short list of rectangles and turns such a list into box
 * colliders on one static body. Merge sweeps the rows bottom up, carrying the blocks that may
 * still grow from one row to the next; Build scales whole tiles to world units. Neither keeps
 * state between calls, so a changed grid has to go through both again.
 */
#include "platform/physics/tile_merger.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace engine {

std::vector<TileMerger::Block> TileMerger::Merge(int width, int height,
                                                 const std::function<bool(int, int)>& solid) {
    std::vector<Block> done;
    // Blocks still growing upwards, keyed by the (x, width) of their run.
    std::map<std::pair<int, int>, Block> open;
    for (int y = 0; y < height; ++y) {
        std::map<std::pair<int, int>, Block> next;
        for (int x = 0; x < width;) {
            if (!solid(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < width && solid(end, y))
                ++end;
            const std::pair<int, int> key{x, end - x};
            auto it = open.find(key);
            // Start and width must both match: a run of 3 at x = 0 under a run of 2 at x = 0 gives
            // two blocks.
            if (it != open.end()) {
                Block b = it->second;
                ++b.height;
                next[key] = b;
                open.erase(it);
            } else {
                next[key] = Block{x, y, end - x, 1};
            }
            x = end;
        }
        // Blocks that grew were erased from this map, so those left met no equal run and are
        // finished.
        for (auto& [key, b] : open)
            done.push_back(b);
        open = std::move(next);
    }
    for (auto& [key, b] : open)
        done.push_back(b);
    std::sort(done.begin(), done.end(),
              [](const Block& a, const Block& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return done;
}

GameObject* TileMerger::Build(const std::vector<Block>& blocks, const std::string& name, Transform* parent,
                              Vec2 origin, float tileSize, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(Vec3(origin));
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Static);
    for (const Block& b : blocks) {
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({b.width * tileSize, b.height * tileSize});
        // The offset is the block's centre: x = 2, width 3 and tileSize 1 give 3.5.
        box->SetOffset({(b.x + b.width * 0.5f) * tileSize, (b.y + b.height * 0.5f) * tileSize});
    }
    return go;
}

}  // namespace engine
