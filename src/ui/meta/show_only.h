#pragma once

#include <vector>

#include "platform/core/game_object.h"

namespace game {

// Shows the picture at `index` of `pictures` and hides the others; -1 hides them all. Null
// entries are skipped. (The in-game DisplayObjects lives above this library.)
inline void ShowOnly(const std::vector<engine::GameObject*>& pictures, int index) {
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i]) pictures[i]->SetActive(static_cast<int>(i) == index);
}

}  // namespace game
