#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/item_stack.h"

namespace game {

// How a skin is obtained.
struct WayGetItem {
    enum class PriceType : int32_t {
        NONE = 0,
        ITEMSTACK = 1,
        ADS = 2,
        SPIN = 3,
        LEVEL = 4,
        SPECIAL = 5,
        PRESTIGE = 6
    };
    // The names are shown to the player as spelled.
    enum class SpecialType : int32_t { NONE = 0, DAILY = 1, GIFTS = 2, SHOP = 3, EVENT = 4, SPIN = 5 };

    PriceType Type = PriceType::NONE;
    ItemStack ItemStackDetail;               // the price when Type is ITEMSTACK
    int32_t LevelDetail = 0;                 // 0-based level index that unlocks it when Type is LEVEL
    std::vector<SpecialType> LstTypeDetail;  // the channels that give it when Type is SPECIAL

    // Enumeration names ("ITEMSTACK", "DAILY").
    static std::string PriceTypeName(PriceType type);
    static std::string SpecialTypeName(SpecialType type);
    static std::optional<PriceType> ParsePriceType(std::string_view name);
    static std::optional<SpecialType> ParseSpecialType(std::string_view name);
};

}  // namespace game
