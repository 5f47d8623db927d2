#pragma once

#include "platform/camera/camera_bounds.h"
#include "platform/core/component.h"

namespace engine {

class CameraController;

// An area that, while the main CameraController's targets' centre is inside it, gives the
// controller's numeric boundaries its own limits (with a transition). Game triggers derive from
// it and extend EnteredTrigger / ExitedTrigger.
class CameraTriggerBoundaries : public Component {
  public:
    // Full size of the area, centred on this object, units.
    Vec2 triggerSize{1, 1};
    // Limits, relative to this object's position when `areBoundariesRelative`.
    bool useTopBoundary = true, useBottomBoundary = true, useLeftBoundary = true, useRightBoundary = true;
    float topBoundary = 10, bottomBoundary = 10, leftBoundary = 10, rightBoundary = 10;
    bool areBoundariesRelative = true;
    float transitionDuration = 1;  // seconds
    // Zoom settings kept for authored data (the size is set by the game through the Camera).
    bool changeZoom = false;
    float targetZoom = 1.5f;
    float zoomSmoothness = 1;
    int triggerPriority = 0;

    bool isInside() const { return inside_; }
    // The limits this area gives, in world units.
    CameraBounds Bounds() const;

    void Update() override;
    void OnDisable() override;

  protected:
    // The targets' centre came in: the controller takes this area's limits.
    virtual void EnteredTrigger();
    // The targets' centre left.
    virtual void ExitedTrigger() {}
    // The controller this area drives (the main one), or null.
    CameraController* controller() const;

  private:
    bool inside_ = false;
};

}  // namespace engine
