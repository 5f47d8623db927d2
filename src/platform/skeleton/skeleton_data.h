#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/animation.h"
#include "platform/skeleton/bone_data.h"
#include "platform/skeleton/skin.h"
#include "platform/skeleton/slot_data.h"

namespace engine {

// Everything a skeleton file holds (assets/skeletons/<name>.json): bones, slots in draw order,
// skins and animations. Immutable once loaded and shared by every skeleton made from it.
class SkeletonData {
  public:
    std::string name;
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // draw order, back to front
    // The skin named "default" (maybe empty): attachments every look shares.
    Skin defaultSkin{"default"};
    std::map<std::string, Skin, std::less<>> skins;  // every other named skin
    std::map<std::string, Animation, std::less<>> animations;

    // Lookups by name; null (or -1) when the data does not hold the name.
    const BoneData* FindBone(std::string_view boneName) const;
    int FindBoneIndex(std::string_view boneName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    int FindSlotIndex(std::string_view slotName) const;
    // A named skin ("default" gives the default skin).
    const Skin* FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;

    // Reads a skeleton file. A malformed file is logged with its name and what is wrong, and
    // gives null.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    // The skeleton assets/skeletons/<name>.json, loaded once and shared; null (logged once) when
    // missing or malformed.
    static std::shared_ptr<const SkeletonData> Get(std::string_view skeletonName);
    // Forgets the loaded skeletons (tests that change the assets folder).
    static void ClearCache();
    // Data with no bone, slot or animation: what a skeleton shows before it is given real data.
    static std::shared_ptr<const SkeletonData> Empty();
};

}  // namespace engine
