/*
 * Builds an event through chained Add calls, holding its parameters in a small list.
 */
#include "services/game_event.h"

namespace game {

GameEvent::GameEvent(std::string name_) : name(std::move(name_)) {
    eventParamaters.reserve(4);
}

GameEvent GameEvent::Create(std::string name) {
    return GameEvent(std::move(name));
}

GameEvent& GameEvent::Add(std::string_view parameterName, std::string parameterValue) {
    // A linear search keeps names unique: adding "level" as 3 and then as 4 leaves one entry, in
    // its first position, with the value 4.
    for (auto& [key, value] : eventParamaters) {
        if (key == parameterName) {
            value = std::move(parameterValue);
            return *this;
        }
    }
    eventParamaters.emplace_back(std::string(parameterName), std::move(parameterValue));
    return *this;
}

std::string GameEvent::ToString() const {
    std::string text = name;
    for (const auto& [key, value] : eventParamaters) {
        text += '\n';
        text += key;
        text += ": ";
        text += value;
    }
    return text;
}

}  // namespace game
