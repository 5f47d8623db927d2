/*
 * Checks a level map and collects every reason found against it as text. CheckFile reads the map
 * and supplies a loader for files beside it; CheckText parses the map, compares its numbers and
 * enemies with the rules for its level, then asks LevelReach where the hero can get to. A map that
 * does not load ends the check at once, while later failures add up so that one run reports them
 * together. With exactly one counted enemy on a boss level, the door is left to CheckArena, which
 * repeats the reach search under three sets of walls.
 */
#include "level_check.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "level/level_reach.h"
#include "level/map_object_types.h"

namespace game {

namespace {

// The boss of each boss level (map levels 4, 9, ..., 39) by its map type.
const char* BossOfLevel(int level) {
    // Levels count from zero, so the file level_05.tmj is level 4 and wants the Warrior. A null
    // result marks a plain level, which CheckText holds to a different enemy count.
    switch (level) {
        case 4:
            return "Warrior";
        case 9:
            return "SpiderBoss";
        case 14:
            return "Witch";
        case 19:
            return "Ghast";
        case 24:
        case 34:
            return "Ravager";
        case 29:
        case 39:
            return "Dragon";
        default:
            return nullptr;
    }
}

const std::set<std::string> kSmallSpiders = {"SmallSpider", "SpiderLandSp"};
// These must be reachable by touch. Names are compared exactly with the map's type, so a new kind
// of pickup goes unchecked until it is added here.
const std::set<std::string> kPickups = {"Coin", "BigCoin", "Apple", "Weapon", "Skin", "Chest"};
constexpr float kHitReach = 0.8f;  // units: a blow lands this far beyond the body

std::string Where(const MapObject& o) {
    std::ostringstream s;
    s << o.type << " " << o.id << " at (" << std::lround(o.position.x) << ", " << std::lround(o.position.y)
      << ")";
    return s.str();
}

// The box a thing is touched in: a rectangle's own, else a tile wide and as tall as the thing.
engine::Rect TouchBox(const MapObject& o, float height) {
    // A position is the middle of the bottom edge. A sizeless thing at (10, 3) with height 2 gets
    // a box from 9.6 to 10.4 across and from 3 to 5 up.
    if (o.size.x > 0 && o.size.y > 0) return {o.position.x - o.size.x / 2, o.position.y, o.size.x, o.size.y};
    return {o.position.x - 0.4f, o.position.y, 0.8f, height};
}

// The result points into `data.objects` and is valid only while that list is unchanged. It is null
// when no object has the id, and CheckArena then leaves that wall out.
const MapObject* ById(const LevelMapData& data, int id) {
    for (const MapObject& o : data.objects)
        if (o.id == id) return &o;
    return nullptr;
}

// Unlike TouchBox this has no fallback size, so an object without a size gives an empty rectangle.
engine::Rect RectOf(const MapObject& o) {
    return {o.position.x - o.size.x / 2, o.position.y, o.size.x, o.size.y};
}

// The arena: entered once, sealed behind the hero, opened onto the door by the boss's death.
void CheckArena(const LevelMapData& data, const MapObject& boss, std::vector<std::string>& failures) {
    const MapObject* area = nullptr;
    // The first boss area counts and later ones are passed over.
    for (const MapObject& o : data.objects)
        if (o.type == "BossArea") area = area ? area : &o;
    if (!area) {
        failures.push_back("a boss level without a boss area");
        return;
    }
    const engine::Rect r = RectOf(*area);
    // The edges belong to the area, so a boss standing exactly on its floor line is inside.
    if (boss.position.x < r.x || boss.position.x > r.x + r.width || boss.position.y < r.y ||
        boss.position.y > r.y + r.height)
        failures.push_back("the boss stands outside its boss area");
    const MapObject* door = nullptr;
    for (const MapObject& o : data.objects)
        if (o.type == "Door") door = &o;
    const MapObject* gate = ById(data, area->ObjectRef("disabe"));
    const MapObject* behind = ById(data, area->ObjectRef("displayBoss"));
    // The walls of the three stages: `shut` has the gate to the way on, `sealed` adds the wall
    // behind the hero, and `open` keeps only that wall. A reference that finds no object adds no
    // wall, and the reach searches then show whether the arena still holds.
    std::vector<engine::Rect> shut, sealed, open;
    if (gate) shut.push_back(RectOf(*gate));
    sealed = shut;
    if (behind) {
        sealed.push_back(RectOf(*behind));
        open.push_back(RectOf(*behind));
    }
    const LevelReach before(data, {}, shut, {0, 0});
    // A strip half a unit wide and as high as the area, centred on the entrance distance from its
    // left edge. With the left edge at 100 and a distance of 2 it spans 101.75 to 102.25.
    const engine::Rect entrance{r.x + area->Float("entrance", 2) - 0.25f, r.y, 0.5f, r.height};
    if (!before.CanTouch(entrance)) failures.push_back("the boss area's entrance cannot be reached");
    if (door && before.CanTouch(TouchBox(*door, 2)))
        failures.push_back("the door can be reached without passing the boss");
    // The search starts where the boss stands, which serves as a point inside the arena. The box
    // tested next surrounds the level's start at the origin, so touching it means there is a way
    // back out.
    const LevelReach inside(data, {}, sealed, boss.position);
    if (inside.CanTouch({-0.3f, 0, 0.6f, 1.8f}))
        failures.push_back("the boss arena can be left before the boss dies");
    // The gate is gone but the wall behind the hero stays, so the door has to be reached without a
    // detour back through the level.
    const LevelReach after(data, {}, open, boss.position);
    if (door && !after.CanTouch(TouchBox(*door, 2)))
        failures.push_back("the door cannot be reached from the arena once the boss is beaten");
}

// A whole-number map property typed into the file by hand, if any.
std::optional<int> TypedProperty(const std::string& text, const char* name) {
    // Text that does not parse, or a property whose name is not a string, throws and ends as "no
    // typed count", which the caller treats as nothing to compare.
    try {
        const nlohmann::json map = nlohmann::json::parse(text);
        auto it = map.find("properties");
        if (it == map.end() || !it->is_array()) return std::nullopt;
        for (const auto& p : *it)
            if (p.is_object() && p.value("name", "") == name && p.contains("value") && p["value"].is_number())
                return static_cast<int>(p["value"].get<double>());
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

int LevelCheck::LevelOfFileName(const std::string& file) {
    const size_t slash = file.rfind('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    int n = 0;
    char tail[8] = {};
    // Both conversions must succeed: the number, and one character after ".tm", so level_07.tmj
    // and level_07.tmx both give 6. A name such as level_7b.tmj stops after the number and gives
    // -1, as does level_00.tmj.
    if (std::sscanf(name.c_str(), "level_%d.tm%1s", &n, tail) != 2 || n < 1) return -1;
    return n - 1;
}

LevelCheck::Report LevelCheck::CheckFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {path, {"cannot be read"}, 0};
    std::stringstream s;
    s << in.rdbuf();
    const size_t slash = path.rfind('/');
    // Keeps the closing slash so that a relative name can simply be appended. Without a slash in
    // the path it is empty, and names are looked up from the working directory.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const LevelMapReader::LoadFile load =
        [&folder](const std::string& relative) -> std::optional<std::string> {
        std::ifstream f(folder + relative, std::ios::binary);
        if (!f) return std::nullopt;
        std::stringstream t;
        t << f.rdbuf();
        return t.str();
    };
    return CheckText(s.str(), path, load);
}

LevelCheck::Report LevelCheck::CheckText(const std::string& text, const std::string& file,
                                         const LevelMapReader::LoadFile& load) {
    Report report{file, {}, 0};
    auto& failures = report.failures;
    std::string error;
    const auto loaded = LevelMapReader::ReadText(text, file, load, error);
    if (!loaded) {
        failures.push_back("does not load: " + error);
        return report;
    }
    const LevelMapData& data = *loaded;

    // Numbers.
    const int expected = LevelOfFileName(file);
    // A file name that promises no level gives -1 and skips this comparison.
    if (expected >= 0 && data.level != expected)
        failures.push_back("its level is " + std::to_string(data.level) + ", its file name says " +
                           std::to_string(expected));
    if (const auto typed = TypedProperty(text, "numberEnemy"); typed && *typed != data.counted)
        failures.push_back("its enemy count is typed as " + std::to_string(*typed) + ", but " +
                           std::to_string(data.counted) + " counted enemies are placed");
    const char* boss = BossOfLevel(data.level);
    // Pointers into `data.objects`, which stays unchanged for the rest of the check.
    std::vector<const MapObject*> counted;
    for (const MapObject& o : data.objects) {
        const MapObjectType* type = MapObjectTypes::Find(o.type);
        if (type && type->counted) counted.push_back(&o);
        if (kSmallSpiders.count(o.type)) failures.push_back("a small spider is placed: " + Where(o));
    }
    if (boss) {
        if (counted.size() != 1)
            failures.push_back("a boss level holds exactly one counted enemy, the boss, but it holds " +
                               std::to_string(counted.size()));
        else if (counted[0]->type != boss)
            failures.push_back("its one enemy is " + counted[0]->type + ", not its boss " + boss);
    } else if (counted.size() < 2) {
        failures.push_back("a plain level holds at least two counted enemies, but it holds " +
                           std::to_string(counted.size()));
    }

    // Nothing stands inside the ground.
    const LevelReach reach(data);
    report.nodes = static_cast<int>(reach.Nodes().size());
    int sx, sy;
    // Feet at height 0 lie exactly on the border between two cells; the extra 0.05 picks the cell
    // above the ground instead of the ground itself.
    reach.CellOf({0, 0.05f}, sx, sy);
    if (reach.Solid(sx, sy)) failures.push_back("the hero's start is inside a solid tile");
    int door = 0;
    for (const MapObject& o : data.objects) {
        if (o.type == "Door") ++door;
        // Anything with a size is an area, which may overlap the ground.
        if (o.size.x > 0 || o.size.y > 0) continue;
        int x, y;
        reach.CellOf({o.position.x, o.position.y + 0.05f}, x, y);
        if (reach.Solid(x, y)) failures.push_back(Where(o) + " is inside a solid tile");
    }
    if (door != 1) failures.push_back("a map holds one door, this one " + std::to_string(door));

    // Everything that matters can be reached from the start (an arena's gate shut: only its boss
    // is fought behind it, and the door is checked past the arena).
    const MapObject* bossObject = boss && counted.size() == 1 ? counted[0] : nullptr;
    for (const MapObject& o : data.objects) {
        const MapObjectType* type = MapObjectTypes::Find(o.type);
        const bool enemy = type && type->counted;
        if (!enemy && o.type != "CheckPoint" && o.type != "Door" && !kPickups.count(o.type)) continue;
        // The gate is meant to keep the door out of reach here. If the boss count was wrong,
        // `bossObject` is null and the door is tested like any other goal.
        if (bossObject && o.type == "Door") continue;
        const engine::Rect box =
            TouchBox(o, enemy || o.type == "Door" || o.type == "CheckPoint" ? 2.0f : 1.0f);
        // An enemy need only come within a blow's reach of 0.8 units, while pickups, checkpoints
        // and the door have to be touched by the body.
        if (!reach.CanTouch(box, enemy ? kHitReach : 0))
            failures.push_back(Where(o) + " cannot be reached from the start");
    }
    if (bossObject) CheckArena(data, *bossObject, failures);
    return report;
}

std::string LevelCheck::Line(const Report& report) {
    if (report.Passed()) return "PASS " + report.file + " (" + std::to_string(report.nodes) + " places)";
    std::string line = "FAIL " + report.file + ": ";
    for (size_t i = 0; i < report.failures.size(); ++i)
        line += (i ? "; " : "") + report.failures[i];
    return line;
}

}  // namespace game
