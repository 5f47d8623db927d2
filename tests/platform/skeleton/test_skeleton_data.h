#pragma once

#include <memory>
#include <string>

#include "platform/render/pixel_art.h"
#include "platform/render/render_device.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_json.h"

namespace engine {

// A small skeleton for tests: root -> arm (x 1) -> hand (x 1); slots body (root), hat (root) and
// hand (hand) over the 2x2 white sprite "test/skeleton_square". The default skin dresses body;
// skin "a" the hand, skin "b" the hat. Animations: "loop" (1 s, event "hit" at 0.3), "short"
// (0.1 s, event "tick" at 0.05), "pose" (1 s of bone, attachment and colour keys), "empty" (0 s).
inline const char* kTestSkeletonJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1},
    {"name": "hand", "parent": "arm", "x": 1}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hat", "bone": "root", "attachment": "hat", "color": "#00ff00"},
    {"name": "hand", "bone": "hand", "attachment": "glove", "color": "#ff000080"}
  ],
  "skins": {
    "default": {"body": {"body": {"sprite": "test/skeleton_square", "width": 1, "height": 1}}},
    "a": {"hand": {"glove": {"sprite": "test/skeleton_square", "width": 0.5, "height": 0.5}}},
    "b": {"hat": {"hat": {"sprite": "test/skeleton_square", "y": 1},
                  "cap": {"sprite": "test/skeleton_square", "y": 2}}}
  },
  "animations": {
    "loop": {"duration": 1, "events": [{"time": 0.3, "name": "hit", "int": 7}]},
    "short": {"duration": 0.1, "events": [{"time": 0.05, "name": "tick"}]},
    "pose": {
      "duration": 1,
      "bones": {
        "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
        "hand": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "Stepped"}, {"time": 0.5, "x": 1, "y": 0}],
                 "scale": [{"time": 0, "x": 1, "y": 1, "curve": "OutQuad"}, {"time": 1, "x": 3, "y": 1}]}
      },
      "slots": {
        "hat": {"attachment": [{"time": 0.5, "name": "cap"}],
                "color": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#ffffff"}]}
      }
    },
    "empty": {"duration": 0}
  }
})";

inline void AddTestSprite() {
    PixelArt square;
    square.frames.push_back({2, 2, std::vector<uint32_t>(4, PackRGBA8(Color::White()))});
    SpriteLibrary::Add("test/skeleton_square", square);
}

inline std::shared_ptr<const SkeletonData> TestSkeletonData() {
    AddTestSprite();
    std::string error;
    auto data = SkeletonJson::Parse(kTestSkeletonJson, "test.json", error);
    return data;
}

}  // namespace engine
