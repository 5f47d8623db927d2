// libFuzzer target of the quick read of a map's level: whenever it finds one, reading the whole
// map (the way it did before) finds the same.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "level/map_level_peek.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> quick = game::MapLevelPeek::Read(text);
    if (!quick) return 0;
    std::optional<int> whole;
    try {
        const nlohmann::json map = nlohmann::json::parse(text);
        for (const auto& p : map.at("properties"))
            if (p.at("name") == "level") {
                whole = p.at("value").get<int>();
                break;
            }
    } catch (const std::exception&) {
        // Broken JSON elsewhere in the map is the map reader's to report when it is built.
        return 0;
    }
    if (whole != quick) __builtin_trap();
    return 0;
}
