// libFuzzer target of the settings record kept in the preferences: any text gives settings with
// volumes from 0 to 1, which write and read back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/setting_save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto save = game::SettingSave::FromJson(text);
    if (!save) return 0;
    for (float v : {save->MusicVolume, save->SoundVolume})
        if (!(v >= 0.0f && v <= 1.0f)) __builtin_trap();
    const std::string written = save->ToJson();
    const auto again = game::SettingSave::FromJson(written);
    if (!again || again->ToJson() != written) __builtin_trap();
    return 0;
}
