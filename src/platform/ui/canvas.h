#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class GameObject;
class Graphic;
class RectTransform;
class RenderDevice;
class UiDrawList;

// The root of an interface tree drawn over the world in screen space. A canvas with no canvas
// above it lays its RectTransform over the whole screen (through its CanvasScaler, if any), draws
// its tree after the world in hierarchy order (later siblings on top) as a Renderer overlay of
// order sortingOrder, and takes part in pointer raycasts, higher sortingOrder first. A canvas
// below another canvas is only a part of that one's tree.
class Canvas final : public Component {
  public:
    // Canvas units a sprite's pixels-per-unit is compared with (sliced borders, native sizes).
    float referencePixelsPerUnit = 100;

    int sortingOrder() const { return sortingOrder_; }
    // Draw and raycast order among canvases; higher is on top.
    void SetSortingOrder(int order);
    // Screen pixels per canvas unit (from the scaler; 1 without one).
    float scaleFactor() const { return scaleFactor_; }
    RectTransform* rectTransform() const;
    // No canvas above this one.
    bool isRootCanvas() const;
    // Screen size the canvas lays out for (the input layer's screen, pointer pixels).
    static Vec2 ScreenSize();

    // Fits the root rectangle to the screen and the scale factor; cheap when nothing changed.
    void UpdateCanvasLayout();
    // Draws the tree into the device.
    void Draw(RenderDevice& device);
    // The topmost raycast target under the screen point, or null.
    Graphic* Raycast(Vec2 screen) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void DrawObject(GameObject* object, UiDrawList& list, float alpha);
    Graphic* RaycastObject(GameObject* object, Vec2 screen) const;
    void Register();
    void Unregister();

    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    int overlay_ = 0;
    bool registered_ = false;
};

}  // namespace engine
