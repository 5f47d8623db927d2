// libFuzzer target of sound and music recipes: any JSON renders a clip or fails with SynthError,
// and a clip holds samples.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/audio/synth_error.h"
#include "platform/storage/safe_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same gate the file reader puts before the parser.
    if (!engine::SafeFile::JsonDepthWithin(text, engine::SafeFile::kJsonDepthLimit)) return 0;
    const auto recipe = nlohmann::json::parse(text, nullptr, false);
    if (recipe.is_discarded()) return 0;
    try {
        const bool music = recipe.is_object() && recipe.contains("tracks");
        const auto clip = music ? engine::Synth::RenderMusic(recipe) : engine::Synth::RenderSound(recipe);
        if (!clip) __builtin_trap();
    } catch (const engine::SynthError&) {
    }
    return 0;
}
