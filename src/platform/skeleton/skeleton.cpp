/*
 * Holds the changing pose of one figure over shared, read-only data, with each bone and slot
 * pointing back at its entry there. A slot stores both an attachment name and the attachment found
 * for it, and the methods here that change the name or the skin call Resolve to keep the two in
 * step. Changes to local bone values reach the world values only when UpdateWorldTransform runs.
 */
#include "platform/skeleton/skeleton.h"

#include <cmath>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::Empty()) {
    // The data pointers must be set before SetToSetupPose, which reads through them. They point
    // into data_, which this object keeps alive.
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data = &data_->bones[i];
        bones_[i].parent = data_->bones[i].parent;
    }
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data = &data_->slots[i];
        slots_[i].bone = data_->slots[i].bone;
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = data_->FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = data_->FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* found = data_->FindSkin(skinName);
    if (!found) return false;
    if (found == &data_->defaultSkin) {
        // Lookups fall back to the default skin anyway, so it is not copied, and skin() then
        // returns null.
        ClearSkin();
    } else {
        SetSkin(*found);
    }
    return true;
}

void Skeleton::SetSkin(const Skin& skin) {
    // emplace destroys the worn skin before it builds the new one, so a reference to the worn one
    // must be copied first.
    Skin copy = skin;  // `skin` may be the one worn now
    skin_.emplace(std::move(copy));
    for (Slot& slot : slots_)
        Resolve(slot);
}

void Skeleton::ClearSkin() {
    skin_.reset();
    for (Slot& slot : slots_)
        Resolve(slot);
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (const Attachment* a = skin_->GetAttachment(slot, name)) return a;
    return data_->defaultSkin.GetAttachment(slot, name);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    const int i = data_->FindSlotIndex(slotName);
    if (i < 0) return false;
    SetAttachment(i, attachmentName);
    return true;
}

void Skeleton::SetAttachment(int slot, std::string_view attachmentName) {
    // The index is used unchecked, so it must come from this skeleton's data.
    Slot& s = slots_[slot];
    if (s.attachmentName == attachmentName) return;  // keyed every frame: skip the lookup
    s.attachmentName = attachmentName;
    Resolve(s);
}

void Skeleton::Resolve(Slot& slot) const {
    slot.attachment = GetAttachment(slot.data->index, slot.attachmentName);
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_)
        b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : slots_) {
        s.color = s.data->color;
        s.attachmentName = s.data->attachment;
        Resolve(s);
    }
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) {
        // Rotation times scale, as rows (la, lb) and (lc, ld). A root at the origin turned 90
        // degrees at scale 1 gives (0, -1) and (1, 0), so its child at x 10, y 0 lands at (0, 10).
        const float r = bone.rotation * kDeg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        const float la = cs * bone.scaleX, lb = -sn * bone.scaleY;
        const float lc = sn * bone.scaleX, ld = cs * bone.scaleY;
        if (bone.parent < 0) {
            // The figure's scale is applied at roots only, as children inherit it through the
            // parent's matrix. A scaleX of -1 negates a, b and worldX.
            bone.a = la * scaleX;
            bone.b = lb * scaleX;
            bone.c = lc * scaleY;
            bone.d = ld * scaleY;
            bone.worldX = bone.x * scaleX;
            bone.worldY = bone.y * scaleY;
        } else {
            const Bone& p = bones_[bone.parent];  // parents come first: already up to date
            bone.a = p.a * la + p.b * lc;
            bone.b = p.a * lb + p.b * ld;
            bone.c = p.c * la + p.d * lc;
            bone.d = p.c * lb + p.d * ld;
            bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
            bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
        }
    }
}

}  // namespace engine
