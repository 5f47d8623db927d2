#pragma once

#include <cstdint>

namespace engine {
class Template;
}

namespace game {

// One row of the home backdrops: the background shown while the next level is at most `level`.
struct HomeThemeData {
    // 0-based level index up to which this row applies.
    int32_t level = 0;
    // The background to spawn (authored; may be null: the row then shows nothing).
    const engine::Template* objbg = nullptr;
};

}  // namespace game
