// libFuzzer target of the save file: any bytes read as a record must give a record or a refusal,
// and a record, written and read again, must come back the same and be written the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/player_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto first = game::PlayerDataJson::Read(text);
    if (!first.record) {
        if (first.error.empty()) __builtin_trap();
        return 0;
    }
    const std::string written = game::PlayerDataJson::Write(*first.record);
    const auto second = game::PlayerDataJson::Read(written);
    // What the game writes it reads back whole: no field replaced, nothing dropped.
    if (!second.record || !second.replaced.empty()) __builtin_trap();
    if (game::PlayerDataJson::Write(*second.record) != written) __builtin_trap();
    return 0;
}
