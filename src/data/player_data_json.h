#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/player_data.h"

namespace game {

// The save file's text: the player record as compact JSON (one line, no spaces, keys in field
// order, enumerations as numbers).
class PlayerDataJson final {
  public:
    PlayerDataJson() = delete;

    struct ReadResult {
        std::optional<PlayerData> record;   // none when the text is not a JSON object
        std::string error;                  // why there is no record
        std::vector<std::string> replaced;  // fields that were missing or unusable, with the new
                                            // record's value (or dropped list entries) instead
    };

    static std::string Write(const PlayerData& record);
    static ReadResult Read(const std::string& text);
};

}  // namespace game
