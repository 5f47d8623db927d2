#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The player's sound and vibration settings, kept as compact JSON under the preference "SETTING".
class SettingSave {
  public:
    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool VibrateEnabled = true;
    // 0..1.
    float MusicVolume = 1.0f;
    // 0..1.
    float SoundVolume = 1.0f;

    // Compact JSON in field order, floats in decimal notation ("1.0").
    std::string ToJson() const;
    // The record of a stored text; keys that are missing or of the wrong type keep their defaults.
    // Nullopt when the text is not a JSON object.
    static std::optional<SettingSave> FromJson(std::string_view text);
};

}  // namespace game
