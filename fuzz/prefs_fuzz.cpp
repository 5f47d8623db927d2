// libFuzzer target of the preference file: any bytes as prefs.json give a store (the file kept
// aside when damaged), which saves and loads back with what was set.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"

namespace {

// One folder in the working folder (fuzz/run.sh runs each target from its binary folder), reused
// by every run, so that nothing piles up in /tmp; emptied before each input.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::absolute("prefs_fuzz_data");
        engine::Storage::SetDataFolder(dir.string());
        return dir;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& folder = Folder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
    std::ofstream(folder / "prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Prefs::Reload();
    (void)engine::Prefs::GetInt("SettingRoom");
    (void)engine::Prefs::GetFloat("total_earn");
    (void)engine::Prefs::GetString("SETTING");
    engine::Prefs::SetInt("fuzz_int", 7);
    engine::Prefs::SetString("fuzz_text", "seven");
    engine::Prefs::Save();
    engine::Prefs::Reload();
    if (engine::Prefs::GetInt("fuzz_int") != 7 || engine::Prefs::GetString("fuzz_text") != "seven")
        __builtin_trap();
    return 0;
}
