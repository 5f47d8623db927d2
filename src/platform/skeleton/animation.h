#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/skeleton/curve.h"
#include "platform/skeleton/event.h"

namespace engine {

class Skeleton;

// A named animation: keyed changes of bones and slots over `duration` seconds, and named events.
// Bone keys are offsets from the setup pose (rotation and translation added, scale multiplied);
// each key's curve shapes the way to the next key. Keys of a timeline are sorted by time.
class Animation {
  public:
    struct FloatKey {
        float time;
        float value;
        Curve curve;
    };
    struct Vec2Key {
        float time;
        Vec2 value;
        Curve curve;
    };
    struct ColorKey {
        float time;
        Color value;
        Curve curve;
    };
    struct AttachmentKey {
        float time;
        std::string name;  // empty hides the slot's attachment
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<FloatKey> rotate;    // degrees added to the setup rotation
        std::vector<Vec2Key> translate;  // units added to the setup position
        std::vector<Vec2Key> scale;      // factors of the setup scale
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<AttachmentKey> attachment;
        std::vector<ColorKey> color;
    };

    std::string name;
    float duration = 0;  // seconds
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<Event> events;  // sorted by time

    // Poses the skeleton's bones and slots as keyed at `time` (seconds, 0..duration). Timelines
    // without keys before `time` leave attachments alone; values before the first key take it.
    void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace engine
