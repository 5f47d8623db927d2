#pragma once

#include <functional>
#include <optional>
#include <string>

#include "level/level_map_data.h"

namespace game {

// Reads a Tiled JSON map (.tmj) with its tilesets (.tsj, or embedded) into a LevelMapData and
// checks it whole against the registered object types: a map that cannot be read, names an
// unknown type, misses a required property or gives one of the wrong kind is refused with the
// file, the object and the reason, and nothing of it is kept.
//
// Layers: the tile layer named "Solid" is the ground, "OneWay" the platforms stood on from above;
// every other tile layer is decoration. Every object layer places things by their type. The
// object of type "HeroStart" (exactly one) marks where the hero stands at the start. The map's
// custom property "level" (int) is its 0-based level number.
class LevelMapReader final {
  public:
    // Text of a file named relative to the map's folder, or nothing when it cannot be read.
    using LoadFile = std::function<std::optional<std::string>(const std::string& relativePath)>;

    static constexpr const char* kHeroStart = "HeroStart";
    static constexpr const char* kSolidLayer = "Solid";
    static constexpr const char* kOneWayLayer = "OneWay";
    static constexpr int kMaxSide = 4096;  // tiles; a bigger map is refused

    LevelMapReader() = delete;

    // Reads the file at `path`; tilesets are looked up beside it.
    static std::optional<LevelMapData> ReadFile(const std::string& path, std::string& error);
    // Reads map text; `file` names it in messages and `load` finds its tilesets.
    static std::optional<LevelMapData> ReadText(const std::string& text, const std::string& file,
                                                const LoadFile& load, std::string& error);
};

}  // namespace game
