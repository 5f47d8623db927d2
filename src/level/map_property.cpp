/*
 * Turns a property kind into its Tiled name through a switch without a default.
 */
#include "level/map_property.h"

namespace game {

const char* MapPropertyKindName(MapPropertyKind kind) {
    switch (kind) {
        case MapPropertyKind::Int:
            return "int";
        case MapPropertyKind::Float:
            return "float";
        case MapPropertyKind::Bool:
            return "bool";
        case MapPropertyKind::String:
            return "string";
        case MapPropertyKind::Object:
            return "object";
    }
    // Reached only by a value outside the enumerators, which is named as a string.
    return "string";
}

}  // namespace game
