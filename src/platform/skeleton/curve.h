#pragma once

#include <optional>
#include <string_view>

#include "platform/tween/ease.h"

namespace engine {

// How a key moves to the next one: straight, held until the next key, or along an ease.
struct Curve {
    enum class Kind { Linear, Stepped, Eased };
    Kind kind = Kind::Linear;
    Ease ease = Ease::Linear;

    // Fraction of the value change at fraction `t` (0..1) of the time between two keys.
    float Apply(float t) const;
    // "Linear", "Stepped" or an ease name ("InOutSine", "OutBack"...); nothing when unknown.
    static std::optional<Curve> FromName(std::string_view name);
};

}  // namespace engine
