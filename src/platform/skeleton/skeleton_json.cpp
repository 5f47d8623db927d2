/*
 * Turns the text of a skeleton file into a SkeletonData, or into one message naming the first
 * fault found. Parse checks the nesting, parses the JSON, then reads bones, slots, skins and
 * animations in that order, because the later readers look up indices by name in what the earlier
 * ones stored. Small helpers check and convert single fields and throw DataError through Fail.
 * Parse catches it and drops the half-filled data, so a caller gets a complete skeleton or null. A
 * missing picture is just logged.
 */
#include "platform/skeleton/skeleton_json.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/storage/safe_file.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Thrown with the place and the fault; caught once in Parse.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returns, so callers can use a value right after its check. `where` is a path that grows on
// the way down, such as "skin 'default', slot 'arm', attachment 'hand'".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw DataError(where + ": " + what);
}

std::string Quote(std::string_view s) {
    return "'" + std::string(s) + "'";
}

void ExpectObject(const Json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "expected an object");
}

void ExpectArray(const Json& j, const std::string& where) {
    if (!j.is_array()) Fail(where, "expected a list");
}

// Call ExpectObject first: the iterator's key() throws the library's own exception on a list,
// which would lose the place of the fault.
void OnlyKeys(const Json& j, const std::string& where, std::initializer_list<std::string_view> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (std::string_view a : allowed)
            known = known || it.key() == a;
        if (!known) Fail(where, "unknown field " + Quote(it.key()));
    }
}

// An absent field gives `fallback`, but an explicit null is a fault here, unlike in Text.
float Number(const Json& j, std::string_view key, float fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) Fail(where, "field " + Quote(key) + " must be a number");
    const double v = it->get<double>();
    // Checked after narrowing: 1e300 is a finite double but an infinite float.
    const auto f = static_cast<float>(v);
    if (!std::isfinite(v) || !std::isfinite(f)) Fail(where, "field " + Quote(key) + " must be finite");
    return f;
}

// A whole number that fits an int.
int Integer(const Json& j, std::string_view key, int fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) Fail(where, "field " + Quote(key) + " must be a number");
    const double v = it->get<double>();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined behaviour. 3.0 passes and gives 3; 2.5 fails because its floor is 2.
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) || v != std::floor(v))
        Fail(where, "field " + Quote(key) + " must be a whole number within the range of an int");
    return static_cast<int>(v);
}

// Absent and null count as the same. An optional text then comes back empty, so callers test
// empty() instead of looking for the field.
std::string Text(const Json& j, std::string_view key, const std::string& where, bool required) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        if (required) Fail(where, "missing field " + Quote(key));
        return {};
    }
    if (!it->is_string()) Fail(where, "field " + Quote(key) + " must be a text");
    return it->get<std::string>();
}

// Gives 0 to 15, or -1 for any other character, so the caller can test the sign. 'b' and 'B' both
// give 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ParseColor(const std::string& s, const std::string& where) {
    // The length test comes first, so s[0] exists and the digits after '#' form whole pairs; the
    // loop below relies on that when it reads s[i + 1].
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
        Fail(where, "colour " + Quote(s) + " is not #rrggbb or #rrggbbaa");
    // Starting at 255 leaves alpha opaque when the text has just three pairs: "#ff8000" gives 255,
    // 128, 0, 255.
    uint8_t ch[4] = {255, 255, 255, 255};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) Fail(where, "colour " + Quote(s) + " has a bad hex digit");
        ch[c] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromRGBA8(ch[0], ch[1], ch[2], ch[3]);
}

// No name yields a default-constructed Curve; a name that Curve does not know is a fault instead
// of falling back to it.
Curve ParseCurve(const Json& key, const std::string& where) {
    const std::string name = Text(key, "curve", where, false);
    if (name.empty()) return {};
    auto curve = Curve::FromName(name);
    if (!curve) Fail(where, "unknown curve " + Quote(name));
    return *curve;
}

// Reads the time of key `i` and checks it lies in the animation and after the previous key.
float KeyTime(const Json& key, float previous, float duration, const std::string& where) {
    // Tested separately because Number would quietly turn a missing time into 0.
    if (!key.contains("time")) Fail(where, "missing field 'time'");
    const float t = Number(key, "time", 0, where);
    if (t < 0) Fail(where, "time " + std::to_string(t) + " is negative");
    // The small slack lets a key meant for the very end pass despite float rounding. The time is
    // not clamped, so a stored key may lie a hair past the duration.
    if (t > duration + 1e-6f)
        Fail(where, "time " + std::to_string(t) + " is past the duration " + std::to_string(duration));
    // Equal times are allowed: after a key at 0.5, another at 0.5 passes and one at 0.4 fails.
    if (t < previous) Fail(where, "keys are not in time order");
    return t;
}

// Works in a single pass, so a name lookup sees just the bones before the current one. A parent
// therefore has a lower index than its children, and a bone that names itself or a later bone is
// refused, which rules out cycles.
void ReadBones(const Json& list, SkeletonData& data) {
    ExpectArray(list, "bones");
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& b = list[i];
        // The place is given by position until the name is read, so a bone without a name can
        // still be found in the file.
        std::string where = "bone " + std::to_string(i);
        ExpectObject(b, where);
        BoneData bone;
        bone.name = Text(b, "name", where, true);
        where = "bone " + Quote(bone.name);
        OnlyKeys(b, where, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        // Must run before the push_back below, or each bone would find itself and count as a
        // duplicate.
        if (data.FindBoneIndex(bone.name) >= 0) Fail(where, "name used twice");
        // The index equals the bone's place in data.bones, which lets slots and timelines refer to
        // bones by number.
        bone.index = static_cast<int>(i);
        const std::string parent = Text(b, "parent", where, false);
        if (!parent.empty()) {
            bone.parent = data.FindBoneIndex(parent);
            if (bone.parent < 0) Fail(where, "parent " + Quote(parent) + " is not a bone listed before it");
        }
        bone.x = Number(b, "x", 0, where);
        bone.y = Number(b, "y", 0, where);
        bone.rotation = Number(b, "rotation", 0, where);
        // Scale falls back to 1, not 0, so a bone that leaves it out keeps its size.
        bone.scaleX = Number(b, "scaleX", 1, where);
        bone.scaleY = Number(b, "scaleY", 1, where);
        data.bones.push_back(bone);
    }
}

// Needs the bones already stored, as each slot keeps its bone's index. The order of the list
// becomes the slot index.
void ReadSlots(const Json& list, SkeletonData& data) {
    ExpectArray(list, "slots");
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& s = list[i];
        std::string where = "slot " + std::to_string(i);
        ExpectObject(s, where);
        SlotData slot;
        slot.name = Text(s, "name", where, true);
        where = "slot " + Quote(slot.name);
        OnlyKeys(s, where, {"name", "bone", "attachment", "color"});
        if (data.FindSlotIndex(slot.name) >= 0) Fail(where, "name used twice");
        slot.index = static_cast<int>(i);
        const std::string bone = Text(s, "bone", where, true);
        slot.bone = data.FindBoneIndex(bone);
        if (slot.bone < 0) Fail(where, "unknown bone " + Quote(bone));
        // Kept as a name without a check, because the skins are not read yet; Parse looks for it
        // in them at the end.
        slot.attachment = Text(s, "attachment", where, false);
        const std::string colour = Text(s, "color", where, false);
        // Without a colour the slot keeps the default that SlotData gives it.
        if (!colour.empty()) slot.color = ParseColor(colour, where);
        data.slots.push_back(slot);
    }
}

// Fills `skin` from nested objects: slot name, then attachment name. For the default skin, `skin`
// is a member of `data` itself; that works because `data` is used here just to find slot indices,
// so the slots must be stored first.
void ReadSkin(const Json& j, const std::string& skinName, Skin& skin, const SkeletonData& data,
              const std::string& fileName) {
    const std::string skinWhere = "skin " + Quote(skinName);
    ExpectObject(j, skinWhere);
    for (auto slotIt = j.begin(); slotIt != j.end(); ++slotIt) {
        const std::string slotWhere = skinWhere + ", slot " + Quote(slotIt.key());
        const int slot = data.FindSlotIndex(slotIt.key());
        if (slot < 0) Fail(slotWhere, "unknown slot");
        ExpectObject(*slotIt, slotWhere);
        for (auto attIt = slotIt->begin(); attIt != slotIt->end(); ++attIt) {
            const std::string where = slotWhere + ", attachment " + Quote(attIt.key());
            const Json& a = *attIt;
            ExpectObject(a, where);
            OnlyKeys(a, where, {"sprite", "frame", "x", "y", "rotation", "width", "height"});
            Attachment att;
            // The name comes from the key in the file, not from a field, and the setup attachment
            // check in Parse looks it up by this name.
            att.name = attIt.key();
            att.sprite = Text(a, "sprite", where, true);
            att.frame = Integer(a, "frame", 0, where);
            if (att.frame < 0) Fail(where, "frame must not be negative");
            att.offset = {Number(a, "x", 0, where), Number(a, "y", 0, where)};
            att.rotation = Number(a, "rotation", 0, where);
            // A size left out is 0, which SkeletonMesh takes as the picture's own size. It needs
            // both sides above 0, so giving the width alone has no effect.
            att.size = {Number(a, "width", 0, where), Number(a, "height", 0, where)};
            if (att.size.x < 0 || att.size.y < 0) Fail(where, "width and height must not be negative");
            // A missing picture is not fatal (the slot then draws nothing), but say so once here.
            if (!SpriteLibrary::Get(att.sprite, att.frame))
                Log::Warning("[Skeleton] " + fileName + ": " + where + ": no sprite " + Quote(att.sprite) +
                             " frame " + std::to_string(att.frame));
            skin.SetAttachment(slot, att);
        }
    }
}

void ReadSkins(const Json& j, SkeletonData& data, const std::string& fileName) {
    ExpectObject(j, "skins");
    for (auto it = j.begin(); it != j.end(); ++it) {
        // The skin called "default" goes to its own member and not into the `skins` map, so code
        // that searches all skins has to look in both places, as Parse does.
        if (it.key() == "default") {
            ReadSkin(*it, it.key(), data.defaultSkin, data, fileName);
        } else {
            Skin skin(it.key());
            ReadSkin(*it, it.key(), skin, data, fileName);
            data.skins.emplace(it.key(), std::move(skin));
        }
    }
}

// Shared loop for every kind of key list. It checks and stores the time, then passes the JSON
// object, the key and its place to `readValue`, which fills in the rest. `readValue` also calls
// OnlyKeys, since the allowed fields differ by kind and must include "time". An empty list is
// accepted and gives no keys.
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const Json& list, float duration, const std::string& where, ReadValue readValue) {
    ExpectArray(list, where);
    std::vector<Key> keys;
    float previous = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string keyWhere = where + " key " + std::to_string(i);
        ExpectObject(list[i], keyWhere);
        Key key{};
        key.time = KeyTime(list[i], previous, duration, keyWhere);
        // Each key is compared with the one before it; starting from 0 is enough, as negative
        // times are refused anyway.
        previous = key.time;
        readValue(list[i], key, keyWhere);
        keys.push_back(std::move(key));
    }
    return keys;
}

// Resolves bone names to indices, so the bones must be read first. A channel missing from the file
// leaves its key list empty. anim.duration must already be set, because each key time is checked
// against it.
void ReadBoneTimelines(const Json& j, Animation& anim, const SkeletonData& data,
                       const std::string& animWhere) {
    ExpectObject(j, animWhere + ", bones");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = animWhere + ", bone " + Quote(it.key());
        Animation::BoneTimeline tl;
        tl.bone = data.FindBoneIndex(it.key());
        if (tl.bone < 0) Fail(where, "unknown bone");
        ExpectObject(*it, where);
        OnlyKeys(*it, where, {"rotate", "translate", "scale"});
        if (it->contains("rotate"))
            tl.rotate = ReadKeys<Animation::FloatKey>(it->at("rotate"), anim.duration, where + ", rotate",
                                                      [](const Json& k, auto& key, const std::string& w) {
                                                          OnlyKeys(k, w, {"time", "angle", "curve"});
                                                          key.value = Number(k, "angle", 0, w);
                                                          key.curve = ParseCurve(k, w);
                                                      });
        // Makes the value reader for both translate and scale; they differ in what an omitted axis
        // means. With fallback 1, a scale key holding just x = 2 reads as (2, 1); with 0, a
        // translate key with the same x reads as (2, 0). `fallback` is captured by copy because
        // the returned lambda outlives this call.
        auto readVec = [](float fallback) {
            return [fallback](const Json& k, auto& key, const std::string& w) {
                OnlyKeys(k, w, {"time", "x", "y", "curve"});
                key.value = {Number(k, "x", fallback, w), Number(k, "y", fallback, w)};
                key.curve = ParseCurve(k, w);
            };
        };
        if (it->contains("translate"))
            tl.translate = ReadKeys<Animation::Vec2Key>(it->at("translate"), anim.duration,
                                                        where + ", translate", readVec(0));
        if (it->contains("scale"))
            tl.scale =
                ReadKeys<Animation::Vec2Key>(it->at("scale"), anim.duration, where + ", scale", readVec(1));
        anim.bones.push_back(std::move(tl));
    }
}

// Follows the same pattern as the bone timelines, with slot indices in place of bone indices.
void ReadSlotTimelines(const Json& j, Animation& anim, const SkeletonData& data,
                       const std::string& animWhere) {
    ExpectObject(j, animWhere + ", slots");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = animWhere + ", slot " + Quote(it.key());
        Animation::SlotTimeline tl;
        tl.slot = data.FindSlotIndex(it.key());
        if (tl.slot < 0) Fail(where, "unknown slot");
        ExpectObject(*it, where);
        OnlyKeys(*it, where, {"attachment", "color"});
        if (it->contains("attachment"))
            tl.attachment = ReadKeys<Animation::AttachmentKey>(
                it->at("attachment"), anim.duration, where + ", attachment",
                [](const Json& k, auto& key, const std::string& w) {
                    // No "curve" is allowed here: a name has nothing to blend between two keys.
                    OnlyKeys(k, w, {"time", "name"});
                    // The name is optional, and a missing or null one is stored as empty.
                    key.name = Text(k, "name", w, false);
                });
        if (it->contains("color"))
            tl.color = ReadKeys<Animation::ColorKey>(it->at("color"), anim.duration, where + ", color",
                                                     [](const Json& k, auto& key, const std::string& w) {
                                                         OnlyKeys(k, w, {"time", "color", "curve"});
                                                         // Required, unlike a slot's own colour; a key
                                                         // without one has no value to give.
                                                         key.value = ParseColor(Text(k, "color", w, true), w);
                                                         key.curve = ParseCurve(k, w);
                                                     });
        anim.slots.push_back(std::move(tl));
    }
}

void ReadAnimations(const Json& j, SkeletonData& data) {
    ExpectObject(j, "animations");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = "animation " + Quote(it.key());
        const Json& a = *it;
        ExpectObject(a, where);
        OnlyKeys(a, where, {"duration", "bones", "slots", "events"});
        Animation anim;
        anim.name = it.key();
        // Checked by hand because Number would read a missing duration as 0, and the first key
        // after time 0 would then be blamed for lying past the end.
        if (!a.contains("duration")) Fail(where, "missing field 'duration'");
        anim.duration = Number(a, "duration", 0, where);
        // Zero is allowed and leaves room just for keys at time 0, within the slack of KeyTime.
        if (anim.duration < 0) Fail(where, "duration is negative");
        if (a.contains("bones")) ReadBoneTimelines(a.at("bones"), anim, data, where);
        if (a.contains("slots")) ReadSlotTimelines(a.at("slots"), anim, data, where);
        // Events go through ReadKeys as well, so they obey the same time rules: in order, equal
        // times allowed, none past the duration.
        if (a.contains("events"))
            anim.events = ReadKeys<Event>(a.at("events"), anim.duration, where + ", events",
                                          [](const Json& k, Event& e, const std::string& w) {
                                              OnlyKeys(k, w, {"time", "name", "int", "float", "string"});
                                              e.name = Text(k, "name", w, true);
                                              e.intValue = Integer(k, "int", 0, w);
                                              e.floatValue = Number(k, "float", 0, w);
                                              e.stringValue = Text(k, "string", w, false);
                                          });
        data.animations.emplace(anim.name, std::move(anim));
    }
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Parse(std::string_view text, std::string_view fileName,
                                                  std::string& error) {
    const std::string file(fileName);
    // Done on the raw text, so input nested too deeply is refused before a JSON tree is built from
    // it.
    if (!SafeFile::JsonDepthWithin(text, SafeFile::kJsonDepthLimit)) {
        error = file + ": nested deeper than " + std::to_string(SafeFile::kJsonDepthLimit) + " levels";
        return nullptr;
    }
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        error = file + ": not valid JSON (byte " + std::to_string(e.byte) + ")";
        return nullptr;
    } catch (const Json::exception& e) {
        // A number beyond the range of a double is out_of_range, not a parse error.
        error = file + ": " + e.what();
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    // The name is the file name without folder and extension: "skeletons/hero.json" gives "hero".
    data->name = std::filesystem::path(file).stem().string();
    try {
        ExpectObject(root, "top level");
        OnlyKeys(root, "top level", {"bones", "slots", "skins", "animations"});
        // The presence test comes first because at() throws on a missing key. Null counts as empty
        // too; a number or a text gets past this line and is refused by ReadBones as not being a
        // list.
        if (!root.contains("bones") || root.at("bones").empty())
            Fail("bones", "a skeleton needs at least one bone");
        ReadBones(root.at("bones"), *data);
        if (root.contains("slots")) ReadSlots(root.at("slots"), *data);
        if (root.contains("skins")) ReadSkins(root.at("skins"), *data, file);
        if (root.contains("animations")) ReadAnimations(root.at("animations"), *data);
        // A slot's setup attachment must exist in some skin, else it is a typo.
        for (const SlotData& slot : data->slots) {
            if (slot.attachment.empty()) continue;
            // Runs after all skins are read, since one skin holding the attachment is enough. The
            // slot's index is part of the lookup, so the file must list the name under this slot
            // and not just under another.
            bool found = data->defaultSkin.GetAttachment(slot.index, slot.attachment) != nullptr;
            for (const auto& [name, skin] : data->skins)
                found = found || skin.GetAttachment(slot.index, slot.attachment);
            if (!found)
                Fail("slot " + Quote(slot.name), "attachment " + Quote(slot.attachment) + " is in no skin");
        }
    } catch (const DataError& e) {
        error = file + ": " + e.what();
        return nullptr;
    } catch (const Json::exception& e) {
        // Gives exceptions from the JSON library the same outcome as a DataError, null with a
        // message, so they do not reach the caller.
        error = file + ": " + e.what();
        return nullptr;
    }
    return data;
}

}  // namespace engine
