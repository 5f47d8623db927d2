/*
 * Each LateUpdate turns the live targets' midpoint into a view centre: it smooths from
 * restPosition_, passes the result through ApplyBounds, and lets Place write it to the transform.
 * Place stores the centre without shake, so the next frame's smoothing never starts from a shaken
 * position. CenterOnTargets takes the same path but skips the smoothing and the shake. Targets are
 * weak references, and entries that have become null are skipped whenever the list is read.
 */
#include "platform/camera/camera_controller.h"

#include <cmath>
#include <vector>

#include "platform/camera/camera_numeric_boundaries.h"
#include "platform/camera/camera_rooms.h"
#include "platform/camera/camera_shake.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace engine {

namespace {
// Enabled controllers in the order they were enabled: main() is asked every frame by boundary
// areas, so it must not walk the scene.
std::vector<CameraController*>& enabledControllers() {
    static std::vector<CameraController*> list;
    return list;
}
}  // namespace

CameraController* CameraController::main() {
    const auto& list = enabledControllers();
    return list.empty() ? nullptr : list.front();
}

void CameraController::OnEnable() {
    enabledControllers().push_back(this);
}

void CameraController::OnDisable() {
    // Erasing keeps the order of the rest, so when the first controller goes, the next one enabled
    // becomes main().
    std::erase(enabledControllers(), this);
}

void CameraController::Awake() {
    restPosition_ = transform()->position().xy();
}

void CameraController::AddCameraTarget(Transform* target) {
    if (!target) return;
    for (auto& t : targets_)
        if (t.Get() == target) return;
    targets_.emplace_back(target);
}

void CameraController::RemoveCameraTarget(Transform* target) {
    // Entries whose target is gone are dropped in the same pass.
    std::erase_if(targets_, [&](const WeakRef<Transform>& t) { return !t.Get() || t.Get() == target; });
}

void CameraController::RemoveAllCameraTargets() {
    targets_.clear();
}

void CameraController::SetCameraTargets(const std::vector<Transform*>& targets) {
    targets_.clear();
    for (Transform* t : targets)
        AddCameraTarget(t);
}

std::vector<Transform*> CameraController::cameraTargets() const {
    std::vector<Transform*> out;
    for (auto& t : targets_)
        if (Transform* p = t.Get()) out.push_back(p);
    return out;
}

// The offset is added after averaging: targets at x = 2 and x = 6 with offset.x = 1 give 5. With
// no live target the result is empty, which also avoids dividing by zero.
std::optional<Vec2> CameraController::TargetsMidPoint() const {
    Vec2 sum;
    int n = 0;
    for (auto& t : targets_) {
        if (Transform* p = t.Get()) {
            sum += p->position().xy();
            ++n;
        }
    }
    if (n == 0) return std::nullopt;
    return sum / static_cast<float>(n) + offset;
}

Vec2 CameraController::ViewHalfSize() const {
    const Camera* cam = GetComponent<Camera>();
    const float size = cam ? cam->orthographicSize() : 5.0f;
    const float aspect = cam ? cam->aspect() : 16.0f / 9.0f;
    return {size * aspect, size};
}

// The numeric boundaries run first and the rooms then clamp their result, so a room has the last
// word where the two disagree. The room is chosen by the targets' midpoint, not by the smoothed
// centre, which may still lag in the room just left.
Vec2 CameraController::ApplyBounds(Vec2 centre, Vec2 half, float dt, bool snap) {
    if (auto* numeric = GetComponent<CameraNumericBoundaries>(); numeric && numeric->isActiveAndEnabled()) {
        // This must come before Apply, which then returns the final clamp instead of a blend.
        if (snap) numeric->FinishTransition();
        centre = numeric->Apply(centre, half, dt);
    }
    if (auto* rooms = GetComponent<CameraRooms>(); rooms && rooms->isActiveAndEnabled())
        centre = rooms->Apply(centre, half, TargetsMidPoint().value_or(centre), dt, snap);
    return centre;
}

void CameraController::Place(Vec2 rest) {
    restPosition_ = rest;
    Vec2 shake;
    if (auto* s = GetComponent<CameraShake>(); s && s->isActiveAndEnabled())
        shake = s->Advance(Time::deltaTime());
    // Depth is kept as it is; only x and y follow the targets.
    const float z = transform()->position().z;
    transform()->SetPosition(Vec3(rest.x + shake.x, rest.y + shake.y, z));
}

void CameraController::CenterOnTargets() {
    // Without targets the view stays at its rest position, though the bounds still apply to it.
    const Vec2 desired = TargetsMidPoint().value_or(restPosition_);
    restPosition_ = ApplyBounds(desired, ViewHalfSize(), 0, true);
    const float z = transform()->position().z;
    transform()->SetPosition(Vec3(restPosition_.x, restPosition_.y, z));
}

void CameraController::LateUpdate() {
    const float dt = Time::deltaTime();
    const Vec2 desired = TargetsMidPoint().value_or(restPosition_);
    Vec2 next = desired;
    // The exponential makes the step independent of frame rate for a still target: two half frames
    // leave the same remainder as one whole frame. With dt equal to followSmoothness the view
    // covers 1 - 1/e, about 63% of the distance. A smoothness of 0 skips the division and lands on
    // the target.
    if (followSmoothness > 0) next = Vec2::Lerp(restPosition_, desired, 1 - std::exp(-dt / followSmoothness));
    Place(ApplyBounds(next, ViewHalfSize(), dt, false));
}

}  // namespace engine
