/*
 * Switches the listed objects on and the others off in one pass, skipping null entries; ActiveAll
 * sends a one-element code through that same pass.
 */
#include "ui/widgets/display_objects.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace game {

void DisplayObjects::Active(std::span<const int> indexs) {
    // A code counts only when alone: {-1, 2} shows just object 2, and an empty list hides
    // everything.
    const bool all = indexs.size() == 1 && indexs[0] == -1;
    const bool none = indexs.size() == 1 && indexs[0] == -2;
    for (size_t i = 0; i < lstObj.size(); ++i) {
        if (!lstObj[i]) continue;
        const bool listed = std::find(indexs.begin(), indexs.end(), static_cast<int>(i)) != indexs.end();
        lstObj[i]->SetActive(all || (!none && listed));
    }
}

void DisplayObjects::ActiveAll(bool active) {
    const int code = active ? -1 : -2;
    Active(std::span<const int>(&code, 1));
}

bool DisplayObjects::CheckActiveByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(lstObj.size()) || !lstObj[index]) return false;
    return lstObj[index]->activeInHierarchy();
}

}  // namespace game
