#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace game {

// One analytics event: a name and text parameters, kept in the order they were first added.
class GameEvent {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // A new event with no parameters.
    static GameEvent Create(std::string name);

    const std::string& Name() const { return name; }
    const Parameters& EventParamaters() const { return eventParamaters; }

    // Sets a parameter (replacing the value of an existing name in place); returns the event for
    // chaining. Integers are written in decimal, booleans as True / False.
    GameEvent& Add(std::string_view parameterName, std::string parameterValue);
    GameEvent& Add(std::string_view parameterName, const char* parameterValue) {
        return Add(parameterName, std::string(parameterValue ? parameterValue : ""));
    }
    GameEvent& Add(std::string_view parameterName, std::string_view parameterValue) {
        return Add(parameterName, std::string(parameterValue));
    }
    GameEvent& Add(std::string_view parameterName, bool parameterValue) {
        return Add(parameterName, std::string(parameterValue ? "True" : "False"));
    }
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) GameEvent& Add(std::string_view parameterName,
                                                                               T parameterValue) {
        return Add(parameterName, fmt::format("{}", parameterValue));
    }

    // The parameters as (name, value) pairs in order, as the main service takes them.
    Parameters BuildFirebase() const { return eventParamaters; }
    // The name, then for each parameter a line break, its name, ": " and its value.
    std::string ToString() const;

  private:
    explicit GameEvent(std::string name_);

    std::string name;
    Parameters eventParamaters;
};

}  // namespace game
