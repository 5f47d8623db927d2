#pragma once

#include <functional>

#include "platform/core/component.h"

namespace game {

class SkinItemData;
class SkinView;

// One row of the skin list: three cells, the last ones empty at the end of the list.
class SkinFloorShow final : public engine::Component {
  public:
    SkinView* skinView1 = nullptr;
    SkinView* skinView2 = nullptr;
    SkinView* skinView3 = nullptr;

    // Fills the three cells (any may be null: an empty place) and their select callback.
    void Show(const SkinItemData* itemData1, const SkinItemData* itemData2, const SkinItemData* itemData3,
              const std::function<void(SkinView*)>& onSelect);
};

}  // namespace game
