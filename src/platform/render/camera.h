#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Orthographic camera looking down +z at the x/y plane; its object's position is the centre of
// the view. Screen points are in target pixels with the origin at the bottom-left, y up.
class Camera final : public Component {
  public:
    Camera();
    ~Camera() override;

    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeightInUnits) {
        orthographicSize_ = halfHeightInUnits > 1e-4f ? halfHeightInUnits : 1e-4f;
    }
    // Target width / height.
    float aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }
    // Size of the target the camera draws to; the renderer sets it from the device every frame,
    // and a new camera starts with the current device's size (1920x1080 without one).
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void SetTargetSize(int w, int h);

    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // The first enabled camera on an active object tagged "MainCamera", else the first enabled
    // one; null when there is none.
    static Camera* main();

    // World point to screen pixels (bottom-left origin); z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels (bottom-left origin) to the world point on the plane z = camera z + screen.z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The world rectangle in view.
    Rect ViewRect() const;
    // World units per target pixel.
    float UnitsPerPixel() const { return 2 * orthographicSize_ / static_cast<float>(pixelHeight_); }

    void Awake() override;

  private:
    float orthographicSize_ = 5;
    int pixelWidth_ = 1920;
    int pixelHeight_ = 1080;
};

}  // namespace engine
