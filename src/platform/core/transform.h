#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Position, rotation (Euler angles in degrees, applied z, x, then y; a turn of 180 about y
// mirrors x) and scale, relative to the parent; the parent and children live on the GameObject.
class Transform : public Component {
  public:
    Transform();

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World position.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    // World rotation as Euler angles (degrees).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    // Product of the scales down the hierarchy (exact without rotations that shear).
    Vec3 lossyScale() const;

    // World directions of the local x and y axes (unit length).
    Vec3 right() const;
    Vec3 up() const;

    // Cached: recomputed only after this transform or an ancestor changed.
    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vec3 TransformDirection(Vec3 d) const;
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    // Hierarchy.
    Transform* parent() const;
    // Moves this object under `parent` (null: to the top level of its scene). With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // First direct child with this name, or null.
    Transform* Find(std::string_view childName) const;
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Bumped by every change of this transform or an ancestor; lets caches (physics, layout)
    // notice moves cheaply. Global, monotonic.
    static uint64_t ChangeCounter() { return changeCounter_; }
    // A value that differs from every earlier one read here once this transform's world pose
    // (its own or an ancestor's change) may have changed since; equal values mean no change.
    uint64_t WorldChangeStamp() const {
        localToWorldMatrix();
        return stamp_;
    }

  protected:
    virtual void OnTransformChanged() {}

  private:
    friend class GameObject;
    void Touch();
    // Marks the world caches of this transform and its subtree stale. A stale transform's
    // descendants are all stale, so the walk stops at one that already is.
    void MarkWorldDirty();
    // The same without that shortcut (after a transform was replaced under its children).
    void ForceSubtreeDirty();
    Vec3 localPosition_{0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_;
    mutable Vec3 worldEuler_;
    mutable bool worldDirty_ = true;
    mutable bool eulerDirty_ = true;
    uint64_t stamp_ = 0;  // changeCounter_ when the world caches last went stale
    static inline uint64_t changeCounter_ = 0;
};

}  // namespace engine
