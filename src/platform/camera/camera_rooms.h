#pragma once

#include <vector>

#include "platform/camera/camera_bounds.h"
#include "platform/core/component.h"

namespace engine {

// A rectangle the view keeps inside while the targets' centre is in it.
struct CameraRoom {
    Rect dimensions;                // world units, lower-left origin
    float transitionDuration = 1;   // seconds, ease in-out
    bool scaleCameraToFit = false;  // kept for authored data; the view is never rescaled
    bool zoom = false;
    float zoomScale = 1.5f;
};

// Rooms for the CameraController on the same object: the view moves into the room that holds
// the targets' centre (the first listed wins) with that room's transition, and leaves it with
// the same transition when the centre is in no room. Disable the component to switch rooms off.
class CameraRooms final : public Component {
  public:
    CameraRooms() { receivesUpdates_ = false; }

    void AddRoom(const CameraRoom& room) { rooms_.push_back(room); }
    void AddRoom(float x, float y, float width, float height, float transitionDuration = 1) {
        rooms_.push_back({Rect(x, y, width, height), transitionDuration});
    }
    void RemoveAllRooms();
    const std::vector<CameraRoom>& rooms() const { return rooms_; }
    // Index of the room the view is in (or moving into); -1 for none.
    int currentRoomIndex() const { return current_; }

    // The controller's clamp for this frame, given the targets' centre (advances the transition).
    Vec2 Apply(Vec2 centre, Vec2 half, Vec2 targetsCentre, float dt, bool snap);

    void OnDisable() override;

  private:
    Vec2 Clamped(int room, Vec2 centre, Vec2 half) const;

    std::vector<CameraRoom> rooms_;
    int current_ = -1;
    int previous_ = -1;
    float transitionTime_ = 0;
    float transitionLeft_ = 0;
};

}  // namespace engine
