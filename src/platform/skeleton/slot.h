#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/skeleton/attachment.h"
#include "platform/skeleton/slot_data.h"

namespace engine {

// A slot's current state: the attachment it shows (looked up in the skeleton's skins) and its tint.
struct Slot {
    const SlotData* data = nullptr;
    int bone = 0;
    Color color = Color::White();
    // Name of the shown attachment (empty for none) and what it resolves to in the skins; null
    // when no skin holds that name for this slot.
    std::string attachmentName;
    const Attachment* attachment = nullptr;
};

}  // namespace engine
