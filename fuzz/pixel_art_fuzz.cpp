// libFuzzer target of sprite and palette files: any text gives pixel art whose frames are whole,
// or an error naming the place. Shared palettes come from the game's assets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/pixel_art.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool palette : {false, true}) {
        engine::PixelArt art;
        std::string error;
        if (!engine::PixelArt::Parse(text, "fuzz.txt", art, error, palette)) {
            if (error.empty()) __builtin_trap();
            continue;
        }
        for (const auto& frame : art.frames)
            if (frame.width <= 0 || frame.height <= 0 ||
                frame.pixels.size() != static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height))
                __builtin_trap();
    }
    return 0;
}
