// Levels for the built-in player's tests, drawn as text.
#pragma once

#include <initializer_list>
#include <string>

#include "autoplay/level_grid.h"

namespace game {

// Top row first (row 0 of the grid is the bottom one): '#' solid, '=' platform, '^' hazard,
// anything else open.
inline LevelGrid Draw(std::initializer_list<std::string> rows) {
    LevelGrid grid;
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.begin()->size());
    grid.Reset(w, h, {0, 0});
    int y = h - 1;
    for (const std::string& row : rows) {
        for (int x = 0; x < w; ++x) {
            const char c = row[static_cast<size_t>(x)];
            grid.Set(x, y,
                     c == '#'   ? LevelGrid::kSolid
                     : c == '=' ? LevelGrid::kOneWay
                     : c == '^' ? LevelGrid::kHazard
                                : 0);
        }
        --y;
    }
    return grid;
}

}  // namespace game
