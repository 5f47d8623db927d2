/*
 * Swaps the camera's limits as the followed point enters and leaves an area. Entering lets the
 * base class act first, then switches numeric boundaries on and applies the area's orthographic
 * size. Leaving, or being disabled while inside, hands the view back to the level's extent over
 * the controller's boundsTransition seconds.
 */
#include "level/room_bounds_trigger.h"

#include "level/procamera_controller.h"
#include "platform/camera/camera_controller.h"
#include "platform/camera/camera_numeric_boundaries.h"

namespace game {

namespace {
ProcameraController* Camera() {
    return ProcameraController::HasInstance() ? ProcameraController::Instance() : nullptr;
}
}  // namespace

RoomBoundsTrigger::RoomBoundsTrigger() {
    useTopBoundary = useBottomBoundary = useLeftBoundary = useRightBoundary = true;
    topBoundary = bottomBoundary = leftBoundary = rightBoundary = 10;
    areBoundariesRelative = true;
    transitionDuration = 1;
    targetZoom = 1.5f;
    zoomSmoothness = 1;
    triggerPriority = 1000;
}

void RoomBoundsTrigger::EnteredTrigger() {
    CameraTriggerBoundaries::EnteredTrigger();
    engine::CameraController* ctrl = controller();
    if (auto* numeric = ctrl ? ctrl->GetComponent<engine::CameraNumericBoundaries>() : nullptr)
        numeric->SetUseNumericBoundaries(true);
    if (ProcameraController* camera = Camera()) camera->SetOrthographic(sizeOrthCamera);
}

void RoomBoundsTrigger::ExitedTrigger() {
    CameraTriggerBoundaries::ExitedTrigger();
    // Unbounded means the level's own extent here: the view never shows past the map.
    if (ProcameraController* camera = Camera()) {
        camera->UseLevelBounds(camera->boundsTransition);
        camera->SetOrthographic(sizeOrthCamera);
    }
}

void RoomBoundsTrigger::OnDisable() {
    // Read before the base call, which may change the inside state. A trigger disabled from
    // outside returns early, so it does not replace limits that another area may be holding.
    const bool wasInside = isInside();
    CameraTriggerBoundaries::OnDisable();
    if (!wasInside) return;
    if (ProcameraController* camera = Camera()) camera->UseLevelBounds(camera->boundsTransition);
}

}  // namespace game
