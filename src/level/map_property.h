#pragma once

#include <string>

namespace game {

// The kinds of custom property a map object can carry, as Tiled names them.
enum class MapPropertyKind { Int, Float, Bool, String, Object };

// Tiled's name of a kind ("int", "float", "bool", "string", "object").
const char* MapPropertyKindName(MapPropertyKind kind);

// One custom property of a placed object, as read from the map. Numbers keep Tiled's value;
// an Object property holds the referenced object's id (0: none).
struct MapProperty {
    std::string name;
    MapPropertyKind kind = MapPropertyKind::String;
    double number = 0;
    bool flag = false;
    std::string text;
};

// A property an object type takes: its name, its kind, and whether a map must give it.
struct MapPropertyRule {
    std::string name;
    MapPropertyKind kind = MapPropertyKind::Float;
    bool required = true;
};

}  // namespace game
