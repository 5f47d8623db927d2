#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"

namespace engine {

class Camera;

// Drives the Camera on its object, late in every frame (game time): follows the centre of its
// targets (smoothed), then applies the numeric boundaries and rooms extensions on the same
// object, then adds the shake offset. The smoothing starts from the last resting position, so
// bounds that switch on or off glide rather than jump.
class CameraController final : public Component {
  public:
    // Seconds to close about two thirds of the distance to the targets; 0 snaps.
    float followSmoothness = 0.15f;
    // Added to the targets' centre, units.
    Vec2 offset;

    // The first enabled controller in the loaded scenes, or null.
    static CameraController* main();
    void OnEnable() override;
    void OnDisable() override;

    void AddCameraTarget(Transform* target);
    void RemoveCameraTarget(Transform* target);
    void RemoveAllCameraTargets();
    // Replaces the targets with these, in order (null entries are skipped).
    void SetCameraTargets(const std::vector<Transform*>& targets);
    // The live targets, in order.
    std::vector<Transform*> cameraTargets() const;
    // Centre of the live targets' positions plus the offset; none without targets.
    std::optional<Vec2> TargetsMidPoint() const;

    // Jumps to the targets (bounds applied) without smoothing or transitions.
    void CenterOnTargets();
    // The view centre before shake, where the camera rests.
    Vec2 restPosition() const { return restPosition_; }
    // Half the view's width and height, from the camera (5 and 5 x 16/9 without one).
    Vec2 ViewHalfSize() const;

    void Awake() override;
    void LateUpdate() override;

  private:
    Vec2 ApplyBounds(Vec2 centre, Vec2 half, float dt, bool snap);
    void Place(Vec2 rest);

    std::vector<WeakRef<Transform>> targets_;
    Vec2 restPosition_;
};

}  // namespace engine
