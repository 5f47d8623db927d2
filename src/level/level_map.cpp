/*
 * Prepares a built map's object tree: hides its decoration on waking, counts the enemies and
 * flattens depth. All three walk the objects below the map's own.
 */
#include "level/level_map.h"

#include <functional>

#include "level/placed_object.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace game {

void LevelMap::Awake() {
    for (const auto& child : gameObject()->children()) {
        if (child->name() != "Decor") continue;
        engine::Log::Debug(child->name());
        child->SetActive(false);
        // Stops at the first match; a second "Decor" child would stay visible.
        return;
    }
    engine::Log::Debug("khong co");
}

void LevelMap::SetUpInFoMap() {
    int32_t n = 0;
    for (const PlacedObject* placed : gameObject()->GetComponentsInChildren<PlacedObject>())
        if (placed->counted) ++n;
    numberEnemy = n;
}

void LevelMap::SetupZeroz() {
    // The lambda captures its own std::function by reference so that it can call itself.
    const std::function<void(engine::Transform*)> zero = [&zero](engine::Transform* t) {
        for (const auto& child : t->gameObject()->children()) {
            engine::Transform* ct = child->transform();
            const engine::Vec3 p = ct->position();
            ct->SetPosition({p.x, p.y, 0});
            // Parents go first: moving one afterwards would shift the children already set to 0.
            zero(ct);
        }
    };
    zero(transform());
}

}  // namespace game
