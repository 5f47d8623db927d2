#pragma once

#include "app/frame_base.h"

namespace game {

class DisplayObjects;
class NarbarManager;

// The shop: one authored page per tab of its tab bar.
class ShopFrame final : public FrameBase {
  public:
    NarbarManager* narManager = nullptr;
    // One page per tab, by the tab's index (authored).
    DisplayObjects* displayShop = nullptr;

    void Awake() override;
};

}  // namespace game
