/*
 * Translates the two enumerations to names and back through tables in which a name's index is the
 * enumerator's number. The public methods only choose the table and cast. The same word can differ
 * by table: SPIN is 3 as a price and 5 as a special channel.
 */
#include "data/way_get_item.h"

#include <array>

namespace game {
namespace {
// The order must follow the enumerators' numbers, since the index is the value.
constexpr std::array<std::string_view, 7> kPriceNames = {"NONE",  "ITEMSTACK", "ADS",     "SPIN",
                                                         "LEVEL", "SPECIAL",   "PRESTIGE"};
constexpr std::array<std::string_view, 6> kSpecialNames = {"NONE", "DAILY", "GIFTS", "SHOP", "EVENT", "SPIN"};

template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int32_t value) {
    // A number outside the table, such as 9 or -1, becomes its decimal text; the sign is tested
    // before the cast to an unsigned index.
    if (value >= 0 && static_cast<size_t>(value) < N) return std::string(names[static_cast<size_t>(value)]);
    return std::to_string(value);
}

template <size_t N>
std::optional<int32_t> ValueOf(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact and case-sensitive, so decimal text from NameOf yields nullopt here.
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<int32_t>(i);
    }
    return std::nullopt;
}
}  // namespace

std::string WayGetItem::PriceTypeName(PriceType type) {
    return NameOf(kPriceNames, static_cast<int32_t>(type));
}

std::string WayGetItem::SpecialTypeName(SpecialType type) {
    return NameOf(kSpecialNames, static_cast<int32_t>(type));
}

std::optional<WayGetItem::PriceType> WayGetItem::ParsePriceType(std::string_view name) {
    auto v = ValueOf(kPriceNames, name);
    return v ? std::optional<PriceType>(static_cast<PriceType>(*v)) : std::nullopt;
}

std::optional<WayGetItem::SpecialType> WayGetItem::ParseSpecialType(std::string_view name) {
    auto v = ValueOf(kSpecialNames, name);
    return v ? std::optional<SpecialType>(static_cast<SpecialType>(*v)) : std::nullopt;
}

}  // namespace game
