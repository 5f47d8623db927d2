#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Everything the player can own. Stored in the save file by value; 8 and 9 are not assigned.
enum class ItemID : int32_t {
    NONE = 0,
    COIN = 1,
    REMOVEADS = 2,
    UNLOCKSKINS = 3,
    LUCKYWEEL = 4,
    ITEMSWORD = 5,
    ITEMBOW = 6,
    LIFE = 7,
    SKIN_00 = 10,
    SKIN_01 = 11,
    SKIN_02 = 12,
    SKIN_03 = 13,
    SKIN_04 = 14,
    SKIN_05 = 15,
    SKIN_06 = 16,
    SKIN_07 = 17,
    SKIN_08 = 18,
    SKIN_09 = 19,
    SKIN_10 = 20,
    SKIN_11 = 21,
    SKIN_12 = 22,
    SKIN_13 = 23,
    SKIN_14 = 24,
    SKIN_15 = 25,
    SKIN_16 = 26,
    SKIN_17 = 27,
    SKIN_18 = 28,
    SKIN_19 = 29,
    SKIN_20 = 30,
    SKIN_21 = 31,
    SKIN_22 = 32,
    SKIN_23 = 33,
    SKIN_24 = 34,
    SKIN_25 = 35,
    SKIN_26 = 36,
    SKIN_27 = 37,
    SKIN_28 = 38,
    SKIN_29 = 39,
    SKIN_30 = 40,
    SKIN_31 = 41,
    SKIN_32 = 42,
    SKIN_33 = 43,
};

// The enumeration name ("COIN", "SKIN_05"); the number as text for a value without a name.
std::string ItemIDName(ItemID id);
// The item of an enumeration name; nothing for an unknown name.
std::optional<ItemID> ParseItemID(std::string_view name);

}  // namespace game
