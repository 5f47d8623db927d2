#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace game {

enum class ItemID : int32_t;
class SkinBtnBuy;
class SkinItemData;
class SpineBaseUI;

// The skin preview: the hero's skeleton wearing the skin, and the action area under it.
class SkinReview final : public engine::Component {
  public:
    // The preview's skeleton (may be null).
    SpineBaseUI* graphic = nullptr;
    SkinBtnBuy* skinBtnBuy = nullptr;

    const SkinItemData* SkinData() const { return skinData; }
    // Previews the skin of the catalogue; an item that is not a skin changes nothing.
    void Show(ItemID itemID);

  private:
    const SkinItemData* skinData = nullptr;
};

}  // namespace game
