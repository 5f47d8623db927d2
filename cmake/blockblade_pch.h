// Headers precompiled once for every target (see blockblade_use_pch). Marked as a system header:
// g++ 12 otherwise loses the system-header mark of what it reads from a precompiled header and
// reports its known false overflow warnings inside <string> as our own.
#pragma GCC system_header

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>
