/*
 * Turns authored JSON text into item, skin, weapon, stack and gift objects. The small readers at
 * the top each take a JSON value and either return a typed value or throw through Fail. ParseItem
 * and ParseWeapon catch that and answer null with an error text, which LoadItems and LoadWeapons
 * report before going on with the next file. LoadList does the same for each element of a file
 * that holds one array. Nothing that was read is kept between calls, so loading a folder twice
 * builds separate objects.
 */
#include "data/catalogue_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "data/skin_item_data.h"
#include "platform/core/log.h"
#include "platform/storage/safe_file.h"

namespace game {
namespace {
using Json = nlohmann::json;

// Directory iteration has no defined order, so the paths are sorted to give the same catalogue
// order on every run. A folder that cannot be opened leaves the iterator at its end: the result is
// an empty list, with no report. The extension must match exactly, so "a.JSON" is passed over.
std::vector<std::string> JsonFilesIn(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The reader's own error text is dropped here: callers see only an empty optional and report a
// sentence of their own.
std::optional<std::string> ReadText(const std::string& path) {
    std::string error;
    return engine::SafeFile::Read(path, engine::SafeFile::kAssetLimit, error);
}

void ReportBadEntry(const std::string& what, const std::string& path, const std::string& error) {
    engine::Log::Error("[DATA] " + what + " could not be read.\n <path>: " + path + "\n <error>: " + error);
}

// The handlers that catch this take std::exception, which also covers what the JSON library
// throws, so a failed check and a syntax error take the same way out. Being noreturn lets Enum end
// in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

// The result refers into `obj`, so it may be used only while that document is alive.
const Json& Require(const Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(std::string("missing \"") + key + "\"");
    return *it;
}

// Optional covers a missing key only, which gives an empty text. A key that is present with
// another kind of value, null included, still fails the entry.
std::string String(const Json& obj, const char* key, bool required = true) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Fail(std::string("missing \"") + key + "\"");
        return {};
    }
    if (!it->is_string()) Fail(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

int32_t Int(const Json& obj, const char* key, bool required, int32_t fallback = 0) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Fail(std::string("missing \"") + key + "\"");
        return fallback;
    }
    if (!it->is_number_integer()) Fail(std::string("\"") + key + "\" is not a whole number");
    // Read as 64 bits so that the range check sees the written value: 2147483648 fails here, where
    // a direct 32-bit read would have turned it into a negative number.
    const int64_t v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) Fail(std::string("\"") + key + "\" is out of range");
    return static_cast<int32_t>(v);
}

// An enumeration written by name (or by value).
template <class E, class ParseFn>
E Enum(const Json& v, const char* what, ParseFn parse) {
    if (v.is_number_integer()) return static_cast<E>(v.get<int32_t>());
    if (v.is_string()) {
        // An unknown name gives an empty optional and fails the entry with the word quoted, so a
        // misspelling never turns into some default value.
        if (auto e = parse(v.get<std::string>())) return *e;
        Fail(std::string("unknown ") + what + " \"" + v.get<std::string>() + "\"");
    }
    Fail(std::string(what) + " is neither a name nor a number");
}

ItemID ItemIDOf(const Json& v) {
    return Enum<ItemID>(v, "item", ParseItemID);
}

ItemStack ItemStackOf(const Json& v) {
    // Looking up a key in a list or a number just finds nothing, so without this check the report
    // would speak of a missing key instead of the wrong kind of value.
    if (!v.is_object()) Fail("an item stack is not an object");
    return ItemStack(ItemIDOf(Require(v, "itemID")), Int(v, "amount", true));
}

// Only "Type" is required. A missing "ItemStackDetail" or "LstTypeDetail" leaves what a new
// WayGetItem holds, and a missing "LevelDetail" gives 0.
WayGetItem WayOf(const Json& v) {
    if (!v.is_object()) Fail("\"wayGetItem\" is not an object");
    WayGetItem way;
    way.Type = Enum<WayGetItem::PriceType>(Require(v, "Type"), "price type", WayGetItem::ParsePriceType);
    if (auto it = v.find("ItemStackDetail"); it != v.end()) way.ItemStackDetail = ItemStackOf(*it);
    way.LevelDetail = Int(v, "LevelDetail", false);
    if (auto it = v.find("LstTypeDetail"); it != v.end()) {
        if (!it->is_array()) Fail("\"LstTypeDetail\" is not a list");
        // One bad element throws out of the whole function and so rejects the skin, unlike the
        // lists read by LoadList, where only the element is lost.
        for (const Json& e : *it) {
            way.LstTypeDetail.push_back(
                Enum<WayGetItem::SpecialType>(e, "special type", WayGetItem::ParseSpecialType));
        }
    }
    return way;
}

TypeWeapon TypeWeaponOf(const Json& v) {
    // Names are compared letter for letter, case included; a new enumerator can be written by name
    // only once it has a line here.
    return Enum<TypeWeapon>(v, "weapon type", [](const std::string& n) -> std::optional<TypeWeapon> {
        if (n == "NONE") return TypeWeapon::NONE;
        if (n == "SORT") return TypeWeapon::SORT;
        if (n == "LONG") return TypeWeapon::LONG;
        return std::nullopt;
    });
}

WeaponID WeaponIDOf(const Json& v) {
    return Enum<WeaponID>(v, "weapon", [](const std::string& n) -> std::optional<WeaponID> {
        static const std::pair<const char*, WeaponID> names[] = {{"NONE", WeaponID::NONE},
                                                                 {"SWORD_NORMAL", WeaponID::SWORD_NORMAL},
                                                                 {"SWORD_GOOD", WeaponID::SWORD_GOOD},
                                                                 {"SWORD_VIP", WeaponID::SWORD_VIP},
                                                                 {"SWORD_LEGAND", WeaponID::SWORD_LEGAND},
                                                                 {"BOW_NORMAL", WeaponID::BOW_NORMAL},
                                                                 {"BOW_GOOD", WeaponID::BOW_GOOD},
                                                                 {"BOW_VIP", WeaponID::BOW_VIP},
                                                                 {"BOW_LEGAND", WeaponID::BOW_LEGAND}};
        // A plain search in order through a table built once; a name that is not in it falls
        // through to the empty optional, which Enum reports.
        for (const auto& [name, id] : names) {
            if (n == name) return id;
        }
        return std::nullopt;
    });
}

Json ParseObject(const std::string& text) {
    // An entry nests two deep; a deeper text is not one (and copying it would recurse).
    if (!engine::SafeFile::JsonDepthWithin(text, engine::SafeFile::kJsonDepthLimit))
        Fail("the file nests deeper than " + std::to_string(engine::SafeFile::kJsonDepthLimit) + " levels");
    Json j = Json::parse(text);  // throws with the position of a syntax error
    if (!j.is_object()) Fail("the file does not hold one JSON object");
    return j;
}
}  // namespace

std::unique_ptr<ItemData> CatalogueLoader::ParseItem(const std::string& text, std::string& error) {
    try {
        const Json j = ParseObject(text);
        const ItemID id = ItemIDOf(Require(j, "itemID"));
        std::string icon = String(j, "icon");
        std::string description = String(j, "description");
        // Either key marks the entry as a skin, and both are then required: an entry with
        // "nameSpine" alone fails over the missing "wayGetItem" instead of loading quietly as a
        // plain item.
        const bool isSkin = j.contains("nameSpine") || j.contains("wayGetItem");
        if (!isSkin) return std::make_unique<ItemData>(id, std::move(icon), std::move(description));
        std::string nameSpine = String(j, "nameSpine");
        if (nameSpine.empty()) Fail("\"nameSpine\" is empty");
        return std::make_unique<SkinItemData>(id, std::move(icon), std::move(description),
                                              std::move(nameSpine), WayOf(Require(j, "wayGetItem")));
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::unique_ptr<WeaponData> CatalogueLoader::ParseWeapon(const std::string& text, std::string& error) {
    try {
        const Json j = ParseObject(text);
        // The fields are gathered first and handed over only at the end, so a failure halfway
        // leaves no partly filled weapon behind.
        WeaponData::Fields f;
        f.id = WeaponIDOf(Require(j, "id"));
        f.icon = String(j, "icon");
        f.type = TypeWeaponOf(Require(j, "type"));
        f.dame = Int(j, "dame", true);
        f.nameSkin = String(j, "nameSkin");
        f.arrowPref = String(j, "arrowPref", false);
        // Without the key, the speed that a new Fields holds stays in place. Whole numbers are
        // accepted as well as fractions, so 2 and 2.0 read the same.
        if (auto it = j.find("speed"); it != j.end()) {
            if (!it->is_number()) Fail("\"speed\" is not a number");
            f.speed = it->get<float>();
        }
        if (auto it = j.find("listSoundWeapon"); it != j.end()) {
            if (!it->is_array()) Fail("\"listSoundWeapon\" is not a list");
            for (const Json& s : *it) {
                if (!s.is_string()) Fail("\"listSoundWeapon\" holds something that is not a text");
                f.listSoundWeapon.push_back(s.get<std::string>());
            }
        }
        f.soundGetWeapon = String(j, "soundGetWeapon", false);
        f.swordCus = String(j, "swordCus", false);
        return std::make_unique<WeaponData>(std::move(f));
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::vector<std::unique_ptr<ItemData>> CatalogueLoader::LoadItems(const std::string& folder) {
    std::vector<std::unique_ptr<ItemData>> items;
    for (const std::string& path : JsonFilesIn(folder)) {
        // This text stands as the reason when the read gives nothing; when ParseItem is what
        // fails, it overwrites it with its own.
        std::string error = "the file cannot be opened";
        auto text = ReadText(path);
        auto item = text ? ParseItem(*text, error) : nullptr;
        if (item) {
            items.push_back(std::move(item));
        } else {
            ReportBadEntry("Item", path, error);
        }
    }
    return items;
}

std::vector<std::unique_ptr<WeaponData>> CatalogueLoader::LoadWeapons(const std::string& folder) {
    std::vector<std::unique_ptr<WeaponData>> weapons;
    for (const std::string& path : JsonFilesIn(folder)) {
        std::string error = "the file cannot be opened";
        auto text = ReadText(path);
        auto weapon = text ? ParseWeapon(*text, error) : nullptr;
        // A weapon is added only when complete, so the returned list holds no null entries and may
        // be shorter than the number of files.
        if (weapon) {
            weapons.push_back(std::move(weapon));
        } else {
            ReportBadEntry("Weapon", path, error);
        }
    }
    return weapons;
}

namespace {
// Reads a JSON list, one element at a time: a bad element is reported and skipped.
template <class T, class ElementFn>
std::vector<T> LoadList(const std::string& file, ElementFn element) {
    std::vector<T> out;
    auto text = ReadText(file);
    if (!text) {
        ReportBadEntry("List", file, "the file cannot be opened");
        return out;
    }
    try {
        const Json j = Json::parse(*text);
        if (!j.is_array()) Fail("the file does not hold a JSON list");
        for (size_t i = 0; i < j.size(); ++i) {
            // The inner try confines a failure to its element: a list of three whose second
            // element is bad gives two results and a report for "List entry 1", counted from 0.
            // Positions in the result can therefore differ from those in the file.
            try {
                out.push_back(element(j[i]));
            } catch (const std::exception& bad) {
                ReportBadEntry("List entry " + std::to_string(i), file, bad.what());
            }
        }
    } catch (const std::exception& e) {
        // A syntax error or a file that is not a list arrives here before any element was read, so
        // the result is then empty.
        ReportBadEntry("List", file, e.what());
    }
    return out;
}
}  // namespace

std::vector<ItemID> CatalogueLoader::LoadItemList(const std::string& file) {
    return LoadList<ItemID>(file, [](const Json& e) { return ItemIDOf(e); });
}

std::vector<ItemStack> CatalogueLoader::LoadItemStackList(const std::string& file) {
    return LoadList<ItemStack>(file, [](const Json& e) { return ItemStackOf(e); });
}

std::vector<GiftData> CatalogueLoader::LoadGiftList(const std::string& file) {
    return LoadList<GiftData>(file, [](const Json& e) {
        if (!e.is_object()) Fail("a gift is not an object");
        return GiftData{ItemIDOf(Require(e, "IDSkin")), Int(e, "TurnAds", true)};
    });
}

}  // namespace game
