// libFuzzer target of the rendered-clip cache files: any bytes decode to the PCM of a whole file
// or to nothing, and what decodes encodes back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio/clip_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Ask for the key and shape the file claims (channels in the WAVE header, frames from the
    // data size, the key in the closing chunk), so the fuzzer can reach the samples.
    if (size < 68) return 0;
    const auto le = [data](size_t at, int bytes) {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<uint64_t>(data[at + static_cast<size_t>(i)]) << (8 * i);
        return v;
    };
    const auto channels = static_cast<uint32_t>(le(22, 2));
    const uint64_t key = le(size - 16, 8);
    const uint32_t frames = channels == 0 ? 0 : static_cast<uint32_t>(le(40, 4) / (2 * channels));
    const auto pcm = engine::ClipCache::Decode(bytes, key, static_cast<int>(channels), frames);
    if (pcm) {
        if (pcm->size() != static_cast<size_t>(frames) * channels) __builtin_trap();
        if (engine::ClipCache::Encode(key, static_cast<int>(channels), *pcm) != bytes) __builtin_trap();
        // The same file never passes for another clip.
        if (engine::ClipCache::Decode(bytes, key + 1, static_cast<int>(channels), frames)) __builtin_trap();
    }
    return 0;
}
