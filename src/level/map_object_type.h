#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/map_property.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

struct MapObject;

// A kind of thing a map may place, registered by the content that owns it (enemies, pickups,
// hazards, the level's own checkpoint and door). The loader checks every placed object against
// its type before anything is built, then instantiates `prefab` under the map at the object's
// position and calls `apply` with the built root and the object.
struct MapObjectType {
    // Finds another object of the same map by its Tiled id (null when it built nothing).
    using FindPlaced = std::function<engine::GameObject*(int id)>;
    // Extra checks of an object's values; returns the reason it is refused, empty when fine.
    using Check = std::function<std::string(const MapObject&)>;
    // Gives the built object its authored fields. Runs once every object of the map is built
    // and before any of them wakes, so links to other objects resolve whatever their order.
    using Apply =
        std::function<void(engine::GameObject& built, const MapObject& object, const FindPlaced& find)>;

    std::string name;                          // the object's type in Tiled
    const engine::Template* prefab = nullptr;  // null: a marker, nothing is built
    std::vector<MapPropertyRule> properties;   // what the type reads; unknown extras are kept
    Apply apply;                               // may be empty
    Check check;                               // may be empty
    bool counted = false;                      // an enemy that must die for the door to open
};

}  // namespace game
