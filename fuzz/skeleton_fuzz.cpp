// libFuzzer target of skeleton files: any text gives skeleton data or an error naming the place.
// Sprites are not loaded here: every attachment's picture counts as missing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/sprite_library.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto skeleton = engine::SkeletonJson::Parse(text, "fuzz.json", error);
    if (!skeleton && error.empty()) __builtin_trap();
    return 0;
}

// The sprite library is left out of this target (it needs a renderer).
const engine::Sprite* engine::SpriteLibrary::Get(std::string_view, int) {
    return nullptr;
}

// Posing a skeleton instance is left out too: reading the data never does.
#include "platform/skeleton/skeleton.h"
void engine::Skeleton::SetAttachment(int, std::string_view) {
    __builtin_trap();
}
