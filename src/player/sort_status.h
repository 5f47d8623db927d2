#pragma once

#include <cstdint>

#include "player/enum_player_status.h"

namespace game {

// A status with its rank: one row of the hero's rank table, or the hero's current status.
class SortStatus {
  public:
    SortStatus() = default;
    SortStatus(EnumPlayerStatus status, int32_t rank) : TypeStatus(status), Rank(rank) {}

    void Set(EnumPlayerStatus status, int32_t rank) {
        TypeStatus = status;
        Rank = rank;
    }
    void Set(const SortStatus& other) { Set(other.TypeStatus, other.Rank); }
    // Back to (IDLE, 0).
    void Defaul() { Set(EnumPlayerStatus::IDLE, 0); }

    EnumPlayerStatus TypeStatus = EnumPlayerStatus::IDLE;
    int32_t Rank = 0;
};

}  // namespace game
