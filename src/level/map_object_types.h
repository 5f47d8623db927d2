#pragma once

#include <string_view>
#include <vector>

#include "level/map_object_type.h"

namespace game {

// The registry of placeable object types: type name -> how to build and configure it. Content
// registers its kinds once per run, before maps are loaded; the loader refuses a map naming a
// type that is not here.
class MapObjectTypes final {
  public:
    MapObjectTypes() = delete;

    // Registers a type, replacing one of the same name. Pointers from Find stay valid.
    static void Register(MapObjectType type);
    // The type of that name, or null.
    static const MapObjectType* Find(std::string_view name);
    // Every type, in registration order.
    static std::vector<const MapObjectType*> All();
    // Forgets every type (the test fixture's reset).
    static void Clear();
};

}  // namespace game
