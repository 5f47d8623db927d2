/*
 * Tracks which objects are alive, so a weak reference can be checked without touching freed
 * memory. Constructing an object claims a slot and raises its generation; destroying it frees the
 * slot for reuse. Slot and generation together tell an object from later owners of the same slot.
 */
#include "platform/core/object.h"

namespace engine {
namespace {
struct Slot {
    uint32_t generation = 0;
    bool alive = false;
};
struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    int nextId = 1;
    size_t live = 0;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

Object::Object() {
    Registry& r = registry();
    if (!r.freeSlots.empty()) {
        slot_ = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    Slot& s = r.slots[slot_];
    s.alive = true;
    // If slot 3 was last used at generation 1, its next owner gets 2 and IsAlive(3, 1) stays
    // false.
    generation_ = ++s.generation;
    instanceId_ = r.nextId++;
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    r.slots[slot_].alive = false;
    r.freeSlots.push_back(slot_);
    --r.live;
}

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
    const Registry& r = registry();
    return slot < r.slots.size() && r.slots[slot].alive && r.slots[slot].generation == generation;
}

size_t Object::LiveCount() {
    return registry().live;
}

}  // namespace engine
