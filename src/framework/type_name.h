#pragma once

#include <string>
#include <typeinfo>

namespace game {

// The unqualified class name of a type ("DataManager" for game::DataManager), for log lines.
std::string ShortTypeName(const std::type_info& type);

}  // namespace game
