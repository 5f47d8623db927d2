/*
 * Asks the physics world on each call, so the answer follows the object's present position.
 */
#include "player/overlap_box_info.h"

#include "platform/physics/physics2d.h"

namespace game {

engine::Collider2D* OverlapBoxInfo::Overlap() const {
    const engine::Vec3 p = transform()->position();
    return engine::Physics2D::OverlapBox({p.x, p.y}, size, angle, layerMask);
}

}  // namespace game
