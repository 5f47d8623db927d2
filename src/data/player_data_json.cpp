/*
 * Writes the player record as JSON and reads it back, repairing what it can. Read first rejects
 * text that is too deep, malformed or not an object. It then starts from a new record and
 * overwrites field by field, so a field that cannot be used keeps its starting value. One
 * FieldReader handles the top object and one more each nested object, and their notes end up in
 * the result's replaced list.
 */
#include "data/player_data_json.h"

#include <nlohmann/json.hpp>

#include "data/level_count.h"
#include "data/moment_text.h"
#include "data/saturating.h"
#include "platform/storage/safe_file.h"

namespace game {
namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
// The deepest path is record, GiftsSave, lstGift, gift: four levels, well within this limit.
constexpr int kMaxDepth = 16;

// Reads the fields of one object, noting every one that has to fall back.
class FieldReader {
  public:
    // Keeps references to the object and the list, so both must outlive the reader. The prefix is
    // put before each note, as in "DailySave.str_TimeStart".
    FieldReader(const Json& object, std::string prefix, std::vector<std::string>& replaced)
        : object_(object), prefix_(std::move(prefix)), replaced_(replaced) {}

    // The pointer leads into the parsed document. A key holding JSON null is still found and is
    // then turned away by the type tests.
    const Json* Find(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // A 32-bit integer; values beyond the limits are clamped (and noted).
    void Int(const char* key, int32_t& out) {
        const Json* v = Find(key);
        // Leaves `out` alone, so the caller must have put the fallback there. A number with a
        // fraction part, even 3.0, is not an integer here.
        if (!v || !v->is_number_integer()) return Replace(key);
        if (auto value = ToInt32(*v, key)) out = *value;
    }

    // A 32-bit integer from `lo` to `hi`; anything else keeps the new record's value (noted).
    void IntInRange(const char* key, int32_t& out, int32_t lo, int32_t hi) {
        const Json* v = Find(key);
        if (!v || !v->is_number_integer()) return Replace(key);
        // The parser stores non-negative integers as unsigned. Comparing with `hi` first makes the
        // cast to int64_t for the `lo` test lossless; this needs `hi` to be non-negative. For
        // LevelMap, 40 is above 39, so it is noted and the level stays 0 instead of being clamped
        // to 39.
        const bool inRange = v->is_number_unsigned() ? v->get<uint64_t>() <= static_cast<uint64_t>(hi) &&
                                                           static_cast<int64_t>(v->get<uint64_t>()) >= lo
                                                     : v->get<int64_t>() >= lo && v->get<int64_t>() <= hi;
        if (!inRange) return Note(std::string(key) + " (out of range)");
        out = static_cast<int32_t>(v->get<int64_t>());
    }

    // A stored moment; an unreadable one becomes the fallback already in `out`.
    void Moment(const char* key, std::string& out) {
        const Json* v = Find(key);
        if (!v || !v->is_string() || !MomentText::IsReadable(v->get<std::string>())) return Replace(key);
        out = v->get<std::string>();
    }

    // Each path returns a value, and the list readers rely on that by dereferencing the result
    // without a test.
    std::optional<int32_t> ToInt32(const Json& v, const std::string& key) {
        if (v.is_number_unsigned()) {
            const uint64_t u = v.get<uint64_t>();
            // Checked as unsigned because a value above the int64_t range would change when read
            // as signed. 3000000000 becomes 2147483647 with a "(clamped)" note.
            if (u > static_cast<uint64_t>(INT32_MAX)) {
                Note(key + " (clamped)");
                return INT32_MAX;
            }
            return static_cast<int32_t>(u);
        }
        const int64_t s = v.get<int64_t>();
        const int32_t clamped = SaturateToInt32(s);
        if (clamped != s) Note(key + " (clamped)");
        return clamped;
    }

    // Records the name and nothing else; the fallback is whatever value the field already holds.
    void Replace(const std::string& key) { Note(key); }
    void Note(const std::string& what) { replaced_.push_back(prefix_ + what); }
    const std::string& prefix() const { return prefix_; }

  private:
    const Json& object_;
    std::string prefix_;
    std::vector<std::string>& replaced_;
};

bool IsInt(const Json* v) {
    return v && v->is_number_integer();
}

void ReadEventory(FieldReader& top, PlayerData& record) {
    const Json* list = top.Find("eventory");
    // A missing list keeps the starting inventory, whereas an empty array is accepted and leaves
    // the player with no stacks.
    if (!list || !list->is_array()) return top.Replace("eventory");
    std::deque<ItemStack> stacks;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        const std::string where = "eventory[" + std::to_string(i) + "]";
        // On a const object, operator[] requires the key to exist, so contains is asked first.
        if (!e.is_object() || !IsInt(e.contains("itemID") ? &e["itemID"] : nullptr) ||
            !IsInt(e.contains("amount") ? &e["amount"] : nullptr)) {
            top.Note(where + " (dropped)");
            continue;
        }
        const auto id = top.ToInt32(e["itemID"], where + ".itemID");
        const auto amount = top.ToInt32(e["amount"], where + ".amount");
        // Ids are not checked against the enumeration, so an unknown one survives loading and
        // saving. Repeated ids stay as separate stacks, of which lookups find the first.
        stacks.emplace_back(static_cast<ItemID>(*id), *amount);
    }
    record.eventory = std::move(stacks);
}

void ReadSpinSave(FieldReader& top, PlayerData& record) {
    const Json* obj = top.Find("SpinSave");
    if (!obj || !obj->is_object()) return top.Replace("SpinSave");
    // Notes gather here with their full path and are passed on through `top`, whose empty prefix
    // leaves them unchanged.
    std::vector<std::string> sink;
    FieldReader r(*obj, "SpinSave.", sink);
    r.Moment("str_timeStart", record.SpinSave.str_timeStart);
    for (auto& s : sink)
        top.Note(s);
}

void ReadDailySave(FieldReader& top, PlayerData& record) {
    const Json* obj = top.Find("DailySave");
    if (!obj || !obj->is_object()) return top.Replace("DailySave");
    std::vector<std::string> sink;
    FieldReader r(*obj, "DailySave.", sink);
    const Json* list = r.Find("lstIndexReceived");
    if (!list || !list->is_array()) {
        // A bad list does not end the function: the moment below is still read, so one part can
        // fall back alone.
        r.Replace("lstIndexReceived");
    } else {
        std::vector<int> indices;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string where = "lstIndexReceived[" + std::to_string(i) + "]";
            if (!(*list)[i].is_number_integer()) {
                r.Note(where + " (dropped)");
                continue;
            }
            indices.push_back(*r.ToInt32((*list)[i], where));
        }
        // Assigned once the loop is done, replacing the list of the new record as a whole.
        record.DailySave.lstIndexReceived = std::move(indices);
    }
    r.Moment("str_TimeStart", record.DailySave.str_TimeStart);
    for (auto& s : sink)
        top.Note(s);
}

void ReadGiftsSave(FieldReader& top, PlayerData& record) {
    const Json* obj = top.Find("GiftsSave");
    if (!obj || !obj->is_object()) return top.Replace("GiftsSave");
    std::vector<std::string> sink;
    FieldReader r(*obj, "GiftsSave.", sink);
    r.Moment("str_Day", record.GiftsSave.str_Day);
    const Json* list = r.Find("lstGift");
    if (!list || !list->is_array()) {
        r.Replace("lstGift");
    } else {
        std::vector<GiftS> gifts;
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& e = (*list)[i];
            const std::string where = "lstGift[" + std::to_string(i) + "]";
            // A gift needs its three fields with the right types, or the entry is dropped whole.
            // GetSkin must be a JSON boolean; 1 does not pass.
            const bool ok = e.is_object() && e.contains("IDSkin") && e["IDSkin"].is_number_integer() &&
                            e.contains("TurnWatch") && e["TurnWatch"].is_number_integer() &&
                            e.contains("GetSkin") && e["GetSkin"].is_boolean();
            if (!ok) {
                r.Note(where + " (dropped)");
                continue;
            }
            GiftS gift(static_cast<ItemID>(*r.ToInt32(e["IDSkin"], where + ".IDSkin")));
            gift.TurnWatch = *r.ToInt32(e["TurnWatch"], where + ".TurnWatch");
            gift.GetSkin = e["GetSkin"].get<bool>();
            gifts.push_back(gift);
        }
        record.GiftsSave.lstGift = std::move(gifts);
    }
    for (auto& s : sink)
        top.Note(s);
}
}  // namespace

std::string PlayerDataJson::Write(const PlayerData& record) {
    // The ordered type keeps keys as inserted, so the order of the assignments below is the order
    // in the file.
    OrderedJson j;
    j["LevelPlayer"] = record.LevelPlayer;
    j["LevelMap"] = record.LevelMap;
    OrderedJson stacks = OrderedJson::array();
    for (const ItemStack& s : record.eventory) {
        OrderedJson e;
        e["itemID"] = static_cast<int32_t>(s.GetItemID());
        e["amount"] = s.Amount();
        stacks.push_back(std::move(e));
    }
    j["eventory"] = std::move(stacks);
    j["SpinSave"]["str_timeStart"] = record.SpinSave.str_timeStart;
    // Created before the loop so that an empty list is written as [], which ReadDailySave accepts
    // as a list.
    j["DailySave"]["lstIndexReceived"] = OrderedJson::array();
    for (int index : record.DailySave.lstIndexReceived)
        j["DailySave"]["lstIndexReceived"].push_back(index);
    j["DailySave"]["str_TimeStart"] = record.DailySave.str_TimeStart;
    j["GiftsSave"]["str_Day"] = record.GiftsSave.str_Day;
    OrderedJson gifts = OrderedJson::array();
    for (const GiftS& g : record.GiftsSave.lstGift) {
        OrderedJson e;
        e["IDSkin"] = static_cast<int32_t>(g.IDSkin);
        e["TurnWatch"] = g.TurnWatch;
        e["GetSkin"] = g.GetSkin;
        gifts.push_back(std::move(e));
    }
    j["GiftsSave"]["lstGift"] = std::move(gifts);
    j["SkinID"] = static_cast<int32_t>(record.SkinID);
    // An indent of -1 gives the one-line form. The replace handler swaps invalid UTF-8 for the
    // replacement character, where the default would throw and no text would be produced.
    return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

PlayerDataJson::ReadResult PlayerDataJson::Read(const std::string& text) {
    ReadResult result;
    // The record nests four deep; a deeper text is not one (and copying it would recurse).
    if (!engine::SafeFile::JsonDepthWithin(text, kMaxDepth)) {
        result.error = "the text nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return result;
    }
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::exception& e) {
        result.error = e.what();
        return result;
    }
    if (!j.is_object()) {
        result.error = "the text holds no record (a JSON " + std::string(j.type_name()) + ")";
        return result;
    }
    // Filled locally and moved into the result at the end, so the failure returns above leave the
    // result without a record.
    PlayerData record;  // every field starts as a new record's
    FieldReader top(j, "", result.replaced);
    // Upgrades have no upper limit (the rules saturate); map levels are those of the game.
    top.IntInRange("LevelPlayer", record.LevelPlayer, 0, INT32_MAX);
    top.IntInRange("LevelMap", record.LevelMap, 0, LevelCount::LAST_MAP);
    ReadEventory(top, record);
    ReadSpinSave(top, record);
    ReadDailySave(top, record);
    ReadGiftsSave(top, record);
    // Int needs an int32_t to write to, so the id takes a detour through one. It starts as the new
    // record's skin, 10, which remains if the key is missing.
    int32_t skin = static_cast<int32_t>(record.SkinID);
    top.Int("SkinID", skin);
    record.SkinID = static_cast<ItemID>(skin);
    result.record = std::move(record);
    return result;
}

}  // namespace game
