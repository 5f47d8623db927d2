#include "app/setting_save.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

template <class T>
void ReadField(const nlohmann::ordered_json& json, const char* key, T& field) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->get<bool>();
    } else {
        if (it->is_number()) field = it->get<T>();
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
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    SettingSave save;
    ReadField(json, "MusicEnabled", save.MusicEnabled);
    ReadField(json, "SoundEnabled", save.SoundEnabled);
    ReadField(json, "VibrateEnabled", save.VibrateEnabled);
    ReadField(json, "MusicVolume", save.MusicVolume);
    ReadField(json, "SoundVolume", save.SoundVolume);
    return save;
}

}  // namespace game
