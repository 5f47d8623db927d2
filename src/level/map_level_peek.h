#pragma once

#include <optional>
#include <string_view>

namespace game {

// The "level" custom property of a Tiled map's text, found without building the whole map: the
// tile layers that come first are stepped over by their brackets, and only the top-level
// "properties" list is parsed. Start-up reads the level of every map this way.
class MapLevelPeek {
  public:
    // The integer value of the top-level property named "level"; nullopt when the text holds no
    // such property where a well-formed map would (the caller then parses the whole map).
    static std::optional<int> Read(std::string_view text);
};

}  // namespace game
