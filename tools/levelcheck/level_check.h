#pragma once

#include <string>
#include <vector>

#include "level/level_map_reader.h"

namespace game {

// Proves a level map finishable: it loads, its level matches its file name (level_NN.tmj holds
// map level NN - 1), its enemy count is the counted enemies placed, no small spider is placed, a
// plain level holds two or more counted enemies and a boss level exactly one, its boss; nothing
// stands inside a solid tile; the hero's real movement reaches every enemy, checkpoint, pickup
// and the door from the start; and a boss arena keeps the way on shut until its boss is beaten,
// cannot be left back out once entered, and opens onto the door afterwards. The map's object
// types must be registered first.
class LevelCheck final {
  public:
    struct Report {
        std::string file;
        std::vector<std::string> failures;  // empty: the map passes
        int nodes = 0;                      // places the hero can reach
        bool Passed() const { return failures.empty(); }
    };

    LevelCheck() = delete;

    // Checks the map file at `path`.
    static Report CheckFile(const std::string& path);
    // Checks map text; `file` names it (and gives the expected level), `load` finds its tilesets.
    static Report CheckText(const std::string& text, const std::string& file,
                            const LevelMapReader::LoadFile& load);
    // The map level a file name promises (level_07.tmj: 6), or -1 when it promises none.
    static int LevelOfFileName(const std::string& file);
    // One line for the report: "PASS file (N places)" or "FAIL file: reason; reason".
    static std::string Line(const Report& report);
};

}  // namespace game
