/*
 * Parses a Tiled JSON map into LevelMapData and checks it on the way, stopping at the first
 * problem. ReadFile loads the text and supplies a loader for external tilesets; ReadText runs a
 * Reader and turns its exceptions into an error message. Inside Reader the order matters: map size
 * and tile size first, then tilesets, which give global tile ids their sprites, then layers and
 * objects, which look those ids up. Positions stay in Tiled's downward axes until the whole map is
 * read, because the hero's start, which becomes the world origin, may come after other objects.
 */
#include "level/level_map_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "level/map_object_types.h"

namespace game {

namespace {

using Json = nlohmann::json;

// Tiled keeps flips and rotations in the top bits of a tile's global id.
constexpr uint32_t kGidFlags = 0xF0000000u;
// 64 shifted by 20 bits is 67,108,864 bytes (64 MiB), applied to the map and to each external
// tileset.
constexpr size_t kMaxFileBytes = 64u << 20;

// A refusal: the reason travels up to the caller's message.
struct Refusal {
    // Not derived from std::exception, so ReadText catches it separately from the library's own
    // errors.
    std::string reason;
};

[[noreturn]] void Refuse(std::string reason) {
    throw Refusal{std::move(reason)};
}

// The result refers into `object`, so it is valid only as long as that JSON document lives and
// stays unchanged.
const Json& Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object()) Refuse(where + " is not a JSON object");
    auto it = object.find(key);
    if (it == object.end()) Refuse(where + " has no \"" + key + "\"");
    return *it;
}

int IntMember(const Json& object, const char* key, const std::string& where) {
    const Json& v = Member(object, key, where);
    if (!v.is_number_integer()) Refuse(where + ": \"" + key + "\" is not a whole number");
    const int64_t n = v.get<int64_t>();
    // The limit is 1,073,741,824 each way. It fits an int, and a first id plus a tile id, each at
    // most that large, still fits 32 unsigned bits.
    if (n < -(1 << 30) || n > (1 << 30)) Refuse(where + ": \"" + key + "\" is out of range");
    return static_cast<int>(n);
}

// The fallback covers a missing key only; a value that is present but of the wrong kind or size is
// refused.
double NumberMember(const Json& object, const char* key, const std::string& where, double fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Refuse(where + ": \"" + key + "\" is not a number");
    const double d = it->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) Refuse(where + ": \"" + key + "\" is out of range");
    return d;
}

// A missing key and a value that is not text both give an empty string, so callers that need the
// text must test for that themselves.
std::string StringMember(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// File and color values are kept as plain text. An empty result means the type is not supported,
// which makes ReadProperties refuse the map.
std::optional<MapPropertyKind> KindOf(const std::string& tiledType) {
    if (tiledType == "int") return MapPropertyKind::Int;
    if (tiledType == "float") return MapPropertyKind::Float;
    if (tiledType == "bool") return MapPropertyKind::Bool;
    if (tiledType == "string" || tiledType == "file" || tiledType == "color") return MapPropertyKind::String;
    if (tiledType == "object") return MapPropertyKind::Object;
    return std::nullopt;
}

// Tiled's "properties" array: [{"name", "type", "value"}...]; a missing type means string.
std::vector<MapProperty> ReadProperties(const Json& owner, const std::string& where) {
    std::vector<MapProperty> out;
    auto it = owner.find("properties");
    if (it == owner.end()) return out;
    if (!it->is_array()) Refuse(where + ": \"properties\" is not a list");
    for (const Json& p : *it) {
        MapProperty prop;
        const Json& name = Member(p, "name", where + " property");
        if (!name.is_string()) Refuse(where + ": a property name is not text");
        prop.name = name.get<std::string>();
        const std::string at = where + " property \"" + prop.name + "\"";
        // A "type" that is present but not text becomes an empty string here and is refused below,
        // rather than being taken for the default.
        const std::string type = p.contains("type") ? StringMember(p, "type") : "string";
        const auto kind = KindOf(type);
        if (!kind) Refuse(at + " has the unsupported type \"" + type + "\"");
        prop.kind = *kind;
        const Json& value = Member(p, "value", at);
        switch (prop.kind) {
            case MapPropertyKind::Int:
            case MapPropertyKind::Object:
                if (!value.is_number_integer()) Refuse(at + " is not a whole number");
                // The kind is already checked, so this call serves for its range limit. Whole
                // numbers up to 1e9 are held exactly by a double, so object ids survive the trip.
                prop.number = NumberMember(p, "value", at, 0);
                break;
            case MapPropertyKind::Float:
                if (!value.is_number()) Refuse(at + " is not a number");
                prop.number = NumberMember(p, "value", at, 0);
                break;
            case MapPropertyKind::Bool:
                if (!value.is_boolean()) Refuse(at + " is not true or false");
                prop.flag = value.get<bool>();
                break;
            case MapPropertyKind::String:
                if (!value.is_string()) Refuse(at + " is not text");
                prop.text = value.get<std::string>();
                break;
        }
        // A repeated name would make a lookup by name ambiguous, so it is refused instead of
        // letting one value win.
        for (const MapProperty& seen : out)
            if (seen.name == prop.name) Refuse(at + " is given twice");
        out.push_back(std::move(prop));
    }
    return out;
}

// The sprite a tileset tile draws: its "sprite" property, else its image path from "sprites/"
// on without the extension ("../sprites/tiles/meadow.png" -> "tiles/meadow").
std::string SpriteOfTile(const Json& tile, const std::string& where) {
    for (const MapProperty& p : ReadProperties(tile, where))
        if (p.name == "sprite" && p.kind == MapPropertyKind::String) return p.text;
    std::string image = StringMember(tile, "image");
    const size_t at = image.rfind("sprites/");
    // 8 is the length of "sprites/"; searching from the end means that the last such folder in the
    // path counts.
    if (at != std::string::npos) image = image.substr(at + 8);
    const size_t dot = image.rfind('.');
    if (dot != std::string::npos) image.resize(dot);
    if (image.empty()) Refuse(where + " names no sprite (a \"sprite\" property or an image)");
    return image;
}

// The state of a single read. It keeps references to the file name and the loader, so both must
// outlive it, and `data` is complete only once Read has returned without throwing.
struct Reader {
    Reader(const std::string& file_, const LevelMapReader::LoadFile& load_) : file(file_), load(load_) {}

    const std::string& file;
    const LevelMapReader::LoadFile& load;
    LevelMapData data;
    std::unordered_map<uint32_t, int32_t> spriteOfGid;  // global tile id -> index in data.sprites
    std::unordered_map<std::string, int32_t> spriteIndex;
    int tileW = 16, tileH = 16;
    // seenObjects turns true at the first object layer and stays so; tile layers listed later are
    // marked as front.
    bool seenSolid = false, seenOneWay = false, seenObjects = false;
    std::optional<engine::Vec2> heroStart;  // tiles, Tiled axes

    // The candidate index is the list's size before the name is added. The first name gets 0, the
    // same name again returns 0, and the next new name gets 1. Tiles with the same sprite thus
    // share an index, even across tilesets.
    int32_t InternSprite(const std::string& name) {
        auto [it, added] = spriteIndex.emplace(name, static_cast<int32_t>(data.sprites.size()));
        if (added) data.sprites.push_back(name);
        return it->second;
    }

    void ReadTileset(const Json& ref) {
        const uint32_t firstGid = static_cast<uint32_t>(IntMember(ref, "firstgid", "a tileset"));
        if (firstGid < 1) Refuse("a tileset's \"firstgid\" is below 1");
        // `set` points either at the embedded tileset or at `loaded`, which is declared out here
        // so that it lives until the tiles are read.
        const Json* set = &ref;
        Json loaded;
        std::string where = "the embedded tileset";
        if (ref.contains("source")) {
            const std::string source = StringMember(ref, "source");
            where = "tileset \"" + source + "\"";
            // An empty loader counts as a failed read, so a map with external tilesets is then
            // refused.
            const auto text = load ? load(source) : std::nullopt;
            if (!text) Refuse(where + " cannot be read");
            try {
                loaded = Json::parse(*text);
            } catch (const std::exception& e) {
                Refuse(where + " is not JSON: " + e.what());
            }
            set = &loaded;
        }
        if (IntMember(*set, "tilewidth", where) != tileW || IntMember(*set, "tileheight", where) != tileH)
            Refuse(where + " has tiles of another size than the map's");
        const Json& tiles = Member(*set, "tiles", where);
        if (!tiles.is_array()) Refuse(where + ": \"tiles\" is not a list");
        for (const Json& tile : tiles) {
            const int id = IntMember(tile, "id", where + " tile");
            if (id < 0) Refuse(where + ": a tile id is negative");
            const std::string at = where + " tile " + std::to_string(id);
            // Ids in a tileset are local to it: with firstgid 101, tile 4 is stored under global
            // id 105.
            spriteOfGid[firstGid + static_cast<uint32_t>(id)] = InternSprite(SpriteOfTile(tile, at));
        }
    }

    std::vector<int32_t> ReadCells(const Json& layer, const std::string& where) {
        if (IntMember(layer, "width", where) != data.width ||
            IntMember(layer, "height", where) != data.height)
            Refuse(where + " is not the size of the map");
        // A layer without "encoding" is taken as a plain list; CSV layers also arrive as a JSON
        // array of numbers.
        if (layer.contains("encoding") && StringMember(layer, "encoding") != "csv")
            Refuse(where + " is compressed; save tile layers as CSV");
        const Json& cells = Member(layer, "data", where);
        if (!cells.is_array() ||
            cells.size() != static_cast<size_t>(data.width) * static_cast<size_t>(data.height))
            Refuse(where + ": \"data\" does not hold one entry per cell");
        // Every cell starts as empty, so the loop can simply skip cells whose id is 0.
        std::vector<int32_t> out(cells.size(), -1);
        for (int ty = 0; ty < data.height; ++ty) {
            for (int x = 0; x < data.width; ++x) {
                const Json& c = cells[static_cast<size_t>(ty * data.width + x)];
                if (!c.is_number_unsigned()) Refuse(where + " holds a cell that is not a tile id");
                const uint64_t raw = c.get<uint64_t>();
                // Checked before the cast, which would otherwise drop the upper bits and could
                // turn a wrong number into a valid id.
                if (raw > 0xFFFFFFFFu) Refuse(where + " holds a cell that is not a tile id");
                // The flags are dropped, not stored: 0x80000005 becomes tile 5 and is drawn
                // without its flip.
                const uint32_t gid = static_cast<uint32_t>(raw) & ~kGidFlags;
                if (gid == 0) continue;
                auto it = spriteOfGid.find(gid);
                if (it == spriteOfGid.end())
                    Refuse(where + " uses tile " + std::to_string(gid) + ", which no tileset defines");
                // Tiled's rows run downwards; ours upwards.
                out[static_cast<size_t>(data.Index(x, data.height - 1 - ty))] = it->second;
            }
        }
        return out;
    }

    void ReadLayers(const Json& layers, int depth) {
        if (!layers.is_array()) Refuse("\"layers\" is not a list");
        // The top level is depth 0, so eight levels of groups are accepted; the limit also bounds
        // the recursion.
        if (depth > 8) Refuse("layer groups are nested too deep");
        for (const Json& layer : layers) {
            const std::string type = StringMember(layer, "type");
            const std::string name = StringMember(layer, "name");
            const std::string where = "layer \"" + name + "\"";
            if (type == "group") {
                // A group is read in place, so its layers keep their drawing position and share
                // the same seen flags as those outside it.
                ReadLayers(Member(layer, "layers", where), depth + 1);
            } else if (type == "tilelayer") {
                std::vector<int32_t> cells = ReadCells(layer, where);
                if (name == LevelMapReader::kSolidLayer || name == LevelMapReader::kOneWayLayer) {
                    // A reference, so setting `seen` marks the matching flag of the reader and a
                    // second layer of that name is refused.
                    bool& seen = name == LevelMapReader::kSolidLayer ? seenSolid : seenOneWay;
                    if (seen) Refuse("two layers are named \"" + name + "\"");
                    seen = true;
                    auto& grid = name == LevelMapReader::kSolidLayer ? data.solid : data.oneWay;
                    for (size_t i = 0; i < cells.size(); ++i)
                        grid[i] = cells[i] >= 0 ? 1 : 0;
                }
                // Solid and one-way layers are listed too, since they are drawn like the others.
                // The cells are moved away here, so the grid has to be filled before this.
                data.layers.push_back({name, std::move(cells), seenObjects});
            } else if (type == "objectgroup") {
                seenObjects = true;
                const Json& objects = Member(layer, "objects", where);
                if (!objects.is_array()) Refuse(where + ": \"objects\" is not a list");
                for (const Json& o : objects)
                    ReadObject(o);
            } else if (type != "imagelayer") {
                Refuse(where + " has the unknown layer type \"" + type + "\"");
            }
        }
    }

    void ReadObject(const Json& o) {
        MapObject obj;
        obj.id = IntMember(o, "id", "an object");
        obj.name = StringMember(o, "name");
        // Tiled 1.9 wrote the type as "class"; later versions as "type".
        obj.type = StringMember(o, "type");
        if (obj.type.empty()) obj.type = StringMember(o, "class");
        const std::string where = "object " + std::to_string(obj.id) +
                                  (obj.name.empty() ? "" : " \"" + obj.name + "\"") +
                                  (obj.type.empty() ? "" : " (" + obj.type + ")");
        // Ids are how objects link to one another, so two placed things may not share one.
        for (const MapObject& seen : data.objects)
            if (seen.id == obj.id) Refuse(where + ": the id is used twice");
        // Pixels become tiles: with 16-pixel tiles, x 40 is 2.5.
        const double x = NumberMember(o, "x", where, 0) / tileW;
        const double y = NumberMember(o, "y", where, 0) / tileH;
        const double w = NumberMember(o, "width", where, 0) / tileW;
        const double h = NumberMember(o, "height", where, 0) / tileH;
        if (w < 0 || h < 0) Refuse(where + ": a negative size");
        // Tile objects hang from their bottom-left corner, rectangles from their top-left one.
        const bool tileObject = o.contains("gid");
        // Both kinds end up with their lower edge: a rectangle at y 32 with height 16 gives 2 + 1
        // = 3 tiles, and a tile object at y 48 gives 3 as well. The position is then the middle of
        // that edge.
        const double bottom = tileObject ? y : y + h;
        obj.position = {static_cast<float>(x + w / 2), static_cast<float>(bottom)};  // Tiled axes for now
        obj.size = {static_cast<float>(w), static_cast<float>(h)};
        obj.properties = ReadProperties(o, where);
        if (obj.type.empty()) Refuse(where + " has no type");
        // Handled before the type lookup, so the start needs no registered type and is neither
        // stored nor counted among the placed objects.
        if (obj.type == LevelMapReader::kHeroStart) {
            if (heroStart) Refuse(where + ": a second hero start");
            heroStart = obj.position;
            return;
        }
        const MapObjectType* type = MapObjectTypes::Find(obj.type);
        if (!type) Refuse(where + ": unknown type \"" + obj.type + "\"");
        // Walks the type's rules, not the object's properties, so a property without a rule is
        // accepted as it is.
        for (const MapPropertyRule& rule : type->properties) {
            const MapProperty* p = obj.Find(rule.name);
            if (!p) {
                if (rule.required) Refuse(where + ": missing property \"" + rule.name + "\"");
                continue;
            }
            // Tiled may mark a whole value as int; both kinds keep it in `number`, so an int can
            // stand in for a float.
            const bool numberForFloat =
                rule.kind == MapPropertyKind::Float && p->kind == MapPropertyKind::Int;
            if (p->kind != rule.kind && !numberForFloat)
                Refuse(where + ": property \"" + rule.name + "\" must be " + MapPropertyKindName(rule.kind) +
                       ", not " + MapPropertyKindName(p->kind));
        }
        // Runs after the rules, so it can rely on required properties being there with the right
        // kind. The position it sees is still in tiles with y pointing down.
        if (type->check) {
            std::string reason = type->check(obj);
            if (!reason.empty()) Refuse(where + ": " + reason);
        }
        if (type->counted) ++data.counted;
        data.objects.push_back(std::move(obj));
    }

    void Read(const std::string& text) {
        Json map;
        try {
            map = Json::parse(text);
        } catch (const std::exception& e) {
            Refuse(std::string("not JSON: ") + e.what());
        }
        if (!map.is_object()) Refuse("not a Tiled map");
        if (StringMember(map, "orientation") != "orthogonal") Refuse("not an orthogonal map");
        // A value here that is not a boolean makes the library throw, which ReadText reports
        // through its general handler.
        if (map.value("infinite", false)) Refuse("an infinite map; save it with a fixed size");
        data.width = IntMember(map, "width", "the map");
        data.height = IntMember(map, "height", "the map");
        // The sides are bounded before they are multiplied and used to size the grids.
        if (data.width < 1 || data.height < 1 || data.width > LevelMapReader::kMaxSide ||
            data.height > LevelMapReader::kMaxSide)
            Refuse("a map of " + std::to_string(data.width) + " x " + std::to_string(data.height) + " tiles");
        tileW = IntMember(map, "tilewidth", "the map");
        tileH = IntMember(map, "tileheight", "the map");
        if (tileW != 16 || tileH != 16) Refuse("tiles are not 16 x 16 pixels");
        bool hasLevel = false;
        for (const MapProperty& p : ReadProperties(map, "the map")) {
            // A theme that is not text is ignored, while a level of the wrong kind is refused.
            if (p.name == "theme" && p.kind == MapPropertyKind::String) data.theme = p.text;
            if (p.name != "level") continue;
            if (p.kind != MapPropertyKind::Int) Refuse("the map's property \"level\" is not an int");
            if (p.number < 0 || p.number > 999) Refuse("the map's level is out of range");
            data.level = static_cast<int32_t>(p.number);
            hasLevel = true;
        }
        if (!hasLevel) Refuse("the map has no property \"level\"");
        const Json& tilesets = Member(map, "tilesets", "the map");
        if (!tilesets.is_array()) Refuse("\"tilesets\" is not a list");
        for (const Json& ref : tilesets)
            ReadTileset(ref);
        const size_t cells = static_cast<size_t>(data.width) * static_cast<size_t>(data.height);
        // ReadLayers writes into these grids by index, so they need their full size first. A map
        // without a one-way layer keeps that grid at zero.
        data.solid.assign(cells, 0);
        data.oneWay.assign(cells, 0);
        ReadLayers(Member(map, "layers", "the map"), 0);
        if (!seenSolid) Refuse("no tile layer named \"Solid\"");
        if (!heroStart) Refuse("no object of type \"HeroStart\"");
        // World units, y up, the hero's start at the origin.
        const engine::Vec2 start = *heroStart;
        // In a map 20 tiles high with the start at (5, 17), the origin is (-5, -3), and an object
        // at (8, 15) moves to (3, 2), right of and above the hero.
        data.origin = {-start.x, start.y - static_cast<float>(data.height)};
        for (MapObject& obj : data.objects)
            obj.position = {obj.position.x - start.x, start.y - obj.position.y};
    }
};

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Non-blocking open and a regular-file check, so a FIFO or a device never hangs the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= kMaxFileBytes) {
        std::string text(static_cast<size_t>(st.st_size), '\0');
        size_t got = 0;
        // A read may return fewer bytes than asked for, so the loop continues from where it got
        // to; if the file ends early, the text is cut to what arrived.
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
        out = std::move(text);
    }
    ::close(fd);
    return out;
}

}  // namespace

std::optional<LevelMapData> LevelMapReader::ReadFile(const std::string& path, std::string& error) {
    const auto text = ReadWholeFile(path);
    if (!text) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    const size_t slash = path.rfind('/');
    // Keeps the slash, so a name can be appended directly: "maps/a.json" gives "maps/". Without a
    // slash the folder is empty and names resolve against the working directory.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // Tileset paths are relative to the map's folder unless they start with a slash. The captured
    // `folder` lasts through the ReadText call below.
    const LoadFile load = [&folder](const std::string& relative) {
        return ReadWholeFile(!relative.empty() && relative[0] == '/' ? relative : folder + relative);
    };
    return ReadText(*text, path, load, error);
}

// On failure `error` holds the file name and the reason and the result is empty; on success
// `error` is left untouched.
std::optional<LevelMapData> LevelMapReader::ReadText(const std::string& text, const std::string& file,
                                                     const LoadFile& load, std::string& error) {
    Reader reader{file, load};
    reader.data.file = file;
    try {
        reader.Read(text);
    } catch (const Refusal& r) {
        error = file + ": " + r.reason;
        return std::nullopt;
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return std::nullopt;
    }
    // A member of a local is not moved implicitly, so without std::move the grids and lists would
    // be copied.
    return std::move(reader.data);
}

}  // namespace game
