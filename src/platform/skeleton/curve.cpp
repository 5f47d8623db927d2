/*
 * Turns a curve name into a Curve, and bends the time fraction between two keys by it. FromName
 * settles the kind once, so Apply only has to switch on it and compares no names.
 */
#include "platform/skeleton/curve.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// Every ease a key may name; the flash family is left out (it does not end on the next key).
constexpr std::array<std::pair<std::string_view, Ease>, 31> kEases = {{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};
}  // namespace

float Curve::Apply(float t) const {
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            // No progress for the whole span: the earlier value holds until sampling reaches the
            // next key and starts from that one.
            return 0;
        case Kind::Eased:
            return EvaluateEase(ease, t);
    }
    // Reached only when `kind` holds none of the listed values; it then acts as linear.
    return t;
}

std::optional<Curve> Curve::FromName(std::string_view name) {
    if (name == "Stepped") return Curve{Kind::Stepped, Ease::Linear};
    // Tested before the table, which also lists "Linear", so the result has the plain kind and
    // Apply returns t without calling EvaluateEase.
    if (name == "Linear") return Curve{};
    // The match is exact and case-sensitive: "OutBack" is found, "outback" ends in nullopt.
    for (const auto& [n, e] : kEases)
        if (n == name) return Curve{Kind::Eased, e};
    return std::nullopt;
}

}  // namespace engine
