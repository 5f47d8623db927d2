#pragma once

#include <optional>
#include <string_view>

namespace game {

// The "level" custom property of a Tiled map's text, found without reading the whole map: the
// top-level "properties" list is found from the end of the text (Tiled writes it after the tile
// layers) and only it is parsed. Start-up reads the level of every map this way. The rest of the
// text is not checked: that happens when the map is built.
class MapLevelPeek {
  public:
    // The integer value of the top-level property named "level", the same as a whole read of a
    // well-formed map gives; nullopt when it finds none (the caller then reads the whole map).
    static std::optional<int> Read(std::string_view text);
};

}  // namespace game
