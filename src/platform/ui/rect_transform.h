#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace engine {

// A Transform laid out inside its parent's rectangle. Units are canvas units (reference pixels
// scaled by the canvas). The stored truth is the anchors, pivot, anchored position and size
// delta; the Transform's local position follows them and is re-derived whenever the parent's
// rectangle changes. Relations, with the anchor points Amin/Amax inside the parent rectangle:
//   size            = (Amax - Amin) + sizeDelta
//   localPosition   = Amin + (Amax - Amin) * pivot + anchoredPosition
//   offsetMin       = anchoredPosition - sizeDelta * pivot          (lower-left corner - Amin)
//   offsetMax       = anchoredPosition + sizeDelta * (1 - pivot)    (upper-right corner - Amax)
// Setting the Transform's position directly moves the anchored position to match.
class RectTransform final : public Transform {
  public:
    RectTransform() = default;

    // A new object with a RectTransform under `parent` (null: top level); returns its RectTransform.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    // The object's RectTransform, adding one in place of a plain Transform when missing.
    static RectTransform* Require(GameObject* object);

    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v);
    // Both anchors at once (one layout update).
    void SetAnchors(Vec2 min, Vec2 max);
    // Normalised point of the rectangle that the position, rotation and scale refer to.
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    Vec2 offsetMin() const;
    // Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    // Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(Vec2 v);
    // Sets the size along one axis (0 x, 1 y) whatever the anchors, keeping the pivot in place.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local units, relative to the pivot (x, y is the lower-left corner).
    Rect rect() const;
    // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec2 out[4]) const;
    // Screen-pixel bounding box of the corners (exact without rotation).
    Rect GetWorldRect() const;
    // True when the screen point falls inside the (possibly rotated or scaled) rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;
    // Screen point to a point in this rectangle's local units (relative to the pivot).
    Vec2 ScreenToLocal(Vec2 screen) const;

    // Re-derives the local position of this rectangle and of every descendant rectangle from
    // their layout (the canvas calls it after the screen changes; setters do it themselves).
    void UpdateLayout();

    void Awake() override;

  protected:
    void OnTransformChanged() override;

  private:
    // The parent's rectangle in the parent's local units (empty at the origin without one).
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parent) const;
    // Writes the derived local position (only when it differs); then the descendants.
    void Sync();
    void SyncDescendants();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Transform* syncedParent_ = nullptr;
    Vec3 syncedLocal_{0, 0, 0};
    bool syncing_ = false;
    bool everSynced_ = false;
};

}  // namespace engine
