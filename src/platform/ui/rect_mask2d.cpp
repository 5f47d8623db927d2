/*
 * Clears receivesUpdates_ on construction, as the mask defines no update method.
 */
#include "platform/ui/rect_mask2d.h"

namespace engine {

RectMask2D::RectMask2D() {
    receivesUpdates_ = false;
}

}  // namespace engine
