/*
 * Reads an object's custom properties by name. The typed getters go through Find, then look at the
 * stored kind before touching the field that goes with it, so an absent or mismatched property
 * yields a default instead of an error.
 */
#include "level/map_object.h"

#include <cmath>

namespace game {

const MapProperty* MapObject::Find(std::string_view propertyName) const {
    // With a duplicated name, the first entry wins.
    for (const MapProperty& p : properties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

int MapObject::Int(std::string_view propertyName, int fallback) const {
    const MapProperty* p = Find(propertyName);
    if (!p || (p->kind != MapPropertyKind::Int && p->kind != MapPropertyKind::Float)) return fallback;
    // Rounds to the nearest whole number, halves away from zero: a Float of 2.5 reads as 3, -2.5
    // as -3.
    return static_cast<int>(std::lround(p->number));
}

float MapObject::Float(std::string_view propertyName, float fallback) const {
    const MapProperty* p = Find(propertyName);
    if (!p || (p->kind != MapPropertyKind::Int && p->kind != MapPropertyKind::Float)) return fallback;
    return static_cast<float>(p->number);
}

bool MapObject::Bool(std::string_view propertyName, bool fallback) const {
    const MapProperty* p = Find(propertyName);
    return p && p->kind == MapPropertyKind::Bool ? p->flag : fallback;
}

const std::string& MapObject::String(std::string_view propertyName) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string empty;
    const MapProperty* p = Find(propertyName);
    return p && p->kind == MapPropertyKind::String ? p->text : empty;
}

int MapObject::ObjectRef(std::string_view propertyName) const {
    const MapProperty* p = Find(propertyName);
    return p && p->kind == MapPropertyKind::Object ? static_cast<int>(p->number) : 0;
}

}  // namespace game
