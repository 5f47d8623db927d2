#pragma once

#include <vector>

#include "app/frame_base.h"

namespace engine {
class GameObject;
}

namespace game {

class NarbarManager;

// The shop: one authored page per tab of its tab bar.
class ShopFrame final : public FrameBase {
  public:
    NarbarManager* narManager = nullptr;
    // One page per tab (authored).
    std::vector<engine::GameObject*> displayShop;

    void Awake() override;
};

}  // namespace game
