/*
 * Keeps the registered types in one function-local list that the methods share, searched linearly
 * by name.
 */
#include "level/map_object_types.h"

#include <memory>

namespace game {

namespace {
// Boxed so that pointers handed out survive later registrations.
std::vector<std::unique_ptr<MapObjectType>>& registry() {
    static std::vector<std::unique_ptr<MapObjectType>> types;
    return types;
}
}  // namespace

void MapObjectTypes::Register(MapObjectType type) {
    for (auto& t : registry()) {
        // Assigning into the existing box keeps its address and its place in the list, so holders
        // of the old pointer see the new contents.
        if (t->name == type.name) {
            *t = std::move(type);
            return;
        }
    }
    registry().push_back(std::make_unique<MapObjectType>(std::move(type)));
}

const MapObjectType* MapObjectTypes::Find(std::string_view name) {
    for (auto& t : registry())
        if (t->name == name) return t.get();
    return nullptr;
}

std::vector<const MapObjectType*> MapObjectTypes::All() {
    std::vector<const MapObjectType*> all;
    all.reserve(registry().size());
    for (auto& t : registry())
        all.push_back(t.get());
    return all;
}

void MapObjectTypes::Clear() {
    // Destroys the types, so pointers from Find or All dangle afterwards.
    registry().clear();
}

}  // namespace game
