#pragma once

namespace game {

// How many level maps the game has. Map levels count from 0 (0 to LAST_MAP); players see 1 to
// MAP_COUNT. Every count of levels in the game comes from here.
struct LevelCount {
    static constexpr int MAP_COUNT = 40;
    // The highest map level, which GetLevelPass never raises LevelMap beyond.
    static constexpr int LAST_MAP = MAP_COUNT - 1;
};

}  // namespace game
