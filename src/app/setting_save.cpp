#include "app/setting_save.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/storage/safe_file.h"

namespace game {

namespace {

template <class T>
void ReadField(const nlohmann::ordered_json& json, const char* key, T& field) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->get<bool>();
    } else {
        // Narrowed through double: 1e300 becomes infinity here and is clamped by the caller.
        if (it->is_number()) field = static_cast<T>(it->get<double>());
    }
}

}  // namespace

std::string SettingSave::ToJson() const {
    nlohmann::ordered_json json;
    json["MusicEnabled"] = MusicEnabled;
    json["SoundEnabled"] = SoundEnabled;
    json["VibrateEnabled"] = VibrateEnabled;
    json["MusicVolume"] = MusicVolume;
    json["SoundVolume"] = SoundVolume;
    return json.dump();
}

std::optional<SettingSave> SettingSave::FromJson(std::string_view text) {
    // A record of five flat fields; deeper text is not one (and copying it would recurse).
    if (!engine::SafeFile::JsonDepthWithin(text, 4)) return std::nullopt;
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    SettingSave save;
    ReadField(json, "MusicEnabled", save.MusicEnabled);
    ReadField(json, "SoundEnabled", save.SoundEnabled);
    ReadField(json, "VibrateEnabled", save.VibrateEnabled);
    ReadField(json, "MusicVolume", save.MusicVolume);
    ReadField(json, "SoundVolume", save.SoundVolume);
    // A volume from elsewhere may be anything a double holds; infinity would be saved as null.
    for (float* volume : {&save.MusicVolume, &save.SoundVolume})
        *volume = std::isnan(*volume) ? 1.0f : std::clamp(*volume, 0.0f, 1.0f);
    return save;
}

}  // namespace game
