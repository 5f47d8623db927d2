#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/skeleton/bone.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skin.h"
#include "platform/skeleton/slot.h"

namespace engine {

// A posable instance of skeleton data: bones, slots, the skin it wears and its tint. Poses are in
// skeleton space (world units, the root at the origin); whoever draws it places that space in the
// world, so a 180-degree turn of the owner about y mirrors the figure.
class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    // Null when the data holds no such name.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Wears a named skin of the data. Returns false (and changes nothing) for a name the data
    // does not hold. Slots keep their attachment names, now looked up in the new skin.
    bool SetSkin(std::string_view skinName);
    // Wears a copy of a skin (usually a composite one built with Skin::AddSkin).
    void SetSkin(const Skin& skin);
    // Wears no skin but the default one.
    void ClearSkin();
    // The skin worn, or null when only the default skin is.
    const Skin* skin() const { return skin_ ? &*skin_ : nullptr; }
    // The attachment a slot would show under `name`: the worn skin first, then the default skin.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    // Shows the named attachment on a slot (empty hides it). False when the slot is unknown.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    void SetAttachment(int slot, std::string_view attachmentName);

    // Bones back to their setup pose.
    void SetBonesToSetupPose();
    // Slots back to their setup attachment and colour.
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    // Computes every bone's world transform from the local poses (call after posing).
    void UpdateWorldTransform();

    // Tint of the whole skeleton; alpha fades it.
    Color color = Color::White();
    // Mirror factors of the whole figure (-1 flips); the owner's turn usually does this instead.
    float scaleX = 1, scaleY = 1;

  private:
    void Resolve(Slot& slot) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::optional<Skin> skin_;
};

}  // namespace engine
