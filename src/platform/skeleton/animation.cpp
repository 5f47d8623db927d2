/*
 * Writes the pose of one moment into a skeleton: KeyAt finds the key in force by binary search,
 * Sample blends it with the following key, and Apply combines the result with the setup pose. Bone
 * values start from the setup pose and not the current one, so repeated calls do not add up. A
 * property without keys keeps what it had.
 */
#include "platform/skeleton/animation.h"

#include <algorithm>

#include "platform/skeleton/skeleton.h"

namespace engine {

namespace {

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// Index of the last key at or before `time`, or -1 when every key is later.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // Finds the first key later than `time`; with keys at 0, 1 and 2, time 1 stops at index 2 and
    // gives 1.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// The keyed value at `time`: the first key's value before it, the last key's after it.
template <class Key>
auto Sample(const std::vector<Key>& keys, float time) {
    // `keys` must not be empty, which Apply checks before each call.
    const int i = KeyAt(keys, time);
    if (i < 0) return keys.front().value;
    if (i + 1 >= static_cast<int>(keys.size())) return keys[i].value;
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    // With linear keys 10 at 1 s and 20 at 3 s, time 1.5 gives t = 0.25 and the value 12.5.
    return Mix(a.value, b.value, a.curve.Apply(math::Clamp01(t)));
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
    for (const BoneTimeline& tl : bones) {
        Bone& bone = skeleton.bones()[tl.bone];
        const BoneData& setup = *bone.data;
        if (!tl.rotate.empty()) bone.rotation = setup.rotation + Sample(tl.rotate, time);
        if (!tl.translate.empty()) {
            const Vec2 t = Sample(tl.translate, time);
            bone.x = setup.x + t.x;
            bone.y = setup.y + t.y;
        }
        if (!tl.scale.empty()) {
            const Vec2 s = Sample(tl.scale, time);
            bone.scaleX = setup.scaleX * s.x;
            bone.scaleY = setup.scaleY * s.y;
        }
    }
    for (const SlotTimeline& tl : slots) {
        if (!tl.attachment.empty()) {
            const int i = KeyAt(tl.attachment, time);
            if (i >= 0) skeleton.SetAttachment(tl.slot, tl.attachment[i].name);
        }
        if (!tl.color.empty()) skeleton.slots()[tl.slot].color = Sample(tl.color, time);
    }
}

}  // namespace engine
