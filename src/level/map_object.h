#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/map_property.h"
#include "platform/core/math.h"

namespace game {

// A thing placed on a map's object layer, in world units (one tile per unit, y up, the hero's
// start at the origin). `position` is where the thing stands: a point object's point, else the
// middle of its rectangle's bottom edge. `size` is zero for a point.
struct MapObject {
    int id = 0;  // Tiled's object id, unique within the map
    std::string type;
    std::string name;
    engine::Vec2 position{0, 0};
    engine::Vec2 size{0, 0};
    std::vector<MapProperty> properties;

    // The property of that name, or null.
    const MapProperty* Find(std::string_view propertyName) const;
    // Typed reads; `fallback` when the property is absent or of another kind. The loader has
    // already checked every property the object's type declares.
    int Int(std::string_view propertyName, int fallback = 0) const;
    float Float(std::string_view propertyName, float fallback = 0) const;
    bool Bool(std::string_view propertyName, bool fallback = false) const;
    const std::string& String(std::string_view propertyName) const;
    // The id of the referenced object, 0 when none.
    int ObjectRef(std::string_view propertyName) const;
    // Centre of the rectangle (the point itself for a point object).
    engine::Vec2 Centre() const { return {position.x, position.y + size.y / 2}; }
};

}  // namespace game
