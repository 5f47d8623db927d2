/*
 * Casts a row of parallel rays on demand and keeps the colliders they meet in one reused array.
 * AnyHit goes through the same cast, so it also overwrites the results of an earlier call.
 */
#include "enemies/beam_ray_cast.h"

#include <algorithm>

#include "platform/physics/physics2d.h"

namespace game {

void BeamRayCast::Awake() {
    arrayCollider2D.assign(static_cast<size_t>(std::max(amountRaycast, 0)), nullptr);
}

const std::vector<engine::Collider2D*>& BeamRayCast::ArrayCollider2D() {
    const size_t count = static_cast<size_t>(std::max(amountRaycast, 0));
    // Follows a change of amountRaycast made after Awake; a negative amount counts as zero rays.
    if (arrayCollider2D.size() != count) arrayCollider2D.assign(count, nullptr);
    const engine::Vec3 origin = transform()->position();
    const engine::Vec2 up = transform()->up().xy();
    const engine::Vec2 right = transform()->right().xy();
    for (size_t i = 0; i < count; ++i) {
        // Centres the row on the origin: 3 rays with space 1 start at offsets 1, 0 and -1 along
        // up, and 2 rays at 0.5 and -0.5.
        const float offset = ((static_cast<float>(count) - 1) * 0.5f - static_cast<float>(i)) * space;
        const engine::Vec2 start = origin.xy() + up * offset;
        // Box2D asserts on a zero-length ray.
        arrayCollider2D[i] =
            distance > 0 ? engine::Physics2D::Raycast(start, right, distance, layer).collider : nullptr;
    }
    return arrayCollider2D;
}

bool BeamRayCast::AnyHit() {
    const auto& hits = ArrayCollider2D();
    return std::any_of(hits.begin(), hits.end(), [](engine::Collider2D* c) { return c != nullptr; });
}

}  // namespace game
