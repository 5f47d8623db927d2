/*
 * Converts item ids to their names and back. Low ids use a name table, while skin names are
 * computed from the distance to the first skin. Numeric text, which ItemIDName gives for unnamed
 * ids such as 8, is not accepted by ParseItemID.
 */
#include "data/item_id.h"

#include <array>

namespace game {
namespace {
// The position in this table is the enum value, so the order must follow ItemID.
constexpr std::array<std::string_view, 8> kNames = {"NONE",      "COIN",      "REMOVEADS", "UNLOCKSKINS",
                                                    "LUCKYWEEL", "ITEMSWORD", "ITEMBOW",   "LIFE"};
constexpr int32_t kFirstSkin = static_cast<int32_t>(ItemID::SKIN_00);
constexpr int32_t kLastSkin = static_cast<int32_t>(ItemID::SKIN_33);
}  // namespace

std::string ItemIDName(ItemID id) {
    const auto value = static_cast<int32_t>(id);
    if (value >= 0 && value < static_cast<int32_t>(kNames.size()))
        return std::string(kNames[static_cast<size_t>(value)]);
    if (value >= kFirstSkin && value <= kLastSkin) {
        // Id 15 gives 15 - 10 = 5, written "SKIN_05".
        const int number = value - kFirstSkin;
        return "SKIN_" + std::string(number < 10 ? "0" : "") + std::to_string(number);
    }
    return std::to_string(value);
}

std::optional<ItemID> ParseItemID(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<ItemID>(i);
    }
    // The length test comes first, which keeps the reads of characters 5 and 6 in range.
    if (name.size() == 7 && name.substr(0, 5) == "SKIN_" && name[5] >= '0' && name[5] <= '9' &&
        name[6] >= '0' && name[6] <= '9') {
        const int number = (name[5] - '0') * 10 + (name[6] - '0');
        // "SKIN_34" would be 44, past the last skin at 43, so it yields nothing.
        if (kFirstSkin + number <= kLastSkin) return static_cast<ItemID>(kFirstSkin + number);
    }
    return std::nullopt;
}

}  // namespace game
