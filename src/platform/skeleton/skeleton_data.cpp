/*
 * Loads skeleton files and shares the parsed result by name, and answers name lookups on it. Get
 * checks a static cache first and calls Load on a miss, and Load reads the whole file and leaves
 * the parsing to SkeletonJson. The cache has no lock, so Get and ClearCache must not run at the
 * same time on different threads.
 */
#include "platform/skeleton/skeleton_data.h"

#include <fstream>
#include <sstream>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/skeleton/skeleton_json.h"

namespace engine {

namespace {
// std::less<> lets find take a string_view without building a std::string first.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}
}  // namespace

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
    const int i = FindBoneIndex(boneName);
    return i < 0 ? nullptr : &bones[i];
}

// A linear search in which the first match wins. Callers use the stored index as a position in the
// vector, so it must equal the bone's place there.
int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    for (const BoneData& b : bones)
        if (b.name == boneName) return b.index;
    return -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    const int i = FindSlotIndex(slotName);
    return i < 0 ? nullptr : &slots[i];
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    for (const SlotData& s : slots)
        if (s.name == slotName) return s.index;
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    // Tested before the map, so an entry named "default" in skins would never be returned.
    if (skinName == "default") return &defaultSkin;
    auto it = skins.find(skinName);
    return it == skins.end() ? nullptr : &it->second;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    auto it = animations.find(animationName);
    return it == animations.end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[Skeleton] Cannot read skeleton file\n <path>: " + path);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto data = SkeletonJson::Parse(text.str(), path, error);
    if (!data) Log::Error("[Skeleton] Malformed skeleton file\n <path>: " + path + "\n <error>: " + error);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Get(std::string_view skeletonName) {
    auto& cache = Cache();
    auto it = cache.find(skeletonName);
    // A hit may hold null from an earlier failure; the file is not tried again until ClearCache.
    if (it != cache.end()) return it->second;
    auto data = Load(Assets::Path("skeletons/" + std::string(skeletonName) + ".json"));
    cache.emplace(std::string(skeletonName), data);  // a failure is remembered too: logged once
    return data;
}

void SkeletonData::ClearCache() {
    // Only the cache's own references go, so skeletons still holding their data keep it alive.
    Cache().clear();
}

std::shared_ptr<const SkeletonData> SkeletonData::Empty() {
    // One shared instance serves every caller, so repeated calls allocate nothing more.
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<SkeletonData>();
    return empty;
}

}  // namespace engine
