// libFuzzer target of the rendered-clip cache files: any bytes decode to the PCM of a whole file
// or to nothing, and what decodes encodes back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio/clip_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Ask for the key and shape the header claims, so the fuzzer can reach the samples.
    uint64_t key = 0;
    uint32_t channels = 0, frames = 0;
    for (size_t i = 0; i < 8 && 8 + i < size; ++i)
        key |= static_cast<uint64_t>(data[8 + i]) << (8 * i);
    for (size_t i = 0; i < 4 && 16 + i < size; ++i)
        channels |= static_cast<uint32_t>(data[16 + i]) << (8 * i);
    for (size_t i = 0; i < 4 && 20 + i < size; ++i)
        frames |= static_cast<uint32_t>(data[20 + i]) << (8 * i);
    const auto pcm = engine::ClipCache::Decode(bytes, key, static_cast<int>(channels), frames);
    if (pcm) {
        if (pcm->size() != static_cast<size_t>(frames) * channels) __builtin_trap();
        if (engine::ClipCache::Encode(key, static_cast<int>(channels), *pcm) != bytes) __builtin_trap();
        // The same file never passes for another clip.
        if (engine::ClipCache::Decode(bytes, key + 1, static_cast<int>(channels), frames)) __builtin_trap();
    }
    return 0;
}
