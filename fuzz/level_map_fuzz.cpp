// libFuzzer target of the level map reader: any bytes as a map, with a fixed embedded tileset
// and the level's own types registered, must give a map or a refusal, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "level/level_map_reader.h"
#include "level/map_object_types.h"

namespace {

const char* kTileset =
    R"({"tilewidth":16,"tileheight":16,"tiles":[{"id":0,"image":"../sprites/tiles/meadow.png"},
{"id":1,"image":"../sprites/tiles/meadow_fill.png"},{"id":2,"image":"../sprites/tiles/stone.png"},
{"id":3,"image":"../sprites/tiles/plank.png"},{"id":4,"image":"../sprites/tiles/flowers.png"}]})";

bool RegisterTypes() {
    using game::MapObjectTypes;
    using game::MapPropertyKind;
    MapObjectTypes::Register({"CheckPoint", nullptr, {}, nullptr, nullptr, false});
    MapObjectTypes::Register({"Door", nullptr, {}, nullptr, nullptr, false});
    MapObjectTypes::Register(
        {"Dummy", nullptr, {{"heart", MapPropertyKind::Int, true}}, nullptr, nullptr, true});
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = RegisterTypes();
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const game::LevelMapReader::LoadFile load = [](const std::string&) {
        return std::optional<std::string>(kTileset);
    };
    const auto map = game::LevelMapReader::ReadText(text, "fuzz.tmj", load, error);
    if (map) {
        // A map that was accepted is whole: every grid covers the map.
        const size_t cells = static_cast<size_t>(map->width) * static_cast<size_t>(map->height);
        if (map->solid.size() != cells || map->oneWay.size() != cells) __builtin_trap();
        for (const auto& layer : map->layers)
            if (layer.cells.size() != cells) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
