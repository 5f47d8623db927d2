#pragma once

#include "platform/camera/camera_trigger_boundaries.h"

namespace game {

// An area of a level map that, while the followed point is inside, keeps the view inside its own
// limits (10 units each way of it unless authored) at a fixed orthographic size.
class RoomBoundsTrigger final : public engine::CameraTriggerBoundaries {
  public:
    // Orthographic size inside the area, units (authored).
    float sizeOrthCamera = 6;

    RoomBoundsTrigger();

    void OnDisable() override;

  protected:
    void EnteredTrigger() override;
    void ExitedTrigger() override;
};

}  // namespace game
