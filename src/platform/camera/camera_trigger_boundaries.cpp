/*
 * Compares the targets' midpoint with the area on each Update and calls a hook only when the
 * inside state changes. Entering hands Bounds() to the main controller's numeric boundaries. The
 * base exit hook does nothing, so those limits last until something replaces them.
 */
#include "platform/camera/camera_trigger_boundaries.h"

#include "platform/camera/camera_controller.h"
#include "platform/camera/camera_numeric_boundaries.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace engine {

CameraController* CameraTriggerBoundaries::controller() const {
    return CameraController::main();
}

// With the object at y = 3 and both vertical distances 10, the relative limits are top 13 and
// bottom -7.
CameraBounds CameraTriggerBoundaries::Bounds() const {
    const Vec2 p = areBoundariesRelative ? transform()->position().xy() : Vec2{};
    CameraBounds b;
    b.useTop = useTopBoundary;
    b.useBottom = useBottomBoundary;
    b.useLeft = useLeftBoundary;
    b.useRight = useRightBoundary;
    // Relative limits are distances from the area; absolute ones are world coordinates.
    b.top = areBoundariesRelative ? p.y + topBoundary : topBoundary;
    b.bottom = areBoundariesRelative ? p.y - bottomBoundary : bottomBoundary;
    b.left = areBoundariesRelative ? p.x - leftBoundary : leftBoundary;
    b.right = areBoundariesRelative ? p.x + rightBoundary : rightBoundary;
    return b;
}

void CameraTriggerBoundaries::Update() {
    CameraController* ctrl = controller();
    if (!ctrl) return;
    const auto mid = ctrl->TargetsMidPoint();
    const Vec2 p = transform()->position().xy();
    const Rect area(p.x - triggerSize.x / 2, p.y - triggerSize.y / 2, triggerSize.x, triggerSize.y);
    // Having no live targets counts as being outside.
    const bool inside = mid && area.Contains(*mid);
    if (inside == inside_) return;
    // Set before the hooks run, so isInside() already gives the new state within them.
    inside_ = inside;
    if (inside)
        EnteredTrigger();
    else
        ExitedTrigger();
}

void CameraTriggerBoundaries::OnDisable() {
    // ExitedTrigger isn't called here; if the centre is still inside after enabling again, the
    // next Update enters afresh.
    inside_ = false;
}

void CameraTriggerBoundaries::EnteredTrigger() {
    CameraController* ctrl = controller();
    if (!ctrl) return;
    if (auto* numeric = ctrl->GetComponent<CameraNumericBoundaries>())
        numeric->TransitionTo(Bounds(), transitionDuration);
}

}  // namespace engine
