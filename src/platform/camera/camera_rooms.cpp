/*
 * Finds the room for the targets' centre on every call and, when it changes, blends from the
 * previous room's clamp to the new one. Index -1 means no room and leaves the centre unclamped.
 */
#include "platform/camera/camera_rooms.h"

#include <algorithm>

namespace engine {

void CameraRooms::RemoveAllRooms() {
    rooms_.clear();
    current_ = previous_ = -1;
    transitionLeft_ = 0;
}

void CameraRooms::OnDisable() {
    // Forgetting the room makes the next Apply treat its room as newly entered.
    current_ = previous_ = -1;
    transitionLeft_ = 0;
}

Vec2 CameraRooms::Clamped(int room, Vec2 centre, Vec2 half) const {
    if (room < 0 || room >= static_cast<int>(rooms_.size())) return centre;
    return CameraBounds::FromRect(rooms_[static_cast<size_t>(room)].dimensions).Clamp(centre, half);
}

Vec2 CameraRooms::Apply(Vec2 centre, Vec2 half, Vec2 targetsCentre, float dt, bool snap) {
    int found = -1;
    for (size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].dimensions.Contains(targetsCentre)) {
            found = static_cast<int>(i);
            break;
        }
    if (found != current_) {
        previous_ = current_;
        current_ = found;
        // Moving into no room uses the duration of the room just left.
        const int timing = found >= 0 ? found : previous_;
        transitionTime_ =
            timing >= 0 ? std::max(rooms_[static_cast<size_t>(timing)].transitionDuration, 0.0f) : 0.0f;
        transitionLeft_ = transitionTime_;
    }
    if (snap) transitionLeft_ = 0;
    const Vec2 to = Clamped(current_, centre, half);
    if (transitionLeft_ <= 0) return to;
    transitionLeft_ = std::max(transitionLeft_ - dt, 0.0f);
    // For a duration of 1 and a first dt of 0.25, the eased share is 4 * 0.25^3 = 0.0625.
    const float t = CameraEaseInOut(1 - transitionLeft_ / transitionTime_);
    return Vec2::Lerp(Clamped(previous_, centre, half), to, t);
}

}  // namespace engine
